#pragma once

// The two calls that let long-running routines share the user-interface thread.

class QWidget;

namespace quenra::toolkit {

// Runs every window event already waiting - due timer ticks, posted events, input, repaints -
// and returns; handlers run inside this call. It does not wait for events still to come.
void pumpEvents();

// Repaints widget and all its children now; the painting is finished when the call returns.
// A hidden widget has nothing to paint.
void repaintNow(QWidget *widget);

} // namespace quenra::toolkit
