#pragma once

// The window's controls as the calculations reach them: each by its type, picked from the
// window's controls once, where the window is built.

#include "main_window/cycles/calculations.h"

#include <optional>

namespace quenra {

struct MainWindowControls;

// `ductChoice` and `lastMotorOption` are the window's records of the duct option and the
// motor option clicked last; they stay the window's.
CycleControls cycleControls(const MainWindowControls &controls,
                            const std::optional<int> *ductChoice,
                            const std::optional<int> *lastMotorOption);

} // namespace quenra
