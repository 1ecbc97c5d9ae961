// Reading the lubricator and bearing catalogues: line rules, lists, capacities and failures.

#include "calculation/bearing_lookup.h"
#include "calculation/lubricator_capacity.h"
#include "catalogues/bearing_index.h"
#include "catalogues/catalogues.h"
#include "catalogues/text_encoding.h"

#include <QTemporaryDir>
#include <QtTest>

#include <random>

using namespace quenra;

namespace {

// A failing QVERIFY or QCOMPARE here returns from this helper only, so the failure is recorded but
// the calling test runs on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Store lines and list entries alike.
template<class Lines> QStringList toQt(const Lines &lines)
{
    QStringList out;
    for (std::string_view line : lines)
        out << QString::fromUtf8(line.data(), qsizetype(line.size()));
    return out;
}

} // namespace

class TestCatalogueFiles : public QObject
{
    Q_OBJECT

private slots:
    void lineRules_data();
    void lineRules();
    // Reuses the rows of lineRules_data, so reading from memory is checked against exactly the
    // same expectations as reading from a file.
    void bytesInMemoryReadAlike_data() { lineRules_data(); }
    void bytesInMemoryReadAlike();
    void listsEndWithOther();
    void onlyCommentsGiveOnlyOther();
    void capacityOfFirstMatchingLine_data();
    void capacityOfFirstMatchingLine();
    void lubricatorFileMissing();
    void bothFilesMissingAreBothNamed();
    void bearingFileMissing();
    void unreadableFileIsAFailure();
    void encodings_data();
    void encodings();
    void surplusLinesAreReportedNotStored();
    void surplusCountsDataLinesOnly_data();
    void surplusCountsDataLinesOnly();
    void hugeAndBinaryLines();
    void storeOutlivesTheLoad();
    void garbageGivesOnlyTextLines();
    void bytesLoadAsTheFolderLoads_data();
    void bytesLoadAsTheFolderLoads();
};

void TestCatalogueFiles::lineRules_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("CR LF") << QByteArray("a,1\r\nb,2\r\n") << QStringList {"a,1", "b,2"};
    QTest::newRow("lone CR") << QByteArray("a,1\rb,2\r") << QStringList {"a,1", "b,2"};
    QTest::newRow("lone LF") << QByteArray("a,1\nb,2\n") << QStringList {"a,1", "b,2"};
    QTest::newRow("mixed ends") << QByteArray("a\r\nb\rc\nd") << QStringList {"a", "b", "c", "d"};
    QTest::newRow("last line without end")
        << QByteArray("a,1\r\nb,2") << QStringList {"a,1", "b,2"};
    QTest::newRow("empty lines skipped")
        << QByteArray("\r\n\r\na\r\n\n\nb") << QStringList {"a", "b"};
    QTest::newRow("comment skipped") << QByteArray("# name,capacity\r\na") << QStringList {"a"};
    // Only a line whose first byte is # counts as a comment, so a blank in front turns it into
    // data.
    QTest::newRow("blank before # is data") << QByteArray(" #x\r\n") << QStringList {" #x"};
    // A line made only of blanks is not empty, so it is stored.
    QTest::newRow("three blanks are data") << QByteArray("   \r\n") << QStringList {"   "};
    QTest::newRow("blanks kept untrimmed")
        << QByteArray("6204 ,1\t\r\n") << QStringList {"6204 ,1\t"};
    QTest::newRow("empty file") << QByteArray() << QStringList {};
    QTest::newRow("byte-order mark dropped")
        << QByteArray("\xEF\xBB\xBF# c\na") << QStringList {"a"};
    // The two ends enclose an empty line, which is skipped, so only a and b remain.
    QTest::newRow("LF then CR is two ends") << QByteArray("a\n\rb") << QStringList {"a", "b"};
    QTest::newRow("CR then CR LF is two ends") << QByteArray("a\r\r\nb") << QStringList {"a", "b"};
    QTest::newRow("CR at the very end") << QByteArray("a\r") << QStringList {"a"};

    // Line ends at every place of the eight-byte steps the search takes.
    QByteArray bytes;
    QStringList lines;
    // Length 1 gets a lone CR, length 2 a lone LF and length 3 a CR LF, and so on in turn. Lines
    // of 1 to 20 bytes, each of a single letter from b to u, move the end across every position
    // within the steps.
    const char *const ends[] = {"\r\n", "\r", "\n"};
    for (int length = 1; length <= 20; ++length) {
        const QByteArray line(length, char('a' + length));
        bytes += line + ends[length % 3];
        lines << QString::fromLatin1(line);
    }
    QTest::newRow("ends at every place of a word") << bytes << lines;
    // A 40-byte line spans several steps, the 17-byte comment after it is dropped, and the last 23
    // bytes count as a line although no end follows them.
    QTest::newRow("long line without end") << QByteArray(40, 'x') + "\r\n#" + QByteArray(17, 'y')
            + "\n" + QByteArray(23, 'z') << QStringList {QString(40, 'x'), QString(23, 'z')};
}

void TestCatalogueFiles::lineRules()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    writeBytes(dir.filePath("f.db"), bytes);
    // A capacity of 1000 is far above any row here, so no line is ever surplus.
    const CatalogueFile file = readCatalogueFile(dir.filePath("f.db").toStdString(), 1000);
    QVERIFY(!file.readFailed);
    QCOMPARE(toQt(file.store.lines), expected);
}

// The loader behind the file reading, given the same bytes in memory.
void TestCatalogueFiles::bytesInMemoryReadAlike()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    const LineStore store = readCatalogueBytes(bytes.toStdString(), 1000);
    QCOMPARE(toQt(store.lines), expected);
    QCOMPARE(store.surplusLines, std::size_t(0));
}

void TestCatalogueFiles::listsEndWithOther()
{
    QTemporaryDir dir;
    // The entry is the text before the first comma: duplicates stay in file order, the catalogue's
    // own Other line is listed, the blank line becomes an entry of three blanks, and one more
    // Other is always appended.
    writeBytes(dir.filePath("Lubricator.db"),
               "# lubricators\r\nLUB-A,120,extra\r\nLUB-B,250\r\nLUB-A,60\r\nOther,50\r\n   \r\n");
    writeBytes(dir.filePath("Bearingspec.db"), "6204,1,47,20,14,1\r\n6204 ,1,1,1,1,1");
    const CatalogueLoad load = loadCatalogues(dir.path().toStdString());
    QVERIFY(load.ok());
    QVERIFY(load.lubricatorListComplete);
    QCOMPARE(toQt(load.lubricatorEntries),
             (QStringList {"LUB-A", "LUB-B", "LUB-A", "Other", "   ", "Other"}));
    // Bearing lines are stored whole, so a trailing blank in 6204 makes a line distinct from 6204.
    QCOMPARE(toQt(load.bearings.lines()), (QStringList {"6204,1,47,20,14,1", "6204 ,1,1,1,1,1"}));
    QVERIFY(load.warnings.empty());
}

void TestCatalogueFiles::onlyCommentsGiveOnlyOther()
{
    QTemporaryDir dir;
    // The line #,1 starts with # and is a comment, so no data remains. An empty bearing file still
    // counts as loaded.
    writeBytes(dir.filePath("Lubricator.db"), "# nothing here\r\n\r\n#,1\r\n");
    writeBytes(dir.filePath("Bearingspec.db"), "");
    const CatalogueLoad load = loadCatalogues(dir.path().toStdString());
    QVERIFY(load.ok());
    QCOMPARE(toQt(load.lubricatorEntries), QStringList {"Other"});
    QVERIFY(load.lubricatorListComplete);
}

void TestCatalogueFiles::capacityOfFirstMatchingLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("capacity"); // empty: no capacity found

    QTest::newRow("upper duplicate wins") << "LUB-A"
                                          << "120";
    QTest::newRow("leading number of capacity") << "LUB-B"
                                                << "250";
    QTest::newRow("capacity with unit and blanks") << "LUB-C"
                                                   << "125.5";
    QTest::newRow("catalogue line named Other") << "Other"
                                                << "50";
    QTest::newRow("capacity not a number reads 0") << "LUB-D"
                                                   << "0";
    QTest::newRow("no capacity field") << "LUB-E"
                                       << "";
    QTest::newRow("unknown name") << "LUB-Z"
                                  << "";
    QTest::newRow("case matters") << "lub-a"
                                  << "";
    QTest::newRow("blanks matter") << "LUB-A "
                                   << "";
}

void TestCatalogueFiles::capacityOfFirstMatchingLine()
{
    QFETCH(QString, name);
    QFETCH(QString, capacity);
    LineStore store;
    // A capacity is found on the first line whose text before the first comma equals the name byte
    // for byte. Its leading number is taken from the second field: 0250 gives 250, a leading blank
    // and a trailing unit are dropped, abc gives 0, and a line without a second field gives none.
    store.lines = {"LUB-A,120,extra", "LUB-B,0250", "LUB-C, 125.5 ml", "LUB-A,60", "Other,50",
                   "LUB-D,abc",       "LUB-E"};
    const std::optional<std::string> found = lubricatorCapacity(store, name.toStdString());
    QCOMPARE(found.has_value(), !capacity.isEmpty());
    if (found)
        QCOMPARE(QString::fromStdString(*found), capacity);
}

void TestCatalogueFiles::lubricatorFileMissing()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("Bearingspec.db"), "6204,1,47,20,14,1\r\n");
    const CatalogueLoad load = loadCatalogues(dir.path().toStdString());
    QCOMPARE(QString::fromStdString(load.failureMessage.value_or("")),
             QString("Lubricator.db not exist!"));
    QVERIFY(load.lubricatorEntries.empty());
    QVERIFY(!load.lubricatorListComplete);
    QVERIFY(load.bearings.lines().empty()); // the bearing file is only tried, not stored
    QCOMPARE(toQt(load.unreadFiles), QStringList {"Lubricator.db"});
}

void TestCatalogueFiles::bothFilesMissingAreBothNamed()
{
    QTemporaryDir dir;
    const CatalogueLoad load = loadCatalogues(dir.path().toStdString());
    // Only the first missing file is named in the message, but unreadFiles lists both, lubricator
    // first.
    QCOMPARE(QString::fromStdString(load.failureMessage.value_or("")),
             QString("Lubricator.db not exist!"));
    QCOMPARE(toQt(load.unreadFiles), (QStringList {"Lubricator.db", "Bearingspec.db"}));
}

void TestCatalogueFiles::bearingFileMissing()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("Lubricator.db"), "LUB-A,120\r\n");
    const CatalogueLoad load = loadCatalogues(dir.path().toStdString());
    QCOMPARE(QString::fromStdString(load.failureMessage.value_or("")),
             QString("Bearingspec.db not exist!"));
    // The lubricator list still loads in full, with Other appended, when only the bearing file is
    // absent.
    QCOMPARE(toQt(load.lubricatorEntries), (QStringList {"LUB-A", "Other"}));
    QVERIFY(load.lubricatorListComplete);
    QCOMPARE(toQt(load.unreadFiles), QStringList {"Bearingspec.db"});
}

void TestCatalogueFiles::unreadableFileIsAFailure()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("Lubricator.db")); // a folder cannot be read as a file
    QVERIFY(QDir(dir.path()).mkdir("Bearingspec.db"));
    const CatalogueLoad load = loadCatalogues(dir.path().toStdString());
    // A path that exists but cannot be read as a file gives the same message as a missing file.
    QCOMPARE(QString::fromStdString(load.failureMessage.value_or("")),
             QString("Lubricator.db not exist!"));
    QCOMPARE(toQt(load.unreadFiles), (QStringList {"Lubricator.db", "Bearingspec.db"}));
}

void TestCatalogueFiles::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("capacity");

    QTest::newRow("UTF-8 Chinese")
        << QByteArray("潤滑器-A,120\n") << QString::fromUtf8("潤滑器-A") << "120";
    QTest::newRow("Latin-1 fallback")
        << QByteArray("Schmierger\xe4t,60\n") << QString::fromUtf8("Schmiergerät") << "60";
    // These two bytes are an overlong form, which is not valid UTF-8, so each byte becomes a
    // character of its own.
    QTest::newRow("overlong UTF-8 read as Latin-1")
        << QByteArray("\xc0\xaf,1\n") << QString::fromUtf8("À¯") << "1";
    // Whether the file is UTF-8 is decided on all its bytes, the skipped lines' too.
    QTest::newRow("Latin-1 in a comment makes all Latin-1") << QByteArray("# Gr\xfc\xdf"
                                                                          "e\r\nLUB-\xc3\xa4,5\r\n")
                                                            << QString::fromUtf8("LUB-Ã¤") << "5";
    QByteArray beyondCapacity("Gr\xc3\xbc\xc3\x9f,1\n");
    for (int i = 2; i <= 1000; ++i)
        beyondCapacity += "L" + QByteArray::number(i) + ",1\n";
    QTest::newRow("Latin-1 beyond the capacity makes all Latin-1") << beyondCapacity
            + "Gr\xfc\xdf,2\n" << QString::fromUtf8("GrÃ¼Ã\u009f") << "1";
    // Seven ASCII bytes put the two-byte character's first byte at offset 7 and its second at
    // offset 8, either side of an eight-byte step.
    QTest::newRow("UTF-8 character across eight bytes")
        << QByteArray("abcdefg\xc3\xa4,1\n") << QString::fromUtf8("abcdefgä") << "1";
    // The lead byte is followed by x instead of a continuation byte, so the file falls back to
    // Latin-1.
    QTest::newRow("broken UTF-8 across eight bytes")
        << QByteArray("abcdefg\xc3x,1\n") << QString::fromUtf8("abcdefgÃx") << "1";
    QTest::newRow("mark before data") << QByteArray("\xEF\xBB\xBFLUB-A,7\r\n") << "LUB-A"
                                      << "7";
    // The byte-order mark is dropped only in a UTF-8 file; in a Latin-1 file its three bytes
    // become three characters at the start of the first entry.
    QTest::newRow("mark of a Latin-1 file is characters")
        << QByteArray("\xEF\xBB\xBFSchmierger\xe4t,60\n") << QString::fromUtf8("ï»¿Schmiergerät")
        << "60";
}

void TestCatalogueFiles::encodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, capacity);
    QTemporaryDir dir;
    writeBytes(dir.filePath("Lubricator.db"), bytes);
    writeBytes(dir.filePath("Bearingspec.db"), "");
    const CatalogueLoad load = loadCatalogues(dir.path().toStdString());
    QVERIFY(load.ok());
    QCOMPARE(QString::fromStdString(load.lubricatorEntries.front()), name);
    const std::string entry = load.lubricatorEntries.front();
    // The lookup uses the decoded entry, so the entry and the stored line must have been decoded
    // alike. The ? fallback turns a missing capacity into a visible mismatch.
    QCOMPARE(QString::fromStdString(lubricatorCapacity(load.lubricators, entry).value_or("?")),
             capacity);
}

void TestCatalogueFiles::surplusLinesAreReportedNotStored()
{
    QTemporaryDir dir;
    QByteArray lubricators;
    for (int i = 1; i <= 1003; ++i)
        lubricators += "L" + QByteArray::number(i) + ",120\r\n";
    writeBytes(dir.filePath("Lubricator.db"), lubricators);
    QByteArray bearings;
    bearings.reserve(100002 * 8);
    for (int i = 1; i <= 100002; ++i)
        bearings += QByteArray::number(i) + ",1,2,1,1,1\n";
    writeBytes(dir.filePath("Bearingspec.db"), bearings);

    const CatalogueLoad load = loadCatalogues(dir.path().toStdString());
    QVERIFY(load.ok()); // the start-up goes on with what fits
    QCOMPARE(load.lubricators.lines.size(), std::size_t(1000));
    // 1000 stored names plus the appended Other.
    QCOMPARE(load.lubricatorEntries.size(), std::size_t(1001));
    QCOMPARE(QString::fromStdString(load.lubricatorEntries.back()), QString("Other"));
    QCOMPARE(load.bearings.lines().size(), std::size_t(100000));
    QCOMPARE(QString::fromStdString(load.bearings.lines().back()), QString("100000,1,2,1,1,1"));
    // One warning per file that overflowed, in the order the files are read: 1003 - 1000 = 3
    // lubricator lines and 100002 - 100000 = 2 bearing lines.
    QCOMPARE(load.warnings.size(), std::size_t(2));
    QVERIFY(QString::fromStdString(load.warnings[0]).contains("Lubricator.db holds 1003"));
    QVERIFY(QString::fromStdString(load.warnings[0]).contains("the last 3 were not read"));
    QVERIFY(QString::fromStdString(load.warnings[1]).contains("the last 2 were not read"));
}

void TestCatalogueFiles::surplusCountsDataLinesOnly_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("surplus");
    QTest::newRow("room for two") << 2 << QStringList {"a", "b"} << 2;
    QTest::newRow("room for none") << 0 << QStringList {} << 4;
    QTest::newRow("room for all") << 4 << QStringList {"a", "b", "c", "e"} << 0;
}

void TestCatalogueFiles::surplusCountsDataLinesOnly()
{
    QFETCH(int, capacity);
    QFETCH(QStringList, stored);
    QFETCH(int, surplus);
    // Of the eight lines, only a, b, c and e are data. With capacity 2, a and b are stored and c
    // and e are surplus; the comments and empty lines are never counted.
    const LineStore store = readCatalogueBytes("a\r\n#c\r\n\r\nb\r\nc\r\n#d\r\n\r\ne", capacity);
    QCOMPARE(toQt(store.lines), stored);
    QCOMPARE(store.surplusLines, std::size_t(surplus));
}

void TestCatalogueFiles::hugeAndBinaryLines()
{
    QTemporaryDir dir;
    QByteArray bytes(10 * 1024 * 1024, 'x');
    bytes += ",1\r\n";
    // The explicit length keeps the leading zero byte inside the line.
    bytes += QByteArray("\x00\x01\xff\xfe,2\r\n", 8);
    bytes += "LUB-A,120\r\n";
    writeBytes(dir.filePath("Lubricator.db"), bytes);
    writeBytes(dir.filePath("Bearingspec.db"), "");
    const CatalogueLoad load = loadCatalogues(dir.path().toStdString());
    QVERIFY(load.ok());
    // The huge line, the binary line, LUB-A and the appended Other.
    QCOMPARE(load.lubricatorEntries.size(), std::size_t(4));
    // The huge name is all ASCII, so its length stays the same whichever way the file is decoded.
    QCOMPARE(load.lubricatorEntries[0].size(), std::size_t(10 * 1024 * 1024));
    QCOMPARE(QString::fromStdString(lubricatorCapacity(load.lubricators, "LUB-A").value_or("")),
             QString("120"));
}

// The stores are moved out of the load into the window's data; their lines must go with them.
void TestCatalogueFiles::storeOutlivesTheLoad()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("Lubricator.db"), "LUB-A,120\r\nQL,60\r\n");
    writeBytes(dir.filePath("Bearingspec.db"), "6204,1,47,20,14,1\r\n");
    LineStore lubricators;
    LineStore copy;
    {
        CatalogueLoad load = loadCatalogues(dir.path().toStdString());
        // The store is moved out first and copied after, and then the load is cleared, so neither
        // store can rely on the load's storage.
        lubricators = std::move(load.lubricators);
        copy = lubricators;
        load = CatalogueLoad();
    }
    QCOMPARE(toQt(lubricators.lines), (QStringList {"LUB-A,120", "QL,60"}));
    // Clearing the store that was moved into must leave the copy readable.
    lubricators = LineStore();
    QCOMPARE(toQt(copy.lines), (QStringList {"LUB-A,120", "QL,60"}));
    QCOMPARE(QString::fromStdString(lubricatorCapacity(copy, "QL").value_or("")), QString("60"));
}

// Whatever the bytes, the store holds at most its capacity of non-empty UTF-8 lines, each a
// piece of its text without line ends and not a comment, and every stored number leads a lookup
// to the first line that has it.
void TestCatalogueFiles::garbageGivesOnlyTextLines()
{
    // A fixed seed makes every round reproducible when a check fails.
    std::mt19937 random(2024);
    const char pieces[][4] = {"\r", "\n", "#", ",", " ", "1", "\xc3", "\xa4", "\xff", "\xef"};
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        const int length = int(random() % 200);
        for (int i = 0; i < length; ++i) {
            // About one byte in four is fully random; the others come from the pieces, which makes
            // line ends, comments and commas frequent.
            if (random() % 4 == 0)
                bytes += char(random() % 256);
            else
                bytes += pieces[random() % std::size(pieces)];
        }
        // Capacities of 0 to 7 against up to 200 bytes make surplus lines common.
        const std::size_t capacity = random() % 8;
        const LineStore store = readCatalogueBytes(bytes, capacity);
        QVERIFY(store.lines.size() <= capacity);
        const std::string_view text = store.lines.text();
        std::vector<std::string> copies;
        for (std::string_view line : store.lines) {
            QVERIFY(!line.empty() && line.front() != '#');
            QVERIFY(line.find_first_of("\r\n") == std::string_view::npos);
            QVERIFY(isValidUtf8(line));
            // Every line must be a view into the store's single text, not a separate string.
            QVERIFY(line.data() >= text.data()
                    && line.data() + line.size() <= text.data() + text.size());
            copies.emplace_back(line);
        }

        const BearingIndex index(store.lines);
        for (std::size_t i = 0; i < copies.size(); ++i) {
            // The key is the text before the first comma, or the whole line when it has no comma.
            const std::string number = copies[i].substr(0, copies[i].find(','));
            const std::optional<std::size_t> found = index.find(number);
            QVERIFY(found.has_value());
            std::size_t first = 0;
            // A plain scan finds the first line with the same key, so duplicate keys must lead the
            // index to the earliest line.
            while (copies[first].substr(0, copies[first].find(',')) != number)
                ++first;
            QCOMPARE(*found, first);
        }
    }
}

// The browser edition hands the loader the files' bytes; what it gets is what the window gets
// from a folder holding the same files, messages and warnings included.
void TestCatalogueFiles::bytesLoadAsTheFolderLoads_data()
{
    // An empty optional stands for a file that is absent, not for an empty file.
    QTest::addColumn<std::optional<QByteArray>>("lubricators");
    QTest::addColumn<std::optional<QByteArray>>("bearings");
    using Bytes = std::optional<QByteArray>;
    QByteArray manyLubricators;
    for (int i = 1; i <= 1002; ++i)
        manyLubricators += "L" + QByteArray::number(i) + ",120\r\n";
    QTest::newRow("both") << Bytes("# c\r\nLUB-A,120\r\nLUB-B,250\n")
                          << Bytes("6204,1,47,20,14,1\r\n6205,1,52,25,15,2");
    QTest::newRow("no lubricator file") << Bytes() << Bytes("6204,1,47,20,14,1");
    QTest::newRow("no bearing file") << Bytes("LUB-A,120") << Bytes();
    QTest::newRow("neither") << Bytes() << Bytes();
    QTest::newRow("surplus lubricators") << Bytes(manyLubricators) << Bytes("");
    QTest::newRow("Latin-1 and binary")
        << Bytes("Schmierger\xe4t,60\n") << Bytes(QByteArray("\x00\xff\xfe,\r\x01", 7));
    QTest::newRow("UTF-16 with its mark")
        << Bytes(QByteArray("\xff\xfeL\0,\x001\0", 8)) << Bytes("6204,1,47,20,14,1");
}

void TestCatalogueFiles::bytesLoadAsTheFolderLoads()
{
    QFETCH(std::optional<QByteArray>, lubricators);
    QFETCH(std::optional<QByteArray>, bearings);
    QTemporaryDir dir;
    if (lubricators)
        writeBytes(dir.filePath("Lubricator.db"), *lubricators);
    if (bearings)
        writeBytes(dir.filePath("Bearingspec.db"), *bearings);
    const CatalogueLoad fromFolder = loadCatalogues(dir.path().toStdString());
    // An absent file stays absent and present bytes are passed unchanged, so both loads see the
    // same input.
    const auto bytes = [](const std::optional<QByteArray> &b) {
        return b ? std::optional<std::string>(b->toStdString()) : std::nullopt;
    };
    const CatalogueLoad fromBytes = loadCatalogueBytes(bytes(lubricators), bytes(bearings));

    QCOMPARE(fromBytes.failureMessage, fromFolder.failureMessage);
    QCOMPARE(fromBytes.warnings, fromFolder.warnings);
    QCOMPARE(toQt(fromBytes.lubricatorEntries), toQt(fromFolder.lubricatorEntries));
    QCOMPARE(fromBytes.lubricatorListComplete, fromFolder.lubricatorListComplete);
    QCOMPARE(toQt(fromBytes.lubricators.lines), toQt(fromFolder.lubricators.lines));
    QCOMPARE(toQt(fromBytes.bearings.lines()), toQt(fromFolder.bearings.lines()));
    // Whether 6204 is found must also agree, whichever rows contain it.
    QCOMPARE(lookupBearing(fromBytes.bearings, "6204").found,
             lookupBearing(fromFolder.bearings, "6204").found);
}

// No application object is created; these tests touch only files and memory.
QTEST_APPLESS_MAIN(TestCatalogueFiles)
#include "test_catalogue_files.moc"
