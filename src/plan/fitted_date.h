#pragma once

// The date a point's current cartridge went in, as planners write it in the column `fitted`.

#include <chrono>
#include <optional>
#include <string_view>

namespace quenra::plan {

// A date written year first, 2025-03-31 or 2025/3/31, or day first with dots, 31.03.2025 or
// 31.3.2025: four digits for the year, one or two for month and day, and a day the calendar
// has. No value for anything else (03/31/2025 is not read: month and day could be either).
std::optional<std::chrono::year_month_day> parseFittedDate(std::string_view text);

} // namespace quenra::plan
