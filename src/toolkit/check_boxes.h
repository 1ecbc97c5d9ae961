#pragma once

// Check boxes hold the values 0 (cleared), 1 (ticked) and 2 (greyed, Qt::PartiallyChecked).
// Their click handler runs on every change of the value, by the user or by code, synchronously
// inside the change.

#include <functional>

class QCheckBox;

namespace quenra::toolkit {

void connectCheckClick(QCheckBox *box, std::function<void()> handler);

int checkValue(const QCheckBox *box);
// Sets 0, 1 or 2; any other value leaves the box as it is.
void setCheckValue(QCheckBox *box, int value);

} // namespace quenra::toolkit
