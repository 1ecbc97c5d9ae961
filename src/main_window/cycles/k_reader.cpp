/*
 * Reads a cycle's K from the typed box or the computed label, converting the text again only when
 * it differs from the text read last.
 */
#include "main_window/cycles/k_reader.h"

#include "calculation/condition_factor.h"
#include "toolkit/caption_label.h"
#include "toolkit/check_boxes.h"

#include <QLineEdit>

namespace quenra {

KReader::KReader(const QCheckBox *adjust, const QLineEdit *adjustedK,
                 const toolkit::CaptionLabel *computedK)
    : m_adjust(adjust), m_adjustedK(adjustedK), m_computedK(computedK)
{
}

double KReader::read()
{
    // Any nonzero check value counts as adjusted, so a greyed box also takes the typed K.
    m_lastAdjusted = toolkit::checkValue(m_adjust) != 0;
    const QString text = m_lastAdjusted ? m_adjustedK->text() : m_computedK->caption();
    // m_hasRead forces the first conversion, since m_lastText starts empty and an empty first text
    // would otherwise return 0 without being converted.
    if (!m_hasRead || text != m_lastText) {
        m_lastText = text;
        m_lastValue = kFromText(text.toStdString());
        m_hasRead = true;
    }
    return m_lastValue;
}

} // namespace quenra
