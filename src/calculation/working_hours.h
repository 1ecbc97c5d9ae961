#pragma once

// Working hours a day as both calculation cycles take them: a day has no more than 24.

#include <optional>
#include <string>
#include <string_view>

namespace quenra {

inline constexpr double kMostWorkingHours = 24;

// The text that replaces an hours text above 24 (read as a number as a whole): "24". No value
// when the text stays as it is: 24 or less, or not a number (the interval then shows "-").
std::optional<std::string> cappedHoursText(std::string_view hoursText);

} // namespace quenra
