#pragma once

// Texts the main window shows besides its caption table, in the same "English@Chinese" form:
// tooltips, marks and names. Plain data, so that every front end words them as the window does.

#include "wording/language.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace quenra {

enum class WindowText {
    ReadAs, // tooltip of a number box read only in part; %1 is the number read
    NotANumber, // tooltip of a number box read as no number
    LubricatorCapacity, // what screen readers call the capacity box beside the lubricator list
    OtherLubricator, // the lubricator lists' last entry, for a lubricator not in the catalogue
    WorkingConditionButton, // the push button that shows the working conditions, and Check3
    EnglishTip, // tooltips of the top bar's picture buttons, which screen readers read out
    ChineseTip,
    PrintTip,
    InformationTip,
    BearingTip,
    MotorTip,
    PlanTip, // the plant plan's picture button
    AddPoint, // the action that adds the shown panel's point to the plant plan
};

// One text by the name front ends know it by (the enumerator's name) and its "English@Chinese"
// entry.
struct WindowTextEntry
{
    std::string_view name;
    std::string_view entry;
};

// Every window text, in the order of WindowText.
std::span<const WindowTextEntry> windowTextEntries();

// A window text in a language.
std::string_view windowWords(WindowText text, Language language);

// The text with its %1 replaced by `argument`.
std::string withArgument(std::string_view text, std::string_view argument);

} // namespace quenra
