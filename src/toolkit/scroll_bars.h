#pragma once

// Vertical scroll bars whose up arrow raises the value (more hours per day upwards).
//
// No QScrollBar property does this alone: invertedAppearance only moves the minimum to the
// bottom (the thumb is drawn the other way round), while the arrows keep triggering
// SliderSingleStepSub (up) and SliderSingleStepAdd (down); invertedControls only affects keys
// and the wheel. setUpArrowRaisesValue() therefore turns the appearance round and mirrors the
// step actions as they are triggered, so that the up arrow, a click in the trough above the
// thumb, the Up and PageUp keys and the wheel turned up all raise the value, and the thumb
// moves the way the value goes. value(), minimum() and maximum() stay the plain figures.

#include <functional>

class QScrollBar;

namespace quenra::toolkit {

void setUpArrowRaisesValue(QScrollBar *bar);

// Runs handler(value) on every change of the value, by the user or by code, synchronously.
void connectScrollChange(QScrollBar *bar, std::function<void(int)> handler);

} // namespace quenra::toolkit
