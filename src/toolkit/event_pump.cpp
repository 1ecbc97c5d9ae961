#include "toolkit/event_pump.h"

#include <QCoreApplication>
#include <QThread>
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

void pauseMs(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace quenra::toolkit
