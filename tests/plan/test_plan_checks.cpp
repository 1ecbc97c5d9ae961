// What the plan adds around each point's figures: lubricators found as typed, the nearest
// catalogue names to an unknown one, the over-supply warning, each point's own fitted date and
// area, the columns a header ignored, the order of the printed rows and the order list's count.

#include "plan_catalogue_fixture.h"

#include "plan/csv_writer.h"
#include "plan/fitted_date.h"
#include "plan/name_suggestions.h"
#include "plan/order_list.h"
#include "plan/plan_dates.h"
#include "plan/plan_run.h"
#include "plan/printed_rows.h"
#include "plan/supply_check.h"

#include <QtTest>

#include <sstream>

using namespace quenra::plan;
using quenra::CalculationData;
using namespace std::chrono;

namespace {

constexpr year_month_day kStart = year {2025} / January / 31;

std::vector<PlanRow> planOf(const QByteArray &list, const CalculationData &data,
                            std::optional<year_month_day> start = kStart)
{
    std::istringstream in(list.toStdString());
    PlanRun run(in, InputEncoding::Utf8, data, start);
    std::vector<PlanRow> rows;
    if (!run.readHeader())
        return rows;
    PlanRow row;
    while (run.next(row))
        rows.push_back(row);
    return rows;
}

QString status(const PlanRow &row, Language language = Language::English)
{
    return QString::fromStdString(statusText(row, language));
}

QStringList texts(const std::vector<std::string> &strings)
{
    QStringList list;
    for (const std::string &s : strings)
        list << QString::fromStdString(s);
    return list;
}

} // namespace

class TestPlanChecks : public QObject
{
    Q_OBJECT

private slots:
    void lubricatorSpellings_data();
    void lubricatorSpellings();
    void bearingSuggestions_data();
    void bearingSuggestions();
    void nearestNames();
    void editDistances();
    void overSupplyRatio_data();
    void overSupplyRatio();
    void overSupplyOfAPoint();
    void statusOfWarningAndNotes();
    void fittedDates_data();
    void fittedDates();
    void eachPointsOwnCartridge();
    void ignoredColumnsNamed_data();
    void ignoredColumnsNamed();
    void printedOrder();
    void changesInTheYear_data();
    void changesInTheYear();
    void orderList();

private:
    test::PlanCatalogueFixture m_catalogues;
};

void TestPlanChecks::lubricatorSpellings_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("lubricator"); // as the point is computed with
    QTest::addColumn<QString>("status");

    // A motor bearing the lubricator feeds within 4 % of its need: no warning beside the note.
    QTest::newRow("exact") << "LUB-A"
                           << "LUB-A"
                           << "ok";
    QTest::newRow("case and a blank") << "lub a"
                                      << "LUB-A"
                                      << "ok; lubricator \"lub a\" found as \"LUB-A\"";
    QTest::newRow("no hyphen") << "LUBA"
                               << "LUB-A"
                               << "ok; lubricator \"LUBA\" found as \"LUB-A\"";
    QTest::newRow("an en dash") << "Lub–a"
                                << "LUB-A"
                                << "ok; lubricator \"Lub–a\" found as \"LUB-A\"";
    // Unknown: the nearest names, at most three, the nearest first, each at most two edits away.
    QTest::newRow("three as near") << "LUB-Z"
                                   << "LUB-Z"
                                   << "line 2: unknown lubricator \"LUB-Z\": not in Lubricator.db; "
                                      "nearest in the catalogue: LUB-A, LUB-B, LUB-C";
    QTest::newRow("one nearer") << "LUB-CC"
                                << "LUB-CC"
                                << "line 2: unknown lubricator \"LUB-CC\": not in Lubricator.db; "
                                   "nearest in the catalogue: LUB-C, LUB-A, LUB-B";
    QTest::newRow("an underscore counts") << "LUB_A"
                                          << "LUB_A"
                                          << "line 2: unknown lubricator \"LUB_A\": not in "
                                             "Lubricator.db; nearest in the catalogue: LUB-A, "
                                             "LUB-B, LUB-C";
    QTest::newRow("nothing near") << "QL-120"
                                  << "QL-120"
                                  << "line 2: unknown lubricator \"QL-120\": not in Lubricator.db";
}

void TestPlanChecks::lubricatorSpellings()
{
    QFETCH(QString, typed);
    QFETCH(QString, lubricator);
    QFETCH(QString, status);
    const auto rows =
        planOf("point,mode,bearing,speed,lubricator\nP,motor,6210,1800," + typed.toUtf8() + "\n",
               m_catalogues.data);
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(rows[0].lubricator), lubricator);
    QCOMPARE(::status(rows[0]), status);
    if (!rows[0].problem)
        QCOMPARE(QString::fromStdString(rows[0].setting), QString("12"));
}

void TestPlanChecks::bearingSuggestions_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("nearest"); // the status after the reason; empty: none

    // Slips of the hand no catalogue spelling explains.
    QTest::newRow("two digits swapped") << "6024"
                                        << "; nearest in the catalogue: 6204";
    QTest::newRow("a letter left out") << "N205"
                                       << "; nearest in the catalogue: NU205, 6204";
    QTest::newRow("two digits wrong") << "22261"
                                      << "; nearest in the catalogue: 22216";
    QTest::newRow("nothing near") << "7777"
                                  << "";
}

void TestPlanChecks::bearingSuggestions()
{
    QFETCH(QString, typed);
    QFETCH(QString, nearest);
    const auto rows = planOf(
        "point,bearing,speed,lubricator\nP," + typed.toUtf8() + ",1450,LUB-A\n", m_catalogues.data);
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(::status(rows[0]),
             "line 2: Bearing No.: " + typed + " is not in the bearing catalogue" + nearest);
    if (!nearest.isEmpty())
        QVERIFY(::status(rows[0], Language::Chinese)
                    .endsWith("；目錄中最接近的名稱：" + nearest.mid(28).replace(", ", "、")));
}

void TestPlanChecks::nearestNames()
{
    NameSuggester names(
        {"QL-60", "QL-120", "QL-120E", "QL-125", "QL-250", "QL-250E", "QL-500", "Other", "QL-120"});
    // One edit: QL-120 and QL-120E, in catalogue order; then two: QL-125 (the third).
    QCOMPARE(texts(names.nearest("QL-1200")), (QStringList {"QL-120", "QL-120E", "QL-125"}));
    // Asked again, the same answer; a name the catalogue holds twice comes once.
    QCOMPARE(texts(names.nearest("QL-1200")), (QStringList {"QL-120", "QL-120E", "QL-125"}));
    QCOMPARE(texts(names.nearest("othr")), (QStringList {"Other"}));
    QCOMPARE(texts(names.nearest("ql 5000")), (QStringList {"QL-500"}));
    QVERIFY(names.nearest("Z").empty());
    QVERIFY(NameSuggester({}).nearest("QL-120").empty());
}

void TestPlanChecks::editDistances()
{
    const auto distance = [](const char *a, const char *b, std::size_t limit) {
        return editDistance(looseKey(a), looseKey(b), limit);
    };
    QCOMPARE(distance("kitten", "sitting", 3), std::size_t(3));
    QCOMPARE(distance("kitten", "sitting", 2), std::size_t(3)); // beyond the limit: limit + 1
    QCOMPARE(distance("", "ab", 2), std::size_t(2));
    QCOMPARE(distance("ab", "ba", 2), std::size_t(2)); // a swap is two edits
    QCOMPARE(distance("QL-120", "ql 120", 0), std::size_t(0));
    QCOMPARE(distance("風扇", "風機", 2), std::size_t(1)); // characters, not bytes
}

void TestPlanChecks::overSupplyRatio_data()
{
    QTest::addColumn<double>("capacity");
    QTest::addColumn<double>("setting");
    QTest::addColumn<double>("need");
    QTest::addColumn<double>("ratio"); // 0: no warning

    // 360 ml over 12 months is 1 ml a day.
    QTest::newRow("just over twice") << 360.0 << 12.0 << 0.49 << 1 / 0.49;
    QTest::newRow("exactly twice") << 360.0 << 12.0 << 0.5 << 0.0;
    QTest::newRow("far over") << 120.0 << 12.0 << 0.001 << (120.0 / 12 / 30) / 0.001;
    QTest::newRow("a shorter setting was needed") << 360.0 << 11.0 << 0.01 << 0.0;
    QTest::newRow("no need") << 360.0 << 12.0 << 0.0 << 0.0;
    QTest::newRow("under the need") << 360.0 << 12.0 << 2.0 << 0.0;
}

void TestPlanChecks::overSupplyRatio()
{
    QFETCH(double, capacity);
    QFETCH(double, setting);
    QFETCH(double, need);
    QFETCH(double, ratio);
    QCOMPARE(overSupply(capacity, setting, need).value_or(0), ratio);
}

void TestPlanChecks::overSupplyOfAPoint()
{
    // A 6204 running 8 h a day on a 120 ml lubricator: the longest setting still supplies 264
    // times what it needs. A warning: its figures and its next change stay.
    const auto rows = planOf("point,bearing,speed,hours,lubricator\n"
                             "FAN-04 排氣風扇,6204,1450,8,LUB-A\n"
                             "P,6204,1450,8,LUB-C\n",
                             m_catalogues.data);
    QCOMPARE(rows.size(), std::size_t(2));
    const PlanRow &fan = rows[0];
    QVERIFY(!fan.problem);
    QCOMPARE(pointState(fan), PointState::Warning);
    QCOMPARE(status(fan), QString("over-supply ×263.6"));
    QCOMPARE(status(fan, Language::Chinese), QString("供給過量 ×263.6"));
    QCOMPARE(QString::fromStdString(fan.setting + " " + fan.perDay + " " + fan.need + " "
                                    + fan.supply + " " + fan.nextChange),
             QString("12 0.33 0.00 +26262 2026-01-31"));
    // Half the capacity, half the ratio.
    QCOMPARE(status(rows[1]), QString("over-supply ×131.8"));
}

void TestPlanChecks::statusOfWarningAndNotes()
{
    // The warning first, then the names found in other spellings, lubricator and bearing.
    PlanRow row;
    row.notes.overSupply = 4.04;
    row.notes.foundAs = {{FoundAs::Lubricator, "ql 120", "QL-120"},
                         {FoundAs::Bearing, "6204-2RS", "6204"}};
    QCOMPARE(status(row),
             QString("over-supply ×4.0; lubricator \"ql 120\" found as \"QL-120\"; "
                     "bearing \"6204-2RS\" found as \"6204\""));
    QCOMPARE(
        status(row, Language::Chinese),
        QString("供給過量 ×4.0；注油器「ql 120」視為目錄中的「QL-120」；軸承「6204-2RS」視為目錄中"
                "的「6204」"));
    row.notes.overSupply.reset();
    row.notes.foundAs.pop_back();
    QCOMPARE(status(row), QString("ok; lubricator \"ql 120\" found as \"QL-120\""));
}

void TestPlanChecks::fittedDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("date"); // ISO; empty: not read

    QTest::newRow("ISO") << "2025-03-31"
                         << "2025-03-31";
    QTest::newRow("slashes, no zeros") << "2025/3/31"
                                       << "2025-03-31";
    QTest::newRow("dashes, no zeros") << "2025-3-1"
                                      << "2025-03-01";
    QTest::newRow("day first with dots") << "31.03.2025"
                                         << "2025-03-31";
    QTest::newRow("day first, no zeros") << "1.3.2025"
                                         << "2025-03-01";
    QTest::newRow("29 February of a leap year") << "29.02.2024"
                                                << "2024-02-29";
    QTest::newRow("a day the month lacks") << "2025-02-29"
                                           << "";
    QTest::newRow("month first") << "03/31/2025"
                                 << "";
    QTest::newRow("two separators") << "2025/03-31"
                                    << "";
    QTest::newRow("two-digit year") << "31.03.25"
                                    << "";
    QTest::newRow("three-digit month") << "2025-003-01"
                                       << "";
    QTest::newRow("with a time") << "2025-03-31 08:00"
                                 << "";
    QTest::newRow("month 13") << "2025-13-01"
                              << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPlanChecks::fittedDates()
{
    QFETCH(QString, text);
    QFETCH(QString, date);
    const auto read = parseFittedDate(text.toStdString());
    QCOMPARE(read ? QString::fromStdString(isoDate(*read)) : QString(), date);
}

void TestPlanChecks::eachPointsOwnCartridge()
{
    // Motor points at the 12-month setting: the next change a year after the point's own fitted
    // date, or after the start date without one; a date that cannot be read is an error that
    // leaves the figures but gives no next change. The area and the fitted date are written
    // beside the point and before the next change.
    const auto rows = planOf("point,area,mode,bearing,speed,lubricator,fitted\n"
                             "P-1,Pump house,motor,6210,1800,LUB-A,2025/3/31\n"
                             "P-2,Pump house,motor,6210,1800,LUB-A,\n"
                             "P-3,冷卻塔,motor,6210,1800,LUB-A,31.12.2024\n"
                             "P-4,,motor,6210,1800,LUB-A,3/31/2025\n",
                             m_catalogues.data);
    QCOMPARE(rows.size(), std::size_t(4));
    std::ostringstream written;
    PlanCsvWriter csv(written, Language::English, {true, true});
    csv.writeHeader();
    for (const PlanRow &row : rows)
        csv.writeRow(row);
    const QStringList lines = QString::fromStdString(written.str().substr(3)).split("\r\n");
    QCOMPARE(lines[0],
             QString("point,area,mode,bearing,type,D,d,B,duct,K,volume_ml,interval_h,lubricator,"
                     "capacity_ml,setting_M,ml_per_day,ml_per_month,need_ml_per_day,supply_pct,"
                     "fitted,next_change,status"));
    const QString figures = ",motor,6210,,,,,,1,40,3000,LUB-A,120,12,0.33,10.0,0.32,+4,";
    QCOMPARE(lines[1], "P-1,Pump house" + figures + "2025-03-31,2026-03-31,ok");
    QCOMPARE(lines[2], "P-2,Pump house" + figures + ",2026-01-31,ok");
    QCOMPARE(lines[3], "P-3,冷卻塔" + figures + "2024-12-31,2025-12-31,ok");
    QCOMPARE(lines[4],
             "P-4," + figures
                 + "3/31/2025,,\"line 5: not a date in column fitted: \"\"3/31/2025\"\" (write "
                   "2025-03-31, 2025/3/31 or 31.03.2025)\"");
    QCOMPARE(status(rows[3], Language::Chinese),
             QString("第 5 行：fitted 欄不是日期：「3/31/2025」（請寫成 2025-03-31、2025/3/31 或 "
                     "31.03.2025）"));
    // Without a start date, only the points with their own date have a next change.
    const auto unstarted =
        planOf("point,mode,bearing,speed,lubricator,fitted\nP-1,motor,6210,1800,LUB-A,2025/3/31\n"
               "P-2,motor,6210,1800,LUB-A,\n",
               m_catalogues.data, std::nullopt);
    QCOMPARE(QString::fromStdString(unstarted[0].nextChange), QString("2026-03-31"));
    QCOMPARE(QString::fromStdString(unstarted[1].nextChange), QString());
}

void TestPlanChecks::ignoredColumnsNamed_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("status");

    QTest::newRow("no bearing column") << QByteArray("point,Lager,Drehzahl,lubricator\n"
                                                     "P,6204,1450,LUB-A\n")
                                       << "line 2: Bearing No.: needs a number from the bearing "
                                          "catalogue, or the type and D, d, B; columns ignored: "
                                          "Lager, Drehzahl";
    QTest::newRow("no speed column") << QByteArray("point,bearing,Drehzahl,lubricator\n"
                                                   "P,6204,1450,LUB-A\n")
                                     << "line 2: Rotation speed: needs 1 to 99 998 rpm; "
                                        "columns ignored: Drehzahl";
    QTest::newRow("no lubricator column") << QByteArray("point,bearing,speed,Schmierstoffgeber\n"
                                                        "P,6204,1450,LUB-A\n")
                                          << "line 2: no lubricator or capacity; columns "
                                             "ignored: Schmierstoffgeber";
    // The column is there, the row leaves it empty: the other columns are no excuse.
    QTest::newRow("an empty cell") << QByteArray("point,bearing,speed,lubricator,Notes\n"
                                                 "P,6204,,LUB-A,x\n")
                                   << "line 2: Rotation speed: needs 1 to 99 998 rpm";
    QTest::newRow("nothing ignored") << QByteArray("point,bearing,lubricator\nP,6204,LUB-A\n")
                                     << "line 2: Rotation speed: needs 1 to 99 998 rpm";
}

void TestPlanChecks::ignoredColumnsNamed()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, status);
    const auto rows = planOf(list, m_catalogues.data);
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(::status(rows[0]), status);
}

void TestPlanChecks::printedOrder()
{
    // Areas in the order they first appear, the points without one last; within an area, list
    // order or by next change (points without one last, ties in list order).
    PrintedRows rows;
    const struct
    {
        const char *point, *area, *next;
    } list[] = {
        {"A1", "North", "2025-09-01"}, {"X1", "", "2025-01-01"},      {"B1", "South", ""},
        {"A2", "North", "2025-03-01"}, {"B2", "South", "2025-05-01"}, {"A3", "North", ""},
        {"A4", "North", "2025-03-01"},
    };
    for (const auto &entry : list) {
        PlanRow row;
        row.point = entry.point;
        row.notes.area = entry.area;
        row.nextChange = entry.next;
        rows.add(row, Language::English);
    }
    QVERIFY(rows.ok());
    QCOMPARE(texts(rows.areas()), (QStringList {"North", "", "South"}));
    const auto order = [&](PlanOrder how) {
        QStringList points;
        PrintedRow row;
        for (const PrintedRows::Place &place : rows.ordered(how)) {
            if (!rows.read(place, row))
                return QStringList {"unreadable"};
            points << QString::fromStdString(row.cells[0]);
        }
        return points;
    };
    QCOMPARE(order(PlanOrder::List), (QStringList {"A1", "A2", "A3", "A4", "B1", "B2", "X1"}));
    QCOMPARE(order(PlanOrder::NextChange),
             (QStringList {"A2", "A4", "A1", "A3", "B2", "B1", "X1"}));
}

void TestPlanChecks::changesInTheYear_data()
{
    QTest::addColumn<QString>("fitted");
    QTest::addColumn<double>("months");
    QTest::addColumn<int>("changes");

    // The year from 2025-03-31 up to and including 2026-03-31.
    QTest::newRow("12 months, fitted on the first day") << "2025-03-31" << 12.0 << 1;
    QTest::newRow("6 months") << "2025-03-31" << 6.0 << 2;
    QTest::newRow("5 months") << "2025-03-31" << 5.0 << 2;
    QTest::newRow("1 month, month ends kept") << "2025-03-31" << 1.0 << 12;
    QTest::newRow("half a month, 15 days") << "2025-03-31" << 0.5 << 24;
    QTest::newRow("fitted earlier") << "2024-10-15" << 12.0 << 1;
    QTest::newRow("due before the year: changed on its first day") << "2024-01-10" << 3.0 << 5;
    QTest::newRow("fitted after the year") << "2026-04-01" << 1.0 << 0;
    QTest::newRow("the last change falls after the year") << "2025-04-01" << 12.0 << 0;
}

void TestPlanChecks::changesInTheYear()
{
    QFETCH(QString, fitted);
    QFETCH(double, months);
    QFETCH(int, changes);
    const auto fittedOn = parseIsoDate(fitted.toStdString());
    QVERIFY(fittedOn);
    QCOMPARE(changesWithin(*fittedOn, months, year {2025} / March / 31, year {2026} / March / 31),
             long(changes));
}

void TestPlanChecks::orderList()
{
    // Per lubricator in catalogue order ("Other" by capacity), the points and the cartridges
    // they use up in the year; a point without a setting is left out and counted as such.
    const auto rows = planOf("point,mode,bearing,speed,lubricator,capacity,fitted\n"
                             "P-1,motor,6210,1800,LUB-B,,\n"
                             "P-2,motor,6210,1800,Other,20,\n"
                             "P-3,motor,6210,1800,LUB-A,,2024-10-31\n"
                             "P-4,motor,6210,1800,Other,10,\n"
                             "P-5,motor,6210,,LUB-A,,\n"
                             "P-6,motor,6210,1800,LUB-B,,\n",
                             m_catalogues.data);
    const std::vector<std::string> entries = m_catalogues.data.catalogues.lubricatorEntries;
    OrderList orders(year {2025} / March / 31, year {2025} / March / 31, entries);
    for (const PlanRow &row : rows)
        orders.add(row);
    QStringList lines;
    for (const OrderLine &line : orders.lines())
        lines << QString::fromStdString(line.lubricator + " " + line.capacity + " ")
                + QString::number(line.points) + " " + QString::number(line.cartridges);
    // LUB-A and LUB-B feed 6210 for 12 months, 20 ml for 2 (6 a year), 10 ml for 1 (12 a
    // year); P-3, fitted in October, is changed in October.
    QCOMPARE(lines,
             (QStringList {"LUB-A 120 1 1", "LUB-B 250 2 2", "Other 10 1 12", "Other 20 1 6"}));
    QCOMPARE(orders.uncounted(), 1L);
    QCOMPARE(QString::fromStdString(isoDate(orders.to())), QString("2026-03-31"));
}

QTEST_APPLESS_MAIN(TestPlanChecks)

#include "test_plan_checks.moc"
