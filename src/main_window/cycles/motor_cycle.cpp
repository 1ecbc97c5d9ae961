#include "main_window/cycles/motor_cycle.h"

#include "calculation/motor_point.h"
#include "calculation/working_hours.h"
#include "main_window/cycles/lubricator_choice.h"
#include "main_window/cycles/result_labels.h"
#include "main_window/cycles/result_reasons.h"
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

namespace {

std::optional<std::size_t> selected(const QList<QRadioButton *> &options)
{
    const int index = toolkit::firstSelectedOption(options);
    return index >= 0 ? std::optional<std::size_t>(index) : std::nullopt;
}

} // namespace

MotorCycle::MotorCycle(const MotorCycleControls &controls, const CalculationData &data,
                       ResultReasons &reasons)
    : m_c(controls),
      m_data(data),
      m_reasons(reasons),
      m_kReader(m_c.adjustK, m_c.adjustedK, m_c.computedK)
{
}

void MotorCycle::tick()
{
    // Events run below may include another tick; one tick at a time.
    if (m_running)
        return;
    m_running = true;
    // Events already waiting run first, so the tick reads what the user did up to now, and a
    // K update due meanwhile has written its caption.
    toolkit::pumpEvents();

    const double k = m_kReader.read();
    m_k = k;
    const bool lubricatorChanged = m_c.lubricator->currentText() != m_memory.lubricator;

    // The cap acts before the change test, so the same tick already computes with 24 hours.
    // Hours that are not a number are left to the interval, which shows "-" for them. A text
    // already checked is not read again, so an idle tick costs a comparison.
    if (m_c.hours->text() != m_checkedHours) {
        if (const std::optional<std::string> capped = cappedHoursText(toStd(m_c.hours->text())))
            m_c.hours->setText(toQt(*capped));
        m_checkedHours = m_c.hours->text();
    }

    const bool inputsChanged = m_c.speed->text() != m_memory.speed
        || m_c.hours->text() != m_memory.hours || m_c.computedK->caption() != m_memory.computedK
        || m_c.adjustedK->text() != m_memory.adjustedK
        || m_c.lastOption->value_or(0) != m_memory.option;
    const auto outputsChanged = [&] {
        return m_c.volume->caption() != m_memory.volume
            || m_c.interval->caption() != m_memory.interval
            || m_c.capacity->text() != m_memory.capacity;
    };

    // An idle tick only compares.
    if (lubricatorChanged || inputsChanged || outputsChanged()) {
        MotorPointInput input;
        input.series = selected(m_c.series);
        input.sizeOption = selected(m_c.sizes);
        input.speed = toStd(m_c.speed->text());
        input.hours = toStd(m_c.hours->text());
        input.k.text = toStd(m_kReader.text());
        input.k.adjusted = m_kReader.adjusted();
        input.lubricator = lubricatorInput(m_c.lubricator, m_c.capacity, lubricatorChanged);
        const MotorPoint point = computeMotorPoint(input, m_data);
        const ResultLabels labels {m_c.volume, m_c.interval, m_c.setting, m_c.perDay, m_c.perMonth};

        if (lubricatorChanged)
            showChosenLubricator(m_c.lubricator, m_c.capacity, m_c.lubricatorPicture,
                                 point.lubricator);
        // Without a series and a size there is nothing to look up: the results stay as they
        // are. (The window always keeps a series on.)
        if (inputsChanged && !point.key.empty()) {
            labels.showVolume(point);
            labels.showInterval(point);
        }
        if (outputsChanged()) {
            labels.showFeed(point);
        }

        m_reasons.setMotor(labels.reasons(m_reasons.motor(), point));
    }

    m_memory.hours = m_c.hours->text();
    m_memory.speed = m_c.speed->text();
    m_memory.computedK = m_c.computedK->caption();
    m_memory.adjustedK = m_c.adjustedK->text();
    m_memory.lubricator = m_c.lubricator->currentText();
    m_memory.volume = m_c.volume->caption();
    m_memory.interval = m_c.interval->caption();
    m_memory.capacity = m_c.capacity->text();
    m_memory.option = m_c.lastOption->value_or(0);
    m_running = false;
}

} // namespace quenra
