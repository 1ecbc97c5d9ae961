#include "main_window/cycles/condition_update.h"

#include "calculation/condition_factor.h"
#include "calculation/number_rules.h"
#include "main_window/cycles/find_control.h"
#include "toolkit/caption_label.h"
#include "toolkit/check_boxes.h"
#include "toolkit/control_array.h"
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

constexpr ConditionGroup kGroups[] = {ConditionGroup::Temperature, ConditionGroup::Contamination,
                                      ConditionGroup::Moisture, ConditionGroup::Vibration,
                                      ConditionGroup::ShaftOrientation};
// The option array of each group, in the same order.
const char *const kGroupArrays[] = {"Option2", "Option3", "Option4", "Option5", "Option6"};

ConditionPositions selectedPositions(const std::array<QList<QRadioButton *>, 5> &options)
{
    // Position of the first option that is on; a group with none on gives position 0, for
    // which there is no factor, and the caption then stays as it was.
    int positions[5];
    for (int g = 0; g < 5; ++g)
        positions[g] = toolkit::firstSelectedOption(options[g]) + 1;
    return {positions[0], positions[1], positions[2], positions[3], positions[4]};
}

std::optional<QString> toQt(const std::optional<std::string> &text)
{
    if (!text)
        return std::nullopt;
    return QString::fromStdString(*text);
}

} // namespace

ConditionUpdate::ConditionUpdate(QWidget *window, KSource generalK, KSource motorK)
    : m_generalK(std::move(generalK)),
      m_motorK(std::move(motorK)),
      m_readOut(findControl<QLineEdit>(window, "Text6")),
      m_motorFrame(findControl<QGroupBox>(window, "Frame1(9)")),
      m_bearingType(findControl<QComboBox>(window, "Combo1")),
      m_generalLabel(findControl<CaptionLabel>(window, "labelk1")),
      m_motorLabel(findControl<CaptionLabel>(window, "labelk2"))
{
    for (int g = 0; g < 5; ++g) {
        for (ConditionSet set : {ConditionSet::General, ConditionSet::Motor}) {
            const int first = firstConditionOption(kGroups[g], set);
            const int count = static_cast<int>(ConditionFactorTable::factors(kGroups[g]).size());
            auto &options = set == ConditionSet::General ? m_generalOptions[g] : m_motorOptions[g];
            for (int i = first; i < first + count; ++i)
                options.append(findControl<QRadioButton>(
                    window, toolkit::controlArrayName(kGroupArrays[g], i)));
        }
    }
}

void ConditionUpdate::tick()
{
    if (m_running)
        return;
    m_running = true;
    writeReadOut();
    toolkit::pumpEvents();
    writeGeneralK();
    writeMotorK();
    m_running = false;
}

// The captions are put right at every tick; they are only computed again when what they are
// computed from has changed.
void ConditionUpdate::writeReadOut()
{
    const bool motorMode = !m_motorFrame->isHidden();
    const auto inputs = std::pair(motorMode, motorMode ? m_motorK() : m_generalK());
    if (m_readOutCache.inputs != inputs) {
        m_readOutCache.inputs = inputs;
        m_readOutCache.caption = QStringLiteral("K=")
            + (inputs.second ? QString::fromStdString(generalForm(*inputs.second)) : QString());
    }
    if (m_readOut->text() != *m_readOutCache.caption)
        m_readOut->setText(*m_readOutCache.caption);
}

void ConditionUpdate::writeGeneralK()
{
    const auto inputs =
        std::pair(toolkit::selectedListIndex(m_bearingType), selectedPositions(m_generalOptions));
    if (m_generalCache.inputs != inputs) {
        m_generalCache.inputs = inputs;
        m_generalCache.caption = toQt(generalKText(inputs.first, inputs.second));
    }
    if (m_generalCache.caption)
        m_generalLabel->setCaption(*m_generalCache.caption);
}

void ConditionUpdate::writeMotorK()
{
    const ConditionPositions inputs = selectedPositions(m_motorOptions);
    if (m_motorCache.inputs != inputs) {
        m_motorCache.inputs = inputs;
        m_motorCache.caption = toQt(motorKText(inputs));
    }
    if (m_motorCache.caption)
        m_motorLabel->setCaption(*m_motorCache.caption);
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
