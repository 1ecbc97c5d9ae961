// The grid of base relubrication intervals and its bracketing and interpolation.

#include "calculation/interval_table.h"
#include "calculation/number_rules.h"

#include <QtTest>
#include <cmath>

using namespace quenra;

namespace {

// A slot written back as its comma-separated line, each field as a whole number.
QString slotLine(const RelubIntervalTable &table, int slot)
{
    // Dereferences each field unchecked, so slot must lie within the built grid; generalForm
    // prints each double as text.
    QStringList fields;
    for (int k = 0; k < RelubIntervalTable::kFieldCount; ++k)
        fields << QString::fromStdString(generalForm(*table.fieldValue(slot, k)));
    return fields.join(',');
}

} // namespace

// One built table is shared by all slots; neverBuiltTableFails uses its own.
class TestIntervalTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tellingRows_data();
    void tellingRows();
    void headerAndSpeedKeys();
    void exceptionCells_data();
    void exceptionCells();
    void gridShape();
    void baseInterval_data();
    void baseInterval();
    void neverBuiltTableFails();
    void interpolateWhole_data();
    void interpolateWhole();

private:
    // Built once in initTestCase, which QtTest runs before any other slot.
    RelubIntervalTable m_table;
};

void TestIntervalTable::initTestCase()
{
    m_table.build();
    QVERIFY(m_table.isBuilt());
}

void TestIntervalTable::tellingRows_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("line");

    // Slot 2 holds the 1 rpm row: field 0 is the speed key, then one cell per bore key from 0.5 to
    // 1000 mm.
    QTest::newRow("slot 2, 1 rpm")
        << 2
        << "1,475175709,335999904,237587686,193989402,167999616,150263288,137170850,126995391,"
           "118793171,111999136,106251569,75129964,61342046,53122425,47512776,43371653,40152961,"
           "37558262,35408870,33590400,30660943,28383743,26547772,25026681,23739588,22133104,"
           "20812875,19702759,18752251,17926355,17199956,16554497,15975931,15453404,14978377,"
           "14274288,13659543,13116604,12632406,12196985,11802594,11443105,11113600,10810079,"
           "10529253";
    // At 1000 rpm the 230 mm cell is 75, and every bore from 260 mm on holds 0.
    QTest::newRow("slot 110, 1000 rpm")
        << 110
        << "1000,475128,335904,237396,193702,167616,149784,136595,126324,118026,111136,105293,"
           "73212,58465,49286,42718,37617,33440,29886,26778,24000,19152,14957,11203,7764,4559,75,"
           "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    QTest::newRow("slot 200, 10000 rpm")
        << 200
        << "10000,47470,33504,23567,19111,16416,14546,13141,12028,11111,10336,9665,5593,3254,"
           "1473,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    QTest::newRow("slot 300, 99999 rpm")
        << 300
        << "99999,4704,3264,2184,1652,1296,1023,796,598,420,256,103,0,0,0,0,0,0,0,0,0,0,0,0,0,"
           "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
}

void TestIntervalTable::tellingRows()
{
    QFETCH(int, slot);
    QFETCH(QString, line);
    QCOMPARE(slotLine(m_table, slot), line);
}

void TestIntervalTable::headerAndSpeedKeys()
{
    // The header's caption field reads as 0 and stands before the 45 bore keys.
    QCOMPARE(slotLine(m_table, 1),
             QString("0,0.5,1,2,3,4,5,6,7,8,9,10,20,30,40,50,60,70,80,90,100,120,140,160,180,200,"
                     "230,260,290,320,350,380,410,440,470,500,550,600,650,700,750,800,850,900,"
                     "950,1000"));

    // These pairs and the exception rows fit steps of 1 rpm up to slot 11, 10 up to slot 110, 100
    // up to slot 200, 500 up to slot 220 and 1000 up to slot 299, with 99999 alone in slot 300;
    // 5400 rpm is slot 111 + (5400 − 1100) / 100 = 154.
    const QList<QPair<int, double>> keys = {{2, 1},       {11, 10},     {12, 20},     {110, 1000},
                                            {111, 1100},  {200, 10000}, {201, 10500}, {220, 20000},
                                            {221, 21000}, {299, 99000}, {300, 99999}};
    for (const auto &[slot, speed] : keys)
        QCOMPARE(*m_table.fieldValue(slot, 0), speed);
    // Slot 0, slot 301 and field 46 lie outside the grid and give no value.
    QVERIFY(!m_table.fieldValue(0, 0));
    QVERIFY(!m_table.fieldValue(301, 0));
    QVERIFY(!m_table.fieldValue(2, 46));
}

void TestIntervalTable::exceptionCells_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("field");
    QTest::addColumn<double>("cell");

    // slot and field located from the key lists: 230 rpm is slot 33, 600 mm field 37, ...
    QTest::newRow("230 rpm, 600 mm holds 0, not 2040") << 33 << 37 << 0.0;
    QTest::newRow("5400 rpm, 20 mm holds 11933, not 11993") << 154 << 12 << 11933.0;
    QTest::newRow("5500 rpm, 8 mm holds 20813, not 20831") << 155 << 9 << 20813.0;
    QTest::newRow("25000 rpm, 9 mm holds 3610, not 3616") << 225 << 10 << 3610.0;
    // Field 13, 30 mm, follows the rule although the 20 mm cell beside it in the same slot is an
    // exception.
    QTest::newRow("rule beside an exception: 5400 rpm, 30 mm") << 154 << 13 << 8480.0;
}

void TestIntervalTable::exceptionCells()
{
    QFETCH(int, slot);
    QFETCH(int, field);
    QFETCH(double, cell);
    // Exact comparison: cells are whole numbers held as doubles.
    QCOMPARE(*m_table.fieldValue(slot, field), cell);
}

void TestIntervalTable::gridShape()
{
    // Cells never rise to the right or downwards, and neighbours are equal only where both
    // are 0: a wrong rule or a misplaced exception shows up here somewhere in the grid.
    int zeros = 0;
    // Slots 2 to 300 and fields 1 to 45 give 299 × 45 = 13455 cells; the header slot and the key
    // field are left out.
    for (int slot = 2; slot <= 300; ++slot) {
        for (int field = 1; field <= 45; ++field) {
            const double cell = *m_table.fieldValue(slot, field);
            QVERIFY(cell >= 0 && cell == std::floor(cell));
            zeros += cell == 0;
            if (field < 45) {
                const double right = *m_table.fieldValue(slot, field + 1);
                QVERIFY2(right < cell || (right == 0 && cell == 0),
                         qPrintable(QString("slot %1 field %2").arg(slot).arg(field)));
            }
            if (slot < 300) {
                const double below = *m_table.fieldValue(slot + 1, field);
                QVERIFY2(below < cell || (below == 0 && cell == 0),
                         qPrintable(QString("slot %1 field %2").arg(slot).arg(field)));
            }
        }
    }
    // Integer division gives bounds of 5382 and 8073, that is between 40 and 60 per cent of the
    // cells.
    QVERIFY(zeros > 13455 * 4 / 10 && zeros < 13455 * 6 / 10);
}

void TestIntervalTable::baseInterval_data()
{
    QTest::addColumn<double>("bore");
    QTest::addColumn<double>("speed");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<qlonglong>("base");

    // 50 mm and 1500 rpm are both keys, so the cell is returned unchanged.
    QTest::newRow("both on keys: the cell itself") << 50.0 << 1500.0 << true << 26878LL;
    // The bore is interpolated in each bracketing speed row and rounded, then across the speeds:
    // (34107 + 29141) / 2 = 31624 at 1400 rpm, and with 29228 at 1500 rpm, (31624 + 29228) / 2 =
    // 30426.
    QTest::newRow("between keys: 45 mm, 1450 rpm") << 45.0 << 1450.0 << true << 30426LL;
    QTest::newRow("next column is 0: 100 mm, 3000 rpm") << 100.0 << 3000.0 << true << 1600LL;
    QTest::newRow("top-left cell") << 0.5 << 1.0 << true << 475175709LL;
    QTest::newRow("last bore that has a next column") << 950.0 << 1.0 << true << 10810079LL;
    // In the 1 rpm row 950 mm holds 10810079 and 1000 mm 10529253; 49.9 / 50 of the way gives
    // 10810079 − 0.998 × 280826 ≈ 10529814.6, rounded to 10529815.
    QTest::newRow("just below the last bore") << 999.9 << 1.0 << true << 10529815LL;
    // 575 mm lies midway between the 550 mm cell and the 0 at 600 mm, so the result is about half
    // the 550 mm cell.
    QTest::newRow("exception 0 at 600 mm halves the way") << 575.0 << 230.0 << true << 4746LL;
    QTest::newRow("exception cell on its keys") << 20.0 << 5400.0 << true << 11933LL;
    QTest::newRow("bore on a key never takes the column before")
        << 40.0 << 1400.0 << true << 34107LL;
    // Slot 300's 10 mm cell is 103, as its line above shows, and 99998 is 1 rpm short of that key.
    QTest::newRow("speed just below the last key") << 10.0 << 99998.0 << true << 103LL;
    QTest::newRow("rounded rows before the speed step") << 949.0 << 126.0 << true << 56LL;
    QTest::newRow("zero region: equal neighbours give 0") << 500.0 << 10000.0 << true << 0LL;
    // Rows 8000 and 8100 both give 11 at 59.9 mm, rows 900 and 910 both 8 at 259.9 mm: a line
    // between equal values stays at that value, it does not drop to 0.
    QTest::newRow("row results rounding alike keep their value") << 59.9 << 8050.0 << true << 11LL;
    QTest::newRow("row results alike, speed on a key") << 259.9 << 900.0 << true << 8LL;
    // Bracketing needs a key above the value, so the last bore key 1000, the last speed key 99999,
    // anything beyond them, infinity and NaN all fail.
    QTest::newRow("last bore key fails") << 1000.0 << 1.0 << false << 0LL;
    QTest::newRow("bore above the last key fails") << 1200.0 << 1450.0 << false << 0LL;
    QTest::newRow("last speed key fails") << 45.0 << 99999.0 << false << 0LL;
    QTest::newRow("speed above the last key fails") << 45.0 << 150000.0 << false << 0LL;
    QTest::newRow("infinite speed fails") << 45.0 << qInf() << false << 0LL;
    QTest::newRow("infinite negative bore fails") << -qInf() << 1450.0 << false << 0LL;
    QTest::newRow("not a number fails") << qQNaN() << 1450.0 << false << 0LL;
    // Below the first keys the header's field 0 (read as 0) and the header line take part:
    // bore 0 meets the speed keys of column 0, speed 0.5 the bore keys of the header.
    QTest::newRow("bore 0 brackets the key column") << 0.0 << 1450.0 << true << 1450LL;
    // The header reads as speed 0 and holds 50 in the 50 mm field, the 1 rpm row 47512776; halfway
    // gives (50 + 47512776) / 2 = 23756413.
    QTest::newRow("speed 0.5 brackets the header line") << 50.0 << 0.5 << true << 23756413LL;
}

void TestIntervalTable::baseInterval()
{
    QFETCH(double, bore);
    QFETCH(double, speed);
    QFETCH(bool, succeeds);
    QFETCH(qlonglong, base);

    const std::optional<long long> result = m_table.baseInterval(bore, speed);
    QCOMPARE(result.has_value(), succeeds);
    if (succeeds)
        QCOMPARE(*result, base);
}

// Default-constructed and never built, the table gives neither base intervals nor fields.
void TestIntervalTable::neverBuiltTableFails()
{
    const RelubIntervalTable table;
    QVERIFY(!table.isBuilt());
    QVERIFY(!table.baseInterval(45, 1450));
    QVERIFY(!table.fieldValue(2, 1));
}

void TestIntervalTable::interpolateWhole_data()
{
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("y2");
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<double>("y");

    // These two rows are the two steps of the 45 mm, 1450 rpm base interval above.
    QTest::newRow("falling across the bore")
        << 40.0 << 34107.0 << 50.0 << 29141.0 << 45.0 << true << 31624.0;
    QTest::newRow("falling across the speed")
        << 1400.0 << 31624.0 << 1500.0 << 29228.0 << 1450.0 << true << 30426.0;
    // 10 + (20 − 10) × 1 / 4 = 12.5, which rounds up to 13.
    QTest::newRow("rising") << 0.0 << 10.0 << 4.0 << 20.0 << 1.0 << true << 13.0;
    QTest::newRow("half rounds up") << 0.0 << 0.0 << 2.0 << 1.0 << 1.0 << true << 1.0;
    // −0.5 rounds to −1, so ties go away from zero rather than upward.
    QTest::newRow("negative half rounds away from zero")
        << 0.0 << 0.0 << 2.0 << -1.0 << 1.0 << true << -1.0;
    QTest::newRow("below half rounds down") << 0.0 << 0.0 << 10.0 << 4.0 << 1.0 << true << 0.0;
    // The row fits y1 + (y2 − y1)(x − x1) / (x2 − x1): 0 + 10 × (−8) / (−10) = 8.
    QTest::newRow("measured from x1 when x1 is the larger")
        << 10.0 << 0.0 << 0.0 << 10.0 << 2.0 << true << 8.0;
    QTest::newRow("equal zeros give 0") << 0.0 << 0.0 << 5.0 << 0.0 << 3.0 << true << 0.0;
    QTest::newRow("equal non-zero values give that value")
        << 0.0 << 8.0 << 5.0 << 8.0 << 0.0 << true << 8.0;
    // With x1 equal to x2 there is no line to follow, and the call must give no result.
    QTest::newRow("equal positions fail") << 5.0 << 1.0 << 5.0 << 2.0 << 5.0 << false << 0.0;
    // An infinite x drives the result to infinity, which counts as failure.
    QTest::newRow("infinite result fails") << 0.0 << 0.0 << 1.0 << 1.0 << qInf() << false << 0.0;
}

void TestIntervalTable::interpolateWhole()
{
    QFETCH(double, x1);
    QFETCH(double, y1);
    QFETCH(double, x2);
    QFETCH(double, y2);
    QFETCH(double, x);
    QFETCH(bool, succeeds);
    QFETCH(double, y);

    // Qualified so the free function is called rather than this slot of the same name.
    const std::optional<double> result = quenra::interpolateWhole(x1, y1, x2, y2, x);
    QCOMPARE(result.has_value(), succeeds);
    if (succeeds)
        QCOMPARE(*result, y);
}

QTEST_APPLESS_MAIN(TestIntervalTable)
#include "test_interval_table.moc"
