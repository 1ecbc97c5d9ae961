#pragma once

// Option buttons (QRadioButton) form one group per container. A button that is turned on, by
// the user or by code, turns the others of its container off first and then runs its click
// handler with its array index, synchronously, inside setChecked(true).
//
// Qt's auto-exclusion alone is not enough: it takes in every radio button BELOW the parent,
// nested frames included, so the sizes in a frame inside the series frame would share one
// group with the series. Call groupOptionButtons() on every container once its option buttons
// exist; it puts the container's own buttons into an exclusive QButtonGroup of their own.

#include <QList>

#include <functional>

class QRadioButton;
class QWidget;

namespace quenra::toolkit {

// Makes the radio buttons that are direct children of container one exclusive group, apart
// from those of any frame inside it. Calling it again takes in buttons added since.
void groupOptionButtons(QWidget *container);

// Runs handler(index) each time button is turned on; turning it off runs nothing. The
// connection lives as long as the button.
void connectOptionClick(QRadioButton *button, int index, std::function<void(int)> handler);
// The same for a whole control array: element i runs handler(i).
void connectOptionArrayClick(const QList<QRadioButton *> &array,
                             const std::function<void(int)> &handler);

// Turns the button on (the others of its container go off) or off. Turning off also works for
// the checked button of an exclusive group, which Qt alone refuses, leaving no button of the
// container on.
void setOptionValue(QRadioButton *button, bool on);

// Position in options of the first button that is on, or -1 when none is.
int firstSelectedOption(const QList<QRadioButton *> &options);

} // namespace quenra::toolkit
