#include "main_window/cycles/general_cycle.h"

#include "calculation/general_point.h"
#include "main_window/cycles/lubricator_choice.h"
#include "main_window/cycles/result_labels.h"
#include "main_window/cycles/result_reasons.h"
#include "toolkit/caption_label.h"
#include "toolkit/drop_down_lists.h"
#include "toolkit/event_pump.h"
#include "toolkit/option_buttons.h"
#include "toolkit/picture_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace quenra {

using toolkit::CaptionLabel;

GeneralCycle::GeneralCycle(const GeneralCycleControls &controls, const CalculationData &data,
                           ResultReasons &reasons)
    : m_c(controls),
      m_data(data),
      m_reasons(reasons),
      m_kReader(m_c.adjustK, m_c.adjustedK, m_c.computedK)
{
}

void GeneralCycle::tick()
{
    // Events run below may include another tick; one tick at a time.
    if (m_running)
        return;
    m_running = true;
    // Events already waiting run first, so the tick reads what the user did up to now, and a
    // K update due meanwhile has written its caption.
    toolkit::pumpEvents();

    // Nothing in the steps before the interval writes the K label or the adjusted-K box, so
    // K read here is the K those steps would read.
    const double k = m_kReader.read();
    m_k = k;
    const int duct = m_c.ductChoice->value_or(0);

    const bool lubricatorChanged = m_c.lubricator->currentText() != m_memory.lubricator;
    const bool numberChanged = m_c.bearingNumber->text() != m_memory.bearingNumber;
    bool writeVolume = m_c.outsideDiameter->text() != m_memory.outsideDiameter
        || m_c.width->text() != m_memory.width || duct != m_memory.duct;
    // D enters the interval too: it must be larger than d.
    const auto intervalInputsChanged = [&] {
        return m_c.bore->text() != m_memory.bore || m_c.speed->text() != m_memory.speed
            || m_c.outsideDiameter->text() != m_memory.outsideDiameter
            || m_c.hours->text() != m_memory.hours || m_c.adjustedK->text() != m_memory.adjustedK
            || k != m_memory.k;
    };
    const auto feedInputsChanged = [&] {
        return m_c.volume->caption() != m_memory.volume || m_c.capacity->text() != m_memory.capacity
            || m_c.interval->caption() != m_memory.interval;
    };

    // An idle tick only compares.
    if (lubricatorChanged || numberChanged || writeVolume || intervalInputsChanged()
        || feedInputsChanged()) {
        GeneralPointInput input;
        input.bearingNumber = toStd(m_c.bearingNumber->text());
        input.lookUpNumber = numberChanged;
        const int type = toolkit::selectedListIndex(m_c.bearingType);
        input.typeIndex = type >= 0 ? std::optional<int>(type) : std::nullopt;
        input.outsideDiameter = toStd(m_c.outsideDiameter->text());
        input.bore = toStd(m_c.bore->text());
        input.width = toStd(m_c.width->text());
        input.ductFromSide = m_c.ductSide->isChecked();
        input.speed = toStd(m_c.speed->text());
        input.hours = toStd(m_c.hours->text());
        input.k.text = toStd(m_kReader.text());
        input.k.adjusted = m_kReader.adjusted();
        input.lubricator = lubricatorInput(m_c.lubricator, m_c.capacity, lubricatorChanged);
        const GeneralPoint point = computeGeneralPoint(input, m_data);
        const ResultLabels labels {m_c.volume, m_c.interval, m_c.setting, m_c.perDay, m_c.perMonth};

        // The steps in their order: each compares what the steps before it may have written.
        if (lubricatorChanged)
            showChosenLubricator(m_c.lubricator, m_c.capacity, m_c.lubricatorPicture,
                                 point.lubricator);
        if (numberChanged) {
            applyLookup(point);
            writeVolume = true;
        }
        bool writeInterval = false;
        if (intervalInputsChanged()) {
            if (point.hoursCapped)
                m_c.hours->setText(toQt(point.hours));
            writeVolume = true;
            writeInterval = true;
        }
        if (writeVolume)
            labels.showVolume(point);
        if (writeInterval)
            labels.showInterval(point);
        if (feedInputsChanged()) {
            labels.showFeed(point);
        }

        m_reasons.setGeneral(labels.reasons(m_reasons.general(), point));
        m_reasons.setNumberNote({point.numberStatus, point.foundAs, point.sealed});
    }

    m_memory.capacity = m_c.capacity->text();
    m_memory.volume = m_c.volume->caption();
    m_memory.interval = m_c.interval->caption();
    m_memory.bore = m_c.bore->text();
    m_memory.speed = m_c.speed->text();
    m_memory.hours = m_c.hours->text();
    m_memory.k = k;
    m_memory.adjustedK = m_c.adjustedK->text();
    m_memory.lubricator = m_c.lubricator->currentText();
    m_memory.outsideDiameter = m_c.outsideDiameter->text();
    m_memory.width = m_c.width->text();
    m_memory.duct = m_c.ductChoice->value_or(0);
    m_memory.bearingNumber = m_c.bearingNumber->text();
    m_running = false;
}

// Writes what the lookup filled in: the dimension boxes always (emptied when nothing was
// found), the type and the duct only as far as the line's fields went.
void GeneralCycle::applyLookup(const GeneralPoint &point)
{
    m_c.outsideDiameter->setText(toQt(point.outsideDiameter));
    m_c.bore->setText(toQt(point.bore));
    m_c.width->setText(toQt(point.width));
    const BearingLookupResult &found = *point.lookup;
    if (!found.found || !found.typeIndex)
        return;
    m_c.bearingType->setCurrentIndex(*found.typeIndex);
    if (!found.ductFromSide)
        return;
    toolkit::setOptionValue(m_c.ductSide, *found.ductFromSide);
    toolkit::setOptionValue(m_c.ductGroove, !*found.ductFromSide);
}

} // namespace quenra
