#include "main_window/cycles/motor_cycle.h"

#include "calculation/feed_setting.h"
#include "calculation/motor_table.h"
#include "calculation/working_hours.h"
#include "main_window/cycles/calculation_data.h"
#include "main_window/cycles/find_control.h"
#include "main_window/cycles/k_source.h"
#include "main_window/cycles/lubricator_choice.h"
#include "toolkit/caption_label.h"
#include "toolkit/control_array.h"
#include "toolkit/event_pump.h"
#include "toolkit/option_buttons.h"
#include "toolkit/picture_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace quenra {

using toolkit::CaptionLabel;
using toolkit::PictureBox;

MotorCycle::MotorCycle(QWidget *window, const CalculationData &data,
                       std::function<std::optional<int>()> lastOption)
    : m_data(data),
      m_lastOption(std::move(lastOption)),
      m_speed(findControl<QLineEdit>(window, "Text21")),
      m_hours(findControl<QLineEdit>(window, "Text20")),
      m_lubricator(findControl<QComboBox>(window, "Combo3")),
      m_lubricatorPicture(findControl<PictureBox>(window, "Image7")),
      m_capacity(findControl<QLineEdit>(window, "Text17")),
      m_adjustK(findControl<QCheckBox>(window, "Check2")),
      m_adjustedK(findControl<QLineEdit>(window, "Text22")),
      m_computedK(findControl<CaptionLabel>(window, "labelk2")),
      m_volume(findControl<CaptionLabel>(window, "p2_oil")),
      m_interval(findControl<CaptionLabel>(window, "p2_time")),
      m_setting(findControl<CaptionLabel>(window, "p2m")),
      m_perDay(findControl<CaptionLabel>(window, "p2dv")),
      m_perMonth(findControl<CaptionLabel>(window, "p2mv")),
      m_kReader(m_adjustK, m_adjustedK, m_computedK)
{
    for (int i = 0; i <= 22; ++i) {
        auto *option = findControl<QRadioButton>(window, toolkit::controlArrayName("Option7", i));
        (i < 8 ? m_series : m_sizes).append(option);
    }
}

void MotorCycle::tick()
{
    // Events run below may include another tick; one tick at a time.
    if (m_running)
        return;
    m_running = true;
    toolkit::pumpEvents();

    const double k = m_kReader.read();
    m_k = k;

    if (m_lubricator->currentText() != m_snapshot.lubricator) {
        const QString name = m_lubricator->currentText();
        if (const std::optional<QString> capacity =
                lubricatorCapacityText(m_data.catalogues.lubricators, name))
            m_capacity->setText(*capacity);
        showLubricatorPicture(m_lubricatorPicture, name, isOtherEntry(m_lubricator));
    }

    // The cap acts before the change test, so the same tick already computes with 24 hours.
    // Hours that are not a number are left to the interval lookup, which shows "-" for them.
    // A text already checked is not read again, so an idle tick costs a comparison.
    if (m_hours->text() != m_checkedHours) {
        if (const std::optional<std::string> capped =
                cappedHoursText(m_hours->text().toStdString()))
            m_hours->setText(QString::fromStdString(*capped));
        m_checkedHours = m_hours->text();
    }

    if (m_speed->text() != m_snapshot.speed || m_hours->text() != m_snapshot.hours
        || m_computedK->caption() != m_snapshot.computedK
        || m_adjustedK->text() != m_snapshot.adjustedK
        || m_lastOption().value_or(0) != m_snapshot.option)
        lookUp();

    if (m_volume->caption() != m_snapshot.volume || m_interval->caption() != m_snapshot.interval
        || m_capacity->text() != m_snapshot.capacity)
        computeFeedSetting();

    m_snapshot.hours = m_hours->text();
    m_snapshot.speed = m_speed->text();
    m_snapshot.computedK = m_computedK->caption();
    m_snapshot.adjustedK = m_adjustedK->text();
    m_snapshot.lubricator = m_lubricator->currentText();
    m_snapshot.volume = m_volume->caption();
    m_snapshot.interval = m_interval->caption();
    m_snapshot.capacity = m_capacity->text();
    m_snapshot.option = m_lastOption().value_or(0);
    m_running = false;
}

void MotorCycle::lookUp()
{
    const int series = toolkit::firstSelectedOption(m_series);
    const int size = toolkit::firstSelectedOption(m_sizes);
    // Without a size there is nothing to look up; the results stay as they are. The window
    // always keeps a series on; should none be, a key of the size alone would match a row by
    // its digits, so nothing is looked up either.
    if (series < 0 || size < 0)
        return;
    const std::string key = motorBearingKey(m_series[series]->text().toStdString(),
                                            m_sizes[size]->text().toStdString());
    m_volume->setCaption(QString::fromStdString(LookupMotorGrease(m_data.motorTable, key)));
    m_interval->setCaption(QString::fromStdString(
        LookupMotorInterval(m_data.motorTable, key, m_speed->text().toStdString(), m_k.value_or(0),
                            m_hours->text().toStdString())));
}

void MotorCycle::computeFeedSetting()
{
    const FeedSetting feed =
        feedSetting(m_volume->caption().toStdString(), m_interval->caption().toStdString(),
                    m_capacity->text().toStdString());
    m_setting->setCaption(QString::fromStdString(feed.setting));
    m_perDay->setCaption(QString::fromStdString(feed.perDay));
    m_perMonth->setCaption(QString::fromStdString(feed.perMonth));
}

} // namespace quenra
