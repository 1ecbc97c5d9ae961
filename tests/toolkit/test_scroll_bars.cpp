// Hours-per-day scroll bars: the up arrow raises the value, and every change of the value,
// by code or by the user, raises the change event at once.

#include "toolkit/scroll_bars.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QtTest>

using namespace quenra::toolkit;

namespace {

// A vertical bar over the hours 1 to 24 whose up arrow adds to the value, which every test below
// builds instead of a plain QScrollBar.
class HoursBar : public QScrollBar
{
public:
    explicit HoursBar(int value) : QScrollBar(Qt::Vertical)
    {
        setRange(1, 24);
        // With a page step of 5, page up from 12 gives 17, and page up from 22 is held at the
        // maximum, 24.
        setPageStep(5);
        setValue(value);
        // Once this is called, the step Qt names SliderSingleStepSub, the up arrow of a vertical
        // bar, adds one (12 to 13), and SliderSingleStepAdd takes one away.
        setUpArrowRaisesValue(this);
        // A fixed size gives the style room to lay out the arrows, trough and thumb that partRect
        // measures and the clicks aim at.
        resize(17, 200);
    }

    // Asks the current style where a part lies, from the bar's own present state, so the rectangle
    // moves with the value.
    QRect partRect(QStyle::SubControl part) const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
    }
};

} // namespace

class TestScrollBars : public QObject
{
    Q_OBJECT

private slots:
    void actions_data();
    void actions();
    void clicksOnTheBar_data();
    void clicksOnTheBar();
    void thumbFollowsTheValue();
    void wheelUpRaisesValue();
    void changeEventFollowsCode();
};

// Each row gives a start value, the Qt action to trigger and the value expected; at either end of
// 1 to 24 the value is held, not wrapped.
void TestScrollBars::actions_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("expected");

    using A = QAbstractSlider;
    // The Sub actions raise the value on this bar, so "up" rows use Sub and "down" rows use Add.
    QTest::newRow("up arrow raises") << 12 << int(A::SliderSingleStepSub) << 13;
    QTest::newRow("down arrow lowers") << 12 << int(A::SliderSingleStepAdd) << 11;
    QTest::newRow("up arrow at 24 stays") << 24 << int(A::SliderSingleStepSub) << 24;
    QTest::newRow("down arrow from 24") << 24 << int(A::SliderSingleStepAdd) << 23;
    QTest::newRow("down arrow at 1 stays") << 1 << int(A::SliderSingleStepAdd) << 1;
    QTest::newRow("up arrow from 1") << 1 << int(A::SliderSingleStepSub) << 2;
    QTest::newRow("page up") << 12 << int(A::SliderPageStepSub) << 17;
    QTest::newRow("page down") << 12 << int(A::SliderPageStepAdd) << 7;
    QTest::newRow("page up stops at 24") << 22 << int(A::SliderPageStepSub) << 24;
    QTest::newRow("page down stops at 1") << 3 << int(A::SliderPageStepAdd) << 1;
    QTest::newRow("to minimum") << 12 << int(A::SliderToMinimum) << 1;
    QTest::newRow("to maximum") << 12 << int(A::SliderToMaximum) << 24;
}

void TestScrollBars::actions()
{
    QFETCH(int, start);
    QFETCH(int, action);
    QFETCH(int, expected);

    HoursBar bar(start);
    QList<int> changes;
    // Connected before the action, so the list holds exactly the change events the action raised.
    connectScrollChange(&bar, [&](int value) { changes.append(value); });
    bar.triggerAction(QAbstractSlider::SliderAction(action));
    QCOMPARE(bar.value(), expected);
    // An action that leaves the value where it was, as at 24 or 1, must raise no change event.
    QCOMPARE(changes, expected == start ? QList<int> {} : QList<int> {expected});
}

void TestScrollBars::clicksOnTheBar_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("expected");

    QTest::newRow("up arrow") << int(QStyle::SC_ScrollBarSubLine) << 13;
    QTest::newRow("down arrow") << int(QStyle::SC_ScrollBarAddLine) << 11;
    QTest::newRow("trough above the thumb") << int(QStyle::SC_ScrollBarSubPage) << 17;
    QTest::newRow("trough below the thumb") << int(QStyle::SC_ScrollBarAddPage) << 7;
}

void TestScrollBars::clicksOnTheBar()
{
    QFETCH(int, part);
    QFETCH(int, expected);

    HoursBar bar(12);
    bar.show();
    // The bar must be on screen and exposed before the style's part rectangles and synthetic mouse
    // clicks mean anything.
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const QRect rect = bar.partRect(QStyle::SubControl(part));
    // An empty rectangle would mean the style has no such part, and its centre would land on some
    // other part.
    QVERIFY(!rect.isEmpty());
    QList<int> changes;
    connectScrollChange(&bar, [&](int value) { changes.append(value); });

    QTest::mouseClick(&bar, Qt::LeftButton, {}, rect.center());
    QCOMPARE(bar.value(), expected);
    // One click gives one step and exactly one change event, not a repeat.
    QCOMPARE(changes, QList<int> {expected});
}

void TestScrollBars::thumbFollowsTheValue()
{
    // More hours, higher thumb: the thumb sits at the top at 24 and at the bottom at 1.
    HoursBar bar(24);
    const int topAt24 = bar.partRect(QStyle::SC_ScrollBarSlider).top();
    bar.setValue(1);
    const int topAt1 = bar.partRect(QStyle::SC_ScrollBarSlider).top();
    QVERIFY2(topAt24 < topAt1, qPrintable(QString("%1 %2").arg(topAt24).arg(topAt1)));
    // At 24 the thumb touches the up arrow: its top is at most one pixel below the arrow's bottom
    // edge.
    QVERIFY(topAt24 <= bar.partRect(QStyle::SC_ScrollBarSubLine).bottom() + 1);
}

void TestScrollBars::wheelUpRaisesValue()
{
    HoursBar bar(12);
    setUpArrowRaisesValue(&bar); // a second call must not turn the wheel back
    const QPointF at(8, 100);
    // An angle delta of (0, 120) is one notch of the wheel turned up, which must raise the value
    // just as the up arrow does.
    QWheelEvent up(at, bar.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&bar, &up);
    QVERIFY2(bar.value() > 12, qPrintable(QString::number(bar.value())));
    // The bar accepts the wheel event, so it does not go on to a parent.
    QVERIFY(up.isAccepted());

    const int raised = bar.value();
    QWheelEvent down(at, bar.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&bar, &down);
    QVERIFY(bar.value() < raised);
}

void TestScrollBars::changeEventFollowsCode()
{
    HoursBar bar(24);
    QList<int> changes;
    connectScrollChange(&bar, [&](int value) { changes.append(value); });
    bar.setValue(8);
    QCOMPARE(changes, QList<int> {8});
    // Setting the value it already holds raises no event.
    bar.setValue(8);
    // 30 is held at the maximum, so the single event carries 24.
    bar.setValue(30); // kept within the range
    QCOMPARE(changes, QList<int>({8, 24}));
    // The down-arrow action lowers 24 to 23 and reports it at once.
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(changes, QList<int>({8, 24, 23}));
}

QTEST_MAIN(TestScrollBars)
#include "test_scroll_bars.moc"
