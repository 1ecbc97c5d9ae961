#pragma once

// Where a cycle takes its condition factor K from at each tick: the typed value while its
// "Adjusted K" box is ticked or greyed, the computed K label otherwise.

#include <QString>

class QCheckBox;
class QLineEdit;

namespace quenra {

namespace toolkit {
class CaptionLabel;
}

class KReader
{
public:
    KReader(const QCheckBox *adjust, const QLineEdit *adjustedK,
            const toolkit::CaptionLabel *computedK);

    // K by the leading-number rule from the box or label in force. The text is converted only
    // when it differs from the last one read, so an idle tick costs a comparison.
    double read();
    // The text the last read() took K from, and whether it was the user's own K.
    const QString &text() const { return m_lastText; }
    bool adjusted() const { return m_lastAdjusted; }

private:
    const QCheckBox *m_adjust;
    const QLineEdit *m_adjustedK;
    const toolkit::CaptionLabel *m_computedK;
    QString m_lastText;
    double m_lastValue = 0;
    bool m_lastAdjusted = false;
    bool m_hasRead = false;
};

} // namespace quenra
