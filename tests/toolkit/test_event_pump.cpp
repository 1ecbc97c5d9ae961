// Letting pending events run, repainting at once, and pausing.

#include "toolkit/event_pump.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtTest>

using namespace quenra::toolkit;

namespace {

// Counts paint events so a test can tell whether a repaint ran before the next statement, rather
// than later from the event loop; the fill makes each paint do real drawing.
class PaintCounter : public QWidget
{
public:
    using QWidget::QWidget;
    // Starts at zero and only paintEvent raises it, so comparing the count before and after a call
    // shows whether a paint happened in between.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::green);
    }
};

} // namespace

// Holds the thread without running any event, as a long computation would.
void blockThread(int ms)
{
    // The cast is needed because msleep takes an unsigned long; a negative ms would wrap to a huge
    // sleep, so callers pass positive durations.
    QThread::msleep(static_cast<unsigned long>(ms));
}

class TestEventPump : public QObject
{
    Q_OBJECT

private slots:
    void runsDueTickAndPostedEvents();
    void doesNotWaitForLaterEvents();
    void handlersRunInsideATick();
    void repaintIsFinishedOnReturn();
};

// The timer interval is 5 ms and the thread is blocked for 30 ms, so about six intervals pass, yet
// one timeout is expected; the posted press and release become a click only once both are
// delivered.
void TestEventPump::runsDueTickAndPostedEvents()
{
    QTimer timer;
    timer.setInterval(5);
    int ticks = 0;
    connect(&timer, &QTimer::timeout, &timer, [&] { ++ticks; });
    timer.start();

    QPushButton button;
    int clicks = 0;
    connect(&button, &QPushButton::clicked, &button, [&] { ++clicks; });
    const QPointF at(5, 5);
    // Posted events stay queued until events are processed, which is why clicks is still 0 after
    // the block and before pumpEvents.
    QCoreApplication::postEvent(
        &button,
        new QMouseEvent(QEvent::MouseButtonPress, at, at, at, Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(
        &button,
        new QMouseEvent(QEvent::MouseButtonRelease, at, at, at, Qt::LeftButton, Qt::NoButton, {}));

    blockThread(30);
    QCOMPARE(ticks, 0);
    QCOMPARE(clicks, 0);
    pumpEvents();
    QCOMPARE(ticks, 1); // one tick, however long it was overdue
    QCOMPARE(clicks, 1);

    // Only an enabled timer ticks.
    timer.stop();
    // With the timer stopped, the same 30 ms gap followed by a pump must leave the count
    // unchanged.
    blockThread(30);
    pumpEvents();
    QCOMPARE(ticks, 1);
}

void TestEventPump::doesNotWaitForLaterEvents()
{
    QTimer timer;
    // A 2000 ms interval is far from due, and the 1000 ms bound leaves room while still failing if
    // pumpEvents waited for the tick; the failure message prints the elapsed milliseconds.
    timer.setInterval(2000);
    int ticks = 0;
    connect(&timer, &QTimer::timeout, &timer, [&] { ++ticks; });
    timer.start();
    QElapsedTimer clock;
    clock.start();
    pumpEvents();
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(ticks, 0);
}

void TestEventPump::handlersRunInsideATick()
{
    // A cycle tick lets pending events run first: the other cycle's due tick runs inside it.
    QStringList order;
    QTimer cycle;
    QTimer other;
    cycle.setSingleShot(true);
    other.setSingleShot(true);
    // The cycle slot blocks for 30 ms, making the 10 ms timer due, then pumps from inside the
    // slot; pumpEvents must run that tick before the slot logs its end.
    connect(&cycle, &QTimer::timeout, &cycle, [&] {
        order << "cycle start";
        blockThread(30);
        pumpEvents();
        order << "cycle end";
    });
    connect(&other, &QTimer::timeout, &other, [&] { order << "other"; });
    cycle.start(0);
    other.start(10);
    pumpEvents();
    QCOMPARE(order, QStringList({"cycle start", "other", "cycle end"}));
}

void TestEventPump::repaintIsFinishedOnReturn()
{
    PaintCounter window;
    window.resize(200, 100);
    auto *child = new PaintCounter(&window);
    child->setGeometry(10, 10, 50, 50);
    window.show();
    // Waiting for exposure and then pumping lets the initial paints finish, so the counts taken
    // next start from a settled state.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    pumpEvents();

    const int windowBefore = window.paints;
    const int childBefore = child->paints;
    window.update(); // a plain update waits for the event loop
    // No events run between update and this check, so the count must not have moved.
    QCOMPARE(window.paints, windowBefore);
    // repaintNow must paint the window and its child before returning.
    repaintNow(&window);
    QVERIFY(window.paints > windowBefore);
    QVERIFY(child->paints > childBefore);

    // A widget that was never shown must not be painted, and a null widget must be accepted
    // without painting anything.
    PaintCounter hidden;
    repaintNow(&hidden);
    repaintNow(nullptr);
    QCOMPARE(hidden.paints, 0);
}

QTEST_MAIN(TestEventPump)
#include "test_event_pump.moc"
