// The General Bearing cycle through the real window: what one tick of Timer1 reruns after a
// change of an input, in its order, and what it leaves alone.

#include "support/cycle_fixture.h"

#include <QtTest>

using namespace quenra;
using quenra::test::CycleFixture;

namespace {

// The results of the General Bearing panel, in the order the panel shows them.
QStringList generalResults(const CycleFixture &f)
{
    return {f.caption("p1_oil"), f.caption("p1_time"), f.caption("p1m"), f.caption("p1dv"),
            f.caption("p1mv")};
}

// Speed 1450 rpm and the bearing 6204 typed, with the first lubricator (120 ml), all conditions
// at their first option (K 10) and 24 hours: volume 3.29 ml, interval 20815 h, setting 12.
void fill6204(const CycleFixture &f)
{
    f.settleGeneral();
    f.type("Text5", "1450");
    f.type("Text1", "6204");
    f.settleGeneral();
    QCOMPARE(generalResults(f), (QStringList {"3.29", "20815", "12", "0.33", "10.0"}));
}

} // namespace

class TestGeneralCycle : public QObject
{
    Q_OBJECT

private slots:
    void firstTick();
    void bearingNumberFillsEverythingInOneTick_data();
    void bearingNumberFillsEverythingInOneTick();
    void unknownBearingNumber_data();
    void unknownBearingNumber();
    void tickWithoutChangeRerunsNothing();
    void hoursCap_data();
    void hoursCap();
    void adjustedK();
    void newConditionKAtNextTick();
    void ductChangeRerunsVolumeThenFeed();
    void lubricatorChoice_data();
    void lubricatorChoice();
    void typedCapacityForOther();
    void workedFigures_data();
    void workedFigures();
    void missingCatalogue_data();
    void missingCatalogue();
    void timersRunTheCycles();
};

void TestGeneralCycle::firstTick()
{
    CycleFixture f;
    f.conditionsTick();
    QCOMPARE(f.caption("labelk1"), QString("10"));
    f.generalTick();

    // The first lubricator is taken; the speed "-" runs the interval, which has nothing to go on.
    QCOMPARE(f.shownPicture("Image5"), QString("LUB-A.jpg"));
    QCOMPARE(f.text("Text8"), QString("120"));
    QCOMPARE(generalResults(f), (QStringList {"-", "-", "-", "-", "-"}));
    QCOMPARE(f.shownPicture("Image6"), QString());
}

void TestGeneralCycle::bearingNumberFillsEverythingInOneTick_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("dimensions");
    QTest::addColumn<bool>("fromSide");
    QTest::addColumn<QStringList>("results");

    QTest::newRow("6204 from the side")
        << "6204"
        << "Deep groove ball bearings" << QStringList {"47", "20", "14"} << true
        << QStringList {"3.29", "20815", "12", "0.33", "10.0"};
    // The K of this tick is still the one labelk1 showed for the former type.
    QTest::newRow("NU205 into the groove")
        << "NU205"
        << "Cylindrical roller bearings" << QStringList {"52", "25", "15"} << false
        << QStringList {"1.56", "18632", "12", "0.33", "10.0"};
}

void TestGeneralCycle::bearingNumberFillsEverythingInOneTick()
{
    QFETCH(QString, number);
    QFETCH(QString, type);
    QFETCH(QStringList, dimensions);
    QFETCH(bool, fromSide);
    QFETCH(QStringList, results);

    CycleFixture f;
    f.settleGeneral();
    f.type("Text5", "1450");
    f.generalTick();
    // Another type than the line's, and the duct the line does not ask for.
    f.control<QComboBox>("Combo1")->setCurrentIndex(4);
    f.select("Option1", fromSide ? 1 : 0);
    f.generalTick();

    f.type("Text1", number);
    f.generalTick();

    QCOMPARE(f.control<QComboBox>("Combo1")->currentText(), type);
    QCOMPARE((QStringList {f.text("Text2"), f.text("Text3"), f.text("Text4")}), dimensions);
    QCOMPARE(f.control<QRadioButton>("Option1", 0)->isChecked(), fromSide);
    QCOMPARE(f.control<QRadioButton>("Option1", 1)->isChecked(), !fromSide);
    QCOMPARE(f.window->ductChoice(), std::optional<int>(fromSide ? 0 : 1));
    QCOMPARE(generalResults(f), results);
    QCOMPARE(f.shownPicture("Image5"), QString("LUB-A.jpg"));
    QCOMPARE(f.shownPicture("Image6"), QString("m12.jpg"));
}

void TestGeneralCycle::unknownBearingNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::newRow("not in the file") << "6205";
    QTest::newRow("a longer number") << "NU2050";
    QTest::newRow("emptied") << "";
}

void TestGeneralCycle::unknownBearingNumber()
{
    QFETCH(QString, number);

    CycleFixture f;
    f.settleGeneral();
    f.type("Text1", "NU205");
    f.settleGeneral();
    QCOMPARE(f.caption("p1_oil"), QString("1.56"));

    f.type("Text1", number);
    f.generalTick();

    QCOMPARE((QStringList {f.text("Text2"), f.text("Text3"), f.text("Text4")}),
             (QStringList {"", "", ""}));
    QCOMPARE(f.caption("p1_oil"), QString("-"));
    // Type and duct keep what the former bearing set.
    QCOMPARE(f.control<QComboBox>("Combo1")->currentText(), QString("Cylindrical roller bearings"));
    QVERIFY(f.control<QRadioButton>("Option1", 1)->isChecked());
}

// After a tick that changed things, the next tick finds nothing changed: planted captions
// show which calculations run again.
void TestGeneralCycle::tickWithoutChangeRerunsNothing()
{
    CycleFixture f;
    f.settleGeneral();
    f.type("Text5", "1450");
    f.type("Text1", "NU205"); // changes the duct and the type
    f.settleGeneral();
    f.settleGeneral(); // K of the new type
    f.type("Text51", "30");
    f.settleGeneral();
    QCOMPARE(generalResults(f), (QStringList {"1.56", "9316", "12", "0.33", "10.0"}));

    f.control<toolkit::CaptionLabel>("p1_oil")->setCaption("x");
    f.control<toolkit::CaptionLabel>("p1_time")->setCaption("x");
    for (const char *label : {"p1m", "p1dv", "p1mv"})
        f.control<toolkit::CaptionLabel>(label)->setCaption("y");
    f.control<toolkit::PictureBox>("Image5")->clearPicture();
    f.settleGeneral();
    // Only the setting runs: its inputs' captions changed. Its figures are the point's.
    QCOMPARE(generalResults(f), (QStringList {"x", "x", "12", "0.33", "10.0"}));
    QCOMPARE(f.shownPicture("Image5"), QString());

    for (const char *label : {"p1m", "p1dv", "p1mv"})
        f.control<toolkit::CaptionLabel>(label)->setCaption("y");
    f.settleGeneral();
    QCOMPARE(generalResults(f), (QStringList {"x", "x", "y", "y", "y"}));
}

void TestGeneralCycle::hoursCap_data()
{
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("interval");

    QTest::newRow("30 capped") << "30"
                               << "24"
                               << "20815";
    QTest::newRow("24 stays") << "24"
                              << "24"
                              << "20815";
    QTest::newRow("24.5 capped") << "24.5"
                                 << "24"
                                 << "20815";
    QTest::newRow("blanks around 30") << " 30 "
                                      << "24"
                                      << "20815";
    QTest::newRow("12 stays") << "12"
                              << "12"
                              << "41630";
    QTest::newRow("0 stays") << "0"
                             << "0"
                             << "-";
    // Not a number as a whole: no cap, and the interval reads the leading 30.
    QTest::newRow("30h not capped") << "30h"
                                    << "30h"
                                    << "16652";
    QTest::newRow("empty") << ""
                           << ""
                           << "-";
}

void TestGeneralCycle::hoursCap()
{
    QFETCH(QString, hours);
    QFETCH(QString, shown);
    QFETCH(QString, interval);

    CycleFixture f;
    fill6204(f);
    f.type("Text51", hours);
    f.generalTick();

    QCOMPARE(f.text("Text51"), shown);
    QCOMPARE(f.caption("p1_time"), interval);
}

void TestGeneralCycle::adjustedK()
{
    CycleFixture f;
    fill6204(f);

    f.setCheck("Check1", Qt::Checked);
    QCOMPARE(f.text("Text13"), QString("10"));
    QVERIFY(!f.control("Text13")->isHidden());
    QVERIFY(f.control("labelk1")->isHidden());
    // The copied K counts as a change: the interval runs again, with the same K.
    f.control<toolkit::CaptionLabel>("p1_time")->setCaption("x");
    f.settleGeneral();
    QCOMPARE(f.caption("p1_time"), QString("20815"));

    f.type("Text13", "1.5");
    f.settleGeneral();
    QCOMPARE(generalResults(f), (QStringList {"3.29", "3122", "12", "0.33", "10.0"}));
    QCOMPARE(f.window->calculations().general().k(), std::optional<double>(1.5));

    // While ticked, a new computed K does not reach the cycle.
    f.select("Option2", 1);
    f.settleGeneral();
    QCOMPARE(f.caption("labelk1"), QString("5"));
    QCOMPARE(f.caption("p1_time"), QString("3122"));

    f.setCheck("Check1", Qt::Unchecked);
    QCOMPARE(f.text("Text13"), QString());
    QVERIFY(f.control("Text13")->isHidden());
    QVERIFY(!f.control("labelk1")->isHidden());
    f.settleGeneral();
    QCOMPARE(f.caption("p1_time"), QString("10407"));

    // Greyed counts as ticked: the emptied box gives no K, so no interval and no setting.
    f.setCheck("Check1", Qt::PartiallyChecked);
    QCOMPARE(f.text("Text13"), QString());
    QVERIFY(f.control("Text13")->isHidden());
    f.settleGeneral();
    QCOMPARE(generalResults(f), (QStringList {"3.29", "-", "-", "-", "-"}));
}

// Timer3K rewrites labelk1; the cycle takes the new K at its next tick, not before.
void TestGeneralCycle::newConditionKAtNextTick()
{
    CycleFixture f;
    fill6204(f);

    f.select("Option2", 1); // 70 to 85 degrees: K 5
    f.generalTick();
    QCOMPARE(f.caption("p1_time"), QString("20815"));
    f.conditionsTick();
    QCOMPARE(f.caption("labelk1"), QString("5"));
    QCOMPARE(f.caption("p1_time"), QString("20815"));
    f.generalTick();
    QCOMPARE(f.caption("p1_time"), QString("10407"));
}

// With a capacity of 1 ml the setting tells the volumes apart: 3.29 ml needs 8 months, 1.316 ml
// is fed at 12.
void TestGeneralCycle::ductChangeRerunsVolumeThenFeed()
{
    CycleFixture f;
    fill6204(f);
    f.choose("Combo2", "Other");
    f.type("Text8", "1");
    f.generalTick();
    QCOMPARE(generalResults(f), (QStringList {"3.29", "20815", "8", "0.00", "0.1"}));

    QTest::mouseClick(f.control("Option1", 1), Qt::LeftButton);
    QCOMPARE(f.window->ductChoice(), std::optional<int>(1));
    f.generalTick();
    QCOMPARE(generalResults(f), (QStringList {"1.316", "20815", "12", "0.00", "0.1"}));

    f.select("Option1", 0);
    f.generalTick();
    QCOMPARE(generalResults(f), (QStringList {"3.29", "20815", "8", "0.00", "0.1"}));
}

void TestGeneralCycle::lubricatorChoice_data()
{
    QTest::addColumn<QByteArray>("catalogue");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("capacity");
    QTest::addColumn<QString>("perDay");

    const QByteArray sample = test::SampleLubricators;
    const QStringList all = test::sampleDevicePictures();
    QStringList withoutB = all;
    withoutB.removeAll("LUB-B.jpg");

    QTest::newRow("catalogue lubricator") << sample << all << "LUB-B"
                                          << "LUB-B.jpg"
                                          << "250"
                                          << "0.69";
    // "Other" keeps the capacity in the box, so the setting does not run again.
    QTest::newRow("Other") << sample << all << "Other"
                           << ""
                           << "120"
                           << "0.33";
    QTest::newRow("name starting with Oth")
        << QByteArray("LUB-A,120\r\nOthello-60,60\r\n") << (all + QStringList {"Othello-60.jpg"})
        << "Othello-60"
        << ""
        << "60"
        << "0.17";
    QTest::newRow("picture missing") << sample << withoutB << "LUB-B"
                                     << ""
                                     << "250"
                                     << "0.69";
    QTest::newRow("picture not a JPEG")
        << QByteArray("LUB-A,120\r\nLUB-C,250\r\n") << all << "LUB-C"
        << ""
        << "250"
        << "0.69";
    QTest::newRow("line without capacity")
        << QByteArray("LUB-A,120\r\nLUB-C\r\n") << (all + QStringList {"LUB-C.jpg"}) << "LUB-C"
        << "LUB-C.jpg"
        << "120"
        << "0.33";
    QTest::newRow("capacity read by its leading number")
        << QByteArray("LUB-A,120\r\nLUB-C, 75.50 ml\r\n") << (all + QStringList {"LUB-C.jpg"})
        << "LUB-C"
        << "LUB-C.jpg"
        << "75.5"
        << "0.21";
}

void TestGeneralCycle::lubricatorChoice()
{
    QFETCH(QByteArray, catalogue);
    QFETCH(QStringList, pictures);
    QFETCH(QString, entry);
    QFETCH(QString, picture);
    QFETCH(QString, capacity);
    QFETCH(QString, perDay);

    CycleFixture f(catalogue, test::SampleBearings, pictures);
    if (QString(QTest::currentDataTag()) == "picture not a JPEG")
        test::writeFile(f.devicePicturePath(entry + ".jpg"), "not a picture");
    fill6204(f);
    QCOMPARE(f.shownPicture("Image5"), QString("LUB-A.jpg"));

    f.choose("Combo2", entry);
    f.generalTick();

    QCOMPARE(f.shownPicture("Image5"), picture);
    QCOMPARE(f.text("Text8"), capacity);
    QCOMPARE(f.caption("p1dv"), perDay);
    QCOMPARE(f.caption("p1_time"), QString("20815"));
}

void TestGeneralCycle::typedCapacityForOther()
{
    CycleFixture f;
    fill6204(f);
    f.choose("Combo2", "Other");
    f.generalTick();
    QCOMPARE(f.text("Text8"), QString("120"));

    f.type("Text8", "250");
    f.generalTick();
    QCOMPARE(generalResults(f), (QStringList {"3.29", "20815", "12", "0.69", "20.8"}));

    f.type("Text8", "250ml");
    f.generalTick();
    QCOMPARE(generalResults(f), (QStringList {"3.29", "20815", "-", "-", "-"}));
    QCOMPARE(f.shownPicture("Image6"), QString());
}

// The worked figures, typed in as a user would: D and B, the duct, d, the speed, the hours,
// an adjusted K and a capacity (through "Other" where the catalogue has none to fit).
void TestGeneralCycle::workedFigures_data()
{
    QTest::addColumn<QStringList>("inputs"); // D, B, d, n, K, hours, capacity
    QTest::addColumn<bool>("fromSide");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("dial");

    QTest::newRow("d 45, n 1450, K 1.2, 8 h")
        << QStringList {"47", "14", "45", "1450", "1.2", "8", "120"} << true
        << QStringList {"3.29", "4563", "12", "0.33", "10.0"} << "m12.jpg";
    QTest::newRow("K 1, 24 h") << QStringList {"47", "14", "45", "1450", "1", "24", "120"} << true
                               << QStringList {"3.29", "1267", "12", "0.33", "10.0"} << "m12.jpg";
    QTest::newRow("groove") << QStringList {"47", "14", "45", "1450", "1", "24", "120"} << false
                            << QStringList {"1.316", "1267", "12", "0.33", "10.0"} << "m12.jpg";
    QTest::newRow("D 62, B 16") << QStringList {"62", "16", "45", "1450", "1", "24", "120"} << true
                                << QStringList {"4.96", "1267", "12", "0.33", "10.0"} << "m12.jpg";
    // At d 50 and n 1500 the table gives 26878; the typed K then sets the interval the
    // setting needs: 100, 24 or 10 hours. D and B give the volume wanted, D above d.
    QTest::newRow("interval 100: 5 months")
        << QStringList {"94", "7", "50", "1500", "0.0895", "24", "120"} << true
        << QStringList {"3.29", "100", "5", "0.80", "24.0"} << "m5.jpg";
    QTest::newRow("delivery equals need")
        << QStringList {"100", "2", "50", "1500", "0.022", "24", "360"} << true
        << QStringList {"1", "24", "12", "1.00", "30.0"} << "m12.jpg";
    QTest::newRow("half a month") << QStringList {"100", "10", "50", "1500", "0.022", "24", "120"}
                                  << true << QStringList {"5", "24", "0.5", "8.00", "240.0"}
                                  << "m13.jpg";
    QTest::newRow("not even half a month")
        << QStringList {"100", "20", "50", "1500", "0.0095", "24", "120"} << true
        << QStringList {"10", "10", "-", "-", "-"} << "";
    QTest::newRow("capacity 125") << QStringList {"47", "14", "45", "1450", "1.2", "8", "125"}
                                  << true << QStringList {"3.29", "4563", "12", "0.35", "10.4"}
                                  << "m12.jpg";
    // A K of 0 gives no interval rather than one of 0 hours.
    QTest::newRow("K 0") << QStringList {"47", "14", "45", "1450", "0", "8", "120"} << true
                         << QStringList {"3.29", "-", "-", "-", "-"} << "";
    QTest::newRow("d 1000") << QStringList {"1100", "14", "1000", "1450", "1", "24", "120"} << true
                            << QStringList {"77", "-", "-", "-", "-"} << "";
    QTest::newRow("speed with unit")
        << QStringList {"47", "14", "45", "1450rpm", "1", "24", "120"} << true
        << QStringList {"3.29", "1267", "12", "0.33", "10.0"} << "m12.jpg";
    // No volume, no setting: a bearing that needs nothing would be a guess.
    QTest::newRow("B with unit") << QStringList {"47", "14mm", "45", "1450", "1", "24", "120"}
                                 << true << QStringList {"-", "1267", "-", "-", "-"} << "";
}

void TestGeneralCycle::workedFigures()
{
    QFETCH(QStringList, inputs);
    QFETCH(bool, fromSide);
    QFETCH(QStringList, results);
    QFETCH(QString, dial);

    CycleFixture f;
    f.settleGeneral();
    f.setCheck("Check1", Qt::Checked);
    f.select("Option1", fromSide ? 0 : 1);
    const char *boxes[] = {"Text2", "Text4", "Text3", "Text5", "Text13", "Text51"};
    for (int i = 0; i < 6; ++i)
        f.type(boxes[i], inputs[i]);
    if (inputs[6] != "120") {
        f.choose("Combo2", "Other");
        f.type("Text8", inputs[6]);
    }
    f.settleGeneral();

    QCOMPARE(generalResults(f), results);
    QCOMPARE(f.shownPicture("Image6"), dial);
}

// Without the catalogues the cycles still run; every lookup fails and the results show "-".
void TestGeneralCycle::missingCatalogue_data()
{
    QTest::addColumn<bool>("lubricatorsPresent");
    QTest::newRow("Lubricator.db missing") << false;
    QTest::newRow("Bearingspec.db missing") << true;
}

void TestGeneralCycle::missingCatalogue()
{
    QFETCH(bool, lubricatorsPresent);

    CycleFixture f(lubricatorsPresent ? std::optional(test::SampleLubricators) : std::nullopt,
                   std::nullopt);
    QVERIFY(!f.window->startUpCompleted());
    QCOMPARE(f.stopMessages().size(), 1);

    f.settleGeneral();
    f.type("Text1", "6204");
    f.settleGeneral();
    QCOMPARE(f.text("Text3"), QString());
    f.type("Text2", "47");
    f.type("Text3", "45");
    f.type("Text4", "14");
    f.type("Text5", "1450");
    f.settleGeneral();
    // The volume needs no catalogue; the interval table was never built.
    QCOMPARE(generalResults(f), (QStringList {"3.29", "-", "-", "-", "-"}));
    QCOMPARE(f.shownPicture("Image5"), QString(lubricatorsPresent ? "LUB-A.jpg" : ""));

    f.select("Option7", 8);
    f.type("Text21", "1800");
    f.settleMotor();
    QCOMPARE(f.caption("p2_oil"), QString("-"));
    QCOMPARE(f.caption("p2_time"), QString("-"));
    QCOMPARE(f.caption("p2m"), QString("-"));
}

// The one test that leaves the timers running: each drives its own cycle every 300 ms.
void TestGeneralCycle::timersRunTheCycles()
{
    CycleFixture f;
    for (QTimer *timer : {f.window->timer1(), f.window->timer3K()})
        timer->start();
    f.type("Text5", "1450");
    f.type("Text1", "6204");
    QTRY_COMPARE_WITH_TIMEOUT(generalResults(f),
                              (QStringList {"3.29", "20815", "12", "0.33", "10.0"}), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(f.text("Text6"), QString("K=10"), 5000);

    f.window->SelectElectricMotor();
    QVERIFY(!f.window->timer1()->isActive());
    QTest::mouseClick(f.control("Option7", 8), Qt::LeftButton);
    f.type("Text21", "1800");
    QTRY_COMPARE_WITH_TIMEOUT(f.caption("p2_time"), QString("3000"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(f.text("Text6"), QString("K=1"), 5000);
    // The general cycle is off: a new bearing number waits for the panel's return.
    f.type("Text1", "NU205");
    QTest::qWait(700);
    QCOMPARE(f.caption("p1_oil"), QString("3.29"));
    f.window->SelectGeneralBearing();
    QTRY_COMPARE_WITH_TIMEOUT(f.caption("p1_oil"), QString("1.56"), 5000);
}

QTEST_MAIN(TestGeneralCycle)
#include "test_general_cycle.moc"
