#pragma once

// Supply against need: a lubricator at its longest setting that still delivers far more
// grease than the bearing needs over-greases it, which the plan exists to prevent.

#include <optional>
#include <string_view>

namespace quenra::plan {

inline constexpr double kLongestSetting = 12; // months
inline constexpr double kOverSupplyAbove = 2; // times the need

// Supply over need, when a lubricator of `capacityMl` at `settingMonths` delivers more than
// twice the `needMlPerDay`, and only at the longest setting (a shorter one was chosen because
// the need called for it). No value otherwise, nor for a need of 0 or none.
std::optional<double> overSupply(double capacityMl, double settingMonths, double needMlPerDay);

// The same from the texts of a computed point: the capacity box, the setting, and the volume
// and interval the need is worked out from, as the plan's need column is.
std::optional<double> overSupply(std::string_view capacity, std::string_view setting,
                                 std::string_view volume, std::string_view interval);

} // namespace quenra::plan
