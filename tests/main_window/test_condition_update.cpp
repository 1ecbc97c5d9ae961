// The condition factors K through the real window: Timer3K turns the working-condition options
// into the K labels and shows the active mode's K in Text6.

#include "support/cycle_fixture.h"

#include <QtTest>

using namespace quenra;
using quenra::test::CycleFixture;

namespace {

struct OptionChoice
{
    QString array;
    int index;
};

} // namespace

Q_DECLARE_METATYPE(QList<OptionChoice>)

class TestConditionUpdate : public QObject
{
    Q_OBJECT

private slots:
    void kLabels_data();
    void kLabels();
    void noBearingTypeKeepsGeneralK();
    void readOut();
    void readOutAfterStoppedStartUp();
};

void TestConditionUpdate::kLabels_data()
{
    QTest::addColumn<int>("bearingType");
    QTest::addColumn<QList<OptionChoice>>("options");
    QTest::addColumn<QString>("generalK");
    QTest::addColumn<QString>("motorK");

    using L = QList<OptionChoice>;
    QTest::newRow("first options") << 0 << L {} << "10"
                                   << "1";
    const L worstGeneral {
        {"Option2", 3}, {"Option3", 3}, {"Option4", 3}, {"Option5", 2}, {"Option6", 2}};
    QTest::newRow("taper, worst conditions") << 3 << worstGeneral << "0.00018"
                                             << "1";
    QTest::newRow("deep groove, worst conditions") << 0 << worstGeneral << "0.0018"
                                                   << "1";
    QTest::newRow("0.735")
        << 0 << L {{"Option2", 1}, {"Option3", 1}, {"Option4", 1}, {"Option5", 1}, {"Option6", 1}}
        << "0.735"
        << "1";
    QTest::newRow("self-aligning 0.336")
        << 1 << L {{"Option2", 2}, {"Option3", 2}, {"Option5", 1}} << "0.336"
        << "1";
    QTest::newRow("cylindrical 1.05") << 2 << L {{"Option3", 1}, {"Option6", 2}} << "1.05"
                                      << "1";
    // The motor set never moves the general K.
    QTest::newRow("motor 0.0252")
        << 0 << L {{"Option2", 5}, {"Option3", 5}, {"Option4", 6}, {"Option5", 4}, {"Option6", 5}}
        << "10"
        << "0.0252";
    QTest::newRow("motor worst")
        << 4 << L {{"Option2", 7}, {"Option3", 7}, {"Option4", 7}, {"Option5", 5}, {"Option6", 5}}
        << "1"
        << "0.00018";
}

void TestConditionUpdate::kLabels()
{
    QFETCH(int, bearingType);
    QFETCH(QList<OptionChoice>, options);
    QFETCH(QString, generalK);
    QFETCH(QString, motorK);

    CycleFixture f;
    QCOMPARE(f.caption("labelk1"), QString("k1"));
    QCOMPARE(f.caption("labelk2"), QString("k2"));
    f.control<QComboBox>("Combo1")->setCurrentIndex(bearingType);
    for (const OptionChoice &choice : options)
        f.select(choice.array, choice.index);
    f.conditionsTick();

    QCOMPARE(f.caption("labelk1"), generalK);
    QCOMPARE(f.caption("labelk2"), motorK);
}

// A bearing type typed over (no entry selected) has no multiplier: labelk1 keeps its caption,
// while the motor K goes on following its options.
void TestConditionUpdate::noBearingTypeKeepsGeneralK()
{
    CycleFixture f;
    f.conditionsTick();
    QCOMPARE(f.caption("labelk1"), QString("10"));

    f.control<QComboBox>("Combo1")->setEditText("ball");
    f.select("Option2", 1);
    f.select("Option2", 5);
    f.conditionsTick();
    QCOMPARE(f.caption("labelk1"), QString("10"));
    QCOMPARE(f.caption("labelk2"), QString("0.5"));

    f.control<QComboBox>("Combo1")->setCurrentIndex(2);
    f.conditionsTick();
    QCOMPARE(f.caption("labelk1"), QString("2.5"));
}

// Text6 shows the K the cycle of the panel in view used last, and no figure before its first
// tick.
void TestConditionUpdate::readOut()
{
    CycleFixture f;
    QCOMPARE(f.text("Text6"), QString("Text6"));
    f.conditionsTick();
    QCOMPARE(f.text("Text6"), QString("K="));

    f.generalTick();
    QCOMPARE(f.text("Text6"), QString("K="));
    f.conditionsTick();
    QCOMPARE(f.text("Text6"), QString("K=10"));

    // The typed K is what the cycle used.
    f.setCheck("Check1", Qt::Checked);
    f.type("Text13", "0.0000125");
    f.generalTick();
    f.conditionsTick();
    QCOMPARE(f.text("Text6"), QString("K=1.25E-05"));

    f.showMotorPanel();
    f.conditionsTick();
    QCOMPARE(f.text("Text6"), QString("K="));
    f.select("Option6", 4);
    f.conditionsTick();
    f.motorTick();
    f.conditionsTick();
    QCOMPARE(f.text("Text6"), QString("K=0.5"));

    f.window->SelectGeneralBearing();
    f.stopTimers();
    f.conditionsTick();
    QCOMPARE(f.text("Text6"), QString("K=1.25E-05"));
}

// A start-up without a catalogue still ends on the General Bearing panel, so Text6 shows the
// general K, whatever the motor's conditions say.
void TestConditionUpdate::readOutAfterStoppedStartUp()
{
    CycleFixture f(std::nullopt, std::nullopt);
    QVERIFY(!f.window->startUpCompleted());
    f.select("Option6", 4);
    f.conditionsTick();
    f.generalTick();
    f.motorTick();
    f.conditionsTick();
    QCOMPARE(f.caption("labelk1"), QString("10"));
    QCOMPARE(f.text("Text6"), QString("K=10"));
}

QTEST_MAIN(TestConditionUpdate)
#include "test_condition_update.moc"
