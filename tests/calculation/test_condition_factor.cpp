// The condition factor K from the bearing type and the five working-condition groups.

#include "calculation/condition_factor.h"

#include <QtTest>

using namespace quenra;

// Lets ConditionPositions travel through QTest's data columns and QFETCH.
Q_DECLARE_METATYPE(quenra::ConditionPositions)

class TestConditionFactor : public QObject
{
    Q_OBJECT

private slots:
    void generalK_data();
    void generalK();
    void motorK_data();
    void motorK();
    void productKeepsItsOrder();
    void positionsOutsideAGroup();
    void optionIndexes();
};

void TestConditionFactor::generalK_data()
{
    QTest::addColumn<int>("typeIndex");
    QTest::addColumn<ConditionPositions>("positions");
    QTest::addColumn<QString>("caption"); // "<none>": the caption stays as it was

    // Empty positions stand for the first option of each group; deep groove then yields its base
    // of 10, the same base productKeepsItsOrder passes to conditionK.
    QTest::newRow("deep groove, first options") << 0 << ConditionPositions {} << "10";
    // Taper roller gives one tenth of deep groove for the same positions (0.00018 against 0.0018),
    // and the caption keeps plain decimals instead of 1.8e-04.
    QTest::newRow("taper roller, worst conditions, no exponent form")
        << 3 << ConditionPositions {4, 4, 4, 3, 3} << "0.00018";
    QTest::newRow("deep groove, worst conditions")
        << 0 << ConditionPositions {4, 4, 4, 3, 3} << "0.0018";
    // The product 0.7349999999999999 is shown with its trailing digits rounded off.
    QTest::newRow("deep groove, second options: 0.7349999999999999 shows 0.735")
        << 0 << ConditionPositions {2, 2, 2, 2, 2} << "0.735";
    QTest::newRow("self-aligning") << 1 << ConditionPositions {3, 3, 1, 2, 1} << "0.336";
    QTest::newRow("cylindrical roller") << 2 << ConditionPositions {1, 2, 1, 1, 3} << "1.05";
    QTest::newRow("spherical roller") << 4 << ConditionPositions {1, 1, 1, 1, 2} << "0.5";
    // Indexes outside 0 to 4 give no text, so the caption keeps what it showed.
    QTest::newRow("no type selected") << -1 << ConditionPositions {} << "<none>";
    QTest::newRow("index past the list") << 5 << ConditionPositions {} << "<none>";
}

void TestConditionFactor::generalK()
{
    QFETCH(int, typeIndex);
    QFETCH(ConditionPositions, positions);
    QFETCH(QString, caption);
    const std::optional<std::string> text = generalKText(typeIndex, positions);
    QCOMPARE(text ? QString::fromStdString(*text) : QString("<none>"), caption);
}

void TestConditionFactor::motorK_data()
{
    QTest::addColumn<ConditionPositions>("positions");
    QTest::addColumn<QString>("caption");

    // Motor captions equal conditionK with base 1 for the same positions, as productKeepsItsOrder
    // shows for the mixed and worst rows.
    QTest::newRow("first options") << ConditionPositions {} << "1";
    QTest::newRow("mixed conditions") << ConditionPositions {2, 2, 3, 2, 3} << "0.0252";
    QTest::newRow("worst conditions") << ConditionPositions {4, 4, 4, 3, 3} << "0.00018";
}

void TestConditionFactor::motorK()
{
    QFETCH(ConditionPositions, positions);
    QFETCH(QString, caption);
    QCOMPARE(QString::fromStdString(motorKText(positions).value_or("<none>")), caption);
}

// Compared with == rather than QCOMPARE's fuzzy double check, because multiplying the five factors
// in another order can change the last bits.
void TestConditionFactor::productKeepsItsOrder()
{
    // Exact doubles: the caption hides the last bits, the product must not.
    QCOMPARE(conditionK(10, {2, 2, 2, 2, 2}).value_or(0) == 0.7349999999999999, true);
    QCOMPARE(conditionK(1, {4, 4, 4, 3, 3}).value_or(0) == 0.00018000000000000004, true);
    QCOMPARE(conditionK(1, {2, 2, 3, 2, 3}).value_or(0) == 0.025199999999999997, true);
    // kText drops the tail of 0.00018000000000000004.
    QCOMPARE(kText(0.00018000000000000004), std::string("0.00018"));
}

// Positions start at 1 and the worst rows show the limits 4, 4, 4, 3, 3; 0 or a position above its
// group's limit gives no factor. Moisture has four options: 4 yields 0.1, 5 nothing.
void TestConditionFactor::positionsOutsideAGroup()
{
    QVERIFY(!conditionK(1, {0, 1, 1, 1, 1}));
    QVERIFY(!conditionK(1, {1, 1, 1, 4, 1}));
    QVERIFY(!conditionK(1, {1, 1, 1, 1, 4}));
    QVERIFY(!motorKText({5, 1, 1, 1, 1}));
    QVERIFY(!ConditionFactorTable::factor(ConditionGroup::Moisture, 5));
    QCOMPARE(ConditionFactorTable::factor(ConditionGroup::Moisture, 4), std::optional(0.1));
}

// firstConditionOption plus position − 1 gives the option control's index: the motor Temperature
// group starts at 4 (4 + 4 − 1 = 7), ShaftOrientation at 3 (3 + 3 − 1 = 5), general Vibration at
// 0.
void TestConditionFactor::optionIndexes()
{
    // The motor set's "Above 100 °C" is Option2(7), its "Vertical centerline" Option6(5).
    QCOMPARE(firstConditionOption(ConditionGroup::Temperature, ConditionSet::Motor) + 4 - 1, 7);
    QCOMPARE(firstConditionOption(ConditionGroup::ShaftOrientation, ConditionSet::Motor) + 3 - 1,
             5);
    QCOMPARE(firstConditionOption(ConditionGroup::Vibration, ConditionSet::General), 0);
}

QTEST_APPLESS_MAIN(TestConditionFactor)
#include "test_condition_factor.moc"
