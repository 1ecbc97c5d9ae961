// The program without a mouse, wired as the program's start wires it: the side windows opened
// with their keys or with Space and Enter on their focused buttons, and closed again with Esc;
// then the whole tour a keyboard user takes.

#include "support/main_window_driver.h"
#include "support/side_window_cleanup.h"

#include "aux_windows/big_picture_window.h"
#include "aux_windows/help_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

using namespace quenra;
using namespace quenra::test;

namespace {

// The control holding the focus by its control name; the text field of a drop-down list
// answers for its list.
QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    while (focus && focus->objectName().isEmpty())
        focus = focus->parentWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// A key as the user presses it: to the control holding the focus, else to the active window.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY2(target, "no window takes keys");
    QTest::keyClick(target, key, modifiers);
}

// Tabs to the named control and says how many presses it took; -1 when a round does not
// reach it.
int tabTo(const QString &name)
{
    for (int presses = 0; presses < 60; ++presses) {
        if (focusName() == name)
            return presses;
        press(Qt::Key_Tab);
    }
    return -1;
}

// The side window the key opened, when it is shown in front.
QWidget *openedWindow(const WindowFixture &f, const QString &name)
{
    if (name == QLatin1String("help"))
        return quenra::test::shownWindow<HelpWindow>();
    if (name == QLatin1String("big_pic"))
        return quenra::test::shownWindow<BigPictureWindow>();
    QWidget *sheet = f.window->findChild<QWidget *>(QStringLiteral("sheet_preview"));
    return sheet && sheet->isVisible() ? sheet : nullptr;
}

// Back in the main window after a side window closed. The desktop gives the focus back to the
// window below; the headless platform leaves that to the program, so the test does it when
// needed.
bool backInMainWindow(const WindowFixture &f)
{
    if (QApplication::activeWindow() != f.window.get())
        f.window->activateWindow();
    return QTest::qWaitForWindowActive(f.window.get());
}

} // namespace

class KeyboardTour : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void sideWindowsOpenAndCloseByKey_data();
    void sideWindowsOpenAndCloseByKey();
    void wholeTourWithoutMouse();
};

void KeyboardTour::cleanup()
{
    quenra::test::closeSideWindows();
}

void KeyboardTour::sideWindowsOpenAndCloseByKey_data()
{
    QTest::addColumn<bool>("motor");
    QTest::addColumn<QString>("button"); // focused and pressed; none: the shortcut key
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("opens");

    const int ctrl = int(Qt::ControlModifier);
    QTest::newRow("F1") << false << QString() << int(Qt::Key_F1) << 0 << "help";
    QTest::newRow("Image4, Space") << false << "Image4" << int(Qt::Key_Space) << 0 << "help";
    QTest::newRow("Image4, Enter") << false << "Image4" << int(Qt::Key_Return) << 0 << "help";
    QTest::newRow("Ctrl+P") << false << QString() << int(Qt::Key_P) << ctrl << "sheet_preview";
    QTest::newRow("Ctrl+P, electric motor")
        << true << QString() << int(Qt::Key_P) << ctrl << "sheet_preview";
    QTest::newRow("print_form, Space")
        << false << "print_form" << int(Qt::Key_Space) << 0 << "sheet_preview";
    QTest::newRow("bearing picture, Space")
        << false << "Image50(0)" << int(Qt::Key_Space) << 0 << "big_pic";
    QTest::newRow("bearing picture, Enter, electric motor")
        << true << "Image50(5)" << int(Qt::Key_Return) << 0 << "big_pic";
}

void KeyboardTour::sideWindowsOpenAndCloseByKey()
{
    QFETCH(bool, motor);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, opens);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    EnvironmentOverride runtimeVariable("XDG_RUNTIME_DIR", temp.path());
    ProgramWindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    if (motor)
        press(Qt::Key_2, Qt::ControlModifier);
    if (!button.isEmpty())
        QVERIFY(tabTo(button) >= 0);
    const int pictureIndex = f.window->pictureIndex();

    press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QPointer<QWidget> opened = openedWindow(f, opens);
    QVERIFY(opened);
    QTRY_COMPARE(QApplication::activeWindow(), opened.data());
    if (opens == QLatin1String("big_pic"))
        QCOMPARE(shownEnlargedPictures(opened), QList<int> {pictureIndex});
    if (opens == QLatin1String("sheet_preview"))
        QVERIFY(!readBitmapFile(capturedSheetPath(temp.path())).isNull());

    press(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!opened || !opened->isVisible());
    QCOMPARE(openedWindow(f, opens), nullptr);
    QVERIFY(f.window->isVisible());
}

// Tab to the Electric Motor button, Space, type a speed, Ctrl+P, Esc, F1, Esc, Ctrl+1.
void KeyboardTour::wholeTourWithoutMouse()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    EnvironmentOverride runtimeVariable("XDG_RUNTIME_DIR", temp.path());
    ProgramWindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));

    // lang1, lang2, print_form, Image4, plan_button, Image1, Image2.
    QCOMPARE(tabTo("Image2"), 7);
    press(Qt::Key_Space);
    QVERIFY(f.control("Frame1", 9)->isVisible());
    QVERIFY(f.window->timer2()->isActive());

    QVERIFY(tabTo("Text21") > 0);
    auto *speed = f.control<QLineEdit>("Text21");
    speed->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "1500");
    QCOMPARE(speed->text(), QStringLiteral("1500"));

    press(Qt::Key_P, Qt::ControlModifier);
    QWidget *sheet = openedWindow(f, "sheet_preview");
    QVERIFY(sheet);
    QTRY_COMPARE(QApplication::activeWindow(), sheet);
    QVERIFY(!readBitmapFile(capturedSheetPath(temp.path())).isNull());
    press(Qt::Key_Escape);
    QVERIFY(!sheet->isVisible());
    QVERIFY(backInMainWindow(f));
    // The focus is where the user left it.
    QCOMPARE(focusName(), QStringLiteral("Text21"));

    press(Qt::Key_F1);
    QPointer<QWidget> help = openedWindow(f, "help");
    QVERIFY(help);
    QTRY_COMPARE(QApplication::activeWindow(), help.data());
    press(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!help);
    QVERIFY(backInMainWindow(f));

    press(Qt::Key_1, Qt::ControlModifier);
    QVERIFY(f.control("Frame1", 0)->isVisible());
    QVERIFY(!f.control("Frame1", 9)->isVisible());
    QVERIFY(f.window->timer1()->isActive());
    QVERIFY(!f.window->timer2()->isActive());
    // The motor panel keeps what was typed into it.
    QCOMPARE(speed->text(), QStringLiteral("1500"));
}

QTEST_MAIN(KeyboardTour)
#include "test_keyboard_tour.moc"
