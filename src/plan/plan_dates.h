#pragma once

// Calendar dates of the plan: when the cartridges were fitted and when they are next changed.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quenra::plan {

// A date written YYYY-MM-DD that exists in the calendar; no value otherwise.
std::optional<std::chrono::year_month_day> parseIsoDate(std::string_view text);

std::string isoDate(std::chrono::year_month_day date);

// The date a lubricator set to `months` is empty when fitted on `start`: whole months by the
// calendar (a day the month lacks gives its last day, 31 January + 1 month = end of February),
// half a month as 15 days. No value for a setting that is neither.
std::optional<std::chrono::year_month_day> changeDate(std::chrono::year_month_day start,
                                                      double months);

} // namespace quenra::plan
