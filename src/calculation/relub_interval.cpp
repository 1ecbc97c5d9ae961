#include "calculation/relub_interval.h"

#include "calculation/interval_table.h"
#include "calculation/number_rules.h"

#include <cmath>

namespace quenra {

RelubInterval computeRelubInterval(const RelubIntervalTable &table, std::string_view boreText,
                                   std::string_view speedText, double k, std::string_view hoursText)
{
    RelubInterval result {std::string(kFailureText), std::nullopt};
    const double bore = leadingNumber(boreText);
    const double speed = leadingNumber(speedText);
    if (speed == 0)
        return result;
    const std::optional<long long> base = table.baseInterval(bore, speed);
    if (!base)
        return result;
    result.base = base;

    // The division by 10 and the later multiplication by 10 do not cancel in every case
    // (56 / 10 * 1.5 * 10 / 12 gives 6.999999999999999): keep each step as it stands.
    double t = static_cast<double>(*base) / 10.0;
    t = t * k;
    const double hours = leadingNumber(hoursText);
    t = (t * 10.0) / hours;
    t = std::floor(t);
    // A negative interval means nothing to a plant, so it shows as a failure.
    if (std::isfinite(t) && t >= 0)
        result.text = generalForm(t);
    return result;
}

std::string relubInterval(const RelubIntervalTable &table, std::string_view boreText,
                          std::string_view speedText, double k, std::string_view hoursText)
{
    return computeRelubInterval(table, boreText, speedText, k, hoursText).text;
}

} // namespace quenra
