#include "calculation/feed_setting.h"

#include "calculation/number_rules.h"

#include <array>
#include <cmath>
#include <optional>

namespace quenra {

namespace {

// Longest run time first, so the first setting that feeds enough is the one chosen.
constexpr std::array<double, 13> kSettings = {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0.5};

constexpr double kDaysPerMonth = 30;
constexpr double kHoursPerDay = 24;

FeedSetting failedSetting()
{
    const std::string failure(kFailureText);
    return {failure, failure, failure};
}

} // namespace

FeedSetting feedSetting(std::string_view volumeCaption, std::string_view intervalCaption,
                        std::string_view capacityText)
{
    const double volume = leadingNumber(volumeCaption);
    const double interval = leadingNumber(intervalCaption);
    const double needPerDay = (volume / interval) * kHoursPerDay;
    if (!std::isfinite(needPerDay))
        return failedSetting();
    const std::optional<double> capacity = strictNumber(capacityText);
    if (!capacity)
        return failedSetting();

    for (double months : kSettings) {
        const double perDay = (*capacity / months) / kDaysPerMonth;
        if (perDay >= needPerDay)
            return {generalForm(months), fixedForm(perDay, 2), fixedForm(*capacity / months, 1)};
    }
    // Not even the shortest run time feeds enough: figures of another setting would mislead.
    return failedSetting();
}

} // namespace quenra
