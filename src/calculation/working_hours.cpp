/*
 * Swaps an hours text above 24 for "24"; a text that is not wholly a number stays as typed.
 */
#include "calculation/working_hours.h"

#include "calculation/number_rules.h"

namespace quenra {

std::optional<std::string> cappedHoursText(std::string_view hoursText)
{
    const std::optional<double> hours = strictNumber(hoursText);
    if (hours && *hours > kMostWorkingHours)
        return generalForm(kMostWorkingHours);
    return std::nullopt;
}

} // namespace quenra
