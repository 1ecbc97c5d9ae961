// The plan window's list without the window: a list read from a file keeps the columns the
// plan does not use, the headers it is written with read back in both languages, a point and
// the main window's panel turn into each other, and a file is replaced whole or not at all.

#include "plan_catalogue_fixture.h"

#include "calculation/motor_table.h"
#include "plan/csv_reader.h"
#include "plan/file_replacement.h"
#include "plan/header_aliases.h"
#include "plan/list_point.h"
#include "plan/point_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>

#include <sstream>

using namespace quenra;
using namespace quenra::plan;
using quenra::plan::test::PlanCatalogueFixture;

namespace {

// Reads the text as UTF-8 and passes the records to readPointList, which picks out the header line
// and turns each following record into a point.
ListReading readCsv(const std::string &text)
{
    std::istringstream in(text);
    CsvReader reader(in, InputEncoding::Utf8);
    return readPointList(reader);
}

QString cellOf(const ListPoint &point, Column column)
{
    // Converting to QString lets QCOMPARE print both cells when they differ.
    return QString::fromStdString(point[column]);
}

// A file that cannot be opened reads as an empty array, so a missing file fails the comparison
// that follows rather than this helper.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The panel as the tests start from it: catalogue bearing 6204 with sizes 47, 20 and 14, moisture
// option 3, lubricator LUB-A and a capacity of 120. In the "catalogue bearing" row none of the
// sizes is written to the cells, so the catalogue gives the same ones.
PanelInputs generalInputs()
{
    PanelInputs in;
    in.bearingNumber = "6204";
    in.typeIndex = 0;
    in.outsideDiameter = "47";
    in.bore = "20";
    in.width = "14";
    in.ductFromSide = true;
    in.speed = "3000";
    in.hours = "16";
    in.conditions.moisture = 3;
    in.lubricator = "LUB-A";
    in.capacity = "120";
    return in;
}

} // namespace

class TestPlanLists : public QObject
{
    Q_OBJECT

private slots:
    void unusedColumnsAreKept();
    void headersReadBack();
    void panelInputsIntoCells_data();
    void panelInputsIntoCells();
    void cellsIntoPanelInputs();
    void fileReplacedWhole();
};

// A header has seven fields here: Point, " remarks; notes ", speed, "Speed (rpm)" and three empty
// ones. The title line has semicolons, but the header's commas win.
void TestPlanLists::unusedColumnsAreKept()
{
    // A title, a column the plan does not know, one it has twice, one without a name that
    // holds something, trailing separators, and a row longer than the header.
    const ListReading reading = readCsv("Plant 2;;\n"
                                        "Point, remarks; notes ,speed,Speed (rpm),,,\n"
                                        "P-1,check seal,3000,2900,x,,\n"
                                        "P-2,,1500,,,,,beyond\n"
                                        "\"#3 spare\",,800\n");
    QVERIFY(!reading.problem);
    QCOMPARE(reading.headerLine, 2L);
    QCOMPARE(reading.firstSkippedLine, 1L);
    const PointList &list = reading.list;
    // The extra headers are remarks, the second speed column, the unnamed column holding x, and
    // one unnamed column for the cell beyond the header in P-2's row. The two unnamed columns that
    // stay empty in every row are left out.
    QCOMPARE(list.extraHeaders,
             (std::vector<std::string> {" remarks; notes ", "Speed (rpm)", "", ""}));
    QCOMPARE(list.points.size(), std::size_t(3));
    QCOMPARE(cellOf(list.points[0], Column::Speed), QStringLiteral("3000"));
    QCOMPARE(list.points[0].extra, (std::vector<std::string> {"check seal", "2900", "x", ""}));
    QCOMPARE(list.points[1].extra, (std::vector<std::string> {"", "", "", "beyond"}));
    // The given flags follow the header: Point and Speed are named in it, Area is not.
    QVERIFY(list.given[std::size_t(Column::Point)] && list.given[std::size_t(Column::Speed)]);
    QVERIFY(!list.given[std::size_t(Column::Area)]);

    // Written out and read again: the same list, the point that starts like a comment too.
    for (const Language language : {Language::English, Language::Chinese}) {
        std::ostringstream out;
        writeListCsv(out, list, language);
        // The first three bytes of what writeListCsv writes are dropped before reading again, and
        // the points and extra headers must still come back equal in both languages.
        const ListReading again = readCsv(out.str().substr(3));
        QVERIFY(again.list.points == list.points);
        QCOMPARE(again.list.extraHeaders, list.extraHeaders);
    }

    // A column whose name has more semicolons than the header has commas.
    PointList semicolons;
    // The only extra column has five semicolons in its name, and the header has just one separator
    // between the two columns. The read must still pick the writer's separator, or the points
    // would not compare equal.
    semicolons.extraHeaders = {"checked; cleaned; greased; sealed; painted; signed"};
    // emplace_back returns the new point, so its point cell is filled in place.
    semicolons.points.emplace_back()[Column::Point] = "P-1";
    semicolons.points.back().extra = {"yes; yes"};
    std::ostringstream out;
    writeListCsv(out, semicolons, Language::English);
    const ListReading again = readCsv(out.str());
    QVERIFY(!again.problem);
    QVERIFY(again.list.points == semicolons.points);

    // A file of only comments and blank lines still yields a problem, with empty detail.
    QVERIFY(readCsv("# notes only\n\n").problem->detail.empty());
    // No line has a point column, so the problem is NoHeader and no points are read.
    const ListReading noHeader = readCsv("Plant 2\nspeed,hours\n3000,24\n");
    QCOMPARE(int(noHeader.problem->kind), int(ListFileProblem::NoHeader));
    QCOMPARE(noHeader.problem->detail, std::string("1"));
    QVERIFY(noHeader.list.points.empty());
}

void TestPlanLists::headersReadBack()
{
    // Each column's written header name, in either language, must be found again by
    // columnForHeader as the same column.
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        const auto column = Column(c);
        for (const Language language : {Language::English, Language::Chinese}) {
            const std::string name = listHeaderName(column, language);
            QVERIFY2(columnForHeader(name) == column, name.c_str());
        }
    }
    // The list's only cell is a fitted date. The six columns before fitted are still written for
    // this list, and fitted follows them because a point fills it.
    PointList list;
    list.points.emplace_back()[Column::Fitted] = "2025-03-31";
    std::vector<std::string> names;
    for (const Column column : writtenColumns(list))
        names.emplace_back(columnName(column));
    QCOMPARE(names,
             (std::vector<std::string> {"point", "mode", "bearing", "speed", "hours", "lubricator",
                                        "fitted"}));
}

void TestPlanLists::panelInputsIntoCells_data()
{
    // The change number picks which field of generalInputs the switch below alters. Zero leaves it
    // as it is.
    QTest::addColumn<int>("change");
    QTest::addColumn<QStringList>("cells"); // mode bearing type D d B duct series size speed hours
                                            // moisture k lubricator capacity
    // The catalogue gives 6204's type and sizes: the list leaves them to it.
    QTest::newRow("catalogue bearing")
        << 0 << QStringList {"general", "6204", "",   "",  "", "",      "", "",
                             "",        "3000", "16", "3", "", "LUB-A", ""};
    QTest::newRow("a size typed over the catalogue's")
        << 1 << QStringList {"general", "6204", "",   "52", "", "",      "", "",
                             "",        "3000", "16", "3",  "", "LUB-A", ""};
    QTest::newRow("no number: type and sizes")
        << 2 << QStringList {"general", "",     "1",  "47", "20", "14",    "side", "",
                             "",        "3000", "16", "3",  "",   "LUB-A", ""};
    QTest::newRow("another lubricator with its own capacity and K")
        << 3 << QStringList {"general", "6204", "",   "",  "",    "",      "",  "",
                             "",        "",     "16", "3", "2.5", "Other", "75"};
    QTest::newRow("motor") << 4 << QStringList {"motor", "",     "",   "",  "", "",      "", "72XX",
                                                "15",    "1500", "16", "3", "", "LUB-A", ""};
}

void TestPlanLists::panelInputsIntoCells()
{
    QFETCH(int, change);
    QFETCH(QStringList, cells);
    PlanCatalogueFixture catalogues;
    PanelInputs in = generalInputs();
    switch (change) {
    case 1:
        in.outsideDiameter = "52";
        break;
    case 2:
        in.bearingNumber.clear();
        break;
    case 3:
        in.lubricator = "Other";
        in.capacity = "75";
        in.adjustedK = "2.5";
        // A speed of "-" becomes an empty speed cell in the expected row, and panelInputsOf gives
        // "-" back for an empty speed.
        in.speed = "-";
        break;
    case 4:
        in.mode = PanelMode::Motor;
        in.series = 1;
        // For the motor row, the series index 1 is written as 72XX and this size option as the
        // cell "15".
        in.sizeOption = 2; // 15 ~ 16
        in.speed = "1500";
        break;
    default:
        break;
    }
    ListPoint point;
    point[Column::Point] = "P-1";
    point[Column::Area] = "Pumps";
    // putPanelInputs writes only panel cells: the point and area set above must come out
    // unchanged.
    putPanelInputs(point, in, catalogues.data);
    const Column columns[] = {
        Column::Mode, Column::Bearing,    Column::Type,    Column::OutsideDiameter,
        Column::Bore, Column::Width,      Column::Duct,    Column::Series,
        Column::Size, Column::Speed,      Column::Hours,   Column::Moisture,
        Column::K,    Column::Lubricator, Column::Capacity};
    QStringList written;
    for (const Column column : columns)
        written.append(cellOf(point, column));
    QCOMPARE(written, cells);
    QCOMPARE(cellOf(point, Column::Point), QStringLiteral("P-1"));
    QCOMPARE(cellOf(point, Column::Area), QStringLiteral("Pumps"));
    // The cells give the panel back what it held (the catalogue's values where it gives them).
    const PanelInputs back = panelInputsOf(point, catalogues.data);
    QCOMPARE(back.mode, in.mode);
    QCOMPARE(back.speed, in.speed);
    QCOMPARE(back.conditions, in.conditions);
    QCOMPARE(back.adjustedK, in.adjustedK);
    QCOMPARE(back.lubricator, in.lubricator);
    if (in.mode == PanelMode::Motor) {
        QCOMPARE(back.series, in.series);
        QCOMPARE(back.sizeOption, in.sizeOption);
    } else {
        QCOMPARE(back.bearingNumber, in.bearingNumber);
    }
    // Given back unchanged, the cells stay as they are.
    ListPoint again = point;
    putPanelInputs(again, back, catalogues.data);
    QVERIFY(again == point);
}

void TestPlanLists::cellsIntoPanelInputs()
{
    PlanCatalogueFixture catalogues;
    ListPoint point;
    // A point with the mode written "Motor", a bearing designation, a lubricator spelled "lub a",
    // and no speed or hours.
    point[Column::Mode] = "Motor";
    point[Column::Bearing] = "NU316";
    point[Column::Lubricator] = "lub a";
    point[Column::Temperature] = "9"; // no such option: the first
    PanelInputs in = panelInputsOf(point, catalogues.data);
    // NU316 is read as series NU3XX and size option "15 ~ 16". "lub a" resolves to the catalogue's
    // LUB-A. The missing speed becomes "-" and the missing hours become "24".
    QCOMPARE(in.mode, PanelMode::Motor);
    QCOMPARE(std::string(kMotorSeriesCaptions[*in.series]), std::string("NU3XX"));
    QCOMPARE(std::string(kMotorSizeCaptions[*in.sizeOption]), std::string("15 ~ 16"));
    QCOMPARE(in.lubricator, std::string("LUB-A"));
    QCOMPARE(in.speed, std::string("-"));
    QCOMPARE(in.hours, std::string("24"));
    QCOMPARE(in.conditions.temperature, 1);

    // A designation that still names the panel's series and size stays.
    putPanelInputs(point, in, catalogues.data);
    QCOMPARE(cellOf(point, Column::Bearing), QStringLiteral("NU316"));
    QCOMPARE(cellOf(point, Column::Series), QString());
    // One size option further, the designation no longer fits. The bearing cell is cleared, and
    // series and size are written as NU3XX and 17.
    in.sizeOption = *in.sizeOption + 1;
    putPanelInputs(point, in, catalogues.data);
    QCOMPARE(cellOf(point, Column::Bearing), QString());
    QCOMPARE(cellOf(point, Column::Series), QStringLiteral("NU3XX"));
    QCOMPARE(cellOf(point, Column::Size), QStringLiteral("17"));

    // "其他" is read as kOtherLubricator and keeps its own capacity. The duct "GROOVE" gives
    // ductFromSide false. Without a bearing, the diameter and type stay unset.
    ListPoint other;
    other[Column::Lubricator] = "其他";
    other[Column::Capacity] = "80";
    other[Column::Duct] = "GROOVE";
    in = panelInputsOf(other, catalogues.data);
    QCOMPARE(in.lubricator, std::string(kOtherLubricator));
    QCOMPARE(in.capacity, std::string("80"));
    QCOMPARE(in.ductFromSide, std::optional<bool>(false));
    QVERIFY(!in.outsideDiameter && !in.typeIndex);
}

void TestPlanLists::fileReplacedWhole()
{
    // The replacement is made through a symbolic link, so the file it points to must receive the
    // new bytes.
    QTemporaryDir folder;
    const QString path = folder.filePath("plan.csv");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old\n");
    }
    // Mode 0640 is set so the permission check below can show it survived the replacement.
    QVERIFY(::chmod(path.toLocal8Bit().constData(), 0640) == 0);
    const QString link = folder.filePath("current.csv");
    QVERIFY(QFile::link(path, link));
    {
        FileReplacement replacement(link.toStdString());
        QVERIFY(replacement.ok());
        QVERIFY(replacement.write("new\n"));
        // Not yet in place.
        QCOMPARE(readAll(path), QByteArray("old\n"));
        QVERIFY(replacement.commit());
    }
    QCOMPARE(readAll(path), QByteArray("new\n"));
    // The link is still a link after commit, and the permissions still give read and write to the
    // owner and read to the group. The 0x7777 mask keeps only Qt's permission bits.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(path).permissions() & 0x7777,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                 | QFile::ReadGroup);
    {
        // Never committed: the file stays, and the temporary file goes.
        FileReplacement replacement(path.toStdString());
        // This replacement is dropped without commit. The file keeps "new" and no temporary file
        // is left in the folder; the listing counts hidden files too.
        QVERIFY(replacement.write("half"));
    }
    QCOMPARE(readAll(path), QByteArray("new\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList({"current.csv", "plan.csv"}));
    // A folder as the target, or a path whose folder does not exist, cannot be replaced; the
    // second case must also report an error text.
    FileReplacement intoFolder(folder.path().toStdString());
    QVERIFY(!intoFolder.ok());
    FileReplacement nowhere(folder.filePath("gone/plan.csv").toStdString());
    QVERIFY(!nowhere.ok());
    QVERIFY(!nowhere.error().empty());
}

// QTEST_GUILESS_MAIN runs the tests under an application object with no windows.
QTEST_GUILESS_MAIN(TestPlanLists)
#include "test_plan_lists.moc"
