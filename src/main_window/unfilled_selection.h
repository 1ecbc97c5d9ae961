#pragma once

// A box that holds nothing but "-" (the speed box as it starts, the failure display) has it
// selected when it takes the focus, by a click or by Tab, so that typing replaces it instead
// of running into it: 1450 typed into "-" would read as -1450.

#include <QList>

class QLineEdit;
class QObject;

namespace quenra {

// Watches the boxes; the watcher is a child of `parent`.
void selectUnfilledOnFocus(const QList<QLineEdit *> &boxes, QObject *parent);

} // namespace quenra
