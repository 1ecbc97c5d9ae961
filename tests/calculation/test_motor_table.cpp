// The built-in electric-motor bearing table and its grease and interval lookups.

#include "calculation/motor_table.h"
#include "catalogues/text_fields.h"

#include <QtTest>

using namespace quenra;

class TestMotorTable : public QObject
{
    Q_OBJECT

private slots:
    // Built once before any test function runs; every slot except neverBuiltTableShowsFailure
    // reads this table.
    void initTestCase() { m_table.build(); }
    void rowsFollowTheirLayout();
    void storedRows_data();
    void storedRows();
    void grease_data();
    void grease();
    void interval_data();
    void interval();
    void neverBuiltTableShowsFailure();
    void key_data();
    void key();
    void sizeOptionOfABoreCode_data();
    void sizeOptionOfABoreCode();

private:
    MotorDialTable m_table;
};

void TestMotorTable::rowsFollowTheirLayout()
{
    // Keys in stored order: series by series, size codes ascending.
    const QStringList shortCodes = {"10", "13", "15", "17", "19", "21",
                                    "25", "29", "31", "33", "35", "37"};
    // Series with long codes add 39, 41 and 45, so four series of 12 and four of 15 give 108 rows,
    // the index of the last stored row.
    const QStringList longCodes = shortCodes + QStringList {"39", "41", "45"};
    const QList<QPair<QString, QStringList>> series = {
        {"62XX", shortCodes}, {"72XX", shortCodes}, {"NU2XX", longCodes}, {"222XX", longCodes},
        {"63XX", shortCodes}, {"73XX", shortCodes}, {"NU3XX", longCodes}, {"232XX", longCodes}};
    // Keys follow stored order, so row n is keys[n - 1]; for example, 72XX35 comes after the 12
    // rows of 62XX as its eleventh code, making it row 23.
    QStringList keys;
    for (const auto &[name, codes] : series)
        for (const QString &code : codes)
            keys << name + code;
    QCOMPARE(keys.size(), MotorDialTable::kRowCount);
    // Row indices are 1-based, so 0 and one past the count have no row.
    QVERIFY(!m_table.row(0));
    QVERIFY(!m_table.row(MotorDialTable::kRowCount + 1));

    for (int index = 1; index <= MotorDialTable::kRowCount; ++index) {
        const std::string_view row = *m_table.row(index);
        const QString where = QString("row %1: %2").arg(index).arg(QString::fromUtf8(row));
        // Seven fields: the key, a grease amount, then five speed bands written as "start-hours".
        const std::vector<std::string_view> fields = splitFields(row);
        QVERIFY2(fields.size() == 7, qPrintable(where));
        QVERIFY2(QString::fromUtf8(fields[0]) == keys[index - 1], qPrintable(where));
        // The first band always starts at speed 1.
        QVERIFY2(fields[2].substr(0, 2) == "1-", qPrintable(where));
        // A key occurs in no other row, so containment finds only its own row.
        QVERIFY2(m_table.findRow(fields[0]) == row, qPrintable(where));

        int lastStart = 0;
        // Larger than any band's hours, so the first band always passes the decreasing check.
        int lastHours = 1 << 30;
        bool ended = false;
        for (std::size_t j = 2; j <= 6; ++j) {
            if (fields[j].empty()) {
                ended = true;
                continue;
            }
            QVERIFY2(!ended, qPrintable(where)); // empty bands come last
            const QStringList parts = QString::fromUtf8(fields[j]).split('-');
            QVERIFY2(parts.size() == 2, qPrintable(where));
            const int start = parts[0].toInt();
            const int hours = parts[1].toInt();
            // Bands go to faster speeds with fewer hours: starts strictly rise and hours strictly
            // fall, as 62XX10's 1-72000, 1901-48000, 3001-24000, 3601-12000 do.
            QVERIFY2(start > lastStart && hours < lastHours, qPrintable(where));
            lastStart = start;
            lastHours = hours;
        }
    }
}

void TestMotorTable::storedRows_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("row");

    // The trailing comma leaves the fifth band empty.
    QTest::newRow("first") << 1 << "62XX10,40,1-72000,1901-48000,3001-24000,3601-12000,";
    QTest::newRow("five bands") << 15
                                << "72XX15,60,1-72000,1301-48000,1901-36000,3001-17280,3601-7200";
    QTest::newRow("72XX35 starts its third band at 1101")
        << 23 << "72XX35,300,1-72000,801-48000,1101-24000,1301-12000,1501-7200";
    QTest::newRow("two empty bands") << 38 << "NU2XX41,450,1-24000,801-12000,901-7200,,";
    QTest::newRow("one band") << 53 << "222XX41,450,1-7200,,,,";
    QTest::newRow("73XX13 starts its second band at 2001")
        << 68 << "73XX13,80,1-72000,2001-48000,3001-24000,3601-12000,";
    QTest::newRow("NU3XX33 starts its fourth band at 1401")
        << 88 << "NU3XX33,600,1-72000,801-48000,1001-24000,1401-12000,1801-7200";
    QTest::newRow("last") << 108 << "232XX45,1000,1-7200,,,,";
}

void TestMotorTable::storedRows()
{
    QFETCH(int, index);
    QFETCH(QString, row);
    // value_or("") turns a missing row into an empty string, so the comparison fails on it rather
    // than dereferencing an empty optional.
    QCOMPARE(QString::fromUtf8(m_table.row(index).value_or("")), row);
}

void TestMotorTable::grease_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("grease");
    const auto row = [](const char *name, const char *key, const char *grease) {
        QTest::newRow(name) << QString(key) << QString(grease);
    };

    row("62XX10", "62XX10", "40");
    row("232XX45", "232XX45", "1000");
    row("NU3XX45", "NU3XX45", "1000");
    row("63XX37", "63XX37", "800");
    // A missing row gives "-", and matching a key respects case.
    row("size code the series lacks", "62XX39", "-");
    row("case counts", "nu2xx10", "-");
}

void TestMotorTable::grease()
{
    QFETCH(QString, key);
    QFETCH(QString, grease);
    QCOMPARE(QString::fromStdString(LookupMotorGrease(m_table, key.toStdString())), grease);
}

void TestMotorTable::interval_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<double>("k");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("interval");
    const auto row = [](const char *name, const char *key, const char *speed, double k,
                        const char *hours, const char *interval) {
        QTest::newRow(name) << QString(key) << QString(speed) << k << QString(hours)
                            << QString(interval);
    };

    // 24 hours and K 1 give a twenty-fourth of the band's hours: 72000 x 0.4166666666666667
    // is 30000 exactly, x 0.1 is 3000.
    row("first band", "62XX10", "1800", 1.0, "24", "3000");
    // 1900 still lies in the first band, since the second starts at 1901.
    row("end of the first band", "62XX10", "1900", 1.0, "24", "3000");
    // The 48000-hour band gives 48000 / 24 = 2000.
    row("a band's start belongs to it", "62XX10", "1901", 1.0, "24", "2000");
    // 3600 falls in the band starting at 3001, with 24000 hours, giving 1000; 3601 moves to 12000
    // hours and gives 500.
    row("end of the third band", "62XX10", "3600", 1.0, "24", "1000");
    row("last band", "62XX10", "3601", 1.0, "24", "500");
    // Any speed above the last start stays in the last band.
    row("above the last start", "62XX10", "20000", 1.0, "24", "500");
    row("fifth band", "62XX15", "5000", 1.0, "24", "300");
    // 222XX41 has the single band 1-7200, so any accepted speed gives 7200 / 24 = 300.
    row("only band, lowest speed", "222XX41", "1", 1.0, "24", "300");
    row("only band, high speed", "222XX41", "99999", 1.0, "24", "300");
    row("0.7 / 10 rounds below 0.07: 5039, not 5040", "62XX10", "1800", 0.7, "10", "5039");
    // Speed takes a trailing unit but hours do not: "24h" gives "-", while " 24 " with blanks is
    // read.
    row("speed with unit", "62XX10", "1800rpm", 1.0, "24", "3000");
    row("empty speed", "62XX10", "", 1.0, "24", "-");
    row("speed as the box starts", "62XX10", "-", 1.0, "24", "-");
    // Speed 0 gives "-", yet 0.5 and -5, below the first band's start, give 0.
    row("speed 0", "62XX10", "0", 1.0, "24", "-");
    row("speed below the first band", "62XX10", "0.5", 1.0, "24", "0");
    row("negative speed", "62XX10", "-5", 1.0, "24", "0");
    row("key without a row", "62XX39", "1800", 1.0, "24", "-");
    row("hours 0", "62XX10", "1800", 1.0, "0", "-");
    row("hours of letters", "62XX10", "1800", 1.0, "abc", "-");
    row("hours with unit", "62XX10", "1800", 1.0, "24h", "-");
    row("empty hours", "62XX10", "1800", 1.0, "", "-");
    row("hours with blanks", "62XX10", "1800", 1.0, " 24 ", "3000");
    // K 0 gives 0 rather than "-", and a negative K on a base of 0 also shows 0 rather than a
    // negative figure.
    row("K 0", "62XX10", "1800", 0.0, "24", "0");
    row("negative K on a base of 0 shows 0", "62XX10", "0.5", -1.0, "24", "0");
    row("fractional hours", "NU2XX45", "900", 1.2, "7.5", "1920");
}

void TestMotorTable::interval()
{
    QFETCH(QString, key);
    QFETCH(QString, speed);
    QFETCH(double, k);
    QFETCH(QString, hours);
    QFETCH(QString, interval);
    QCOMPARE(QString::fromStdString(LookupMotorInterval(
                 m_table, key.toStdString(), speed.toStdString(), k, hours.toStdString())),
             interval);
}

void TestMotorTable::neverBuiltTableShowsFailure()
{
    // Default-constructed and never built.
    const MotorDialTable table;
    QVERIFY(!table.isBuilt());
    QCOMPARE(LookupMotorGrease(table, "62XX10"), std::string("-"));
    // Without a built table both lookups give "-", the same text as for a missing row.
    QCOMPARE(LookupMotorInterval(table, "62XX10", "1800", 1, "24"), std::string("-"));
}

void TestMotorTable::key_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("key");
    const auto row = [](const char *name, const char *series, const char *size, const char *key) {
        QTest::newRow(name) << QString(series) << QString(size) << QString(key);
    };

    // The key is the series followed by the first two characters of the size caption, so "10 ~ 12"
    // contributes 10.
    row("62XX, 10 ~ 12", "62XX", "10 ~ 12", "62XX10");
    row("NU2XX, 45 ~ 48", "NU2XX", "45 ~ 48", "NU2XX45");
    // A caption of one character is used whole.
    row("size caption shorter than two", "232XX", "4", "232XX4");
}

void TestMotorTable::key()
{
    QFETCH(QString, series);
    QFETCH(QString, size);
    QFETCH(QString, key);
    QCOMPARE(QString::fromStdString(motorBearingKey(series.toStdString(), size.toStdString())),
             key);
}

void TestMotorTable::sizeOptionOfABoreCode_data()
{
    QTest::addColumn<int>("boreCode");
    QTest::addColumn<int>("option"); // -1: no size option holds the code

    // Options cover bore codes 10 to 48: option 0 holds 10 to 12, the last option, 14, ends at 48,
    // and codes outside that span give no option.
    QTest::newRow("below the first range") << 9 << -1;
    QTest::newRow("first of a range") << 10 << 0;
    QTest::newRow("last of a range") << 12 << 0;
    QTest::newRow("16 of 6216") << 16 << 2;
    QTest::newRow("inside a wider range") << 23 << 5;
    QTest::newRow("39, a range some series lack") << 39 << 12;
    QTest::newRow("last of the last range") << 48 << 14;
    QTest::newRow("above the last range") << 49 << -1;
}

void TestMotorTable::sizeOptionOfABoreCode()
{
    QFETCH(int, boreCode);
    QFETCH(int, option);
    const std::optional<std::size_t> found = motorSizeOption(boreCode);
    QCOMPARE(found ? int(*found) : -1, option);
    if (found) {
        // The option's caption is the range it was chosen for, and its key finds a row of a
        // series that has the range.
        const std::string_view caption = kMotorSizeCaptions[*found];
        // stoi reads the caption's leading number, the first code of its range, which must not
        // exceed the looked-up code.
        QVERIFY(std::stoi(std::string(caption)) <= boreCode);
        // NU2XX is one of the series with all fifteen size codes, so every option must find a row
        // there.
        QVERIFY(m_table.findRow(motorBearingKey("NU2XX", caption)));
    }
}

// Runs the slots without creating a QApplication.
QTEST_APPLESS_MAIN(TestMotorTable)
#include "test_motor_table.moc"
