// The relubricating interval of a general bearing: base interval, K and working hours.

#include "calculation/interval_table.h"
#include "calculation/relub_interval.h"

#include <QtTest>

using namespace quenra;

// Tests relubInterval. It takes bore, speed and hours as box text and K as a double, and returns
// the interval as text, or "-" when it cannot give one.
class TestRelubInterval : public QObject
{
    Q_OBJECT

private slots:
    // Every row reads from the same m_table, so it is built once before the first row.
    void initTestCase() { m_table.build(); }
    void interval_data();
    void interval();
    void neverBuiltTableShowsFailure();

private:
    RelubIntervalTable m_table;
};

void TestRelubInterval::interval_data()
{
    QTest::addColumn<QString>("bore");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<double>("k");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("interval");
    const auto row = [](const char *name, const char *bore, const char *speed, double k,
                        const char *hours, const char *interval) {
        QTest::newRow(name) << QString(bore) << QString(speed) << k << QString(hours)
                            << QString(interval);
    };

    row("worked example, fraction rounded down", "45", "1450", 1.2, "8", "4563");
    row("same bearing, K 1, 24 hours", "45", "1450", 1.0, "24", "1267");
    // Base 56: 5.6 x 1.5 x 10 / 12 is 6.999999999999999 in doubles.
    row("divide by 10 and multiply by 10 do not cancel", "949", "126", 1.5, "12", "6");
    // Speed text is read from its start: "1450rpm" and " 1450" both give 1450. "-", "", "0" and
    // "rpm 1450" give no usable speed and a result of "-".
    row("speed as the box starts", "45", "-", 1.0, "24", "-");
    row("empty speed", "45", "", 1.0, "24", "-");
    row("speed 0", "45", "0", 1.0, "24", "-");
    row("speed with unit", "45", "1450rpm", 1.0, "24", "1267");
    row("speed with leading blank", "45", " 1450", 1.0, "24", "1267");
    row("word before speed", "45", "rpm 1450", 1.0, "24", "-");
    // K 0 gives an interval of 0. Hours of 0 or below give "-" even when K is also 0, so the hours
    // decide first.
    row("K 0 gives 0", "45", "1450", 0.0, "24", "0");
    row("hours 0", "45", "1450", 1.0, "0", "-");
    row("empty hours", "45", "1450", 1.0, "", "-");
    row("K 0 and hours 0", "45", "1450", 0.0, "0", "-");
    row("negative hours", "45", "1450", 1.0, "-8", "-");
    row("negative K", "45", "1450", -1.0, "8", "-");
    // A bore of 1000, a speed of 99999 and a speed beyond a double all give "-". The 500/10000 row
    // gives 0 instead of failing.
    row("bore 1000", "1000", "1450", 1.0, "24", "-");
    row("speed 99999", "45", "99999", 1.0, "24", "-");
    row("speed too large for a double", "45", "1e400", 1.0, "24", "-");
    row("zero region", "500", "10000", 1.0, "24", "0");
    // 4751757090 is above 2^32 = 4294967296, so the interval has to be held and written in
    // something wider than 32 bits.
    row("largest base, largest K", "0.5", "1", 10.0, "1", "4751757090");
}

void TestRelubInterval::interval()
{
    QFETCH(QString, bore);
    QFETCH(QString, speed);
    QFETCH(double, k);
    QFETCH(QString, hours);
    QFETCH(QString, interval);
    QCOMPARE(QString::fromStdString(relubInterval(m_table, bore.toStdString(), speed.toStdString(),
                                                  k, hours.toStdString())),
             interval);
}

// A table whose build() was never called gives "-" instead of an interval.
void TestRelubInterval::neverBuiltTableShowsFailure()
{
    const RelubIntervalTable table;
    QCOMPARE(relubInterval(table, "45", "1450", 1.2, "8"), std::string("-"));
}

QTEST_APPLESS_MAIN(TestRelubInterval)
#include "test_relub_interval.moc"
