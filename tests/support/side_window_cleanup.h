#pragma once

// The help and enlarged-picture windows a test opened: found while shown, and closed after the
// test, so that none outlives it into the next.

#include <QApplication>
#include <QWidget>

namespace quenra::test {

// The shown top-level window of type T, or nullptr.
template<class T> T *shownWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<T *>(window); found && found->isVisible())
            return found;
    }
    return nullptr;
}

// Closes the help and enlarged-picture windows still shown and lets them go at once.
inline void closeSideWindows()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const QString name = window->objectName();
        if (window->isVisible()
            && (name == QLatin1String("help") || name == QLatin1String("big_pic")))
            window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace quenra::test
