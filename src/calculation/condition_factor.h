#pragma once

// The condition factor K: a bearing-type multiplier times the factors of the five working
// condition groups, and its caption.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quenra {

// The condition groups in the order their factors enter the product.
enum class ConditionGroup { Temperature, Contamination, Moisture, Vibration, ShaftOrientation };

inline constexpr int kConditionGroupCount = 5;

// Factors of each group by position (position 1 = the group's first option).
struct ConditionFactorTable
{
    static constexpr std::array<double, 4> temperature = {1, 0.5, 0.2, 0.1};
    static constexpr std::array<double, 4> contamination = {1, 0.7, 0.4, 0.2};
    static constexpr std::array<double, 4> moisture = {1, 0.7, 0.4, 0.1};
    static constexpr std::array<double, 3> vibration = {1, 0.6, 0.3};
    static constexpr std::array<double, 3> shaftOrientation = {1, 0.5, 0.3};

    // All factors of one group, in position order.
    static std::span<const double> factors(ConditionGroup group);
    // Factor at a 1-based position; no value outside the group.
    static std::optional<double> factor(ConditionGroup group, int position);
};

// Multipliers of the bearing types, by their index in the bearing type list.
struct BearingTypeMultiplier
{
    // Deep groove ball, self-aligning ball, cylindrical roller, taper roller, spherical roller:
    // ball bearings take grease longest, the roller bearings of line contact least.
    static constexpr std::array<double, 5> byTypeIndex = {10, 7, 5, 1, 1};
    // No value for an index outside 0 to 4 (no type selected).
    static std::optional<double> forTypeIndex(int typeIndex);
};

// The two sets of condition groups: each group's options form one option array shared by both
// sets, the general set taking its first indexes and the motor set the ones after them.
enum class ConditionSet { General, Motor };

// Index in the group's option array of the set's position 1; position p is this index + p - 1.
int firstConditionOption(ConditionGroup group, ConditionSet set);

// The selected position (1-based) of each group.
struct ConditionPositions
{
    int temperature = 1;
    int contamination = 1;
    int moisture = 1;
    int vibration = 1;
    int shaftOrientation = 1;

    bool operator==(const ConditionPositions &) const = default;
};

// K = ((((m x fT) x fC) x fM) x fV) x fS, one double multiplication at a time in that order.
// No value when a position lies outside its group.
std::optional<double> conditionK(double multiplier, const ConditionPositions &positions);

// K as its caption shows it: the general number form.
std::string kText(double k);

// The K a cycle computes with, read from the caption of its K label or from the adjusted-K
// text: the leading number, so any text gives a value (0 without a leading number). A caption
// written by kText thus enters as the product rounded to 15 significant digits.
double kFromText(std::string_view text);

// Caption of the general mode's K for the selected bearing type; no value when no type is
// selected, in which case the caption stays as it was.
std::optional<std::string> generalKText(int typeIndex, const ConditionPositions &positions);

// Caption of the motor mode's K, whose bearing-type multiplier is always 1.
std::optional<std::string> motorKText(const ConditionPositions &positions);

} // namespace quenra
