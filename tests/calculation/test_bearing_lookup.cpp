// Filling in a bearing from its number, and the replenishing volume from D, B and the duct.

#include "calculation/bearing_lookup.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace quenra;

namespace {

// Fallback for value_or when typeIndex is empty; the rows expect indexes only from -1 to 4, so 99
// cannot be taken for a real one.
constexpr int kNoType = 99; // the type step failed: the list keeps its selection
// ductFromSide is an optional bool read as 1 for the side and 0 for the groove; -1 marks it empty.
constexpr int kNoDuct = -1; // the duct step failed: the options keep their state

// Fields are number, type, D, bore, B and duct, as lookup_data reads them. The empty line ends the
// filled store, so AFTER below it is not found, and each odd line has a row in lookup_data that
// names its flaw.
const std::vector<std::string> kLines = {
    "6204,1,47,20,14,1",  "6205,2, 52 ,25,15,0",
    "6204,3,99,99,99,2", // a second 6204 below the first
    "N205,3,52,25,15,2",  "NU206,3,62,30,16,1.0",
    "T7,7,80,35,21,1",    "T0,0,72,35,17,1",
    "TX,abc,72,35,17,1",  "TH,1.5,72,35,17,1",
    "TN,-1,72,35,17,1",   "FIVE,4,90,45,25",
    "FOUR,5,100,50",      "DX,1,47,20,14,side",
    "D0,1,47,20,14,0",    "6206 ,1,62,30,16,1",
    "6207a,1,72,35,17,1", "",
    "AFTER,1,1,1,1,1", // below the end of the filled store
};

QString optionalText(const std::optional<std::string> &text)
{
    return text ? QString::fromStdString(*text) : QString("<none>");
}

} // namespace

// Each slot builds its own catalogue or index from text lines, so the slots share no state.
class TestBearingLookup : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
    void asPrinted_data();
    void asPrinted();
    void emptyCatalogueFindsNothing();
    void fullStoreStaysInstant();
    void everyNumberFindsItsFirstLine();
    void indexKeepsItsLines();
    void hugeNumbers();
    void searchEndsAfterTheStoreCapacity();
    void replenishmentVolume_data();
    void replenishmentVolume();
};

void TestBearingLookup::lookup_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("typeIndex");
    QTest::addColumn<QString>("outside");
    QTest::addColumn<QString>("bore");
    QTest::addColumn<QString>("width");
    QTest::addColumn<int>("duct"); // 1 side, 0 annular groove
    // Keeps each expectation on one line; the values are streamed in the order of the addColumn
    // calls above, which newRow requires.
    const auto row = [](const char *name, const char *number, bool found, int typeIndex,
                        const QString &outside, const QString &bore, const QString &width,
                        int duct) {
        QTest::newRow(name) << QString(number) << found << typeIndex << outside << bore << width
                            << duct;
    };

    const QString none = "<none>";
    // 6204 is stored twice; the upper line's 47 must come back, never the lower line's 99.
    row("known number, upper of two lines", "6204", true, 0, "47", "20", "14", 1);
    // D keeps its blanks as " 52 ": the dimension text is copied, not trimmed or parsed.
    row("dimensions copied unchanged, duct 0 is the groove", "6205", true, 1, " 52 ", "25", "15",
        0);
    // Duct 2 reads as the groove like 0, while 1 and 1.0 in the next row read as the side.
    row("duct 2 is the groove", "N205", true, 2, "52", "25", "15", 0);
    row("duct 1.0 is the side", "NU206", true, 2, "62", "30", "16", 1);
    row("unknown number", "6300", false, kNoType, none, none, none, kNoDuct);
    row("empty number", "", false, kNoType, none, none, none, kNoDuct);
    // Types map to index type − 1 (1 gives 0, 5 gives 4); 7 lies past that, so found stays true
    // but the fill stops before the dimensions, unlike type 0 below, which gives −1 and still
    // fills them.
    row("type 7 ends before the dimensions", "T7", true, kNoType, none, none, none, kNoDuct);
    row("type 0 selects nothing", "T0", true, -1, "72", "35", "17", 1);
    // Like T7, the texts "abc", "1.5" and "-1" give no index and stop the fill.
    row("type not a number", "TX", true, kNoType, none, none, none, kNoDuct);
    row("type not whole", "TH", true, kNoType, none, none, none, kNoDuct);
    row("type negative", "TN", true, kNoType, none, none, none, kNoDuct);
    // A line with five fields fills D, bore and B and leaves the duct empty; one with four stops
    // after the bore.
    row("five fields leave the duct", "FIVE", true, 3, "90", "45", "25", kNoDuct);
    row("four fields stop before B", "FOUR", true, 4, "100", "50", none, kNoDuct);
    // A duct text that is no number leaves only the duct empty; the dimensions before it stay
    // filled.
    row("duct not a number", "DX", true, 0, "47", "20", "14", kNoDuct);
    row("duct 0", "D0", true, 0, "47", "20", "14", 0);
    // The stored number is "6206 " with its blank, and the typed text is matched against the whole
    // field, so plain "6206" misses while "6206 " hits.
    row("trailing blank counts", "6206", false, kNoType, none, none, none, kNoDuct);
    row("number with its blank", "6206 ", true, 0, "62", "30", "16", 1);
    // The store holds "6207a"; "6207A" reaches it only through the case-insensitive search.
    row("another case, found as printed", "6207A", true, 0, "72", "35", "17", 1);
    row("line after the end of the store", "AFTER", false, kNoType, none, none, none, kNoDuct);
}

void TestBearingLookup::lookup()
{
    QFETCH(QString, number);
    QFETCH(bool, found);
    QFETCH(int, typeIndex);
    QFETCH(QString, outside);
    QFETCH(QString, bore);
    QFETCH(QString, width);
    QFETCH(int, duct);

    // Rebuilt for each row from the same kLines, so no row depends on another.
    const BearingCatalogue catalogue {TextLines(kLines)};
    const BearingLookupResult result = lookupBearing(catalogue, number.toStdString());
    QCOMPARE(result.found, found);
    QCOMPARE(result.typeIndex.value_or(kNoType), typeIndex);
    QCOMPARE(optionalText(result.outsideDiameter), outside);
    QCOMPARE(optionalText(result.bore), bore);
    QCOMPARE(optionalText(result.width), width);
    // Turns true, false and empty into 1, 0 and kNoDuct to match the duct column.
    QCOMPARE(result.ductFromSide ? int(*result.ductFromSide) : kNoDuct, duct);
}

// Numbers as they are printed on bearings and typed from nameplates: suffixes, blanks, case.
void TestBearingLookup::asPrinted_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("foundAs"); // empty: found exactly; "-": not found
    QTest::addColumn<bool>("sealed");
    const auto row = [](const char *typed, const char *foundAs, bool sealed) {
        QTest::newRow(typed) << QString(typed) << QString(foundAs) << sealed;
    };

    row("6204", "", false);
    // Only rows whose suffix carries 2RS, ZZ, 2Z or LLU expect sealed; C3, E, EK, ECP, B and X1
    // leave it false.
    row("6204-2RS", "6204", true);
    row("6204ZZ", "6204", true);
    row("6204-2Z/C3", "6204", true);
    row("6204 2RS", "6204", true); // the text as typed already has 6204 and a blank
    row("6309 C3", "6309", false);
    row("22220E", "22220", false);
    row("22220 EK", "22220", false);
    row("NU205ECP", "NU205", false);
    // Lower case finds NU205, the upper of the two lines that differ only in case; the exact
    // "Nu205" row below reaches its own line instead.
    row("nu205", "NU205", false);
    row("nu205ecp", "NU205", false);
    // Blanks inside the number are dropped: "NU 205" and "NJ 2210" find NU205 and NJ2210.
    row("NU 205", "NU205", false);
    row("nu 205 ecp", "NU205", false);
    row("NJ 2210", "NJ2210", false);
    row("6204 ", "6204", false);
    row("  6204", "6204", false);
    // A leading part counts only when no digit follows it: 6204 and 62 are both in the catalogue,
    // yet 62042 and 620 find nothing.
    row("62042", "-", false); // goes on with a digit: another bearing
    row("620", "-", false); // a part of a number is not one
    row("63", "-", false);
    row("Nu205", "", false); // the twin itself, as typed
    row("6204X1", "6204", false);
    row("-", "-", false);
    row("", "-", false);
    row("7205B", "7205", false);
    row("7205BECBP", "7205", false);
    row("23218 CC/W33", "-", false); // 23218 is not in this catalogue
    row("NJ2210-LLU", "NJ2210", true);
}

void TestBearingLookup::asPrinted()
{
    QFETCH(QString, typed);
    QFETCH(QString, foundAs);
    QFETCH(bool, sealed);
    const BearingCatalogue catalogue {TextLines {
        "6204,1,47,20,14,1", "6309,1,100,45,25,1", "22220,5,180,100,46,2", "NU205,3,52,25,15,1",
        "Nu205,3,1,1,1,1", // a twin in another case below: the upper line wins
        "NJ2210,3,90,50,23,1", "7205,1,52,25,15,1", "62,1,1,1,1,1"}};
    const BearingLookupResult result = lookupBearing(catalogue, typed.toStdString());
    // "-" in foundAs means nothing is found; the remaining checks need a found line.
    QCOMPARE(result.found, foundAs != "-");
    if (!result.found)
        return;
    // value_or("") lets an exact find, whose foundAs is empty, match the empty column.
    QCOMPARE(QString::fromStdString(result.foundAs.value_or("")), foundAs);
    QCOMPARE(result.sealed, sealed);
    QCOMPARE(result.outsideDiameter.has_value(), true);
    // Only the exact "Nu205" may reach the twin's line with D "1"; every other form must get the
    // upper line's 52.
    QCOMPARE(*result.outsideDiameter == "1", typed == "Nu205");
}

// Neither a plain, a suffixed nor an empty number may be found in a default catalogue, and none
// may yield a type index.
void TestBearingLookup::emptyCatalogueFindsNothing()
{
    // Before the store is loaded the window holds an empty catalogue.
    for (const char *number : {"6204", "6204-2RS", ""}) {
        const BearingLookupResult result = lookupBearing(BearingCatalogue(), number);
        QVERIFY(!result.found);
        QVERIFY(!result.typeIndex);
    }
}

// 100000 lines B0 to B99999, with B equal to the line number modulo 97, so the timed hit on LAST
// is on the final line the store holds.
void TestBearingLookup::fullStoreStaysInstant()
{
    std::vector<std::string> lines;
    lines.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        lines.push_back("B" + std::to_string(i) + ",1,47,20," + std::to_string(i % 97) + ",1");
    // LAST has type 5 and duct 2, so it must give index 4 and ductFromSide false.
    lines[99999] = "LAST,5,240,120,80,2";

    const BearingCatalogue catalogue {TextLines(lines)};
    QElapsedTimer timer;
    timer.start();
    // The loop alternates; its last pass, i = 1999, is odd and looks up LAST, so result below
    // holds LAST's fields.
    BearingLookupResult result;
    // A number not in the catalogue is also tried as printed, leading part by leading part.
    for (int i = 0; i < 2000; ++i)
        result = lookupBearing(catalogue, i % 2 ? "LAST" : "MISSING-2RS/C3 EXTRA");
    // A scan of the whole store per lookup would take seconds here.
    QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(result.found);
    QCOMPARE(result.typeIndex.value_or(kNoType), 4);
    QCOMPARE(optionalText(result.width), QString("80"));
    QCOMPARE(result.ductFromSide, std::optional<bool>(false));
    // Width is 12345 mod 97: 97 × 127 = 12319 and 12345 − 12319 = 26.
    QCOMPARE(optionalText(lookupBearing(catalogue, "B12345").width), QString("26"));
    // Lower case and a seal suffix together still reach B12345.
    QCOMPARE(lookupBearing(catalogue, "b12345-2rs").foundAs, std::optional<std::string>("B12345"));
}

// Numbers that share a slot's neighbourhood, repeat far apart or across the batches the index is
// built in: each finds its upper line.
void TestBearingLookup::everyNumberFindsItsFirstLine()
{
    // Numbers repeat every 60000 lines, so N0 to N39999 sit on two lines, n and n + 60000, and
    // N40000 to N59999 on one; width holds the line number to show which line was hit.
    constexpr int kDistinct = 60000;
    std::vector<std::string> lines;
    for (int i = 0; i < 100000; ++i)
        lines.push_back("N" + std::to_string(i % kDistinct) + ",1,47,20," + std::to_string(i)
                        + ",1");
    const TextLines store(lines);
    const BearingIndex index(store);
    for (int n = 0; n < kDistinct; ++n) {
        const std::optional<std::size_t> at = index.find("N" + std::to_string(n));
        // An empty optional fails this comparison, so each number must be found, and at its upper
        // line n.
        QVERIFY2(at == std::size_t(n), qPrintable(QString::number(n)));
    }
    QVERIFY(!index.find("N" + std::to_string(kDistinct)));
    // The second line's text starts "N1,1", yet the index answers only whole number fields.
    QVERIFY(!index.find("N1,1")); // a text with a comma is never a number
    QCOMPARE(optionalText(lookupBearing(BearingCatalogue(store), "N123").width), QString("123"));
    // Found as printed, the upper line too.
    QCOMPARE(optionalText(lookupBearing(BearingCatalogue(store), "n123").width), QString("123"));
}

// The catalogue shares its lines: it stays whole whatever becomes of the store it came from.
void TestBearingLookup::indexKeepsItsLines()
{
    // store is an optional so it can be destroyed while the catalogue built from it lives on.
    BearingCatalogue catalogue;
    std::optional<TextLines> store = TextLines {"6204,1,47,20,14,1", "6205,2,52,25,15,0"};
    catalogue = BearingCatalogue(*store);
    store.reset();
    QCOMPARE(catalogue.findExact("6205"), std::optional<std::size_t>(1));
    QCOMPARE(optionalText(lookupBearing(catalogue, "6205").outsideDiameter), QString("52"));
    const BearingCatalogue copy = catalogue;
    // Emptying the first catalogue must leave the copy whole, with the suffixed, lower-case
    // "6205-z" still reaching D 52.
    catalogue = BearingCatalogue();
    QCOMPARE(optionalText(lookupBearing(copy, "6205-z").outsideDiameter), QString("52"));
}

void TestBearingLookup::hugeNumbers()
{
    const std::string huge(10 * 1024 * 1024, '7');
    const TextLines lines = {"62,1,1,1,1,1", huge, huge + "8,2,3,4,5,1"};
    const BearingIndex index(lines);
    QCOMPARE(index.find(huge), std::optional<std::size_t>(1));
    QCOMPARE(index.find(huge + "8"), std::optional<std::size_t>(2));
    QVERIFY(!index.find(huge.substr(1)));
    const BearingCatalogue catalogue(lines);
    QCOMPARE(optionalText(lookupBearing(catalogue, huge + "8").width), QString("5"));
    QCOMPARE(optionalText(lookupBearing(catalogue, huge + "8-2RS").width), QString("5"));
}

void TestBearingLookup::searchEndsAfterTheStoreCapacity()
{
    // One line more than the search reaches: indexes 0 to 100000.
    std::vector<std::string> lines(100001);
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = "B" + std::to_string(i) + ",1,47,20,14,1";
    const BearingCatalogue catalogue {TextLines(lines)};
    QCOMPARE(catalogue.findExact("B99999"), std::optional<std::size_t>(99999));
    QVERIFY(!catalogue.findExact("B100000"));
    QVERIFY(!lookupBearing(catalogue, "b100000").found);
}

// The rows fit V = 0.005 × D × B from the side and 0.002 × D × B into the groove: 0.005 × 47 × 14
// = 3.29, 0.002 × 47 × 14 = 1.316, 0.002 × 47.5 × 14.5 = 1.3775.
void TestBearingLookup::replenishmentVolume_data()
{
    QTest::addColumn<bool>("fromSide");
    QTest::addColumn<QString>("outside");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("volume");
    const auto row = [](const char *name, bool fromSide, const char *outside, const char *width,
                        const char *volume) {
        QTest::newRow(name) << fromSide << QString(outside) << QString(width) << QString(volume);
    };

    row("from the side", true, "47", "14", "3.29");
    row("into the annular groove", false, "47", "14", "1.316");
    row("62 x 16 from the side", true, "62", "16", "4.96");
    row("blanks around a number", true, " 47 ", "14", "3.29");
    // Text that is not wholly a number once its outer blanks are gone yields "-" instead of a
    // volume.
    row("unit after B", true, "47", "14mm", "-");
    row("empty D", true, "", "14", "-");
    row("failure display in B", false, "47", "-", "-");
    // 1e200 squared overflows a double, and the infinite product yields "-".
    row("product overflows", true, "1e200", "1e200", "-");
    row("fractional dimensions", false, "47.5", "14.5", "1.3775");
}

void TestBearingLookup::replenishmentVolume()
{
    QFETCH(bool, fromSide);
    QFETCH(QString, outside);
    QFETCH(QString, width);
    QFETCH(QString, volume);
    // Qualified because inside a member the unqualified name would find this slot,
    // replenishmentVolume, itself.
    QCOMPARE(QString::fromStdString(
                 quenra::replenishmentVolume(fromSide, outside.toStdString(), width.toStdString())),
             volume);
}

// No QApplication is created; these checks use no GUI objects.
QTEST_APPLESS_MAIN(TestBearingLookup)
#include "test_bearing_lookup.moc"
