#include "main_window/cycles/condition_update.h"

#include "calculation/condition_factor.h"
#include "calculation/number_rules.h"
#include "main_window/cycles/general_cycle.h"
#include "main_window/cycles/motor_cycle.h"
#include "toolkit/caption_label.h"
#include "toolkit/check_boxes.h"
#include "toolkit/drop_down_lists.h"
#include "toolkit/event_pump.h"
#include "toolkit/option_buttons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace quenra {

using toolkit::CaptionLabel;

namespace {

ConditionPositions selectedPositions(const ConditionOptions &options)
{
    // Position of the first option that is on; a group with none on gives position 0, for
    // which there is no factor, and the caption then stays as it was.
    const auto position = [&options](int group) {
        return toolkit::firstSelectedOption(options[group]) + 1;
    };
    return {position(0), position(1), position(2), position(3), position(4)};
}

std::optional<QString> toQt(const std::optional<std::string> &text)
{
    if (!text)
        return std::nullopt;
    return QString::fromStdString(*text);
}

} // namespace

ConditionUpdate::ConditionUpdate(const ConditionControls &controls, const GeneralCycle &general,
                                 const MotorCycle &motor)
    : m_c(controls), m_general(general), m_motor(motor)
{
}

void ConditionUpdate::tick()
{
    if (m_running)
        return;
    m_running = true;
    writeReadOut();
    // A cycle tick due meanwhile runs between the read-out and the new captions: each cycle
    // reads its K once at its start, so the read-out shows the K it then used.
    toolkit::pumpEvents();
    writeGeneralK();
    writeMotorK();
    m_running = false;
}

// The captions are put right at every tick; they are only computed again when what they are
// computed from has changed.
void ConditionUpdate::writeReadOut()
{
    const bool motorMode = !m_c.motorFrame->isHidden();
    const auto inputs = std::pair(motorMode, motorMode ? m_motor.k() : m_general.k());
    if (m_readOutCache.inputs != inputs) {
        m_readOutCache.inputs = inputs;
        m_readOutCache.caption = QStringLiteral("K=")
            + (inputs.second ? QString::fromStdString(generalForm(*inputs.second)) : QString());
    }
    if (m_c.readOut->text() != *m_readOutCache.caption)
        m_c.readOut->setText(*m_readOutCache.caption);
}

void ConditionUpdate::writeGeneralK()
{
    const auto inputs = std::pair(toolkit::selectedListIndex(m_c.bearingType),
                                  selectedPositions(m_c.generalOptions));
    if (m_generalCache.inputs != inputs) {
        m_generalCache.inputs = inputs;
        m_generalCache.caption = toQt(generalKText(inputs.first, inputs.second));
    }
    if (m_generalCache.caption)
        m_c.generalK->setCaption(*m_generalCache.caption);
}

void ConditionUpdate::writeMotorK()
{
    const ConditionPositions inputs = selectedPositions(m_c.motorOptions);
    if (m_motorCache.inputs != inputs) {
        m_motorCache.inputs = inputs;
        m_motorCache.caption = toQt(motorKText(inputs));
    }
    if (m_motorCache.caption)
        m_c.motorK->setCaption(*m_motorCache.caption);
}

void ConditionUpdate::adjustKClicked(QCheckBox *adjust, QLineEdit *adjustedK,
                                     CaptionLabel *computedK)
{
    if (toolkit::checkValue(adjust) == 1) {
        adjustedK->setText(computedK->caption());
        computedK->hide();
        adjustedK->show();
    } else {
        adjustedK->setText(QString());
        computedK->show();
        adjustedK->hide();
    }
}

} // namespace quenra
