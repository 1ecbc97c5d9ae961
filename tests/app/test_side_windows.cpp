// The windows the main window opens beside itself, reached through the real main window: the
// help window from the information button, the enlarged bearing picture from the shown bearing
// picture, the parameter sheet from the print button; closing the main window; and the splash
// handing over to the main window as the program's start does.

#include "support/main_window_driver.h"
#include "support/side_window_cleanup.h"

#include "aux_windows/big_picture_window.h"
#include "aux_windows/help_window.h"
#include "aux_windows/splash_window.h"
#include "capture/window_capture.h"
#include "toolkit/stop_message.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include <memory>

using namespace quenra;
using namespace quenra::test;
namespace tk = quenra::toolkit;

namespace {

// A tick of the enlarged picture is due within 400 ms; a busy machine gets a little more.
constexpr int FollowTimeoutMs = BigPictureWindow::kFollowIntervalMs + 150;

// A heading of the help text in each language.
const QString EnglishHeading = QStringLiteral("How to use the window");
const QString ChineseHeading = QStringLiteral("如何使用視窗");

QString helpText(const QWidget *help)
{
    return help->findChild<QTextBrowser *>(QStringLiteral("Label1"))->toPlainText();
}

// A clock whose text the test sets; the splash only cares when it changes.
struct SetClock
{
    std::shared_ptr<QString> text = std::make_shared<QString>(QStringLiteral("12:00:00"));
    SplashWindow::ClockText reader() const
    {
        return [text = text] { return *text; };
    }
};

} // namespace

class SideWindows : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void helpOpensInCurrentLanguage_data();
    void helpOpensInCurrentLanguage();
    void helpFollowsLanguageSwitch();
    void sheetPreviewSpeaksWindowLanguage();

    void bigPictureFollowsMainWindow_data();
    void bigPictureFollowsMainWindow();
    void bigPictureReopensAtDesignSize();

    void closingMainWindowClosesTheOthers_data();
    void closingMainWindowClosesTheOthers();

    void printFormLeavesWindowAsItWas_data();
    void printFormLeavesWindowAsItWas();

    void splashHandsOverToMainWindow();
};

void SideWindows::cleanup()
{
    quenra::test::closeSideWindows();
}

void SideWindows::helpOpensInCurrentLanguage_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << false << EnglishHeading << "Information";
    QTest::newRow("Traditional Chinese") << true << ChineseHeading << "說明";
}

void SideWindows::helpOpensInCurrentLanguage()
{
    QFETCH(bool, chinese);
    QFETCH(QString, heading);
    QFETCH(QString, title);
    ProgramWindowFixture f;
    showWindow(f);
    if (QTest::currentTestFailed())
        return;
    if (chinese)
        click(f.control("lang2"));

    click(f.control("Image4"));
    QPointer<HelpWindow> help = quenra::test::shownWindow<HelpWindow>();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowActive(help));
    QCOMPARE(help->windowTitle(), title);
    QVERIFY(helpText(help).contains(heading));
    // No owner: it is a window of its own, not a child of the main window.
    QCOMPARE(help->parentWidget(), nullptr);

    // Back to the main window, then the second click: the same window comes to the front.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    click(f.control("Image4"));
    QCOMPARE(quenra::test::shownWindow<HelpWindow>(), help.data());
    QCOMPARE(topLevelsNamed(QStringLiteral("help")), 1);
    QTRY_COMPARE(QApplication::activeWindow(), help.data());

    // Minimised, it comes back on the next click.
    help->showMinimized();
    QTRY_VERIFY(help->isMinimized());
    click(f.control("Image4"));
    QCOMPARE(quenra::test::shownWindow<HelpWindow>(), help.data());
    QTRY_VERIFY(!help->isMinimized());
    QVERIFY(helpText(help).contains(heading));
}

// An open help window follows each switch of the main window, by button and by key; reopened,
// it is in the language of the moment.
void SideWindows::helpFollowsLanguageSwitch()
{
    ProgramWindowFixture f;
    showWindow(f);
    if (QTest::currentTestFailed())
        return;
    click(f.control("Image4"));
    QPointer<HelpWindow> help = quenra::test::shownWindow<HelpWindow>();
    QVERIFY(help);
    QVERIFY(helpText(help).contains(EnglishHeading));

    click(f.control("lang2"));
    QCOMPARE(quenra::test::shownWindow<HelpWindow>(), help.data());
    QVERIFY(helpText(help).contains(ChineseHeading));
    QCOMPARE(help->windowTitle(), QStringLiteral("說明"));
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(f.window.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.window->language(), Language::English);
    QVERIFY(helpText(help).contains(EnglishHeading));
    QCOMPARE(help->windowTitle(), QStringLiteral("Information"));

    click(f.control("lang2"));
    help->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!help);
    click(f.control("Image4"));
    QVERIFY(quenra::test::shownWindow<HelpWindow>());
    QVERIFY(helpText(quenra::test::shownWindow<HelpWindow>()).contains(ChineseHeading));
}

// The parameter sheet's preview: its title and buttons in the main window's language at the
// moment of the click.
void SideWindows::sheetPreviewSpeaksWindowLanguage()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    EnvironmentOverride tempVariable("temp", temp.path());
    ProgramWindowFixture f;
    showWindow(f);
    if (QTest::currentTestFailed())
        return;

    const struct
    {
        const char *button;
        QStringList captions; // title, print, save as PDF, close, close's tooltip
    } languages[] = {
        {"lang2", {"參數表", "列印...", "存成 PDF...", "關閉", "關閉 (Esc)"}},
        {"lang1", {"Parameter sheet", "Print...", "Save as PDF...", "Close", "Close (Esc)"}},
    };
    for (const auto &language : languages) {
        click(f.control(language.button));
        click(f.control("print_form"));
        auto *preview = f.window->findChild<QWidget *>(QStringLiteral("sheet_preview"));
        QVERIFY(preview && preview->isVisible());
        const auto button = [preview](const char *name) {
            return preview->findChild<QPushButton *>(QLatin1String(name));
        };
        QCOMPARE((QStringList {preview->windowTitle(), button("sheet_print")->text(),
                               button("sheet_save_pdf")->text(), button("sheet_close")->text(),
                               button("sheet_close")->toolTip()}),
                 language.captions);
        preview->close();
    }
}

void SideWindows::bigPictureFollowsMainWindow_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("opened");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("followed");

    QTest::newRow("another bearing type") << QStringList {} << 0 << QStringList {"type:2"} << 2;
    QTest::newRow("bearing type, then the motor panel")
        << QStringList {"type:4"} << 4 << QStringList {"motor"} << 5;
    QTest::newRow("motor series, then another series")
        << QStringList {"motor", "series:6"} << 11 << QStringList {"series:3"} << 8;
    QTest::newRow("motor series, then back to general bearing")
        << QStringList {"type:3", "motor", "series:7"} << 12 << QStringList {"general"} << 3;
}

void SideWindows::bigPictureFollowsMainWindow()
{
    QFETCH(QStringList, before);
    QFETCH(int, opened);
    QFETCH(QStringList, after);
    QFETCH(int, followed);
    ProgramWindowFixture f;
    showWindow(f);
    if (QTest::currentTestFailed())
        return;
    for (const QString &choice : before)
        choose(f, choice);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(shownBearingPictures(f), QList<int> {opened});

    clickShownBearingPicture(f);
    QPointer<BigPictureWindow> big = quenra::test::shownWindow<BigPictureWindow>();
    QVERIFY(big);
    QVERIFY(QTest::qWaitForWindowExposed(big));
    QCOMPARE(topLevelsNamed(QStringLiteral("big_pic")), 1);
    QCOMPARE(big->parentWidget(), nullptr);
    QCOMPARE(shownEnlargedPictures(big), QList<int> {opened});
    QCOMPARE(image100(big, opened)->geometry(), big->rect());

    // Looked at after each of the window's own ticks.
    QList<QList<int>> shownAtTicks;
    connect(big->findChild<QTimer *>(QStringLiteral("Timer1")), &QTimer::timeout, this,
            [&] { shownAtTicks.append(shownEnlargedPictures(big)); });

    for (const QString &choice : after)
        choose(f, choice);
    QCOMPARE(shownBearingPictures(f), QList<int> {followed});
    QTRY_COMPARE_WITH_TIMEOUT(shownEnlargedPictures(big), QList<int> {followed}, FollowTimeoutMs);
    QCOMPARE(image100(big, followed)->geometry(), big->rect());

    // A further tick changes nothing, and there is always exactly one picture.
    const int ticks = int(shownAtTicks.size());
    QTRY_VERIFY_WITH_TIMEOUT(shownAtTicks.size() > ticks, FollowTimeoutMs);
    QCOMPARE(shownEnlargedPictures(big), QList<int> {followed});
    for (const QList<int> &shown : shownAtTicks)
        QCOMPARE(shown.size(), 1);
    QCOMPARE(quenra::test::shownWindow<BigPictureWindow>(), big.data());
}

void SideWindows::bigPictureReopensAtDesignSize()
{
    ProgramWindowFixture f;
    showWindow(f);
    if (QTest::currentTestFailed())
        return;
    choose(f, QStringLiteral("type:1"));
    clickShownBearingPicture(f);
    QPointer<BigPictureWindow> first = quenra::test::shownWindow<BigPictureWindow>();
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    const QRect design = first->geometry();
    QCOMPARE(design.size(), QSize(470, 469));

    first->resize(640, 220);
    QTRY_COMPARE_WITH_TIMEOUT(image100(first, 1)->geometry(), QRect(0, 0, 640, 220),
                              FollowTimeoutMs);

    clickShownBearingPicture(f);
    QVERIFY(!first);
    BigPictureWindow *second = quenra::test::shownWindow<BigPictureWindow>();
    QVERIFY(second);
    QCOMPARE(topLevelsNamed(QStringLiteral("big_pic")), 1);
    QCOMPARE(second->geometry(), design);
    QCOMPARE(shownEnlargedPictures(second), QList<int> {1});
    QCOMPARE(image100(second, 1)->geometry(), second->rect());
}

void SideWindows::closingMainWindowClosesTheOthers_data()
{
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("bigPicture");
    QTest::addColumn<bool>("sheet");
    QTest::addColumn<QString>("closedBefore");
    QTest::addColumn<bool>("inEventLoop");

    QTest::newRow("help and enlarged picture open") << true << true << false << QString() << false;
    QTest::newRow("help closed before, not yet deleted")
        << true << true << false << "help" << false;
    QTest::newRow("enlarged picture closed and deleted before")
        << true << true << false << "big_pic deleted" << false;
    QTest::newRow("both closed before") << true << true << false << "both" << false;
    QTest::newRow("sheet preview open too") << true << true << true << QString() << false;
    QTest::newRow("nothing else open") << false << false << false << QString() << false;
    QTest::newRow("help and enlarged picture open, in the event loop")
        << true << true << false << QString() << true;
    QTest::newRow("help closed before, in the event loop")
        << true << true << false << "help" << true;
}

void SideWindows::closingMainWindowClosesTheOthers()
{
    QFETCH(bool, help);
    QFETCH(bool, bigPicture);
    QFETCH(bool, sheet);
    QFETCH(QString, closedBefore);
    QFETCH(bool, inEventLoop);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    EnvironmentOverride runtimeVariable("XDG_RUNTIME_DIR", temp.path());
    ProgramWindowFixture f;
    showWindow(f);
    if (QTest::currentTestFailed())
        return;

    if (help)
        click(f.control("Image4"));
    if (bigPicture)
        clickShownBearingPicture(f);
    if (sheet)
        click(f.control("print_form"));
    QPointer<QWidget> helpWindow = quenra::test::shownWindow<HelpWindow>();
    QPointer<QWidget> bigWindow = quenra::test::shownWindow<BigPictureWindow>();
    QCOMPARE(bool(helpWindow), help);
    QCOMPARE(bool(bigWindow), bigPicture);

    if (closedBefore == QLatin1String("help") || closedBefore == QLatin1String("both"))
        helpWindow->close();
    if (closedBefore == QLatin1String("big_pic deleted") || closedBefore == QLatin1String("both")) {
        bigWindow->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    if (inEventLoop) {
        // Closed from inside the program's event loop: the close ends the loop.
        QTimer::singleShot(0, f.window.get(), [&f] { f.window->close(); });
        QCOMPARE(runEventLoop(3000), 0);
    } else {
        f.window->close();
    }

    QVERIFY(!f.window->isVisible());
    QCOMPARE(visibleTopLevelNames(), QStringList {});
    QCOMPARE(quenra::test::shownWindow<HelpWindow>(), nullptr);
    QCOMPARE(quenra::test::shownWindow<BigPictureWindow>(), nullptr);
    for (const QString &name : TimerNames)
        QVERIFY2(!f.control<QTimer>(name)->isActive(), qPrintable(name));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!helpWindow);
    QVERIFY(!bigWindow);
}

void SideWindows::printFormLeavesWindowAsItWas_data()
{
    QTest::addColumn<bool>("motor");
    QTest::addColumn<bool>("conditionsShown");
    QTest::addColumn<bool>("folderExists");

    for (bool folderExists : {true, false}) {
        const char *folder = folderExists ? "" : ", temporary folder missing";
        QTest::addRow("general bearing, conditions hidden%s", folder)
            << false << false << folderExists;
        QTest::addRow("general bearing, conditions shown%s", folder)
            << false << true << folderExists;
        QTest::addRow("electric motor, conditions hidden%s", folder)
            << true << false << folderExists;
        QTest::addRow("electric motor, conditions shown%s", folder) << true << true << folderExists;
    }
}

void SideWindows::printFormLeavesWindowAsItWas()
{
    QFETCH(bool, motor);
    QFETCH(bool, conditionsShown);
    QFETCH(bool, folderExists);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    // Without a runtime folder of the user's, the sheet goes to the temporary folder.
    const QString folder = folderExists ? temp.path() : temp.filePath("missing/folder");
    EnvironmentOverride runtimeVariable("XDG_RUNTIME_DIR", folder);
    EnvironmentOverride tmpdirVariable("TMPDIR", folder);

    ProgramWindowFixture f;
    showWindow(f);
    if (QTest::currentTestFailed())
        return;
    enterInputs(f, motor);
    if (QTest::currentTestFailed())
        return;
    if (conditionsShown) {
        click(f.control("modify_work_condition"));
        QCOMPARE(tk::checkValue(f.control<QCheckBox>("Check3")), 1);
    }
    QWidget *panel = f.control("Frame1", motor ? 10 : 5);
    QWidget *other = f.control("Frame1", motor ? 5 : 10);
    QCOMPARE(panel->isHidden(), !conditionsShown);
    QVERIFY(other->isHidden());
    const QSize frameMargins = capture::outerWindowSize(f.window.get()) - f.window->size();

    const WindowState before = WindowState::of(f);
    PanelPaints paints(f.window.get(), {panel, other});
    tk::MessageCapture messages;
    click(f.control("print_form"));
    const WindowState after = WindowState::of(f);

    QCOMPARE(after, before);
    // The current mode's cycle and the condition factor run on, and nothing else.
    QCOMPARE(f.window->timer1()->isActive(), !motor);
    QCOMPARE(f.window->timer2()->isActive(), motor);
    QVERIFY(f.window->timer3K()->isActive());
    // The picture was taken with the mode's panel beside the right column and the window
    // widened to just past it: 4320 + 5652 + 120 and 10092 + 5652 + 360 twips. Without a
    // folder to write it to, no picture is taken.
    QCOMPARE(paints.paints.isEmpty(), !folderExists);
    for (const PanelPaints::Paint &paint : paints.paints) {
        QCOMPARE(paint.panel, panel->objectName());
        QCOMPARE(paint.panelLeft, 10092);
        QCOMPARE(paint.windowWidth, 16104);
    }

    auto *preview = f.window->findChild<QWidget *>(QStringLiteral("sheet_preview"));
    if (!folderExists) {
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY2(messages.texts().first().contains(folder), qPrintable(messages.texts().first()));
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(!preview || !preview->isVisible());
        return;
    }

    QCOMPARE(messages.texts(), QStringList {});
    const QImage sheet = readBitmapFile(capturedSheetPath(folder));
    QVERIFY(!sheet.isNull());
    // 16104 x 6732 twips are 1342 x 561 pixels, with the frame and title bar around them.
    QCOMPARE(sheet.size(), QSize(1342, 561) + frameMargins);
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    QVERIFY(preview->isWindow());
    QVERIFY(f.window->isEnabled());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // The window goes on calculating in its mode after the click.
    auto *interval = f.control<QLabel>(motor ? "p2_time" : "p1_time");
    const QString intervalBefore = interval->text();
    f.control<QLineEdit>(motor ? "Text21" : "Text5")->setText(QStringLiteral("900"));
    QTRY_VERIFY_WITH_TIMEOUT(interval->text() != intervalBefore, ResultTimeoutMs);
}

void SideWindows::splashHandsOverToMainWindow()
{
    SetClock clock;
    SplashWindow splash(clock.reader());
    std::unique_ptr<WindowFixture> f;
    QStringList visibleAtHandOver;
    QStringList visibleWithMainWindow;

    // As the program's start wires them: the main window is made and shown on finished().
    connect(&splash, &SplashWindow::finished, this, [&] {
        visibleAtHandOver = visibleTopLevelNames();
        f = std::make_unique<ProgramWindowFixture>();
        f->window->show();
        QTimer::singleShot(50, f->window.get(), [&] {
            visibleWithMainWindow = visibleTopLevelNames();
            f->window->close();
        });
    });
    splash.show();
    // The clock moves on only once the splash has taken its tick.
    auto *timer1 = splash.findChild<QTimer *>(QStringLiteral("Timer1"));
    QTimer clockHand;
    bool splashAloneDuringWait = false;
    connect(&clockHand, &QTimer::timeout, this, [&] {
        if (timer1->isActive())
            return;
        if (*clock.text == QLatin1String("12:00:00"))
            splashAloneDuringWait = !f && visibleTopLevelNames() == QStringList {"logo"};
        *clock.text = *clock.text == QLatin1String("12:00:00") ? QStringLiteral("12:00:01")
                                                               : QStringLiteral("12:00:02");
    });
    clockHand.start(80);

    // Closing the splash must not end the program; closing the main window must.
    QCOMPARE(runEventLoop(5000), 0);
    QVERIFY(splashAloneDuringWait);
    QVERIFY(f);
    QCOMPARE(visibleAtHandOver, QStringList {});
    QCOMPARE(visibleWithMainWindow, QStringList {QStringLiteral("main")});
    QVERIFY(splash.hasFinished());
    QVERIFY(!splash.isVisible());
    QVERIFY(!f->window->isVisible());
}

QTEST_MAIN(SideWindows)
#include "test_side_windows.moc"
