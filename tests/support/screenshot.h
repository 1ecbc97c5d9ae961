#pragma once

// Saves a grab of a window when QUENRA_SCREENSHOT_DIR names a folder, so that a test run can
// also show what the windows look like.

#include <QDir>
#include <QWidget>

inline void saveScreenshot(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("QUENRA_SCREENSHOT_DIR");
    if (!folder.isEmpty() && window)
        window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}
