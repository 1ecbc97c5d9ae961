/*
 * Sets up each main-window test. The constructor writes the two catalogue files into a fresh
 * temporary folder, leaving out any given as std::nullopt. It then makes that folder current and
 * routes catalogue warnings into a list. Only after that does it build the window, so the window's
 * start-up reads those files and its warnings are kept. Tests reach controls by object name, and
 * the destructor undoes the setup in reverse.
 */
#pragma once

// Runs the main window in a temporary folder holding small catalogue files written here, with
// the start-up's messages caught instead of shown.

#include "main_window/catalogue_warning.h"
#include "main_window/main_window.h"
#include "main_window/toolkit/control_array.h"
#include "main_window/toolkit/stop_message.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace quenra::test {

inline const QByteArray SampleLubricators = "# test lubricators\r\nLUB-A,120\r\nLUB-B,250\r\n";
inline const QByteArray SampleBearings = "6204,1,47,20,14,1\r\nNU205,3,52,25,15,2\r\n";

inline void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

class WindowFixture
{
public:
    // A missing content leaves the file out.
    explicit WindowFixture(std::optional<QByteArray> lubricators = SampleLubricators,
                           std::optional<QByteArray> bearings = SampleBearings)
        : m_previousFolder(QDir::currentPath())
    {
        if (lubricators)
            writeFile(m_folder.filePath("Lubricator.db"), *lubricators);
        if (bearings)
            writeFile(m_folder.filePath("Bearingspec.db"), *bearings);
        QDir::setCurrent(m_folder.path());
        // The hook goes in before the window is built so that warnings raised while the window
        // starts up land in m_warnings. The hook it replaces is kept to be put back.
        m_previousWarningHook =
            setCatalogueWarningHook([this](const QString &text) { m_warnings.append(text); });
        window = std::make_unique<MainWindow>();
        // The pauses of the slide are not what these tests look at.
        window->setSlidePause([](int) {});
    }

    ~WindowFixture()
    {
        // The window goes first, while the folder is still current and the hook still points here.
        // Left to the member destructors, it would outlive m_folder and m_warnings.
        window.reset();
        setCatalogueWarningHook(std::move(m_previousWarningHook));
        QDir::setCurrent(m_previousFolder);
    }

    template<class T = QWidget> T *control(const QString &name) const
    {
        T *found = window->findChild<T *>(name);
        // qFatal ends the whole test run, so a caller never gets null back. A wrong name or kind
        // stops every test, not just this one.
        if (!found)
            qFatal("No control %s of the expected kind", qPrintable(name));
        return found;
    }

    template<class T = QWidget> T *control(const QString &name, int index) const
    {
        // Looks up the name that controlArrayName builds from the name and index, with the same
        // fatal end if nothing matches.
        return control<T>(toolkit::controlArrayName(name, index));
    }

    const QStringList &stopMessages() const { return m_stopMessages.texts(); }
    const QStringList &warnings() const { return m_warnings; }

    std::unique_ptr<MainWindow> window;

private:
    QTemporaryDir m_folder;
    QString m_previousFolder;
    toolkit::StopMessageCapture m_stopMessages;
    QStringList m_warnings;
    CatalogueWarningHook m_previousWarningHook;
};

} // namespace quenra::test
