// Points of a plan one by one: what a row's cells give, the plan's own columns (daily need,
// supply against it, next change) and the reason of every point that has no usable setting.

#include "plan_catalogue_fixture.h"

#include "plan/csv_writer.h"
#include "plan/plan_dates.h"
#include "plan/plan_run.h"

#include <QtTest>

#include <sstream>

using namespace quenra::plan;
using namespace std::chrono;

// Data-driven QtTest cases: each X_data slot fills a table whose columns the X slot fetches by
// name, and X runs once per row; m_catalogues supplies the catalogues to every PlanRun.
class TestPlanPoints : public QObject
{
    Q_OBJECT

private slots:
    void points_data();
    void points();
    void reasonsInChinese();
    void changeDates_data();
    void changeDates();
    void motorDesignations_data();
    void motorDesignations();

private:
    // Catalogue data shared by all slots; the unknown-lubricator row expects LUB-A, LUB-B and
    // LUB-C as its nearest names.
    test::PlanCatalogueFixture m_catalogues;
};

void TestPlanPoints::points_data()
{
    QTest::addColumn<QString>("columns"); // after "point,"
    QTest::addColumn<QString>("cells"); // after "P,"
    // The output line after "P,": mode, bearing, type, D, d, B, duct, K, volume, interval,
    // lubricator, capacity, setting, ml/day, ml/month, need, supply, next change, status.
    QTest::addColumn<QString>("output");
    // The expected numbers follow from each other: in "catalogue bearing", 120 ml at setting 12
    // gives 10.0 ml a month and 10 / 30 = 0.33 ml a day; the need is 3.29 ml every 20815 h at 24 h
    // a day, about 0.0038 ml a day; 0.333 / 0.0038 ≈ 87.9, shown as "+8687" (percent above the
    // need) and "over-supply ×87.9".
    const auto row = [](const char *name, const char *columns, const char *cells,
                        const char *output) {
        // The output is read as UTF-8 because the expected lines hold ×, curly quotes and other
        // non-ASCII characters.
        QTest::newRow(name) << QString(columns) << QString(cells) << QString::fromUtf8(output);
    };

    // Fitted on 2025-01-31, so that the month ends show.
    row("catalogue bearing", "bearing,speed,lubricator", "6204,1450,LUB-A",
        "general,6204,1,47,20,14,side,10,3.29,20815,LUB-A,120,12,0.33,10.0,0.00,+8687,"
        "2026-01-31,over-supply ×87.9");
    // The row's B of 20 and groove duct replace the catalogue's 14 and side; the volume becomes
    // 1.88 at the same interval, so the ratio rises to 153.8.
    row("the row's values win over the catalogue's", "bearing,B,duct,speed,lubricator",
        "6204,20,groove,1450,LUB-A",
        "general,6204,1,47,20,20,groove,10,1.88,20815,LUB-A,120,12,0.33,10.0,0.00,+15278,"
        "2026-01-31,over-supply ×153.8");
    // With type, D, d and B all given, a number missing from the catalogue computes exactly as
    // 6204 does.
    row("unknown number, everything given", "bearing,type,D,d,B,speed,lubricator",
        "9999,1,47,20,14,1450,LUB-A",
        "general,9999,1,47,20,14,side,10,3.29,20815,LUB-A,120,12,0.33,10.0,0.00,+8687,"
        "2026-01-31,over-supply ×87.9");
    // ODD has no type in the catalogue (see the row "catalogue bearing without a type"), yet with
    // k given it computes: the interval goes from 20815 h to 3122 h, i.e. 20815 × 1.5 / 10, and
    // the need 3.29 / 3122 × 24 ≈ 0.025 ml a day is met 13.2 times.
    row("adjusted K replaces the computed one, no type needed", "bearing,k,speed,lubricator",
        "ODD,1.50,1450,LUB-A",
        "general,ODD,,47,20,14,side,1.5,3.29,3122,LUB-A,120,12,0.33,10.0,0.03,+1218,2026-01-31,"
        "over-supply ×13.2");
    // 62XX10 at 1800 rpm: 40 ml every 3000 h needs 0.32 ml a day.
    row("hours above 24 are capped", "mode,bearing,speed,hours,lubricator",
        "motor,6210,1800,30,LUB-A",
        "motor,6210,,,,,,1,40,3000,LUB-A,120,12,0.33,10.0,0.32,+4,2026-01-31,ok");
    // Series 62xx, accepted in lower case, and size 11 make 6211, which shares the row of 6210 (40
    // ml every 3000 h); the need stays 0.32 here, as in the row above where 30 h counts as 24 h. A
    // capacity of 10 ml over 12 months would give far less than 0.32 ml a day, so the setting is 1
    // month (0.33 a day), and one month after 31 January ends on 28 February.
    row("Other with a typed capacity, one month", "mode,series,size,speed,lubricator,capacity",
        "motor,62xx,11,1800,Other,10",
        "motor,6211,,,,,,1,40,3000,Other,10,1,0.33,10.0,0.32,+4,2025-02-28,ok");
    // Without a lubricator column the name shows as Other. At 6 ml, one month gives 0.2 ml a day,
    // below 0.32, so the setting is 0.5: 6 / 15 = 0.40 a day, 12.0 a month, +25 %, changed 15 days
    // after 31 January.
    row("half a month is 15 days", "mode,bearing,speed,capacity", "motor,6210,1800,6",
        "motor,6210,,,,,,1,40,3000,Other,6,0.5,0.40,12.0,0.32,+25,2025-02-15,ok");
    // 4 ml over 15 days is 0.27 ml a day, under 0.32 even at the shortest setting, so setting,
    // rates and dates are "-" or empty; the reason holds a comma, so CSV quotes enclose it.
    row("need beyond half a month", "mode,bearing,speed,capacity", "motor,6210,1800,4",
        "motor,6210,,,,,,1,40,3000,Other,4,-,-,-,0.32,,,"
        "\"line 2: Lubricator capacity: 4 ml cannot feed the 0.32 ml/day needed, even at half "
        "a month; choose a larger lubricator\"");
    // Without a speed the interval is "-" while K and the volume are still computed; this reason
    // has no comma or quote, so it stays unquoted.
    row("no speed", "bearing,lubricator", "6204,LUB-A",
        "general,6204,1,47,20,14,side,10,3.29,-,LUB-A,120,-,-,-,,,,"
        "line 2: Rotation speed: needs 1 to 99 998 rpm");
    // 99999 is one above the largest speed allowed, 99 998 rpm.
    row("speed outside the table", "bearing,speed,lubricator", "6204,99999,LUB-A",
        "general,6204,1,47,20,14,side,10,3.29,-,LUB-A,120,-,-,-,,,,"
        "line 2: Rotation speed: read 99999; needs 1 to 99 998 rpm");
    // 1e-320 is a positive subnormal double, so it passes the "more than 0" test yet the interval
    // it gives cannot be computed.
    row("hours too small for a finite interval", "mode,bearing,speed,hours,lubricator",
        "motor,6210,1800,1e-320,LUB-A",
        "motor,6210,,,,,,1,40,-,LUB-A,120,-,-,-,,,,"
        "line 2: Working time: read 1e-320; the result is too large to compute");
    // At d = 100 mm and 5000 rpm the chart gives an interval of 0, which shows as 0 rather than
    // "-", and the point gets no setting.
    row("zero region of the table", "type,D,d,B,speed,lubricator", "1,200,100,30,5000,LUB-A",
        "general,,1,200,100,30,side,10,30,0,LUB-A,120,-,-,-,,,,"
        "\"line 2: Rotation speed: 5000 rpm is beyond the chart's limit for grease at a bore of "
        "100 mm, so the interval is 0\"");
    // The catalogue entry BADD holds D as "47x"; the text is shown as read and the volume fails,
    // while the interval, which needs no D, is still computed.
    row("catalogue D not a number", "bearing,speed,lubricator", "BADD,1450,LUB-A",
        "general,BADD,1,47x,20,14,side,10,-,20815,LUB-A,120,-,-,-,,,,"
        "line 2: Outside diameter (D): \u201c47x\u201d is not a number; needs a number larger "
        "than 0 mm");
    // 6239 reads as series 62XX size 39, and no row of the motor table covers the range 39 ~ 40.
    row("motor size without a row", "mode,bearing,speed,lubricator", "motor,6239,1800,LUB-A",
        "motor,6239,,,,,,1,-,-,LUB-A,120,-,-,-,,,,"
        "line 2: Bearing specification: the motor table has no 62XX bearing of size 39 ~ 40");
    // Ranges are the calculation's, as in the window: the row computes what it can.
    row("negative speed", "bearing,speed,lubricator", "6204,-5,LUB-A",
        "general,6204,1,47,20,14,side,10,3.29,-,LUB-A,120,-,-,-,,,,"
        "line 2: Rotation speed: read -5; needs 1 to 99 998 rpm");
    // Zero hours fails the lower bound, "more than 0", so the interval is not computed.
    row("no working hours", "bearing,speed,hours,lubricator", "6204,1450,0,LUB-A",
        "general,6204,1,47,20,14,side,10,3.29,-,LUB-A,120,-,-,-,,,,"
        "line 2: Working time: read 0; needs more than 0 and at most 24 hrs");
    // D of 180 is below d of 200, so volume and interval both fail while K is still shown.
    row("D not above d", "type,D,d,B,speed,lubricator", "1,180,200,30,1450,LUB-A",
        "general,,1,180,200,30,side,10,-,-,LUB-A,120,-,-,-,,,,"
        "line 2: Outside diameter (D): read 180; needs to be larger than d (200 mm)");
    // An unknown number with no sizes leaves type, sizes and K empty; the duct still shows its
    // default, side.
    row("unknown bearing, values missing", "bearing,speed,lubricator", "9999X,1450,LUB-A",
        "general,9999X,,,,,side,,-,-,LUB-A,120,-,-,-,,,,"
        "line 2: Bearing No.: 9999X is not in the bearing catalogue");
    // "6204-2RS" is found by its base number and computes as 6204; the note follows the
    // over-supply status, and the doubled quotes are CSV escaping inside the quoted field.
    row("found as printed", "bearing,speed,lubricator", "6204-2RS,1450,LUB-A",
        "general,6204-2RS,1,47,20,14,side,10,3.29,20815,LUB-A,120,12,0.33,10.0,0.00,+8687,"
        "2026-01-31,\"over-supply ×87.9; bearing \"\"6204-2RS\"\" found as \"\"6204\"\"; Sealed "
        "and shielded bearings are normally greased for life and relubricated only when they are "
        "open.\"");

    // A row the plan cannot take shows its mode and bearing as written, and the reason.
    const auto failure = [](const char *name, const char *columns, const char *cells,
                            const char *modeAndBearing, const char *status) {
        // A refused line keeps mode and bearing, then 17 commas: 16 empty fields and the status,
        // 19 fields as in a full line.
        QTest::newRow(name) << QString(columns) << QString(cells)
                            << QString(modeAndBearing) + QString(17, ',')
                + QString::fromUtf8(status);
    };
    // "1,450" is quoted in the input, so it reaches the number check whole and is refused;
    // grouping commas are not read as part of a number.
    failure("thousands separator", "bearing,speed,lubricator", "6204,\"1,450\",LUB-A",
            "general,6204", "\"line 2: not a number in column speed: \"\"1,450\"\"\"");
    failure("letters after a number", "bearing,speed,hours,lubricator", "6204,1450,24h,LUB-A",
            "general,6204", "\"line 2: not a number in column hours: \"\"24h\"\"\"");
    failure("capacity with its unit", "bearing,speed,capacity", "6204,1450,120ml", "general,6204",
            "\"line 2: not a number in column capacity: \"\"120ml\"\"\"");
    failure("adjusted K as text", "bearing,speed,k,lubricator", "6204,1450,high,LUB-A",
            "general,6204", "\"line 2: not a number in column k: \"\"high\"\"\"");
    // Condition columns take a whole number from a fixed group, 1 to 4 here and 1 to 3 for shaft;
    // both 5 and 1.5 are refused.
    failure("condition out of its group", "bearing,speed,temperature,lubricator",
            "6204,1450,5,LUB-A", "general,6204",
            "\"line 2: column temperature must be a whole number from 1 to 4, not \"\"5\"\"\"");
    failure("half a position", "bearing,speed,shaft,lubricator", "6204,1450,1.5,LUB-A",
            "general,6204",
            "\"line 2: column shaft must be a whole number from 1 to 3, not \"\"1.5\"\"\"");
    // The mode is shown as written, "pump", even though it is refused.
    failure("unknown mode", "mode,bearing", "pump,6204", "pump,6204",
            "\"line 2: mode must be general or motor, not \"\"pump\"\"\"");
    failure("unknown duct", "bearing,duct,speed,lubricator", "6204,top,1450,LUB-A", "general,6204",
            "\"line 2: duct must be side or groove, not \"\"top\"\"\"");
    // With series and size columns instead of a bearing, the bearing field is empty, hence
    // "motor,".
    failure("unknown series", "mode,series,size,speed,lubricator", "motor,64XX,16,1800,LUB-A",
            "motor,",
            "\"line 2: unknown motor series \"\"64XX\"\" (62XX, 63XX, 72XX, 73XX, NU2XX, NU3XX, "
            "222XX, 232XX)\"");
    failure("size without a range", "mode,series,size,speed,lubricator", "motor,62XX,50,1800,LUB-A",
            "motor,", "line 2: no motor size range holds size 50");
    failure("a designation with no series", "mode,bearing,speed,lubricator",
            "motor,1216,1800,LUB-A", "motor,1216",
            "\"line 2: no motor series and size can be read from bearing \"\"1216\"\"\"");
    // A point without any bearing still gets a full line with the defaults (side duct, capacity
    // 120 from LUB-A) but no result.
    row("no bearing at all", "speed,lubricator", "1450,LUB-A",
        "general,,,,,,side,,-,-,LUB-A,120,-,-,-,,,,\"line 2: Bearing No.: needs a number from the "
        "bearing catalogue, or the type and D, d, B\"");
    row("catalogue bearing without a type", "bearing,speed,lubricator", "ODD,1450,LUB-A",
        "general,ODD,,47,20,14,side,,3.29,-,LUB-A,120,-,-,-,,,,"
        "line 2: Bearing type: needs one of the bearing types");
    // Without a lubricator the bearing is known, and shown, but nothing is computed.
    row("unknown lubricator", "bearing,speed,lubricator", "6204,1450,LUB-Z",
        "general,6204,1,47,20,14,side,,,,LUB-Z,,,,,,,,"
        "\"line 2: unknown lubricator \"\"LUB-Z\"\": not in Lubricator.db; nearest in the "
        "catalogue: LUB-A, LUB-B, LUB-C\"");
    // Without a lubricator or capacity the lubricator shows as Other and only the bearing columns
    // are filled.
    row("neither lubricator nor capacity", "bearing,speed", "6204,1450",
        "general,6204,1,47,20,14,side,,,,Other,,,,,,,,line 2: no lubricator or capacity");
}

void TestPlanPoints::points()
{
    QFETCH(QString, columns);
    QFETCH(QString, cells);
    QFETCH(QString, output);
    // One header line and one point, each ending in "\r\n"; toStdString gives the UTF-8 bytes that
    // InputEncoding::Utf8 expects.
    std::istringstream in(("point," + columns + "\r\nP," + cells + "\r\n").toStdString());
    // The rows above are fitted on 2025-01-31, and their next change dates count from it.
    PlanRun run(in, InputEncoding::Utf8, m_catalogues.data, year {2025} / January / 31);
    QVERIFY(run.readHeader());
    PlanRow row;
    QVERIFY(run.next(row));
    std::ostringstream written;
    PlanCsvWriter(written, Language::English).writeRow(row);
    QString line = QString::fromStdString(written.str());
    // mid(2, size - 4) drops the leading "P," and the trailing "\r\n" that this check has just
    // required.
    QVERIFY(line.startsWith("P,") && line.endsWith("\r\n"));
    QCOMPARE(line.mid(2, line.size() - 4), output);
    // The input holds exactly one point, so a second next() must fail.
    QVERIFY(!run.next(row));
}

void TestPlanPoints::reasonsInChinese()
{
    std::istringstream in("point,bearing,speed,lubricator\n\n# note\n泵,6204,\"1,450\",LUB-A\n"
                          "扇,6204,1450,\n");
    // No fitted date is given; only the status texts are checked.
    PlanRun run(in, InputEncoding::Utf8, m_catalogues.data, std::nullopt);
    QVERIFY(run.readHeader());
    PlanRow row;
    QVERIFY(run.next(row));
    // The line number is the file's, comments and blank lines counted.
    QCOMPARE(QString::fromStdString(statusText(row, Language::Chinese)),
             QString("第 4 行：speed 欄不是數字：「1,450」"));
    // The second point's lubricator cell is empty and there is no capacity column.
    QVERIFY(run.next(row));
    QCOMPARE(QString::fromStdString(statusText(row, Language::Chinese)),
             QString("第 5 行：未指定注油器或容量"));
}

void TestPlanPoints::changeDates_data()
{
    QTest::addColumn<QString>("fitted");
    QTest::addColumn<double>("months");
    QTest::addColumn<QString>("change"); // empty: none

    QTest::newRow("whole months") << "2025-03-10" << 5.0 << "2025-08-10";
    // Month ends are clamped: 30 November plus 3 months falls on 28 February 2026.
    QTest::newRow("into the next year") << "2025-11-30" << 3.0 << "2026-02-28";
    // In leap 2024, 31 January plus one month ends on 29 February.
    QTest::newRow("end of a leap February") << "2024-01-31" << 1.0 << "2024-02-29";
    // Half a month is 15 days: 20 February 2024 plus 15 days, counting the 29th, is 6 March.
    QTest::newRow("half a month") << "2024-02-20" << 0.5 << "2024-03-06";
    QTest::newRow("twelve months from 29 February") << "2024-02-29" << 12.0 << "2025-02-28";
    // 1.5 months is no setting, so changeDate returns no date and the expected text is empty.
    QTest::newRow("no such setting") << "2025-01-01" << 1.5 << "";
}

void TestPlanPoints::changeDates()
{
    QFETCH(QString, fitted);
    QFETCH(double, months);
    QFETCH(QString, change);
    const auto start = parseIsoDate(fitted.toStdString());
    QVERIFY(start);
    const auto changed = changeDate(*start, months);
    QCOMPARE(changed ? QString::fromStdString(isoDate(*changed)) : QString(), change);
    // These checks run with every data row: a day the month lacks, fields not padded to 4-2-2
    // digits and trailing characters are all refused.
    QVERIFY(!parseIsoDate("2025-02-30"));
    QVERIFY(!parseIsoDate("2025-2-3"));
    QVERIFY(!parseIsoDate("25-02-03xx"));
}

void TestPlanPoints::motorDesignations_data()
{
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("read"); // series caption and size code; empty: unreadable

    QTest::newRow("62XX") << "6216"
                          << "62XX 16";
    QTest::newRow("NU3XX") << "NU316"
                           << "NU3XX 16";
    // 22216 reads as series 222XX with size 16.
    QTest::newRow("222XX, not a shorter series") << "22216"
                                                 << "222XX 16";
    // Whatever follows the two size digits, when it is not a digit, is ignored.
    QTest::newRow("232XX with a suffix") << "23218 CC/W33"
                                         << "232XX 18";
    QTest::newRow("lower case") << "nu210ecp"
                                << "NU2XX 10";
    QTest::newRow("73XX") << "7310-B"
                          << "73XX 10";
    // Bore code 00 reads as size 0.
    QTest::newRow("bore code 00") << "6200"
                                  << "62XX 0";
    // A third digit after the series makes the designation unreadable.
    QTest::newRow("a third digit") << "62160"
                                   << "";
    QTest::newRow("one digit") << "621"
                               << "";
    // 1216 starts with none of the motor series.
    QTest::newRow("no series") << "1216"
                               << "";
}

void TestPlanPoints::motorDesignations()
{
    QFETCH(QString, designation);
    QFETCH(QString, read);
    const auto found = readMotorDesignation(designation.toStdString());
    // The found series indexes kMotorSeriesCaptions; an unreadable designation compares as an
    // empty string.
    QCOMPARE(found ? QString::fromUtf8(quenra::kMotorSeriesCaptions[found->series]) + " "
                     + QString::number(found->sizeCode)
                   : QString(),
             read);
}

// The tests need no QApplication instance.
QTEST_APPLESS_MAIN(TestPlanPoints)

#include "test_plan_points.moc"
