#pragma once

// Ties the calculations to the main window: the three timers' ticks, the "Adjusted K" boxes,
// the working-hours scroll bars and the dial pictures.

#include "main_window/cycles/condition_update.h"
#include "main_window/cycles/general_cycle.h"
#include "main_window/cycles/motor_cycle.h"
#include "main_window/cycles/result_reasons.h"


class QWidget;

namespace quenra {

struct CalculationData;

class Calculations
{
public:
    // The window must hold the timers and the K controls by name; the cycles get theirs.
    Calculations(QWidget *window, const CalculationData &data,
                 const GeneralCycleControls &general, const MotorCycleControls &motor);

    GeneralCycle &general() { return m_general; }
    MotorCycle &motor() { return m_motor; }
    ConditionUpdate &conditions() { return m_conditions; }
    // Why the results the cycles wrote are "-".
    ResultReasons &reasons() { return m_reasons; }

private:
    ResultReasons m_reasons;
    GeneralCycle m_general;
    MotorCycle m_motor;
    ConditionUpdate m_conditions;
};

} // namespace quenra
