#include "main_window/cycles/general_cycle.h"

#include "calculation/feed_setting.h"
#include "calculation/relub_interval.h"
#include "calculation/working_hours.h"
#include "main_window/cycles/calculation_data.h"
#include "main_window/cycles/find_control.h"
#include "main_window/cycles/k_source.h"
#include "main_window/cycles/lubricator_choice.h"
#include "toolkit/caption_label.h"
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

namespace {

std::string toStd(const QString &text)
{
    return text.toStdString();
}

} // namespace

GeneralCycle::GeneralCycle(QWidget *window, const CalculationData &data,
                           std::function<std::optional<int>()> ductChoice)
    : m_data(data),
      m_ductChoice(std::move(ductChoice)),
      m_lubricator(findControl<QComboBox>(window, "Combo2")),
      m_lubricatorPicture(findControl<PictureBox>(window, "Image5")),
      m_capacity(findControl<QLineEdit>(window, "Text8")),
      m_bearingNumber(findControl<QLineEdit>(window, "Text1")),
      m_bearingType(findControl<QComboBox>(window, "Combo1")),
      m_outsideDiameter(findControl<QLineEdit>(window, "Text2")),
      m_bore(findControl<QLineEdit>(window, "Text3")),
      m_width(findControl<QLineEdit>(window, "Text4")),
      m_ductSide(findControl<QRadioButton>(window, "Option1(0)")),
      m_ductGroove(findControl<QRadioButton>(window, "Option1(1)")),
      m_speed(findControl<QLineEdit>(window, "Text5")),
      m_hours(findControl<QLineEdit>(window, "Text51")),
      m_adjustK(findControl<QCheckBox>(window, "Check1")),
      m_adjustedK(findControl<QLineEdit>(window, "Text13")),
      m_computedK(findControl<CaptionLabel>(window, "labelk1")),
      m_volume(findControl<CaptionLabel>(window, "p1_oil")),
      m_interval(findControl<CaptionLabel>(window, "p1_time")),
      m_setting(findControl<CaptionLabel>(window, "p1m")),
      m_perDay(findControl<CaptionLabel>(window, "p1dv")),
      m_perMonth(findControl<CaptionLabel>(window, "p1mv")),
      m_kReader(m_adjustK, m_adjustedK, m_computedK)
{
}

void GeneralCycle::tick()
{
    // Events run below may include another tick; one tick at a time.
    if (m_running)
        return;
    m_running = true;
    toolkit::pumpEvents();

    // Each value is read at the moment of its comparison, so what one step writes is seen as a
    // change by the steps after it within the same tick.
    if (m_lubricator->currentText() != m_memory.lubricator) {
        const QString name = m_lubricator->currentText();
        showLubricatorPicture(m_lubricatorPicture, name, isOtherEntry(m_lubricator));
        if (const std::optional<QString> capacity =
                lubricatorCapacityText(m_data.catalogues.lubricators, name))
            m_capacity->setText(*capacity);
    }

    if (m_outsideDiameter->text() != m_memory.outsideDiameter || m_width->text() != m_memory.width
        || m_ductChoice().value_or(0) != m_memory.duct)
        computeVolume();

    if (m_bearingNumber->text() != m_memory.bearingNumber) {
        lookUpBearing();
        computeVolume();
    }

    const double k = m_kReader.read();
    m_k = k;

    if (m_bore->text() != m_memory.bore || m_speed->text() != m_memory.speed
        || m_hours->text() != m_memory.hours || m_adjustedK->text() != m_memory.adjustedK
        || k != m_memory.k) {
        capHours();
        computeVolume();
        computeInterval();
    }

    if (m_volume->caption() != m_memory.volume || m_capacity->text() != m_memory.capacity
        || m_interval->caption() != m_memory.interval)
        computeFeedSetting();

    m_memory.capacity = m_capacity->text();
    m_memory.volume = m_volume->caption();
    m_memory.interval = m_interval->caption();
    m_memory.bore = m_bore->text();
    m_memory.speed = m_speed->text();
    m_memory.hours = m_hours->text();
    m_memory.k = k;
    m_memory.adjustedK = m_adjustedK->text();
    m_memory.lubricator = m_lubricator->currentText();
    m_memory.outsideDiameter = m_outsideDiameter->text();
    m_memory.width = m_width->text();
    m_memory.duct = m_ductChoice().value_or(0);
    m_memory.bearingNumber = m_bearingNumber->text();
    m_running = false;
}

void GeneralCycle::lookUpBearing()
{
    const BearingLookupResult found = lookupBearing(
        m_data.catalogues.bearings.lines, m_data.bearingIndex, toStd(m_bearingNumber->text()));
    m_outsideDiameter->setText(QString());
    m_bore->setText(QString());
    m_width->setText(QString());
    if (!found.found)
        return;
    // The fields apply in order until one fails; what comes after a failed field stays as it was.
    if (!found.typeIndex)
        return;
    m_bearingType->setCurrentIndex(*found.typeIndex);
    for (const auto &[text, box] :
         {std::pair {&found.outsideDiameter, m_outsideDiameter}, std::pair {&found.bore, m_bore},
          std::pair {&found.width, m_width}}) {
        if (!*text)
            return;
        box->setText(QString::fromStdString(**text));
    }
    if (!found.ductFromSide)
        return;
    if (*found.ductFromSide) {
        toolkit::setOptionValue(m_ductSide, true);
        toolkit::setOptionValue(m_ductGroove, false);
    } else {
        toolkit::setOptionValue(m_ductSide, false);
        toolkit::setOptionValue(m_ductGroove, true);
    }
}

void GeneralCycle::computeVolume()
{
    m_volume->setCaption(QString::fromStdString(replenishmentVolume(
        m_ductSide->isChecked(), toStd(m_outsideDiameter->text()), toStd(m_width->text()))));
}

void GeneralCycle::capHours()
{
    // Hours that are not a number are left to the interval, which shows "-" for them.
    if (const std::optional<std::string> capped = cappedHoursText(toStd(m_hours->text())))
        m_hours->setText(QString::fromStdString(*capped));
}

void GeneralCycle::computeInterval()
{
    m_interval->setCaption(QString::fromStdString(
        relubInterval(m_data.intervalTable, toStd(m_bore->text()), toStd(m_speed->text()),
                      m_k.value_or(0), toStd(m_hours->text()))));
}

void GeneralCycle::computeFeedSetting()
{
    const FeedSetting feed = feedSetting(toStd(m_volume->caption()), toStd(m_interval->caption()),
                                         toStd(m_capacity->text()));
    m_setting->setCaption(QString::fromStdString(feed.setting));
    m_perDay->setCaption(QString::fromStdString(feed.perDay));
    m_perMonth->setCaption(QString::fromStdString(feed.perMonth));
}

} // namespace quenra
