#pragma once

// Runs the main window in a temporary folder holding small catalogue files written here, with
// the start-up's messages caught instead of shown.

#include "main_window/main_window.h"
#include "main_window/panel_slide.h"
#include "toolkit/control_array.h"
#include "toolkit/stop_message.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

namespace quenra::test {

inline const QByteArray SampleLubricators = "# test lubricators\r\nLUB-A,120\r\nLUB-B,250\r\n";
inline const QByteArray SampleBearings = "6204,1,47,20,14,1\r\nNU205,3,52,25,15,2\r\n";

// The pictures of the `device` folder that the sample catalogue needs: one per lubricator and
// the dials of 1 to 12 months and of half a month (m13.jpg).
inline QStringList sampleDevicePictures()
{
    QStringList names {"LUB-A.jpg", "LUB-B.jpg"};
    for (int months = 1; months <= 13; ++months)
        names.append(QStringLiteral("m%1.jpg").arg(months));
    return names;
}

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
        window = std::make_unique<MainWindow>();
    }

    ~WindowFixture()
    {
        window.reset();
        QDir::setCurrent(m_previousFolder);
    }

    template<class T = QWidget> T *control(const QString &name) const
    {
        T *found = window->findChild<T *>(name);
        if (!found)
            qFatal("No control %s of the expected kind", qPrintable(name));
        return found;
    }

    template<class T = QWidget> T *control(const QString &name, int index) const
    {
        return control<T>(toolkit::controlArrayName(name, index));
    }

    // Writes a small JPEG for each name into the folder's `device` folder, each of its own
    // colour; the window reads them only at its ticks, so they may come after the window.
    void writeDevicePictures(const QStringList &fileNames = sampleDevicePictures()) const
    {
        QVERIFY(QDir(m_folder.path()).mkpath("device"));
        int hue = 0;
        for (const QString &name : fileNames) {
            QImage picture(8, 4, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(hue, 200, 220));
            hue = (hue + 47) % 360;
            QVERIFY(picture.save(m_folder.filePath("device/" + name), "JPEG"));
        }
    }

    // The path under which the window shows a picture of the `device` folder.
    static QString devicePicturePath(const QString &fileName)
    {
        return QDir::currentPath() + "/device/" + fileName;
    }

    // Stops the three timers, so that the test runs the ticks itself. Switching the mode
    // starts the cycle timers again.
    void stopTimers() const
    {
        window->timer1()->stop();
        window->timer2()->stop();
        window->timer3K()->stop();
    }

    // Takes the working-conditions slide to its end at once, where a test looks only at where
    // the panels end up.
    void finishSlide() const { window->workingConditionsSlide().finish(); }

    const QStringList &stopMessages() const { return m_messages.texts(); }
    const QStringList &warnings() const { return m_messages.warnings(); }

    std::unique_ptr<MainWindow> window;

private:
    QTemporaryDir m_folder;
    QString m_previousFolder;
    toolkit::MessageCapture m_messages;
};

} // namespace quenra::test
