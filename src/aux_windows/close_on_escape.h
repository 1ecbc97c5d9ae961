#pragma once

class QWidget;

namespace quenra {

// Esc closes the window while it is active, whichever of its controls has the focus.
void closeOnEscape(QWidget *window);

} // namespace quenra
