/*
 * Builds the three cycles over one shared ResultReasons and wires the window to them: each timer's
 * timeout runs one tick, each Adjusted K box toggles its typed-K box, each hours scroll bar writes
 * its value into its box, and each setting label gets a dial follower.
 */
#include "main_window/cycles/calculations.h"

#include "main_window/cycles/dial_picture.h"
#include "toolkit/caption_label.h"
#include "toolkit/check_boxes.h"
#include "toolkit/picture_box.h"
#include "toolkit/scroll_bars.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

namespace quenra {

// The members are built in declaration order, so m_reasons exists before the cycles bind to it,
// and both cycles exist before m_conditions takes them.
Calculations::Calculations(QObject *context, const CycleControls &c, const CalculationData &data)
    : m_general(c.general, data, m_reasons),
      m_motor(c.motor, data, m_reasons),
      m_conditions(c.conditions, m_general, m_motor)
{
    QObject::connect(c.generalTimer, &QTimer::timeout, context, [this] { m_general.tick(); });
    QObject::connect(c.motorTimer, &QTimer::timeout, context, [this] { m_motor.tick(); });
    QObject::connect(c.conditionTimer, &QTimer::timeout, context, [this] { m_conditions.tick(); });

    for (const AdjustedKControls &k : c.adjustedK) {
        toolkit::connectCheckClick(
            k.adjust, [k] { ConditionUpdate::adjustKClicked(k.adjust, k.adjustedK, k.computedK); });
    }
    // Structured bindings cannot be captured directly before C++20, hence the init-capture; a bar
    // moved to 250 writes "250".
    for (const auto &[bar, hours] : c.hoursBars) {
        toolkit::connectScrollChange(
            bar, [hours = hours](int value) { hours->setText(QString::number(value)); });
    }
    for (const auto &[setting, dial] : c.dials)
        followSetting(setting, dial);
}

} // namespace quenra
