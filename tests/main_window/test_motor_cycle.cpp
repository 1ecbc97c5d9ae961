// The Electric Motor cycle through the real window: the key from the option captions, the hours
// limit before the change test, what a tick reruns and what it leaves, and the hours scroll bars.

#include "support/cycle_fixture.h"

#include "toolkit/option_buttons.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

using namespace quenra;
using quenra::test::CycleFixture;

namespace {

QStringList motorResults(const CycleFixture &f)
{
    return {f.caption("p2_oil"), f.caption("p2_time"), f.caption("p2m"), f.caption("p2dv"),
            f.caption("p2mv")};
}

void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

// The motor panel with the first tick done: no size chosen yet.
void showMotorPanel(const CycleFixture &f)
{
    f.showMotorPanel();
    f.settleMotor();
}

// 62XX with "10 ~ 12" at 1800 rpm, 24 hours, K 1 and the first lubricator (120 ml).
void fill62XX10(const CycleFixture &f)
{
    showMotorPanel(f);
    click(f.control("Option7", 8));
    f.type("Text21", "1800");
    f.settleMotor();
    QCOMPARE(motorResults(f), (QStringList {"40", "3000", "12", "0.33", "10.0"}));
}

QRect scrollBarPart(const QScrollBar *bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

} // namespace

class TestMotorCycle : public QObject
{
    Q_OBJECT

private slots:
    void firstTickWithoutSize();
    void lookups_data();
    void lookups();
    void adjustedK();
    void disabledSizeStaysSelected();
    void noSeriesLooksNothingUp();
    void lubricatorChangeAlone();
    void lubricatorWithoutPicture();
    void optionClicksThatChangeNothing();
    void firstClickOnFirstSeries();
    void hoursScrollBars();
    void upArrowRaisesHours();
};

void TestMotorCycle::firstTickWithoutSize()
{
    CycleFixture f;
    showMotorPanel(f);

    QCOMPARE(motorResults(f), (QStringList {"-", "-", "-", "-", "-"}));
    QCOMPARE(f.text("Text17"), QString("120"));
    QCOMPARE(f.shownPicture("Image7"), QString("LUB-A.jpg"));
    QCOMPARE(f.shownPicture("Image8"), QString());

    f.type("Text21", "1800");
    f.settleMotor();
    QCOMPARE(motorResults(f), (QStringList {"-", "-", "-", "-", "-"}));
}

void TestMotorCycle::lookups_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("adjustedK"); // empty: the computed K 1
    QTest::addColumn<QString>("hoursShown");
    QTest::addColumn<QStringList>("results");

    QTest::newRow("62XX 10 ~ 12, 1800 rpm")
        << 0 << 8 << "1800"
        << "24"
        << ""
        << "24" << QStringList {"40", "3000", "12", "0.33", "10.0"};
    QTest::newRow("speed -") << 0 << 8 << "-"
                             << "24"
                             << ""
                             << "24" << QStringList {"40", "-", "-", "-", "-"};
    QTest::newRow("hours 30 capped in the same tick")
        << 0 << 8 << "1800"
        << "30"
        << ""
        << "24" << QStringList {"40", "3000", "12", "0.33", "10.0"};
    QTest::newRow("hours 21") << 0 << 8 << "1800"
                              << "21"
                              << ""
                              << "21" << QStringList {"40", "3428", "12", "0.33", "10.0"};
    QTest::newRow("operation order: 10 h, K 0.7")
        << 0 << 8 << "1800"
        << "10"
        << "0.7"
        << "10" << QStringList {"40", "5039", "12", "0.33", "10.0"};
    QTest::newRow("hours not a number") << 0 << 8 << "1800"
                                        << "abc"
                                        << ""
                                        << "abc" << QStringList {"40", "-", "-", "-", "-"};
    QTest::newRow("half a month: 4000 rpm, K 0.3")
        << 0 << 8 << "4000"
        << "24"
        << "0.3"
        << "24" << QStringList {"40", "150", "0.5", "8.00", "240.0"};
    QTest::newRow("62XX 15 ~ 16: 5 months")
        << 0 << 10 << "1800"
        << "24"
        << ""
        << "24" << QStringList {"60", "2000", "5", "0.80", "24.0"};
    QTest::newRow("NU2XX 45 ~ 48: not even half a month")
        << 2 << 22 << "1800"
        << "24"
        << ""
        << "24" << QStringList {"500", "300", "-", "-", "-"};
    QTest::newRow("232XX 45 ~ 48") << 7 << 22 << "100"
                                   << "24"
                                   << ""
                                   << "24" << QStringList {"1000", "300", "-", "-", "-"};
}

void TestMotorCycle::lookups()
{
    QFETCH(int, series);
    QFETCH(int, size);
    QFETCH(QString, speed);
    QFETCH(QString, hours);
    QFETCH(QString, adjustedK);
    QFETCH(QString, hoursShown);
    QFETCH(QStringList, results);

    CycleFixture f;
    showMotorPanel(f);
    click(f.control("Option7", series));
    click(f.control("Option7", size));
    f.type("Text21", speed);
    f.type("Text20", hours);
    if (!adjustedK.isEmpty()) {
        f.setCheck("Check2", Qt::Checked);
        f.type("Text22", adjustedK);
    }
    f.settleMotor();

    QCOMPARE(f.text("Text20"), hoursShown);
    QCOMPARE(motorResults(f), results);
}

void TestMotorCycle::adjustedK()
{
    CycleFixture f;
    fill62XX10(f);

    f.setCheck("Check2", Qt::Checked);
    QCOMPARE(f.text("Text22"), QString("1"));
    QVERIFY(!f.control("Text22")->isHidden());
    QVERIFY(f.control("labelk2")->isHidden());
    // The copied K is a change of input: the lookups run again, with the same K.
    f.control<toolkit::CaptionLabel>("p2_time")->setCaption("x");
    f.settleMotor();
    QCOMPARE(f.caption("p2_time"), QString("3000"));

    f.type("Text22", "0.5");
    f.settleMotor();
    QCOMPARE(motorResults(f), (QStringList {"40", "1500", "6", "0.67", "20.0"}));
    QCOMPARE(f.window->calculations().motor().k(), std::optional<double>(0.5));

    f.setCheck("Check2", Qt::Unchecked);
    QCOMPARE(f.text("Text22"), QString());
    QVERIFY(f.control("Text22")->isHidden());
    QVERIFY(!f.control("labelk2")->isHidden());
    f.settleMotor();
    QCOMPARE(f.caption("p2_time"), QString("3000"));
}

// A size that the new series lacks stays selected, disabled, and gives a key without a row.
void TestMotorCycle::disabledSizeStaysSelected()
{
    CycleFixture f;
    showMotorPanel(f);
    click(f.control("Option7", 2));
    click(f.control("Option7", 22));
    f.type("Text21", "100");
    f.type("Text20", "10");
    f.settleMotor();
    QCOMPARE(motorResults(f), (QStringList {"500", "2400", "0.5", "8.00", "240.0"}));
    QCOMPARE(f.shownPicture("Image8"), QString("m13.jpg"));

    click(f.control("Option7", 0));
    auto *size = f.control<QRadioButton>("Option7", 22);
    QVERIFY(!size->isEnabled());
    QVERIFY(size->isChecked());
    f.settleMotor();
    QCOMPARE(motorResults(f), (QStringList {"-", "-", "-", "-", "-"}));
    QCOMPARE(f.shownPicture("Image8"), QString());
}

// The window always keeps one series on; turned off in code, the size alone is no key.
void TestMotorCycle::noSeriesLooksNothingUp()
{
    CycleFixture f;
    showMotorPanel(f);
    toolkit::setOptionValue(f.control<QRadioButton>("Option7", 0), false);
    click(f.control("Option7", 8));
    f.type("Text21", "1800");
    f.settleMotor();
    QCOMPARE(motorResults(f), (QStringList {"-", "-", "-", "-", "-"}));
}

// Another lubricator brings its capacity and picture and reruns the setting only; the table
// lookups are not run again, which the planted interval shows.
void TestMotorCycle::lubricatorChangeAlone()
{
    CycleFixture f;
    fill62XX10(f);
    f.control<toolkit::CaptionLabel>("p2_time")->setCaption("777");
    f.control<toolkit::CaptionLabel>("p2m")->setCaption("y");
    f.settleMotor();
    // The setting runs for the changed interval caption; its figures are the point's.
    QCOMPARE(motorResults(f), (QStringList {"40", "777", "12", "0.33", "10.0"}));

    f.choose("Combo3", "LUB-B");
    f.settleMotor();
    QCOMPARE(f.text("Text17"), QString("250"));
    QCOMPARE(f.shownPicture("Image7"), QString("LUB-B.jpg"));
    QCOMPARE(motorResults(f), (QStringList {"40", "777", "12", "0.69", "20.8"}));
    QCOMPARE(f.shownPicture("Image8"), QString("m12.jpg"));

    // "Other" keeps the capacity, and with it the setting.
    f.choose("Combo3", "Other");
    f.settleMotor();
    QCOMPARE(f.text("Text17"), QString("250"));
    QCOMPARE(f.shownPicture("Image7"), QString());
    f.type("Text17", "100");
    f.settleMotor();
    QCOMPARE(motorResults(f), (QStringList {"40", "777", "10", "0.33", "10.0"}));
}

// A missing picture shows none; the tick goes on with the capacity and the setting.
void TestMotorCycle::lubricatorWithoutPicture()
{
    QStringList pictures = test::sampleDevicePictures();
    pictures.removeAll("LUB-B.jpg");
    CycleFixture f(test::SampleLubricators, test::SampleBearings, pictures);
    fill62XX10(f);

    f.choose("Combo3", "LUB-B");
    f.type("Text20", "30");
    f.settleMotor();
    QCOMPARE(f.shownPicture("Image7"), QString());
    QCOMPARE(f.text("Text17"), QString("250"));
    QCOMPARE(f.text("Text20"), QString("24"));
    QCOMPARE(motorResults(f), (QStringList {"40", "3000", "12", "0.69", "20.8"}));
}

// The planted volume shows whether a tick ran the table lookups again.
void TestMotorCycle::optionClicksThatChangeNothing()
{
    CycleFixture f;
    fill62XX10(f);
    auto *volume = f.control<toolkit::CaptionLabel>("p2_oil");

    // The size clicked last, clicked again.
    volume->setCaption("41");
    f.settleMotor();
    click(f.control("Option7", 8));
    QCOMPARE(f.window->lastMotorOptionIndex(), std::optional<int>(8));
    f.settleMotor();
    QCOMPARE(f.caption("p2_oil"), QString("41"));

    // Another size is a change.
    click(f.control("Option7", 10));
    f.settleMotor();
    QCOMPARE(motorResults(f), (QStringList {"60", "2000", "5", "0.80", "24.0"}));
}

// The first recorded Option7 index, 0, equals the cycle's memory from before any click: no
// lookup. Here the cycle has ticked before the panel switch records 0 for the shown series, as
// after a start-up that stopped early, where Timer2 runs from the start; the size is put in
// place without a click, which the window otherwise never does.
void TestMotorCycle::firstClickOnFirstSeries()
{
    CycleFixture f;
    f.settleMotor();
    QVERIFY(!f.window->lastMotorOptionIndex());
    {
        const QSignalBlocker noClick(f.control("Option7", 8));
        f.select("Option7", 8);
    }

    f.showMotorPanel();
    QCOMPARE(f.window->lastMotorOptionIndex(), std::optional<int>(0));
    f.settleMotor();
    QCOMPARE(f.caption("p2_oil"), QString("-"));

    // Any other change runs the lookups, with the size in place.
    f.type("Text21", "1800");
    f.settleMotor();
    QCOMPARE(motorResults(f), (QStringList {"40", "3000", "12", "0.33", "10.0"}));
}

void TestMotorCycle::hoursScrollBars()
{
    CycleFixture f;
    fill62XX10(f);
    auto *motorHours = f.control<QScrollBar>("VScroll2");
    motorHours->setValue(10);
    QCOMPARE(f.text("Text20"), QString("10"));
    f.settleMotor();
    QCOMPARE(f.caption("p2_time"), QString("7200"));

    // Typing does not move the bar; its next change overwrites the typed text.
    f.type("Text20", "5");
    motorHours->setValue(12);
    QCOMPARE(f.text("Text20"), QString("12"));

    auto *generalHours = f.control<QScrollBar>("VScroll1");
    generalHours->setValue(8);
    QCOMPARE(f.text("Text51"), QString("8"));
    QCOMPARE(f.text("Text20"), QString("12"));
}

void TestMotorCycle::upArrowRaisesHours()
{
    CycleFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    fill62XX10(f);
    auto *bar = f.control<QScrollBar>("VScroll2");
    bar->setValue(20);

    const QRect upArrow = scrollBarPart(bar, QStyle::SC_ScrollBarSubLine);
    QVERIFY(!upArrow.isEmpty());
    QTest::mouseClick(bar, Qt::LeftButton, {}, upArrow.center());
    QCOMPARE(bar->value(), 21);
    QCOMPARE(f.text("Text20"), QString("21"));
    f.settleMotor();
    QCOMPARE(f.caption("p2_time"), QString("3428"));
}

QTEST_MAIN(TestMotorCycle)
#include "test_motor_cycle.moc"
