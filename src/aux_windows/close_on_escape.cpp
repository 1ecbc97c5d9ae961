/*
 * Adds an Esc shortcut that works anywhere in the given window and closes that window.
 */
#include "aux_windows/close_on_escape.h"

#include <QShortcut>
#include <QWidget>

namespace quenra {

void closeOnEscape(QWidget *window)
{
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

} // namespace quenra
