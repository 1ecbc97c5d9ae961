/*
 * Looks up condition factors by group and 1-based position, multiplies them into K starting from a
 * bearing-type multiplier, and formats K as its caption text. The general caption takes the
 * multiplier from the type index and the motor caption uses 1. Either yields no value when the
 * type index or any position is out of range. The group sizes also give the offset at which each
 * group's motor options begin.
 */
#include "calculation/condition_factor.h"

#include "calculation/number_rules.h"

namespace quenra {

std::span<const double> ConditionFactorTable::factors(ConditionGroup group)
{
    switch (group) {
    case ConditionGroup::Temperature:
        return temperature;
    case ConditionGroup::Contamination:
        return contamination;
    case ConditionGroup::Moisture:
        return moisture;
    case ConditionGroup::Vibration:
        return vibration;
    case ConditionGroup::ShaftOrientation:
        return shaftOrientation;
    }
    // Reached only for a value outside the enum; the empty span makes every position fail in
    // factor().
    return {};
}

std::optional<double> ConditionFactorTable::factor(ConditionGroup group, int position)
{
    const std::span<const double> all = factors(group);
    // Example: vibration has 3 factors, so positions 1 to 3 map to indexes 0 to 2, and positions 0
    // or 4 give no value.
    if (position < 1 || static_cast<std::size_t>(position) > all.size())
        return std::nullopt;
    return all[static_cast<std::size_t>(position - 1)];
}

int firstConditionOption(ConditionGroup group, ConditionSet set)
{
    return set == ConditionSet::General
        ? 0
        : static_cast<int>(ConditionFactorTable::factors(group).size());
}

std::optional<double> BearingTypeMultiplier::forTypeIndex(int typeIndex)
{
    if (typeIndex < 0 || static_cast<std::size_t>(typeIndex) >= byTypeIndex.size())
        return std::nullopt;
    return byTypeIndex[static_cast<std::size_t>(typeIndex)];
}

std::optional<double> conditionK(double multiplier, const ConditionPositions &positions)
{
    const std::array<std::pair<ConditionGroup, int>, kConditionGroupCount> selected = {{
        {ConditionGroup::Temperature, positions.temperature},
        {ConditionGroup::Contamination, positions.contamination},
        {ConditionGroup::Moisture, positions.moisture},
        {ConditionGroup::Vibration, positions.vibration},
        {ConditionGroup::ShaftOrientation, positions.shaftOrientation},
    }};
    double k = multiplier;
    // Floating multiplication is not associative, so a different order could change the last
    // digits of K.
    for (const auto &[group, position] : selected) {
        const std::optional<double> f = ConditionFactorTable::factor(group, position);
        // One bad position discards the whole product rather than skipping that group.
        if (!f)
            return std::nullopt;
        k = k * *f;
    }
    return k;
}

std::string kText(double k)
{
    return generalForm(k);
}

double kFromText(std::string_view text)
{
    return leadingNumber(text);
}

std::optional<std::string> generalKText(int typeIndex, const ConditionPositions &positions)
{
    const std::optional<double> multiplier = BearingTypeMultiplier::forTypeIndex(typeIndex);
    if (!multiplier)
        return std::nullopt;
    const std::optional<double> k = conditionK(*multiplier, positions);
    if (!k)
        return std::nullopt;
    return kText(*k);
}

std::optional<std::string> motorKText(const ConditionPositions &positions)
{
    const std::optional<double> k = conditionK(1, positions);
    if (!k)
        return std::nullopt;
    return kText(*k);
}

} // namespace quenra
