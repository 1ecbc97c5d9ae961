// Workbooks: the reader on small workbooks made part by part (each cell as the spreadsheet shows
// it, and each kind of file it must refuse with the right reason), the numbers and dates of
// spreadsheets, and the writers read back: a list written as a workbook reads back as the same
// list, a plan as the CSV's texts with its numbers and dates as the spreadsheet's own.

#include "plan_catalogue_fixture.h"
#include "workbook_builder.h"

#include "plan/csv_reader.h"
#include "plan/list_xlsx.h"
#include "plan/plan_run.h"
#include "plan/plan_xlsx.h"
#include "plan/spreadsheet_numbers.h"
#include "plan/xlsx_reader.h"
#include "plan/zip_package.h"

#include <QtTest>

#include <sstream>

using namespace quenra;
using namespace quenra::plan;
using namespace quenra::plan::test;

using Rows = QList<QStringList>;

namespace {

// Turns reader records into string lists that QCOMPARE can compare; when lines is given it also
// collects each record's line, which for a worksheet is the sheet's row number (see
// rowsKeepTheirNumbers).
Rows rowsOf(const std::vector<CsvRecord> &records, QList<long> *lines = nullptr)
{
    Rows rows;
    for (const CsvRecord &record : records) {
        QStringList fields;
        for (const std::string &field : record.fields)
            fields.append(QString::fromStdString(field));
        rows.append(fields);
        if (lines)
            lines->append(record.line);
    }
    return rows;
}

// Every workbook test reads its bytes from memory through this helper; no file is involved.
WorksheetReading read(const QByteArray &bytes)
{
    return readFirstWorksheet(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

// An unopenable file gives empty bytes, which the reader then refuses, instead of the test
// stopping here.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One part of a workbook file, as text.
QByteArray partOf(const QByteArray &workbook, const std::string &name)
{
    // partOf reads one named part, up to 1 << 24 bytes, appending each piece; the callback returns
    // true to keep reading. The error text is dropped, so a missing part gives an empty array and
    // the contains() checks that follow fail.
    const ZipPackage zip(std::string_view(workbook.constData(), std::size_t(workbook.size())));
    QByteArray part;
    std::string error;
    zip.read(
        name, 1 << 24,
        [&part](std::string_view piece) {
            part.append(piece.data(), qsizetype(piece.size()));
            return true;
        },
        error);
    return part;
}

// Reads back the CSV a writer produced, so it can be compared field by field with the worksheet
// reading.
std::vector<CsvRecord> csvRecords(const std::string &text)
{
    std::istringstream in(text);
    CsvReader reader(in, InputEncoding::Utf8);
    std::vector<CsvRecord> records;
    CsvRecord record;
    while (reader.next(record))
        records.push_back(record);
    return records;
}

} // namespace

class TestPlanXlsx : public QObject
{
    Q_OBJECT

private slots:
    void cellsAsTheSpreadsheetShowsThem_data();
    void cellsAsTheSpreadsheetShowsThem();
    void rowsKeepTheirNumbers();
    void firstWorksheetWhereverItIs();
    void refusedFiles_data();
    void refusedFiles();
    void formatKinds_data();
    void formatKinds();
    void storedNumbers_data();
    void storedNumbers();
    void listReadsBackTheSame();
    void planAsTheSpreadsheetsOwn();
};

void TestPlanXlsx::cellsAsTheSpreadsheetShowsThem_data()
{
    // cells is row 1's cell XML; strings are shared-string items, formats numFmt entries, styles
    // the xf list that a cell's s attribute indexes.
    QTest::addColumn<QByteArray>("cells"); // of row 1
    QTest::addColumn<QByteArray>("strings");
    QTest::addColumn<QByteArray>("formats");
    QTest::addColumn<QByteArray>("styles");
    QTest::addColumn<bool>("date1904");
    QTest::addColumn<QStringList>("fields");

    // A single xf with format 0, so cells without s, or with s="0", show as General.
    const QByteArray plain = "<xf numFmtId=\"0\"/>";
    // A1 refers to shared string 1 and B1 to 0: item 1's rich runs join into "P-1 pump" and its
    // rPh reading is dropped, and fields come out in column order.
    QTest::newRow("shared strings, rich and with a reading aid")
        << QByteArray("<c r=\"A1\" t=\"s\"><v>1</v></c><c r=\"B1\" t=\"s\"><v>0</v></c>")
        << QByteArray("<si><t>泵房</t></si><si><r><t>P-1 </t></r><r><rPr><b/></rPr><t>pump</t></r>"
                      "<rPh sb=\"0\" eb=\"1\"><t>ポンプ</t></rPh></si>")
        << QByteArray() << plain << false << QStringList {"P-1 pump", "泵房"};
    // &amp; is unescaped; _x000D_ is a carriage return, so the two runs join into "line\r\nnext";
    // _x005F_ stands for an underscore, so "_x005F_x0041_" leaves the literal "_x0041_", while
    // "_x12G4_" is not four hex digits and stays as it is.
    QTest::newRow("inline strings and escapes")
        << QByteArray(
               "<c t=\"inlineStr\"><is><t>a&amp;b</t></is></c>"
               "<c t=\"inlineStr\"><is><r><t>line_x000D_</t></r><r><t>\nnext</t></r></is></c>"
               "<c t=\"inlineStr\"><is><t>_x005F_x0041_ stays _x12G4_</t></is></c>")
        << QByteArray() << QByteArray() << plain << false
        << QStringList {"a&b", "line\r\nnext", "_x0041_ stays _x12G4_"};
    // Numbers show as General does: 0.30000000000000004 becomes 0.3, 0.00001 becomes 1E-05 while
    // -0.0001 stays, and the spaces around 12 are dropped.
    QTest::newRow("numbers in the window's form")
        << QByteArray("<c><v>3000</v></c><c><v>0.30000000000000004</v></c><c><v>1.5E+20</v></c>"
                      "<c><v>-0.0001</v></c><c><v>0.00001</v></c><c><v> 12 </v></c>")
        << QByteArray() << QByteArray() << plain << false
        << QStringList {"3000", "0.3", "1.5E+20", "-0.0001", "1E-05", "12"};
    // t="b" shows TRUE or FALSE, t="e" its error code, and formula cells show their cached value,
    // string (t="str") or number; the formulas themselves are not evaluated.
    QTest::newRow("booleans, errors and formulas' results")
        << QByteArray("<c t=\"b\"><v>1</v></c><c t=\"b\"><v>0</v></c><c t=\"e\"><v>#N/A</v></c>"
                      "<c t=\"str\"><f>A1&amp;\"x\"</f><v>TRUEx</v></c><c><f>1+1</f><v>2</v></c>")
        << QByteArray() << QByteArray() << plain << false
        << QStringList {"TRUE", "FALSE", "#N/A", "TRUEx", "2"};
    // s picks the xf by position: built-in 14 shows a date, 22 date and time, 20 a time; 31 is
    // expected to stay a number, and s="0" is General. Serial 45747 is 2025-03-31, .5 is noon,
    // 0.75 is 18:00.
    QTest::newRow("dates of built-in formats")
        << QByteArray(
               "<c s=\"1\"><v>45747</v></c><c s=\"2\"><v>45747.5</v></c>"
               "<c s=\"3\"><v>0.75</v></c><c s=\"4\"><v>45747</v></c><c s=\"0\"><v>45747</v></c>")
        << QByteArray() << QByteArray()
        << QByteArray("<xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"22\"/>"
                      "<xf numFmtId=\"20\"/><xf numFmtId=\"31\"/>")
        << false
        << QStringList {"2025-03-31", "2025-03-31 12:00:00", "18:00:00", "2025-03-31", "45747"};
    // Ids 164 to 167 are found through numFmt: yyyy/mm/dd is a date; [h]:mm is elapsed time, and
    // 1.5 days stays a number; a quoted "day" is text, so 45747 stays plain; d.m.yyyy h:mm gives
    // date and time. s="9" is past the five xf entries and shows the plain number.
    QTest::newRow("dates of the workbook's own formats")
        << QByteArray(
               "<c s=\"1\"><v>45747</v></c><c s=\"2\"><v>1.5</v></c><c s=\"3\"><v>45747</v></c>"
               "<c s=\"4\"><v>45747.25</v></c><c s=\"9\"><v>45747</v></c>")
        << QByteArray()
        << QByteArray("<numFmt numFmtId=\"164\" formatCode=\"yyyy/mm/dd;@\"/>"
                      "<numFmt numFmtId=\"165\" formatCode=\"[h]:mm\"/>"
                      "<numFmt numFmtId=\"166\" formatCode=\"&quot;day&quot; 0\"/>"
                      "<numFmt numFmtId=\"167\" formatCode=\"d.m.yyyy h:mm\"/>")
        << QByteArray("<xf numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/>"
                      "<xf numFmtId=\"166\"/><xf numFmtId=\"167\"/>")
        << false << QStringList {"2025-03-31", "1.5", "45747", "2025-03-31 06:00:00", "45747"};
    // With the 1904 flag, serial 0 is 1904-01-01 and 44285 is 2025-03-31, 1462 days fewer than the
    // 1900 count of 45747.
    QTest::newRow("the 1904 epoch")
        << QByteArray("<c s=\"1\"><v>44285</v></c><c s=\"1\"><v>0</v></c>") << QByteArray()
        << QByteArray() << QByteArray("<xf numFmtId=\"0\"/><xf numFmtId=\"14\"/>") << true
        << QStringList {"2025-03-31", "1904-01-01"};
    // In the 1900 count, serial 60 is 29 February 1900, a day the calendar lacks but the count
    // includes, so 61 is 1 March; 1 is 1900-01-01, while 0, negatives and 2958466 (after
    // 9999-12-31) show as numbers.
    QTest::newRow("the 1900 epoch's leap day that never was")
        << QByteArray("<c s=\"1\"><v>59</v></c><c s=\"1\"><v>60</v></c><c s=\"1\"><v>61</v></c>"
                      "<c s=\"1\"><v>1</v></c><c s=\"1\"><v>0</v></c><c s=\"1\"><v>-3</v></c>"
                      "<c s=\"1\"><v>2958466</v></c>")
        << QByteArray() << QByteArray() << QByteArray("<xf numFmtId=\"0\"/><xf numFmtId=\"14\"/>")
        << false << QStringList {"1900-02-28", "1900-02-29", "1900-03-01", "1900-01-01",
                                 "0",          "-3",         "2958466"};
    // Cells go by their reference: B1, then D1, then a cell without r takes the next column, E,
    // and the lower-case "c1" lands in C; column A gets an empty field.
    QTest::newRow("cells by their column, gaps left empty")
        << QByteArray("<c r=\"B1\" t=\"inlineStr\"><is><t>b</t></is></c>"
                      "<c r=\"D1\"><v>4</v></c><c><v>5</v></c><c r=\"c1\"><v>3</v></c>")
        << QByteArray() << QByteArray() << plain << false << QStringList {"", "b", "3", "4", "5"};
}

void TestPlanXlsx::cellsAsTheSpreadsheetShowsThem()
{
    QFETCH(QByteArray, cells);
    QFETCH(QByteArray, strings);
    QFETCH(QByteArray, formats);
    QFETCH(QByteArray, styles);
    QFETCH(bool, date1904);
    QFETCH(QStringList, fields);
    WorkbookParts book;
    // One row of cells; WorkbookParts packs the parts into workbook bytes, and the problem's
    // detail is printed on failure.
    book.sheetData = "<row r=\"1\">" + cells + "</row>";
    book.sharedStrings = strings;
    book.numberFormats = formats;
    book.cellStyles = styles;
    book.date1904 = date1904;
    const WorksheetReading sheet = read(book.bytes());
    QVERIFY2(!sheet.problem, sheet.problem ? sheet.problem->detail.c_str() : "");
    QCOMPARE(rowsOf(sheet.rows), Rows {fields});
}

void TestPlanXlsx::rowsKeepTheirNumbers()
{
    // Row 3 has no cells and row 4 holds only a space and a valueless cell, so both are skipped;
    // rows without r take the previous number plus one, 7 and 8, since spans gives no number.
    WorkbookParts book;
    // A title, an empty row and a row of blanks (skipped), rows without numbers after row 4.
    book.sheetData = "<row r=\"1\"><c t=\"inlineStr\"><is><t>Plant 2</t></is></c></row>"
                     "<row r=\"3\"/>"
                     "<row r=\"4\"><c t=\"inlineStr\"><is><t> </t></is></c><c s=\"0\"/></row>"
                     "<row r=\"6\"><c><v>1</v></c></row><row><c><v>2</v></c></row>"
                     "<row spans=\"1:2\"><c><v>3</v></c></row>";
    QList<long> lines;
    const Rows rows = rowsOf(read(book.bytes()).rows, &lines);
    QCOMPARE(rows, Rows({{"Plant 2"}, {"1"}, {"2"}, {"3"}}));
    QCOMPARE(lines, QList<long>({1, 6, 7, 8}));
}

// The first sheet that is a worksheet, found as the package's relationships say, whatever the
// parts are called and whichever prefixes their namespaces have.
void TestPlanXlsx::firstWorksheetWhereverItIs()
{
    // The root relationships point to /book/main.xml by an absolute target; the other targets
    // below are relative to book/.
    Parts parts;
    parts["_rels/.rels"] = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                           "relationships\"><Relationship Id=\"a\" Type=\""
        + RelationshipTypes + "officeDocument\" Target=\"/book/main.xml\"/></Relationships>";
    // Sheets are tried in the workbook's order, with x: and rel: as prefixes: "chart" first, then
    // "list", then "other".
    parts["book/main.xml"] = "<x:workbook xmlns:x=\"" + SpreadsheetNamespace + "\" xmlns:rel=\""
        + RelationshipNamespace
        + "\"><x:sheets><x:sheet name=\"chart\" sheetId=\"1\" rel:id=\"c\"/>"
          "<x:sheet name=\"list\" sheetId=\"2\" rel:id=\"w\"/>"
          "<x:sheet name=\"other\" sheetId=\"3\" rel:id=\"v\"/></x:sheets></x:workbook>";
    // c is a chartsheet and is passed over; w's "./sheets/../data.xml" resolves to book/data.xml;
    // v is listed before w here, but its sheet comes later in the workbook.
    parts["book/_rels/main.xml.rels"] =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"c\" Type=\""
        + RelationshipTypes
        + "chartsheet\" Target=\"charts/one.xml\"/><Relationship Id=\"v\" Type=\""
        + RelationshipTypes + "worksheet\" Target=\"../other.xml\"/><Relationship Id=\"w\" Type=\""
        + RelationshipTypes + "worksheet\" Target=\"./sheets/../data.xml\"/></Relationships>";
    parts["book/data.xml"] = "<x:worksheet xmlns:x=\"" + SpreadsheetNamespace
        + "\"><x:sheetData><x:row><x:c t=\"inlineStr\"><x:is><x:t>found</x:t></x:is></x:c>"
          "</x:row></x:sheetData></x:worksheet>";
    // other.xml is also a worksheet, but would read "second"; only the first worksheet in the
    // workbook's order is read.
    parts["other.xml"] = QByteArray(parts["book/data.xml"]).replace("found", "second");
    QCOMPARE(rowsOf(read(zipOf(parts)).rows), Rows {{"found"}});
}

void TestPlanXlsx::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("detail"); // a part of it

    // compound is an 8-byte file header; the encrypted and old binary rows differ only in the name
    // after it, "EncryptedPackage" at two bytes per character or "Workbook".
    const QByteArray compound("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    QTest::newRow("encrypted workbook") << compound + QByteArray(1000, '\0')
            + QByteArray("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32)
                                        << int(ListFileProblem::PasswordProtected) << "";
    QTest::newRow("binary workbook")
        << compound + QByteArray("Workbook") << int(ListFileProblem::OldWorkbook) << "";
    // 13 bytes that begin with a zip local header signature and then stop.
    QTest::newRow("no zip") << QByteArray("PK\x03\x04 cut short", 13)
                            << int(ListFileProblem::Damaged) << "not a zip archive";

    WorkbookParts good;
    good.sheetData = "<row><c><v>1</v></c></row>";
    QByteArray bytes = good.bytes();
    // Dropping the last 30 bytes cuts off the archive's ending; only the kind is checked.
    QByteArray cut = bytes.left(bytes.size() - 30);
    QTest::newRow("cut off") << cut << int(ListFileProblem::Damaged) << "";
    // The sheet's stored bytes changed: its checksum no longer holds.
    Parts stored = good.parts();
    // Padding makes the sheet part larger, and zipOf's third argument names it; indexOf below must
    // find its closing tag in the archive's bytes.
    stored["xl/worksheets/sheet1.xml"] += QByteArray(200, ' ');
    QByteArray damaged = zipOf(stored, {}, "xl/worksheets/sheet1.xml");
    const qsizetype at = damaged.indexOf("</worksheet>");
    // The 'w' of "</worksheet>" becomes 'W' while the stored checksum stays as it was.
    if (at > 0)
        damaged[at + 2] = 'W';
    QTest::newRow("checksum") << damaged << int(ListFileProblem::Damaged) << "";

    Parts document = good.parts();
    // A zip without xl/workbook.xml is not a workbook.
    document.erase("xl/workbook.xml");
    QTest::newRow("a zip of something else")
        << zipOf(document) << int(ListFileProblem::NotAWorkbook) << "";
    // zipOf's second argument names the sheet part, and the reading must report PasswordProtected.
    QTest::newRow("password on the parts") << zipOf(good.parts(), "xl/worksheets/sheet1.xml")
                                           << int(ListFileProblem::PasswordProtected) << "";
    Parts charts = good.parts();
    // Making the only sheet relationship a chartsheet leaves no worksheet to read.
    charts["xl/_rels/workbook.xml.rels"].replace("/worksheet\"", "/chartsheet\"");
    QTest::newRow("charts only") << zipOf(charts) << int(ListFileProblem::NoWorksheet) << "";

    // withSheet copies the good workbook, replacing only the sheet data and the shared strings.
    const auto withSheet = [&good](const QByteArray &sheetData, const QByteArray &strings = {}) {
        WorkbookParts book = good;
        book.sheetData = sheetData;
        book.sharedStrings = strings;
        return book.bytes();
    };
    // <v> is never closed; the detail names the part and the line.
    QTest::newRow("broken XML") << withSheet("<row><c><v>1</c></row>")
                                << int(ListFileProblem::Damaged)
                                << "xl/worksheets/sheet1.xml, line 1: mismatched tag";
    // Index 1 with a single shared-string item.
    QTest::newRow("missing shared string")
        << withSheet("<row><c t=\"s\"><v>1</v></c></row>", "<si><t>only</t></si>")
        << int(ListFileProblem::Damaged) << "shared string \"1\" missing";
    // Row numbers must rise.
    QTest::newRow("rows out of order")
        << withSheet("<row r=\"5\"><c><v>1</v></c></row><row r=\"2\"><c><v>1</v></c></row>")
        << int(ListFileProblem::Damaged) << "row 2 after row 5";
    // 1048577 is one past the 1048576 rows a sheet can hold.
    QTest::newRow("beyond the last row") << withSheet("<row r=\"1048577\"><c><v>1</v></c></row>")
                                         << int(ListFileProblem::Damaged) << "out of range";
    // XFE is one column past XFD, the 16384th and last column.
    QTest::newRow("beyond the last column") << withSheet("<row><c r=\"XFE1\"><v>1</v></c></row>")
                                            << int(ListFileProblem::Damaged) << "out of range";
    // Even a cell without a value has its reference checked.
    QTest::newRow("an empty cell beyond the last column")
        << withSheet("<row><c r=\"A1\"><v>1</v></c><c r=\"ZZZZ1\"/></row>")
        << int(ListFileProblem::Damaged) << "out of range";
    Parts entities = good.parts();
    // A DOCTYPE declaring entities, b expanding to three a's; the declaration itself is refused,
    // whatever the expansion.
    entities["xl/worksheets/sheet1.xml"] =
        "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;\">]>"
        "<worksheet xmlns=\""
        + SpreadsheetNamespace
        + "\"><sheetData><row><c t=\"inlineStr\"><is>"
          "<t>&b;</t></is></c></row></sheetData></worksheet>";
    QTest::newRow("document type")
        << zipOf(entities) << int(ListFileProblem::Damaged) << "document type declaration";
}

void TestPlanXlsx::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(QString, detail);
    const WorksheetReading sheet = read(bytes);
    QVERIFY(sheet.problem);
    QCOMPARE(int(sheet.problem->kind), kind);
    // An empty expected detail matches anything, since every string contains "".
    QVERIFY2(QString::fromStdString(sheet.problem->detail).contains(detail),
             sheet.problem->detail.c_str());
    // A refused file gives no rows at all.
    QVERIFY(sheet.rows.empty());
    // Told in both languages, naming the file.
    for (const Language language : {Language::English, Language::Chinese})
        QVERIFY(QString::fromStdString(listFileProblemText(*sheet.problem, "plant.xlsx", language))
                    .contains("plant.xlsx"));
}

void TestPlanXlsx::formatKinds_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("kind");
    const int plain = int(NumberKind::Plain);
    const int date = int(NumberKind::Date);
    const int time = int(NumberKind::Time);
    const int both = int(NumberKind::DateTime);
    QTest::newRow("General") << "General" << plain;
    QTest::newRow("fixed decimals") << "0.00" << plain;
    QTest::newRow("scientific") << "0.00E+00" << plain;
    QTest::newRow("text") << "@" << plain;
    // Quoted text and backslash-escaped characters are skipped, so their letters never count as
    // date or time codes.
    QTest::newRow("quoted letters") << "0 \"days\"" << plain;
    QTest::newRow("escaped letter") << "0\\d" << plain;
    // Bracketed colour and currency tags are skipped as well.
    QTest::newRow("colour and currency") << "[Red][$€-407]#,##0.00" << plain;
    // Bracketed [h] and [mm] count as elapsed time.
    QTest::newRow("elapsed hours") << "[h]:mm:ss" << time;
    QTest::newRow("elapsed hours and minutes") << "[h]:mm" << time;
    QTest::newRow("elapsed minutes") << "[mm]" << time;
    QTest::newRow("ISO date") << "yyyy-mm-dd" << date;
    QTest::newRow("month and year") << "mmm yyyy" << date;
    // mmm and mmmm are months, so they give a date.
    QTest::newRow("month alone") << "mmmm" << date;
    // mm beside ss, or after h, is minutes, so it gives a time.
    QTest::newRow("minutes and seconds") << "mm:ss" << time;
    QTest::newRow("time of day") << "h:mm AM/PM" << time;
    QTest::newRow("date and time") << "dd.mm.yyyy hh:mm" << both;
    // The [$-404] locale tag is skipped; the yyyy/m/d after it gives a date.
    QTest::newRow("locale and date") << "[$-404]yyyy/m/d;@" << date;
    QTest::newRow("Chinese date") << "yyyy\"年\"m\"月\"d\"日\"" << date;
    // Only the section before the first ";" decides.
    QTest::newRow("second section not counted") << "0;yyyy" << plain;
}

void TestPlanXlsx::formatKinds()
{
    QFETCH(QString, code);
    QFETCH(int, kind);
    QCOMPARE(int(formatCodeKind(code.toStdString())), kind);
}

void TestPlanXlsx::storedNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("date1904");
    QTest::addColumn<QString>("shown");
    const int date = int(NumberKind::Date);
    const int time = int(NumberKind::Time);
    const int both = int(NumberKind::DateTime);
    QTest::newRow("a date") << 45747.0 << date << false << "2025-03-31";
    // The Date kind drops the fraction: 45747.9 shows only 2025-03-31.
    QTest::newRow("a date with a time in a date format")
        << 45747.9 << date << false << "2025-03-31";
    // DateTime rounds to whole seconds: 0.99999999 of a day is 86399.9991 s, which rounds to the
    // next midnight, and a zero time shows only the date.
    QTest::newRow("a time rounding into the next day")
        << 45747.99999999 << both << false << "2025-04-01";
    // Half a second rounds up to 00:00:01, so the time shows.
    QTest::newRow("half a second rounds up")
        << 45747 + 0.5 / 86400 << both << false << "2025-03-31 00:00:01";
    // 2958465 is 9999-12-31; one more day shows as a number.
    QTest::newRow("the last day") << 2958465.0 << date << false << "9999-12-31";
    QTest::newRow("after the last day") << 2958466.0 << date << false << "2958466";
    QTest::newRow("1904") << 44285.0 << date << true << "2025-03-31";
    QTest::newRow("a time") << 0.5 << time << false << "12:00:00";
    // The Time kind shows a value of a day or more as a number.
    QTest::newRow("a time of a day and more") << 1.25 << time << false << "1.25";
    // 0.999999999 of a day rounds to 86400 s and wraps to 00:00:00.
    QTest::newRow("midnight rounded") << 0.999999999 << time << false << "00:00:00";
}

void TestPlanXlsx::storedNumbers()
{
    QFETCH(double, value);
    QFETCH(int, kind);
    QFETCH(bool, date1904);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(storedNumberText(value, NumberKind(kind), date1904)), shown);
    // Round trip only for 1900-count whole-day dates shown as a full YYYY-MM-DD: dateSerial must
    // give the serial back; 2958466, shown as a number, is skipped.
    if (kind == int(NumberKind::Date) && !date1904 && value == std::floor(value)
        && shown.size() == 10) {
        const QDate day = QDate::fromString(shown, Qt::ISODate);
        QCOMPARE(dateSerial(day.year(), unsigned(day.month()), unsigned(day.day())), value);
    }
}

// Texts that look like numbers but are not written that way, dates written otherwise, several
// lines, Chinese: a list written as a workbook reads back as the CSV the list writes.
void TestPlanXlsx::listReadsBackTheSame()
{
    PointList list;
    // Area is marked given while no point fills it; writtenColumns below checks that the list read
    // back marks the same columns.
    list.given[std::size_t(Column::Area)] = true;
    list.extraHeaders = {"remarks", "checked"};
    // "007", "3000.0", "1,450", "1e3" and "45747" look like numbers; "31.03.2025" and "2025-02-30"
    // look like dates; quotes, a line break, padding spaces and "=SUM(A1)" test text kept as text.
    const std::vector<std::array<std::string, 6>> points = {
        {"P-1 主泵", "6204", "3000", "2025-03-31", "see \"A\", then B", "TRUE"},
        {"007", "NU205", "3000.0", "31.03.2025", "two\nlines", "1e3"},
        {"P-3", "6204-2RS", "1,450", "", "  spaces kept  ", "45747"},
        {"=SUM(A1)", "22216", "-", "2025-02-30", "", "0.5"},
    };
    for (const auto &cells : points) {
        ListPoint &point = list.points.emplace_back();
        point[Column::Point] = cells[0];
        point[Column::Bearing] = cells[1];
        point[Column::Speed] = cells[2];
        point[Column::Fitted] = cells[3];
        point[Column::Hours] = "24";
        point[Column::K] = "0.35";
        point.extra = {cells[4], cells[5]};
    }
    QTemporaryDir folder;
    // The list is written and read back once per language.
    for (const Language language : {Language::English, Language::Chinese}) {
        const QString path = folder.filePath("list.xlsx");
        std::string error;
        QVERIFY2(writeListXlsx(path.toStdString(), list, language, error), error.c_str());
        const QByteArray bytes = fileBytes(path);
        std::ostringstream csv;
        writeListCsv(csv, list, language);
        // The worksheet rows must equal the CSV the list writer gives in the same language.
        QCOMPARE(rowsOf(read(bytes).rows), rowsOf(csvRecords(csv.str())));

        // Read as a list: the same points, the extra columns kept.
        RecordsInMemory source(read(bytes).rows);
        const ListReading again = readPointList(source);
        QVERIFY(!again.problem);
        QCOMPARE(again.list.points, list.points);
        QCOMPARE(again.list.extraHeaders, list.extraHeaders);
        QCOMPARE(writtenColumns(again.list), writtenColumns(list));
        // The numbers and the ISO date are the spreadsheet's own, the rest text.
        const QByteArray sheet = partOf(bytes, "xl/worksheets/sheet1.xml");
        // 3000 and 0.35 are stored as numbers and 2025-03-31 as serial 45747, while "3000.0" and
        // "31.03.2025" stay text; the header row is frozen.
        QVERIFY(sheet.contains("<v>3000</v>"));
        QVERIFY(sheet.contains("<v>45747</v>")); // 2025-03-31
        QVERIFY(sheet.contains("<v>0.35</v>"));
        QVERIFY(sheet.contains(">3000.0<"));
        QVERIFY(sheet.contains(">31.03.2025<"));
        QVERIFY(sheet.contains("state=\"frozen\""));
    }
}

void TestPlanXlsx::planAsTheSpreadsheetsOwn()
{
    PlanCatalogueFixture catalogues;
    // P-1 has an ISO fitted date, P-4 a "31.1.2025", the others none; P-2's speed has a space, and
    // P-4 has no area.
    const std::string list = "point,area,mode,bearing,speed,hours,lubricator,capacity,fitted\r\n"
                             "P-1,Pumps,general,6204,3000,24,LUB-A,,2025-01-31\r\n"
                             "P-2,Pumps,general,6204,1 450,24,LUB-A,,\r\n"
                             "M-1,Motors,motor,6216,1500,24,LUB-C,,\r\n"
                             "P-4,,general,NU205,200,8,LUB-B,,31.1.2025\r\n";
    QTemporaryDir folder;
    const QString path = folder.filePath("plan.xlsx");
    std::ostringstream csv;
    {
        std::istringstream in(list);
        // Both writers get the same rows in one loop, from a run dated 2025-01-01.
        PlanRun run(in, InputEncoding::Utf8, catalogues.data, std::chrono::year {2025} / 1 / 1);
        QVERIFY(run.readHeader());
        // The same language and options go to both writers, so their columns match.
        PlanCsvWriter csvWriter(csv, Language::English, {true, true});
        PlanXlsxWriter xlsx(path.toStdString(), Language::English, {true, true});
        csvWriter.writeHeader();
        PlanRow row;
        while (run.next(row)) {
            csvWriter.writeRow(row);
            xlsx.writeRow(row);
        }
        std::string error;
        // finish writes the workbook file; it is read only after this block ends.
        QVERIFY2(xlsx.finish(error), error.c_str());
    }
    const QByteArray bytes = fileBytes(path);
    const Rows workbook = rowsOf(read(bytes).rows);
    const Rows table = rowsOf(csvRecords(csv.str()));
    // The header row plus the four points.
    QCOMPARE(workbook.size(), table.size());
    // The same cells; numbers written with decimals (0.50) read back in the general form.
    for (qsizetype r = 0; r < table.size(); ++r) {
        QCOMPARE(workbook[r].size(), table[r].size());
        for (qsizetype c = 0; c < table[r].size(); ++c) {
            if (workbook[r][c] == table[r][c])
                continue;
            bool a = false;
            bool b = false;
            const double written = table[r][c].toDouble(&a);
            const double read = workbook[r][c].toDouble(&b);
            QVERIFY2(a && b && written == read,
                     qPrintable(QStringLiteral("%1 against %2").arg(workbook[r][c], table[r][c])));
        }
    }
    const QByteArray sheet = partOf(bytes, "xl/worksheets/sheet1.xml");
    // The header row is frozen.
    QVERIFY(sheet.contains(
        "<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/>"));
    // A1:V5 spans 22 columns and 5 rows: the header and the four points.
    QVERIFY(sheet.contains("<autoFilter ref=\"A1:V5\"/>"));
    QVERIFY(sheet.contains("customWidth=\"1\""));
    const QByteArray styles = partOf(bytes, "xl/styles.xml");
    // Row fills as ARGB colours: one for the error row, one for the warning rows.
    QVERIFY(styles.contains("FFFDE2E2")); // the error row
    QVERIFY(styles.contains("FFFFEFC7")); // the warning rows
    QVERIFY(styles.contains("formatCode=\"yyyy-mm-dd\""));
    // Positive numbers get a plus sign, in the form the CSV writes "+8687".
    QVERIFY(styles.contains("formatCode=\"+0;-0;0\""));
    QVERIFY(styles.contains("formatCode=\"0.00\""));
}

// Creates a core application without a GUI before running the slots.
QTEST_GUILESS_MAIN(TestPlanXlsx)
#include "test_plan_xlsx.moc"
