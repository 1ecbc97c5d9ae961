/*
 * Thin wrappers over Qt's event processing and immediate repainting that ignore a null widget.
 */
#include "toolkit/event_pump.h"

#include <QCoreApplication>
#include <QWidget>

namespace quenra::toolkit {

void pumpEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void repaintNow(QWidget *widget)
{
    if (widget)
        widget->repaint();
}

} // namespace quenra::toolkit
