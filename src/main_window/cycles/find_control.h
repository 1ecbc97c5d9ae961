#pragma once

// The calculation code reaches the window's controls by their names, as the window lays them
// out; a missing control is a programming fault caught by the window tests.

#include <QString>
#include <QWidget>

namespace quenra {

template<class T> T *findControl(QWidget *window, const QString &name)
{
    T *control = window->findChild<T *>(name);
    if (!control)
        qFatal("The window has no control named %s of the expected kind", qPrintable(name));
    return control;
}

} // namespace quenra
