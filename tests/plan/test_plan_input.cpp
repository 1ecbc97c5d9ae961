// Reading a plant's point list as spreadsheets save it: character sets, separators, quoting,
// line ends, skipped lines, and the header's column names.

#include "plan/csv_reader.h"
#include "plan/header_aliases.h"
#include "plan/plan_columns.h"
#include "plan/plan_language.h"
#include "plan/plan_run.h"

#include <QRegularExpression>
#include <QtTest>

#include <sstream>

using namespace quenra::plan;

namespace {

// Every record of a file's bytes, each as "line:field|field|...".
QStringList readRecords(const QByteArray &bytes, char *separator = nullptr)
{
    std::istringstream in(bytes.toStdString());
    const InputSurvey survey = surveyInput(in);
    in.clear();
    in.seekg(0);
    CsvReader reader(in, survey.encoding);
    QStringList out;
    CsvRecord record;
    while (reader.next(record)) {
        QStringList fields;
        for (const std::string &field : record.fields)
            fields << QString::fromStdString(field);
        out << QString::number(record.line) + ":" + fields.join('|');
    }
    if (separator)
        *separator = reader.separator();
    return out;
}

InputEncoding encodingOf(const QByteArray &bytes)
{
    std::istringstream in(bytes.toStdString());
    return surveyInput(in).encoding;
}

} // namespace

class TestPlanInput : public QObject
{
    Q_OBJECT

private slots:
    void characterSets_data();
    void characterSets();
    void encodingDetectedOverChunks();
    void byteOrderMarkCutAcrossChunks();
    void lineEndsCounted();
    void records_data();
    void records();
    void separatorFromTheHeader();
    void columnNames();
    void headerSpellings_data();
    void headerSpellings();
    void aliasesNameOneColumnEach();
    void aliasesInTheManualPage();
    void theToolsOwnHeadersReadBack();
    void headerBelowTitleLines();
    void headerWithoutPointColumn_data();
    void headerWithoutPointColumn();
};

void TestPlanInput::characterSets_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("UTF-8") << QByteArray("point\r\n測點 A\r\n") << int(InputEncoding::Utf8)
                           << QStringList {"1:point", "2:測點 A"};
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBFpoint,speed\r\n主泵,1480\r\n") << int(InputEncoding::Utf8)
        << QStringList {"1:point|speed", "2:主泵|1480"};
    // 測點, 主泵 and 風扇 as a Traditional Chinese system saves them.
    QTest::newRow("Big5") << QByteArray("point,mode\r\n\xB4\xFA"
                                        "\xC2\x49,general\r\n\xA5\x44\xAC\xA6 \xAD\xB7\xAE\xB0\r\n")
                          << int(InputEncoding::Big5)
                          << QStringList {"1:point|mode", "2:測點|general", "3:主泵 風扇"};
    // é followed by a comma is no Big5 character.
    QTest::newRow("Latin-1") << QByteArray("point\ncaf\xE9,x\n") << int(InputEncoding::Latin1)
                             << QStringList {"1:point", "2:café|x"};
}

void TestPlanInput::characterSets()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(QStringList, expected);
    QCOMPARE(int(encodingOf(bytes)), encoding);
    QCOMPARE(readRecords(bytes), expected);
}

void TestPlanInput::encodingDetectedOverChunks()
{
    // A Chinese character cut by the edge of a read chunk is still one character, in UTF-8 and
    // in Big5; a byte that is neither, far into the file, still makes it Latin-1.
    for (int offset = 0; offset < 3; ++offset) {
        QByteArray utf8 = "point\n" + QByteArray((1 << 16) - 7 + offset, 'a') + "測點\n";
        QCOMPARE(int(encodingOf(utf8)), int(InputEncoding::Utf8));
        QByteArray big5 = "point\n" + QByteArray((1 << 16) - 7 + offset, 'a') + "\xB4\xFA\n";
        QCOMPARE(int(encodingOf(big5)), int(InputEncoding::Big5));
        QCOMPARE(readRecords(big5).last(), "2:" + QString((1 << 16) - 7 + offset, 'a') + "測");
    }
    QCOMPARE(int(encodingOf("point\n" + QByteArray(200000, 'a') + "\xE9\n")),
             int(InputEncoding::Latin1));
    // A file that ends inside a character is not of that character set.
    QCOMPARE(int(encodingOf("point\n\xE6")), int(InputEncoding::Latin1));
}

void TestPlanInput::byteOrderMarkCutAcrossChunks()
{
    // Fed a byte at a time, the decoder still drops the mark, and keeps a file's first bytes
    // that only began like one.
    const auto byteByByte = [](std::string_view bytes) {
        TextDecoder decoder(InputEncoding::Utf8);
        std::string text;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            decoder.decode(bytes.substr(i, 1), i + 1 == bytes.size(), text);
        return text;
    };
    QCOMPARE(byteByByte("\xEF\xBB\xBFpoint\n"), std::string("point\n"));
    QCOMPARE(byteByByte("\xEF\xBB"), std::string("\xEF\xBB"));
    QCOMPARE(byteByByte("\xEF\xBBpoint"), std::string("\xEF\xBBpoint"));
}

void TestPlanInput::lineEndsCounted()
{
    // The count bounds the records from above whatever the line ends, and a CR LF cut by the
    // edge of a read chunk is one line end.
    const auto lineEnds = [](const QByteArray &bytes) {
        std::istringstream in(bytes.toStdString());
        return surveyInput(in).lineEnds;
    };
    QCOMPARE(lineEnds("point\nA\nB"), 2L);
    QCOMPARE(lineEnds("point\r\nA\r\nB\r\n"), 3L);
    QCOMPARE(lineEnds("point\rA\rB\r"), 3L);
    QCOMPARE(lineEnds("point\n" + QByteArray((1 << 16) - 7, 'a') + "\r\nB\r\n"), 3L);
}

void TestPlanInput::records_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("quoted separators, quotes and line breaks")
        << QByteArray(
               "point,note\r\n\"P-1, east\",\"says \"\"hot\"\"\"\r\n\"P-2\",\"two\r\nlines\"\r\n"
               "P-3,x\r\n")
        << QStringList {"1:point|note", "2:P-1, east|says \"hot\"", "3:P-2|two\nlines", "5:P-3|x"};
    QTest::newRow("LF, CR and CR LF line ends")
        << QByteArray("point\nA\rB\r\nC") << QStringList {"1:point", "2:A", "3:B", "4:C"};
    QTest::newRow("blank, comment and empty-row lines are skipped") << QByteArray(
        "# list of points\r\n\r\npoint,speed\r\n  \r\n#P-0,1\r\nP-1,1\r\n,,\r\n , \r\n"
        "P-2,2\r\n") << QStringList {"3:point|speed", "6:P-1|1", "9:P-2|2"};
    QTest::newRow("a quoted # is a point")
        << QByteArray("point\n\"#7 pump\"\n") << QStringList {"1:point", "2:#7 pump"};
    QTest::newRow("empty fields and a trailing separator")
        << QByteArray("point,speed,\nP-1,,\n") << QStringList {"1:point|speed|", "2:P-1||"};
    QTest::newRow("a quote left open runs to the end")
        << QByteArray("point\n\"P-1\nP-2\n") << QStringList {"1:point", "2:P-1\nP-2\n"};
}

void TestPlanInput::records()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QCOMPARE(readRecords(bytes), expected);
}

void TestPlanInput::separatorFromTheHeader()
{
    char separator = 0;
    // A spreadsheet with a decimal comma separates by semicolons and quotes nothing.
    QCOMPARE(readRecords("point;speed;k\r\nP-1;1480;0,5\r\n\"P;2\";980;1\r\n", &separator),
             (QStringList {"1:point|speed|k", "2:P-1|1480|0,5", "3:P;2|980|1"}));
    QCOMPARE(separator, ';');
    // Separators inside quotes do not count.
    QCOMPARE(readRecords("\"a;b;c\",point\nx,y\n", &separator),
             (QStringList {"1:a;b;c|point", "2:x|y"}));
    QCOMPARE(separator, ',');
}

void TestPlanInput::columnNames()
{
    const ColumnMap columns(
        {" Point ", "SPEED", "D", "d", "b", "Lubricator", "colour", "speed", "", "Notes"});
    const std::vector<std::string> row {"P-1", "1480", "47", "20", "14", "QL-120", "red", "9"};
    QCOMPARE(columns.cell(row, Column::Point), std::string_view("P-1"));
    QCOMPARE(columns.cell(row, Column::Speed), std::string_view("1480")); // the first of two
    QCOMPARE(columns.cell(row, Column::OutsideDiameter), std::string_view("47"));
    QCOMPARE(columns.cell(row, Column::Bore), std::string_view("20"));
    QCOMPARE(columns.cell(row, Column::Width), std::string_view("14"));
    QCOMPARE(columns.cell(row, Column::Lubricator), std::string_view("QL-120"));
    QCOMPARE(columns.cell(row, Column::Hours), std::string_view()); // no such column
    QVERIFY(!columns.has(Column::Mode));
    QCOMPARE(columns.unknownNames(), (std::vector<std::string> {"colour", "Notes"}));
    QCOMPARE(columns.repeatedNames(), (std::vector<std::string> {"speed"}));
}

void TestPlanInput::headerSpellings_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("column"); // empty: none

    const auto row = [](const char *header, const char *column) {
        QTest::newRow(header) << QString::fromUtf8(header) << QString(column);
    };
    // Units in brackets, punctuation, blanks and case do not count.
    row("Speed (rpm)", "speed");
    row("Bearing No.", "bearing");
    row("Hours/day", "hours");
    row("hours per day", "hours");
    row(" POINT TAG ", "point");
    row("Capacity [ml]", "capacity");
    row("capacity_ml", "capacity");
    row("Lubricator-Model", "lubricator");
    row("Adjusted K", "k");
    row("K", "k");
    row("Area", "area");
    row("Route", "area");
    row("Date fitted", "fitted");
    // D and d only by their case, whatever their unit; B either way.
    row("D (mm)", "D");
    row("d [mm]", "d");
    row("OD", "D");
    row("b", "B");
    // Chinese, also with full-width brackets, blanks and letters.
    row("測點", "point");
    row("軸承", "bearing");
    row("轉速（rpm）", "speed");
    row("每日運轉時數", "hours");
    row("潤滑器", "lubricator");
    row("注油器", "lubricator");
    row("容量_ml", "capacity");
    row("調整 K 值", "k");
    row("區域", "area");
    row("ＲＰＭ", "speed");
    // Not a column.
    row("Drehzahl", "");
    row("speeds", "");
    row("(rpm)", "");
    row("", "");
    row("ID", "");
}

void TestPlanInput::headerSpellings()
{
    QFETCH(QString, header);
    QFETCH(QString, column);
    const auto found = columnForHeader(header.toStdString());
    QCOMPARE(found ? QString::fromUtf8(columnName(*found).data(), columnName(*found).size())
                   : QString(),
             column);
}

void TestPlanInput::aliasesNameOneColumnEach()
{
    // Every name of the table finds its own column, the column's own name first; no name is
    // given to two columns, and every column is in the table.
    std::vector<bool> listed(kColumnCount);
    for (const HeaderAliases &entry : headerAliasTable()) {
        QCOMPARE(entry.names.front(), columnName(entry.column));
        listed[static_cast<std::size_t>(entry.column)] = true;
        for (const std::string_view name : entry.names) {
            const auto found = columnForHeader(name);
            QVERIFY2(found && *found == entry.column, name.data());
        }
    }
    QVERIFY(std::all_of(listed.begin(), listed.end(), [](bool b) { return b; }));
}

void TestPlanInput::aliasesInTheManualPage()
{
    // The manual page lists the table as it is: each column's name, then its other names.
    QFile file(QUENRA_PLAN_MANUAL_PAGE);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString page = QString::fromUtf8(file.readAll());
    // Characters written as groff escapes, \[u6E2C], and \- for a hyphen.
    const QRegularExpression escape("\\\\\\[u([0-9A-F]{4})\\]");
    for (QRegularExpressionMatch m = escape.match(page); m.hasMatch(); m = escape.match(page))
        page.replace(m.capturedStart(), m.capturedLength(),
                     QChar(m.captured(1).toUShort(nullptr, 16)));
    page.replace("\\-", "-");
    for (const HeaderAliases &entry : headerAliasTable()) {
        QStringList others;
        for (std::size_t i = 1; i < entry.names.size(); ++i)
            others << QString::fromUtf8(entry.names[i].data(), entry.names[i].size());
        const QString item = ".TP\n.B "
            + QString::fromUtf8(entry.names[0].data(), entry.names[0].size()) + "\n"
            + others.join(", ") + "\n";
        QVERIFY2(page.contains(item), qPrintable(item));
    }
}

void TestPlanInput::theToolsOwnHeadersReadBack()
{
    // A plan written in either language is read back as a list: its input columns are found,
    // only the computed ones are left over.
    for (const Language language : {Language::English, Language::Chinese}) {
        std::vector<std::string> header;
        for (const std::string_view name : outputHeader(language))
            header.emplace_back(name);
        const ColumnMap columns(header);
        for (const Column column : {Column::Point, Column::Mode, Column::Bearing, Column::Type,
                                    Column::OutsideDiameter, Column::Bore, Column::Width,
                                    Column::Duct, Column::K, Column::Lubricator, Column::Capacity})
            QVERIFY2(columns.has(column), columnName(column).data());
        QCOMPARE(columns.unknownNames().size(), std::size_t(9));
        QVERIFY(columns.repeatedNames().empty());
    }
}

void TestPlanInput::headerBelowTitleLines()
{
    // A title with commas and one without any separator above a header separated by
    // semicolons: the header's separator holds, and the line numbers are the file's.
    const QByteArray bytes = "Plant 2, lube points, rev. 3\nExported today\n\n"
                             "Point Tag;Speed (rpm);K\nP-1;1480;0,5\n";
    std::istringstream in(bytes.toStdString());
    quenra::CalculationData data;
    PlanRun run(in, InputEncoding::Utf8, data, std::nullopt);
    QVERIFY(run.readHeader());
    QCOMPARE(run.headerLine(), 4L);
    QCOMPARE(run.firstSkippedLine(), 1L);
    QVERIFY(run.columns().has(Column::Speed));
    QVERIFY(run.columns().unknownNames().empty());
}

void TestPlanInput::headerWithoutPointColumn_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("failure");
    QTest::newRow("no point column")
        << QByteArray("# plan\nname,speed\nP-1,1\n")
        << "the header (line 2) has no column named point, nor has any line below it (--help "
           "lists the names each column is found by)";
    QTest::newRow("comments only") << QByteArray("# plan\n\n") << "the list holds no header line";
    QTest::newRow("empty file") << QByteArray() << "the list holds no header line";
}

void TestPlanInput::headerWithoutPointColumn()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, failure);
    std::istringstream in(bytes.toStdString());
    quenra::CalculationData data;
    PlanRun run(in, InputEncoding::Utf8, data, std::nullopt);
    QVERIFY(!run.readHeader());
    QCOMPARE(QString::fromStdString(run.failure()), failure);
}

QTEST_APPLESS_MAIN(TestPlanInput)

#include "test_plan_input.moc"
