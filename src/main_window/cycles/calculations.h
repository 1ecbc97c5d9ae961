#pragma once

// Ties the calculations to the main window: the three timers' ticks, the "Adjusted K" boxes,
// the working-hours scroll bars and the dial pictures.

#include "main_window/cycles/condition_update.h"
#include "main_window/cycles/general_cycle.h"
#include "main_window/cycles/motor_cycle.h"
#include "main_window/cycles/result_reasons.h"

class QScrollBar;
class QTimer;

namespace quenra {

// One mode's "Adjusted K" check box with the box it shows and the K label it hides.
struct AdjustedKControls
{
    QCheckBox *adjust;
    QLineEdit *adjustedK;
    toolkit::CaptionLabel *computedK;
};

// Every control the calculations reach, filled where the window builds its controls.
struct CycleControls
{
    GeneralCycleControls general;
    MotorCycleControls motor;
    ConditionControls conditions;
    QTimer *generalTimer; // Timer1
    QTimer *motorTimer; // Timer2
    QTimer *conditionTimer; // Timer3K
    std::array<AdjustedKControls, 2> adjustedK; // general, motor
    // The working-hours scroll bars and the boxes they write: general, motor.
    std::array<std::pair<QScrollBar *, QLineEdit *>, 2> hoursBars;
    // The dial pictures beside the setting labels: general, motor.
    std::array<std::pair<toolkit::CaptionLabel *, toolkit::PictureBox *>, 2> dials;
};

class Calculations
{
public:
    // `context` owns the connections made here; it is the window the controls belong to.
    Calculations(QObject *context, const CycleControls &controls, const CalculationData &data);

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
