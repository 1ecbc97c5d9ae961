#pragma once

// What a lube point is on the main window's panel: every input the user gives it, as the
// panel holds it. The main window gives these and takes them back; the plan turns them into a
// list's cells and its cells into these, so neither needs to know the other.

#include "calculation/condition_factor.h"

#include <cstddef>
#include <optional>
#include <string>

namespace quenra {

enum class PanelMode { General, Motor };

struct PanelInputs
{
    PanelMode mode = PanelMode::General;

    // The General Bearing panel. The number is typed first and looked up; each value given
    // below is then typed over what the lookup filled in (the main window gives them all).
    std::string bearingNumber;
    std::optional<int> typeIndex; // 0 to 4 in the bearing type list
    std::optional<std::string> outsideDiameter, bore, width; // D, d, B
    std::optional<bool> ductFromSide; // the side option (otherwise the annular groove)

    // The Electric Motor panel: the series option (index into kMotorSeriesCaptions) and the
    // size option (index into kMotorSizeCaptions).
    std::optional<std::size_t> series;
    std::optional<std::size_t> sizeOption;

    // Both panels: the shown panel's boxes and its set of working conditions.
    std::string speed = "-"; // rpm, as the box starts
    std::string hours = "24";
    ConditionPositions conditions;
    std::optional<std::string> adjustedK; // the "Adjusted K" box, while it is ticked
    std::string lubricator; // the list's entry: a catalogue name, or "Other"
    std::string capacity; // the capacity box

    bool operator==(const PanelInputs &) const = default;
};

} // namespace quenra
