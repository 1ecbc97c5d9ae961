#pragma once

// The relubricating interval of a general bearing, in hours, as shown in its result label.

#include <optional>
#include <string>
#include <string_view>

namespace quenra {

class RelubIntervalTable;

struct RelubInterval
{
    std::string text; // as its result label shows it
    // The chart's base interval for the bore and speed, when the lookup gave one: 0 where the
    // speed lies beyond the chart's limit for grease at that bore.
    std::optional<long long> base;
};

// The base interval for the bore and speed texts, scaled by the condition factor k and divided
// by the working hours per day, rounded down, in the general number form. Bore, speed and
// hours are read by the leading-number rule. "-" for a speed of 0, a failed table lookup,
// hours of 0, a result that is not finite, and a negative result (negative hours or k).
RelubInterval computeRelubInterval(const RelubIntervalTable &table, std::string_view boreText,
                                   std::string_view speedText, double k,
                                   std::string_view hoursText);

// The text of computeRelubInterval.
std::string relubInterval(const RelubIntervalTable &table, std::string_view boreText,
                          std::string_view speedText, double k, std::string_view hoursText);

} // namespace quenra
