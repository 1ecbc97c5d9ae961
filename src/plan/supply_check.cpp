/*
 * Judges over-greasing as supply per day at the setting divided by the bearing's need per day,
 * returned only above the threshold; the text overload reads the four computed values first and
 * derives the need from volume and interval.
 */
#include "plan/supply_check.h"

#include "calculation/number_rules.h"

#include <cmath>

namespace quenra::plan {

namespace {

constexpr double kHoursPerDay = 24;
constexpr double kDaysPerMonth = 30;

} // namespace

std::optional<double> overSupply(double capacityMl, double settingMonths, double needMlPerDay)
{
    if (settingMonths != kLongestSetting || !(needMlPerDay > 0))
        return std::nullopt;
    // Example: 250 ml over 12 months of 30 days is about 0.69 ml/day; against a need of 0.2 that
    // is 3.5, returned, while a need of 0.5 gives 1.4 and none.
    const double ratio = ((capacityMl / settingMonths) / kDaysPerMonth) / needMlPerDay;
    if (!std::isfinite(ratio) || !(ratio > kOverSupplyAbove))
        return std::nullopt;
    return ratio;
}

std::optional<double> overSupply(std::string_view capacity, std::string_view setting,
                                 std::string_view volume, std::string_view interval)
{
    const std::optional<double> capacityMl = strictNumber(capacity);
    const std::optional<double> months = strictNumber(setting);
    const std::optional<double> volumeMl = strictNumber(volume);
    const std::optional<double> hours = strictNumber(interval);
    if (!capacityMl || !months || !volumeMl || !hours)
        return std::nullopt;
    return overSupply(*capacityMl, *months, (*volumeMl / *hours) * kHoursPerDay);
}

} // namespace quenra::plan
