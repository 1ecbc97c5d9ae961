#pragma once

// Where a cycle takes its condition factor K from at each tick: the typed value while its
// "Adjusted K" box is ticked or greyed, the computed K label otherwise.

class QCheckBox;
class QLineEdit;

namespace quenra {

namespace toolkit {
class CaptionLabel;
}

double readK(const QCheckBox *adjust, const QLineEdit *adjustedK,
             const toolkit::CaptionLabel *computedK);

} // namespace quenra
