// Whole lube points of both modes, as the window and the plan compute them: every result with
// the reason it is "-" where its inputs cannot give one, and nothing else changed where they can.

#include "calculation/general_point.h"
#include "calculation/motor_point.h"

#include <QtTest>

using namespace quenra;

namespace {

// Short label for each ReasonKind, spelt as the expected reason strings in general_data and
// motor_data spell it; the "?" after the switch is returned for a value that no case names.
const char *kindName(ReasonKind kind)
{
    switch (kind) {
    case ReasonKind::Missing:
        return "missing";
    case ReasonKind::NotANumber:
        return "not a number";
    case ReasonKind::OutOfRange:
        return "out of range";
    case ReasonKind::NotInCatalogue:
        return "not in catalogue";
    case ReasonKind::NotLargerThanBore:
        return "not above d";
    case ReasonKind::BeyondChart:
        return "beyond chart";
    case ReasonKind::UnderAnHour:
        return "under an hour";
    case ReasonKind::TooLarge:
        return "too large";
    case ReasonKind::NeedExceedsLubricator:
        return "need exceeds";
    case ReasonKind::NoMotorRow:
        return "no motor row";
    case ReasonKind::NoMotorSize:
        return "no motor size";
    case ReasonKind::NoCatalogue:
        return "no catalogue";
    }
    return "?";
}

// Short label for each PointField, the middle word of a described reason; "D", "d", "B", "speed",
// "hours", "K" and "adjusted K" are also the box names generalInput accepts, so a row's change and
// its expected reason use the same word.
const char *fieldName(PointField field)
{
    switch (field) {
    case PointField::BearingNumber:
        return "number";
    case PointField::BearingType:
        return "type";
    case PointField::OutsideDiameter:
        return "D";
    case PointField::Bore:
        return "d";
    case PointField::Width:
        return "B";
    case PointField::Speed:
        return "speed";
    case PointField::Hours:
        return "hours";
    case PointField::ConditionFactor:
        return "K";
    case PointField::AdjustedFactor:
        return "adjusted K";
    case PointField::Capacity:
        return "capacity";
    case PointField::MotorBearing:
        return "motor bearing";
    case PointField::Volume:
        return "volume";
    }
    return "?";
}

// "kind field read": what a reason says, in a form a table row can hold; empty for none.
QString described(const std::optional<Reason> &reason)
{
    // An absent reason gives the empty string, which is what a data row writes for a result that
    // has a value.
    if (!reason)
        return QString();
    // OutOfRange on Speed with read "-1450" gives "out of range speed" here and "out of range
    // speed -1450" once the read is appended; with an empty read, as in "missing speed", nothing
    // follows the field.
    QString text = QString("%1 %2").arg(kindName(reason->kind), fieldName(reason->field));
    if (!reason->read.empty())
        text += " " + QString::fromStdString(reason->read);
    return text;
}

// Joins volume, interval and the three feed figures with single spaces in that fixed order, so a
// whole point compares as one string such as "3.29 20815 12 0.33 10.0", and each "-" shows which
// of the five has no value.
QString results(const Figure &volume, const Figure &interval, const FeedFigures &feed)
{
    return QString::fromStdString(volume.text + " " + interval.text + " " + feed.setting + " "
                                  + feed.perDay + " " + feed.perMonth);
}

// A catalogue of a few bearings and two lubricators, and the built tables.
CalculationData sampleData()
{
    CalculationData data;
    // Two lubricator lines; LUB-A's 120 is the capacity the motor rows meet in "need exceeds
    // capacity 120".
    data.catalogues.lubricators = readCatalogueBytes("LUB-A,120\nLUB-B,250\n", kLubricatorCapacity);
    // "Other" is the entry generalInput picks for an "Other=" change, whose capacity is then typed
    // rather than read from a catalogue line.
    data.catalogues.lubricatorEntries = {"LUB-A", "LUB-B", "Other"};
    // Three bearing lines: 6204 is the default number, NU205 is looked up in generalNumberStatus,
    // and 22220 at 5000 rpm reaches the chart's zero region.
    const LineStore bearings = readCatalogueBytes(
        "6204,1,47,20,14,1\nNU205,3,52,25,15,2\n22220,5,180,100,46,2\n", kBearingSpecCapacity);
    data.catalogues.bearings = BearingCatalogue(bearings.lines);
    // Both tables are built here, so every test that uses sampleData has built charts;
    // generalWithoutTables passes a default CalculationData to show the result when nothing was
    // read.
    data.intervalTable.build();
    data.motorTable.build();
    return data;
}

// The General Bearing panel's inputs: 6204 at 1450 rpm, 24 h, K 10, LUB-A, then what a row
// changes, as "box=text" pairs.
GeneralPointInput generalInput(const QStringList &changes)
{
    GeneralPointInput input;
    input.bearingNumber = "6204";
    input.lookUpNumber = true;
    input.ductFromSide = true;
    input.speed = "1450";
    input.hours = "24";
    input.k.text = "10";
    input.lubricator = {"LUB-A", true, ""};
    // Changes apply in list order, so a later change to the same box wins.
    for (const QString &change : changes) {
        // section with start 1 and no end keeps everything after the first '=', so "adjusted K=-1"
        // reads box "adjusted K" and text "-1", and "d=" gives an empty text, which the rows
        // expect as "missing d" rather than as no change.
        const QString box = change.section('=', 0, 0);
        const std::string text = change.section('=', 1).toStdString();
        if (box == "number")
            input.bearingNumber = text;
        else if (box == "D")
            input.typedOver.outsideDiameter = text;
        else if (box == "d")
            input.typedOver.bore = text;
        else if (box == "B")
            input.typedOver.width = text;
        else if (box == "speed")
            input.speed = text;
        else if (box == "hours")
            input.hours = text;
        else if (box == "K")
            input.k.text = text;
        else if (box == "adjusted K") {
            // The adjusted K uses the same K text and is told apart only by the flag, which is why
            // its reasons name the field "adjusted K".
            input.k.text = text;
            input.k.adjusted = true;
        } else if (box == "Other") {
            input.lubricator = {"Other", true, text};
        } else
            qFatal("no box %s", qPrintable(box));
    }
    return input;
}

} // namespace

class TestLubePoints : public QObject
{
    Q_OBJECT

private slots:
    void general_data();
    void general();
    void generalNumberStatus();
    void generalWithoutTables();
    void motor_data();
    void motor();

private:
    // Built once with the test object and const, so every data row of every slot reads the same
    // catalogues and tables.
    const CalculationData m_data = sampleData();
};

void TestLubePoints::general_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("results"); // volume, interval, setting, ml/day, ml/mth
    QTest::addColumn<QString>("volumeReason");
    QTest::addColumn<QString>("intervalReason");
    QTest::addColumn<QString>("feedReason");
    // Each row: name, changes to the default input, the five results, then the reasons expected
    // for volume, interval and feed.
    const auto row = [](const char *name, const QStringList &changes, const char *results,
                        const char *volume, const char *interval, const char *feed) {
        QTest::newRow(name) << changes << QString(results) << QString(volume) << QString(interval)
                            << QString(feed);
    };

    // The rows expect the feed to repeat the volume's reason when the volume fails, else the
    // interval's, and to give its own only when both have values, as "negative D" and "capacity 0"
    // show.
    row("6204 at 1450 rpm", {}, "3.29 20815 12 0.33 10.0", "", "", "");
    row("speed typed after the dash", {"speed=-1450"}, "3.29 - - - -", "",
        "out of range speed -1450", "out of range speed -1450");
    row("speed below 1 rpm", {"speed=0.5"}, "3.29 - - - -", "", "out of range speed 0.5",
        "out of range speed 0.5");
    // 99999 is refused as out of range while 99998 is read and reaches the chart's edge, where the
    // interval shows 0 together with a reason.
    row("speed 99999", {"speed=99999"}, "3.29 - - - -", "", "out of range speed 99999",
        "out of range speed 99999");
    row("speed 99998", {"speed=99998"}, "3.29 0 - - -", "", "beyond chart speed 99998",
        "beyond chart speed 99998");
    row("speed not given", {"speed=-"}, "3.29 - - - -", "", "missing speed", "missing speed");
    row("speed with words first", {"speed=rpm 1450"}, "3.29 - - - -", "",
        "not a number speed rpm 1450", "not a number speed rpm 1450");
    // Speed accepts a trailing unit, while "D=47mm" below is "not a number": the volume's
    // dimensions need the whole text to be a number.
    row("speed with its unit", {"speed=1450rpm"}, "3.29 20815 12 0.33 10.0", "", "", "");
    row("not in the catalogue", {"number=9999"}, "- - - - -", "not in catalogue number 9999",
        "not in catalogue number 9999", "not in catalogue number 9999");
    row("found as printed", {"number=6204-2RS"}, "3.29 20815 12 0.33 10.0", "", "", "");
    // With D negative the volume reports the range of D, but the interval reports D compared
    // against d.
    row("negative D", {"D=-180"}, "- - - - -", "out of range D -180", "not above d D -180",
        "out of range D -180");
    // Only the volume needs B, so a bad width leaves the interval at 20815.
    row("B of 0", {"B=0"}, "- 20815 - - -", "out of range B 0", "", "out of range B 0");
    row("D with its unit", {"D=47mm"}, "- 20815 - - -", "not a number D 47mm", "",
        "not a number D 47mm");
    // D is 47 from the 6204 line, so the reason names D with the catalogue's 47 rather than the
    // typed d.
    row("d above D", {"d=200"}, "- - - - -", "not above d D 47", "not above d D 47",
        "not above d D 47");
    row("d equal to D", {"d=47"}, "- - - - -", "not above d D 47", "not above d D 47",
        "not above d D 47");
    // d read as 20 from "20mm" still gives the interval, but a partly read d is not checked
    // against D.
    row("d partly read is not compared", {"d=20mm"}, "3.29 20815 12 0.33 10.0", "", "", "");
    // Emptying d leaves the volume at 3.29: the volume does not need the bore.
    row("bore emptied", {"d="}, "3.29 - - - -", "", "missing d", "missing d");
    row("bore below 0.5", {"d=0.4"}, "3.29 - - - -", "", "out of range d 0.4",
        "out of range d 0.4");
    // D of 1100 lets a 1000 bore pass the comparison, so only the bore's range fails and the
    // volume is still computed, as 77.
    row("bore 1000", {"D=1100", "d=1000"}, "77 - - - -", "", "out of range d 1000",
        "out of range d 1000");
    row("hours 0", {"hours=0"}, "3.29 - - - -", "", "out of range hours 0", "out of range hours 0");
    row("negative hours", {"hours=-8"}, "3.29 - - - -", "", "out of range hours -8",
        "out of range hours -8");
    // 30 hours gives exactly the 24-hour figures, so hours above 24 are held at 24.
    row("hours capped", {"hours=30"}, "3.29 20815 12 0.33 10.0", "", "", "");
    row("K 0", {"K=0"}, "3.29 - - - -", "", "out of range K 0", "out of range K 0");
    row("adjusted K negative", {"adjusted K=-1"}, "3.29 - - - -", "", "out of range adjusted K -1",
        "out of range adjusted K -1");
    row("adjusted K emptied", {"adjusted K="}, "3.29 - - - -", "", "missing adjusted K",
        "missing adjusted K");
    // The interval comes out below an hour and shows 0, with the reason naming K rather than
    // speed.
    row("smallest K, a small interval", {"K=0.00018", "speed=20000"}, "3.29 0 - - -", "",
        "under an hour K 0.00018", "under an hour K 0.00018");
    row("zero region of the chart", {"number=22220", "speed=5000"}, "16.56 0 - - -", "",
        "beyond chart speed 5000", "beyond chart speed 5000");
    row("capacity 0", {"Other=0"}, "3.29 20815 - - -", "", "", "out of range capacity 0");
    row("capacity emptied", {"Other="}, "3.29 20815 - - -", "", "", "missing capacity");
    row("capacity with its unit", {"Other=120ml"}, "3.29 20815 - - -", "", "",
        "not a number capacity 120ml");
    // Same speed and K as the next row, with an interval of 26 in both; only the typed capacity
    // differs, 1 giving no feed and 60 giving the half-month setting 0.5.
    row("need beyond half a month", {"Other=1", "speed=9000", "K=0.1"}, "3.29 26 - - -", "", "",
        "need exceeds capacity 1");
    // The expected figures agree with a 30-day month: 4.00 a day is 120.0 a month, and half a
    // month of it is the 60 ml capacity.
    row("half a month", {"Other=60", "speed=9000", "K=0.1"}, "3.29 26 0.5 4.00 120.0", "", "", "");
}

void TestLubePoints::general()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, results);
    QFETCH(QString, volumeReason);
    QFETCH(QString, intervalReason);
    QFETCH(QString, feedReason);

    // Each row starts from the default panel inputs, so any difference from the first row comes
    // from its changes alone.
    const GeneralPoint point = computeGeneralPoint(generalInput(changes), m_data);
    // The leading :: selects the namespace function, because the QString fetched above as results
    // hides it.
    QCOMPARE(::results(point.volume, point.interval, point.feed), results);
    QCOMPARE(described(point.volume.reason), volumeReason);
    QCOMPARE(described(point.interval.reason), intervalReason);
    QCOMPARE(described(point.feed.reason), feedReason);
}

void TestLubePoints::generalNumberStatus()
{
    // The lambda captures input by reference, so each call leaves its number in input for the
    // steps that follow.
    GeneralPointInput input = generalInput({});
    const auto status = [&](const char *number) {
        input.bearingNumber = number;
        return computeGeneralPoint(input, m_data);
    };
    QCOMPARE(status("6204").numberStatus, NumberStatus::Exact);
    // "6204ZZ" is found as 6204 and flagged sealed; foundAs keeps the matched catalogue number.
    const GeneralPoint sealed = status("6204ZZ");
    QCOMPARE(sealed.numberStatus, NumberStatus::FoundAs);
    QCOMPARE(QString::fromStdString(sealed.foundAs), QString("6204"));
    QVERIFY(sealed.sealed);
    QCOMPARE(status("9999").numberStatus, NumberStatus::NotFound);
    // An empty number is Unfilled, while an unknown one is NotFound.
    QCOMPARE(status("").numberStatus, NumberStatus::Unfilled);

    // Nothing describes the bearing yet: the number is what is asked for.
    input.bearingNumber.clear();
    const GeneralPoint empty = computeGeneralPoint(input, m_data);
    QCOMPARE(described(empty.volume.reason), QString("missing number"));
    // The lookup fills in the catalogue's line; typed values win over it.
    input.bearingNumber = "NU205";
    // The typed width of 20 replaces the catalogue's 15, while D of 52 still comes from the NU205
    // line.
    input.typedOver.width = "20";
    const GeneralPoint typed = computeGeneralPoint(input, m_data);
    QCOMPARE(typed.typeIndex, std::optional<int>(2));
    QCOMPARE(QString::fromStdString(typed.outsideDiameter + " " + typed.width), QString("52 20"));
    // The looked-up line sets the duct side, overriding the true that generalInput starts from.
    QVERIFY(!typed.ductFromSide);
    QCOMPARE(QString::fromStdString(typed.volume.text), QString("2.08"));
    // Without a K text and without a type, K cannot be computed.
    GeneralPointInput noType = generalInput({"number=", "D=47", "d=20", "B=14"});
    // Without a K text, K has to come from the bearing type.
    noType.k.text.reset();
    const GeneralPoint untyped = computeGeneralPoint(noType, m_data);
    QCOMPARE(described(untyped.interval.reason), QString("missing type"));
    // With type 0 set, K comes from the type and gives 20815, the same interval that the default K
    // of 10 gives.
    noType.typeIndex = 0;
    QCOMPARE(QString::fromStdString(computeGeneralPoint(noType, m_data).interval.text),
             QString("20815"));
}

void TestLubePoints::generalWithoutTables()
{
    // A start-up that read no catalogue builds no chart: the interval says so.
    const CalculationData none;
    // The volume is computed from the typed D, d and B without any catalogue, while the interval,
    // which needs the chart, names the missing catalogue against the number field.
    const GeneralPoint point =
        computeGeneralPoint(generalInput({"number=", "D=47", "d=20", "B=14"}), none);
    QCOMPARE(results(point.volume, point.interval, point.feed), QString("3.29 - - - -"));
    QCOMPARE(described(point.interval.reason), QString("no catalogue number"));
}

void TestLubePoints::motor_data()
{
    QTest::addColumn<int>("series"); // -1: none
    QTest::addColumn<int>("size"); // -1: none
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("intervalReason");
    QTest::addColumn<QString>("feedReason");
    // Each row: series and size option indices, the three typed texts, the five results, then the
    // interval and feed reasons; the motor point has no volume reason column.
    const auto row = [](const char *name, int series, int size, const char *speed,
                        const char *hours, const char *k, const char *results, const char *interval,
                        const char *feed) {
        QTest::newRow(name) << series << size << QString(speed) << QString(hours) << QString(k)
                            << QString(results) << QString(interval) << QString(feed);
    };

    // 40 and 3000 are the stored 62XX10 row's grease and its first-band interval at 24 hours and K
    // 1.
    row("62XX 10 at 1800 rpm", 0, 0, "1800", "24", "1", "40 3000 12 0.33 10.0", "", "");
    row("62XX 10 at 1800 rpm, 10 h, K 0.7", 0, 0, "1800", "10", "0.7", "40 5039 12 0.33 10.0", "",
        "");
    // Without a size no key can be formed, so neither the grease nor the interval has a value.
    row("no size yet", 0, -1, "1800", "24", "1", "- - - - -", "no motor size motor bearing",
        "no motor size motor bearing");
    // Size option 12 holds bore code 39, which 62XX lacks, so no row is found and the reason's
    // read is the series name.
    row("a size the series lacks", 0, 12, "1800", "24", "1", "- - - - -",
        "no motor row motor bearing 62XX", "no motor row motor bearing 62XX");
    // The grease needs only the row, so it stays 40 whatever the speed, hours and K are.
    row("speed below 1 rpm", 0, 0, "0.5", "24", "1", "40 - - - -", "out of range speed 0.5",
        "out of range speed 0.5");
    row("speed not given", 0, 0, "-", "24", "1", "40 - - - -", "missing speed", "missing speed");
    row("negative hours", 0, 0, "1800", "-8", "1", "40 - - - -", "out of range hours -8",
        "out of range hours -8");
    row("hours not a number", 0, 0, "1800", "8h", "1", "40 - - - -", "not a number hours 8h",
        "not a number hours 8h");
    row("hours capped", 0, 0, "1800", "30", "1", "40 3000 12 0.33 10.0", "", "");
    row("K 0", 0, 0, "1800", "24", "0", "40 - - - -", "out of range K 0", "out of range K 0");
    // At K 1 this row gives 3000; K 0.0003 brings the interval below an hour, which shows as 0
    // with the reason.
    row("K that rounds to an hour below", 0, 0, "1800", "24", "0.0003", "40 0 - - -",
        "under an hour K 0.0003", "under an hour K 0.0003");
    // LUB-A's 120 cannot hold the need of this size's 500 every 300 hours, so the grease and
    // interval have values and only the feed fails.
    row("fast, beyond half a month", 2, 14, "1800", "24", "1", "500 300 - - -", "",
        "need exceeds capacity 120");
}

void TestLubePoints::motor()
{
    QFETCH(int, series);
    QFETCH(int, size);
    QFETCH(QString, speed);
    QFETCH(QString, hours);
    QFETCH(QString, k);
    QFETCH(QString, results);
    QFETCH(QString, intervalReason);
    QFETCH(QString, feedReason);

    MotorPointInput input;
    // -1 in the data leaves the optional unset, so the point sees no series or no size.
    if (series >= 0)
        input.series = std::size_t(series);
    if (size >= 0)
        input.sizeOption = std::size_t(size);
    input.speed = speed.toStdString();
    input.hours = hours.toStdString();
    input.k.text = k.toStdString();
    // Every motor row uses LUB-A from sampleData, whose capacity is 120.
    input.lubricator = {"LUB-A", true, ""};
    const MotorPoint point = computeMotorPoint(input, m_data);
    QCOMPARE(::results(point.volume, point.interval, point.feed), results);
    QCOMPARE(described(point.interval.reason), intervalReason);
    QCOMPARE(described(point.feed.reason), feedReason);
}

// Runs the slots without creating a QApplication.
QTEST_APPLESS_MAIN(TestLubePoints)

#include "test_lube_points.moc"
