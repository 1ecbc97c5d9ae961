/*
 * Colours a widget by writing one colour into a copy of its palette and turning on background
 * filling.
 */
#include "toolkit/appearance.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace quenra::toolkit {

void setFillColour(QWidget *widget, const QColor &colour)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    // Without this the widget does not paint its Window colour behind itself.
    widget->setAutoFillBackground(true);
}

} // namespace quenra::toolkit
