#pragma once

// A working-conditions panel: five condition groups of option buttons and the parameter
// adjustment group with the condition factor K. It is built twice, Frame1(5) for the General
// Bearing mode and Frame1(10) for the Electric Motor mode, each in its own colour and with its
// own indexes of the shared control arrays. Both start hidden, parked below the window.

#include "calculation/condition_factor.h"

class QWidget;

namespace quenra {

struct MainWindowControls;

void buildWorkingConditionsPanel(QWidget *window, MainWindowControls &controls, ConditionSet set);

} // namespace quenra
