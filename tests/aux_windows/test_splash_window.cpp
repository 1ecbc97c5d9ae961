// The splash: one tick, then two changes of the clock's seconds, then it closes and hands over.

#include "aux_windows/splash_window.h"
#include "support/screenshot.h"
#include "toolkit/picture_box.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using quenra::SplashWindow;

namespace {

// A clock whose text the test sets.
struct SetClock
{
    std::shared_ptr<QString> text = std::make_shared<QString>(QStringLiteral("12:00:00"));
    SplashWindow::ClockText reader() const
    {
        return [text = text] { return *text; };
    }
};

// Long enough for several looks at the clock.
void letWaitsRun()
{
    QTest::qWait(6 * SplashWindow::kWaitPollMs);
}

} // namespace

class TestSplashWindow : public QObject
{
    Q_OBJECT

private slots:
    void closesAfterSecondChangeOfClock_data();
    void closesAfterSecondChangeOfClock();
    void visibleDurationFollowsSecondBoundaries_data();
    void visibleDurationFollowsSecondBoundaries();
    void handsOverOnlyAfterClosing();
    void closedEarlyStillHandsOverOnTime();
    void borderlessWordmarkInCentreOfScreen();
};

void TestSplashWindow::closesAfterSecondChangeOfClock_data()
{
    QTest::addColumn<QString>("atTick");
    QTest::addColumn<QString>("firstChange");
    QTest::addColumn<QString>("secondChange");

    // clang-format off
    QTest::newRow("clock runs on") << "12:00:00" << "12:00:01" << "12:00:02";
    QTest::newRow("clock set back") << "12:00:00" << "11:30:00" << "11:29:59";
    // The second wait compares with the time read after the first, not with the first t.
    QTest::newRow("second change back to the first text") << "12:00:00" << "12:00:01" << "12:00:00";
    // clang-format on
}

void TestSplashWindow::closesAfterSecondChangeOfClock()
{
    QFETCH(QString, atTick);
    QFETCH(QString, firstChange);
    QFETCH(QString, secondChange);

    SetClock clock;
    *clock.text = QStringLiteral("08:15:42");
    SplashWindow splash(clock.reader());
    QSignalSpy finished(&splash, &SplashWindow::finished);
    splash.show();
    // Changes before the tick do not count: the waits start from the time read at the tick.
    *clock.text = atTick;
    auto *timer1 = splash.findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer1);
    QCOMPARE(timer1->interval(), 100);
    QTRY_VERIFY(!timer1->isActive());

    letWaitsRun();
    QVERIFY(splash.isVisible());

    *clock.text = firstChange;
    letWaitsRun();
    QVERIFY(splash.isVisible());
    QCOMPARE(finished.count(), 0);

    *clock.text = secondChange;
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!splash.isVisible());
    QVERIFY(splash.hasFinished());

    // Later ticks of the clock change nothing: the splash is done for the run.
    *clock.text = QStringLiteral("23:59:59");
    letWaitsRun();
    QCOMPARE(finished.count(), 1);
    QVERIFY(!splash.isVisible());
    QVERIFY(!timer1->isActive());
}

void TestSplashWindow::visibleDurationFollowsSecondBoundaries_data()
{
    QTest::addColumn<int>("phaseAtTickMs");

    // The clock's second is stretched to a shorter real period; only its changes matter. The
    // phase is where within its second the clock stands when Timer1 is due.
    QTest::newRow("tick just before a second boundary") << 380;
    QTest::newRow("tick just after a second boundary") << 20;
}

void TestSplashWindow::visibleDurationFollowsSecondBoundaries()
{
    QFETCH(int, phaseAtTickMs);
    constexpr qint64 period = 400; // real milliseconds per clock second
    constexpr qint64 slack = 120; // how late a look at the clock may come on a busy machine

    QElapsedTimer elapsed;
    qint64 tickAt = -1;
    const qint64 offset = phaseAtTickMs - SplashWindow::kTickIntervalMs + period;
    auto clock = [&]() {
        const qint64 now = elapsed.elapsed();
        if (tickAt < 0)
            tickAt = now;
        return QStringLiteral("12:00:%1")
            .arg((now + offset) / period % 60, 2, 10, QLatin1Char('0'));
    };

    elapsed.start();
    SplashWindow splash(clock);
    qint64 finishedAt = -1;
    connect(&splash, &SplashWindow::finished, this, [&] { finishedAt = elapsed.elapsed(); });
    splash.show();
    QTRY_VERIFY_WITH_TIMEOUT(finishedAt >= 0, 5000);

    // Timers may be up to 5 % early.
    QVERIFY2(tickAt >= SplashWindow::kTickIntervalMs * 95 / 100,
             qPrintable(QString::number(tickAt)));
    // Up to the next boundary, then one whole second.
    const qint64 expected = (period - (tickAt + offset) % period) + period;
    const qint64 waited = finishedAt - tickAt;
    QVERIFY2(waited >= expected && waited <= expected + slack,
             qPrintable(QStringLiteral("waited %1 ms after the tick, expected %2 ms")
                            .arg(waited)
                            .arg(expected)));
}

void TestSplashWindow::handsOverOnlyAfterClosing()
{
    SetClock clock;
    SplashWindow splash(clock.reader());
    bool visibleAtHandOver = true;
    int handOvers = 0;
    connect(&splash, &SplashWindow::finished, this, [&] {
        visibleAtHandOver = splash.isVisible();
        ++handOvers;
    });
    splash.show();
    QTRY_VERIFY(!splash.findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
    *clock.text = QStringLiteral("12:00:01");
    letWaitsRun();
    *clock.text = QStringLiteral("12:00:02");
    QTRY_COMPARE(handOvers, 1);
    QVERIFY(!visibleAtHandOver);
    // Its closing must not end the program before the main window is up.
    QVERIFY(!splash.testAttribute(Qt::WA_QuitOnClose));
}

void TestSplashWindow::closedEarlyStillHandsOverOnTime()
{
    SetClock clock;
    SplashWindow splash(clock.reader());
    QSignalSpy finished(&splash, &SplashWindow::finished);
    splash.show();
    splash.close();
    QVERIFY(!splash.isVisible());
    QTRY_VERIFY(!splash.findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
    *clock.text = QStringLiteral("12:00:01");
    letWaitsRun();
    QCOMPARE(finished.count(), 0);
    *clock.text = QStringLiteral("12:00:02");
    QTRY_COMPARE(finished.count(), 1);
}

void TestSplashWindow::borderlessWordmarkInCentreOfScreen()
{
    SetClock clock;
    SplashWindow splash(clock.reader());
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    saveScreenshot(&splash, QStringLiteral("logo"));

    QCOMPARE(splash.objectName(), QStringLiteral("logo"));
    QCOMPARE(splash.windowTitle(), QStringLiteral("logo"));
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    // 10236 x 2184 twips at 12 twips per pixel.
    QCOMPARE(splash.size(), QSize(853, 182));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    QVERIFY((splash.geometry().center() - screenCentre).manhattanLength() <= 1);

    auto *image1 = splash.findChild<quenra::toolkit::PictureBox *>(QStringLiteral("Image1"));
    QVERIFY(image1);
    QCOMPARE(image1->geometry(), splash.rect());
    QVERIFY(image1->stretch());
    QVERIFY(image1->hasPicture());
    QCOMPARE(image1->pixmap().size(), QSize(1022, 218));
}

QTEST_MAIN(TestSplashWindow)
#include "test_splash_window.moc"
