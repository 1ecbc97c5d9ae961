/*
 * Gathers the window's controls into the CycleControls bundle the calculations take: the
 * general-panel, motor-panel and condition controls, the three timers, and the Adjusted K,
 * hours-bar and dial pairs. Each condition set's options are cut group by group from the Option2
 * to Option6 arrays, and the Option7 buttons are split between the motor series and sizes. The
 * duct and motor-option records arrive as pointers, so the cycles read the window's current values
 * rather than copies.
 */
#include "main_window/cycle_controls.h"

#include "main_window/main_window_controls.h"

namespace quenra {

namespace {

constexpr int kSeriesOptions = 8; // Option7(0) to Option7(7); the sizes follow

// The options of each condition group that belong to one set, in the order of the set.
ConditionOptions conditionOptions(const MainWindowControls &c, ConditionSet set)
{
    constexpr ConditionGroup kGroups[kConditionGroupCount] = {
        ConditionGroup::Temperature, ConditionGroup::Contamination, ConditionGroup::Moisture,
        ConditionGroup::Vibration, ConditionGroup::ShaftOrientation};
    // The spans are in the same order as kGroups, so Option2 pairs with Temperature through to
    // Option6 with ShaftOrientation.
    const std::span<QRadioButton *const> arrays[kConditionGroupCount] = {
        c.Option2, c.Option3, c.Option4, c.Option5, c.Option6};
    ConditionOptions options;
    for (int g = 0; g < kConditionGroupCount; ++g) {
        // A set takes, from its group's array, as many consecutive buttons as the group has
        // factors, starting at the set's first option; with first 4 and four factors, buttons 4 to
        // 7 are taken.
        const int first = firstConditionOption(kGroups[g], set);
        const int count = static_cast<int>(ConditionFactorTable::factors(kGroups[g]).size());
        for (int i = first; i < first + count; ++i)
            options[g].append(arrays[g][i]);
    }
    return options;
}

} // namespace

CycleControls cycleControls(const MainWindowControls &c, const std::optional<int> *ductChoice,
                            const std::optional<int> *lastMotorOption)
{
    // Combo1, labelk1 and labelk2 appear in more than one part, and the adjustedK pairs reuse
    // Check1/Text13 and Check2/Text22, so the cycles and the K update share those same widgets.
    CycleControls controls {
        .general = {c.Combo2,  c.Image5,     c.Text8,      c.Text1, c.Combo1, c.Text2,  c.Text3,
                    c.Text4,   c.Option1[0], c.Option1[1], c.Text5, c.Text51, c.Check1, c.Text13,
                    c.labelk1, c.p1_oil,     c.p1_time,    c.p1m,   c.p1dv,   c.p1mv,   ductChoice},
        .motor = {{},
                  {},
                  c.Text21,
                  c.Text20,
                  c.Combo3,
                  c.Image7,
                  c.Text17,
                  c.Check2,
                  c.Text22,
                  c.labelk2,
                  c.p2_oil,
                  c.p2_time,
                  c.p2m,
                  c.p2dv,
                  c.p2mv,
                  lastMotorOption},
        .conditions = {c.Text6, c.Frame1[9], c.Combo1, c.labelk1, c.labelk2,
                       conditionOptions(c, ConditionSet::General),
                       conditionOptions(c, ConditionSet::Motor)},
        .generalTimer = c.Timer1,
        .motorTimer = c.Timer2,
        .conditionTimer = c.Timer3K,
        .adjustedK = {AdjustedKControls {c.Check1, c.Text13, c.labelk1},
                      AdjustedKControls {c.Check2, c.Text22, c.labelk2}},
        .hoursBars = {std::pair {c.VScroll1, c.Text51}, std::pair {c.VScroll2, c.Text20}},
        .dials = {std::pair {c.p1m, c.Image6}, std::pair {c.p2m, c.Image8}},
    };
    // The first kSeriesOptions buttons go to motor.series and every later one to motor.sizes; with
    // 12 buttons, 0 to 7 are series and 8 to 11 sizes.
    for (int i = 0; i < int(c.Option7.size()); ++i)
        (i < kSeriesOptions ? controls.motor.series : controls.motor.sizes).append(c.Option7[i]);
    return controls;
}

} // namespace quenra
