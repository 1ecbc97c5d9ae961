#include "main_window/cycles/calculations.h"

#include "main_window/cycles/dial_picture.h"
#include "main_window/cycles/find_control.h"
#include "toolkit/caption_label.h"
#include "toolkit/check_boxes.h"
#include "toolkit/picture_box.h"
#include "toolkit/scroll_bars.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

namespace quenra {

using toolkit::CaptionLabel;
using toolkit::PictureBox;

Calculations::Calculations(QWidget *window, const CalculationData &data,
                           const GeneralCycleControls &general, const MotorCycleControls &motor)
    : m_general(general, data, m_reasons),
      m_motor(motor, data, m_reasons),
      m_conditions(
          window, [this] { return m_general.k(); }, [this] { return m_motor.k(); })
{
    QObject::connect(findControl<QTimer>(window, "Timer1"), &QTimer::timeout, window,
                     [this] { m_general.tick(); });
    QObject::connect(findControl<QTimer>(window, "Timer2"), &QTimer::timeout, window,
                     [this] { m_motor.tick(); });
    QObject::connect(findControl<QTimer>(window, "Timer3K"), &QTimer::timeout, window,
                     [this] { m_conditions.tick(); });

    for (const auto &[check, text, label] :
         {std::tuple {"Check1", "Text13", "labelk1"}, std::tuple {"Check2", "Text22", "labelk2"}}) {
        auto *adjust = findControl<QCheckBox>(window, check);
        auto *adjusted = findControl<QLineEdit>(window, text);
        auto *computed = findControl<CaptionLabel>(window, label);
        toolkit::connectCheckClick(adjust, [adjust, adjusted, computed] {
            ConditionUpdate::adjustKClicked(adjust, adjusted, computed);
        });
    }

    for (const auto &[bar, box] :
         {std::pair {"VScroll1", "Text51"}, std::pair {"VScroll2", "Text20"}}) {
        auto *hours = findControl<QLineEdit>(window, box);
        toolkit::connectScrollChange(findControl<QScrollBar>(window, bar), [hours](int value) {
            hours->setText(QString::number(value));
        });
    }

    followSetting(findControl<CaptionLabel>(window, "p1m"),
                  findControl<PictureBox>(window, "Image6"));
    followSetting(findControl<CaptionLabel>(window, "p2m"),
                  findControl<PictureBox>(window, "Image8"));
}

} // namespace quenra
