#pragma once

// Ties the calculations to the main window: the three timers' ticks, the "Adjusted K" boxes,
// the working-hours scroll bars and the dial pictures.

#include "main_window/cycles/condition_update.h"
#include "main_window/cycles/general_cycle.h"
#include "main_window/cycles/motor_cycle.h"

#include <functional>
#include <optional>

class QWidget;

namespace quenra {

struct CalculationData;

class Calculations
{
public:
    // The window must hold every control the cycles use, by name. The two functions give the
    // duct choice and LastMotorOptionIndex the window keeps.
    Calculations(QWidget *window, const CalculationData &data,
                 std::function<std::optional<int>()> ductChoice,
                 std::function<std::optional<int>()> lastMotorOption);

    GeneralCycle &general() { return m_general; }
    MotorCycle &motor() { return m_motor; }
    ConditionUpdate &conditions() { return m_conditions; }

private:
    GeneralCycle m_general;
    MotorCycle m_motor;
    ConditionUpdate m_conditions;
};

} // namespace quenra
