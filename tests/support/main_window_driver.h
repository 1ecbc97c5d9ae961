#pragma once

// Driving the real main window from the tests of the windows it opens: clicks and choices as a
// user makes them, what the window and the enlarged picture show, a snapshot of everything the
// print button may touch, and the program's event loop run until something quits it.

#include "support/environment_override.h"
#include "support/window_fixture.h"

#include "app/side_windows.h"
#include "aux_windows/big_picture_window.h"
#include "toolkit/check_boxes.h"
#include "toolkit/control_array.h"
#include "toolkit/picture_box.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtEndian>

namespace quenra::test {

namespace tk = quenra::toolkit;

// The main window wired to the windows beside it, as the program's start wires it.
class ProgramWindowFixture : public WindowFixture
{
public:
    ProgramWindowFixture() { app::connectSideWindows(*window); }
};

// Results appear within a few 300 ms ticks of the calculation cycles.
inline constexpr int ResultTimeoutMs = 3000;

inline const QStringList TimerNames = {QStringLiteral("Timer1"), QStringLiteral("Timer2"),
                                       QStringLiteral("Timer3K")};
inline const QStringList ResultNames = {
    QStringLiteral("p1_oil"),  QStringLiteral("p1_time"), QStringLiteral("p1m"),
    QStringLiteral("p1dv"),    QStringLiteral("p1mv"),    QStringLiteral("p2_oil"),
    QStringLiteral("p2_time"), QStringLiteral("p2m"),     QStringLiteral("p2dv"),
    QStringLiteral("p2mv"),    QStringLiteral("labelk1"), QStringLiteral("labelk2"),
    QStringLiteral("Text6")};

inline void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

inline void showWindow(const WindowFixture &f)
{
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
}

// The Image50 elements the main window shows.
inline QList<int> shownBearingPictures(const WindowFixture &f)
{
    QList<int> shown;
    for (int k = 0; k < 13; ++k) {
        if (f.control("Image50", k)->isVisibleTo(f.window.get()))
            shown.append(k);
    }
    return shown;
}

// Clicks the one bearing picture the user can see, as the user would.
inline void clickShownBearingPicture(const WindowFixture &f)
{
    const QList<int> shown = shownBearingPictures(f);
    QCOMPARE(shown.size(), 1);
    click(f.control("Image50", shown.first()));
}

inline tk::PictureBox *image100(QWidget *bigPicture, int k)
{
    return bigPicture->findChild<tk::PictureBox *>(tk::controlArrayName("Image100", k));
}

inline QList<int> shownEnlargedPictures(QWidget *bigPicture)
{
    QList<int> shown;
    for (int k = 0; k < BigPictureWindow::kPictureCount; ++k) {
        if (image100(bigPicture, k)->isVisibleTo(bigPicture))
            shown.append(k);
    }
    return shown;
}

inline QStringList visibleTopLevelNames()
{
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            names.append(widget->objectName());
    }
    names.sort();
    return names;
}

inline int topLevelsNamed(const QString &name)
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += widget->objectName() == name && widget->isVisible();
    return count;
}

// A choice on the main window: "type:k" picks bearing type k in Combo1, "motor" and
// "general" click the mode buttons, "series:i" clicks motor series Option7(i).
inline void choose(const WindowFixture &f, const QString &choice)
{
    const QStringList parts = choice.split(QLatin1Char(':'));
    if (parts[0] == QLatin1String("type"))
        f.control<QComboBox>("Combo1")->setCurrentIndex(parts[1].toInt());
    else if (parts[0] == QLatin1String("motor"))
        click(f.control("Image2"));
    else if (parts[0] == QLatin1String("general"))
        click(f.control("Image1"));
    else if (parts[0] == QLatin1String("series"))
        click(f.control("Option7", parts[1].toInt()));
    else
        QFAIL(qPrintable(QStringLiteral("unknown choice ") + choice));
}

// Inputs for which both modes show real results, so that "unchanged" means something.
inline void enterInputs(const WindowFixture &f, bool motor)
{
    if (!motor) {
        f.control<QLineEdit>("Text1")->setText(QStringLiteral("6204"));
        f.control<QLineEdit>("Text5")->setText(QStringLiteral("3000"));
        QTRY_VERIFY_WITH_TIMEOUT(f.control<QLabel>("p1mv")->text() != QLatin1String("-"),
                                 ResultTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(f.control<QLabel>("p1_time")->text() != QLatin1String("-"),
                                 ResultTimeoutMs);
        return;
    }
    click(f.control("Image2"));
    click(f.control("Option7", 10)); // sizes "20 ~ 24" and up
    f.control<QLineEdit>("Text21")->setText(QStringLiteral("1500"));
    QTRY_VERIFY_WITH_TIMEOUT(f.control<QLabel>("p2mv")->text() != QLatin1String("-"),
                             ResultTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(f.control<QLabel>("p2_time")->text() != QLatin1String("-"),
                             ResultTimeoutMs);
}

// Everything of the main window that the print button may change for its picture.
struct WindowState
{
    QRect geometry;
    QRect frameGeometry;
    QRect twips;
    QList<bool> framesHidden;
    QList<QRect> frameTwips;
    int check3 = 0;
    QList<bool> timersActive;
    QStringList results;
    QList<int> bearingPictures;

    static WindowState of(const WindowFixture &f)
    {
        QWidget *window = f.window.get();
        WindowState state;
        state.geometry = window->geometry();
        state.frameGeometry = window->frameGeometry();
        state.twips = QRect(tk::twipLeft(window), tk::twipTop(window), tk::twipWidth(window),
                            tk::twipHeight(window));
        for (int i = 0; i <= 10; ++i) {
            QWidget *frame = f.control("Frame1", i);
            state.framesHidden.append(frame->isHidden());
            state.frameTwips.append(QRect(tk::twipLeft(frame), tk::twipTop(frame),
                                          tk::twipWidth(frame), tk::twipHeight(frame)));
        }
        state.check3 = tk::checkValue(f.control<QCheckBox>("Check3"));
        for (const QString &name : TimerNames)
            state.timersActive.append(f.control<QTimer>(name)->isActive());
        for (const QString &name : ResultNames) {
            QWidget *result = f.control(name);
            if (auto *label = qobject_cast<QLabel *>(result))
                state.results.append(label->text());
            else
                state.results.append(qobject_cast<QLineEdit *>(result)->text());
        }
        state.bearingPictures = shownBearingPictures(f);
        return state;
    }

    bool operator==(const WindowState &) const = default;
};

inline char *toString(const WindowState &state)
{
    QString text;
    QDebug(&text) << state.geometry << state.frameGeometry << state.twips << state.framesHidden
                  << state.frameTwips << state.check3 << state.timersActive << state.results
                  << state.bearingPictures;
    return qstrdup(qPrintable(text));
}

// Where each working-conditions panel stood, and how wide the window was, whenever it painted.
class PanelPaints : public QObject
{
public:
    struct Paint
    {
        QString panel;
        int panelLeft;
        int windowWidth;
    };

    PanelPaints(QWidget *window, const QList<QWidget *> &panels) : m_window(window)
    {
        for (QWidget *panel : panels)
            panel->installEventFilter(this);
    }

    QList<Paint> paints;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *panel = static_cast<QWidget *>(watched);
            paints.append({panel->objectName(), tk::twipLeft(panel), tk::twipWidth(m_window)});
        }
        return false;
    }

private:
    QWidget *m_window;
};

// The parameter sheet written beneath runtimeFolder: form_capture.bmp in the one folder the
// run made there; empty when there is not exactly one such file.
inline QString capturedSheetPath(const QString &runtimeFolder)
{
    const QStringList folders =
        QDir(runtimeFolder).entryList({QStringLiteral("quenra-*")}, QDir::Dirs | QDir::Hidden);
    if (folders.size() != 1)
        return QString();
    const QString path =
        runtimeFolder + QLatin1Char('/') + folders.first() + QStringLiteral("/form_capture.bmp");
    return QFileInfo::exists(path) ? path : QString();
}

// Reads a Windows bitmap file and checks its header against its length.
inline QImage readBitmapFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 54 || !bytes.startsWith("BM")
        || qFromLittleEndian<quint32>(bytes.constData() + 2) != quint32(bytes.size()))
        return QImage();
    QImageReader reader(path);
    if (reader.format() != "bmp")
        return QImage();
    return reader.read();
}

// Runs the program's event loop until something quits it; a guard ends a loop nobody quits.
inline int runEventLoop(int guardMs)
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(guardMs);
    return QCoreApplication::exec();
}

} // namespace quenra::test
