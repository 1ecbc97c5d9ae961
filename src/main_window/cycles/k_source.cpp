/*
 * Reads K with no caching: the typed box's text when the Adjusted K check value is nonzero, the
 * computed label's caption otherwise, converted by leadingNumber at every call.
 */
#include "main_window/cycles/k_source.h"

#include "calculation/number_rules.h"
#include "main_window/toolkit/caption_label.h"
#include "main_window/toolkit/check_boxes.h"

#include <QLineEdit>

namespace quenra {

double readK(const QCheckBox *adjust, const QLineEdit *adjustedK,
             const toolkit::CaptionLabel *computedK)
{
    const QString text = toolkit::checkValue(adjust) != 0 ? adjustedK->text() : computedK->caption();
    return leadingNumber(text.toStdString());
}

} // namespace quenra
