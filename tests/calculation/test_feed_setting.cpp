// The lubricator setting chosen for a volume, an interval and a capacity.

#include "calculation/feed_setting.h"

#include <QtTest>

using namespace quenra;

class TestFeedSetting : public QObject
{
    Q_OBJECT

private slots:
    void feed_data();
    void feed();
};

void TestFeedSetting::feed_data()
{
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("capacity");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("perDay");
    QTest::addColumn<QString>("perMonth");
    const auto row = [](const char *name, const char *volume, const char *interval,
                        const char *capacity, const char *setting, const char *perDay,
                        const char *perMonth) {
        QTest::newRow(name) << QString(volume) << QString(interval) << QString(capacity)
                            << QString(setting) << QString(perDay) << QString(perMonth);
    };

    // The need is tiny, so the longest setting, 12 months, is chosen: 120 / 12 = 10.0 a month and
    // 10 / 30 ≈ 0.33 a day, a 30-day month.
    row("longest run feeds enough", "3.29", "4563", "120", "12", "0.33", "10.0");
    // Interval 100 needs 3.29 × 24 / 100 ≈ 0.79 a day; 5 months delivers 120 / 5 / 30 = 0.80,
    // enough, while 6 months would give only 0.67.
    row("five months is the first to feed enough", "3.29", "100", "120", "5", "0.80", "24.0");
    // Delivery equal to the need counts as enough: 360 / 12 / 30 = 1.00 a day against 1 per 24.
    row("delivery exactly equal to the need", "1", "24", "360", "12", "1.00", "30.0");
    row("half a month", "5", "24", "120", "0.5", "8.00", "240.0");
    row("one month", "4", "24", "120", "1", "4.00", "120.0");
    // 125 / 12 ≈ 10.42 shows as 10.4 a month and 10.42 / 30 ≈ 0.347 as 0.35 a day.
    row("rounding of both rates", "3.29", "4563", "125", "12", "0.35", "10.4");
    // The volume "-" counts as 0, so any setting feeds enough and the longest is taken.
    row("volume failure reads as 0", "-", "4563", "120", "12", "0.33", "10.0");
    row("volume failure, capacity 0", "-", "4563", "0", "12", "0.00", "0.0");
    row("interval failure", "3.29", "-", "120", "-", "-", "-");
    // A zero or failed interval gives "-" in all three outputs, whatever the volume.
    row("interval 0", "3.29", "0", "120", "-", "-", "-");
    row("volume and interval 0", "0", "0", "120", "-", "-", "-");
    row("empty capacity", "3.29", "4563", "", "-", "-", "-");
    row("capacity with unit", "3.29", "4563", "120ml", "-", "-", "-");
    row("capacity with blanks", "3.29", "4563", " 120 ", "12", "0.33", "10.0");
    // 10 per 10 is 24 a day, and half a month delivers only 120 / 0.5 / 30 = 8, so no setting is
    // given.
    row("even half a month feeds too little", "10", "10", "120", "-", "-", "-");
}

void TestFeedSetting::feed()
{
    QFETCH(QString, volume);
    QFETCH(QString, interval);
    QFETCH(QString, capacity);
    QFETCH(QString, setting);
    QFETCH(QString, perDay);
    QFETCH(QString, perMonth);

    const FeedSetting result =
        feedSetting(volume.toStdString(), interval.toStdString(), capacity.toStdString());
    QCOMPARE(QString::fromStdString(result.setting), setting);
    QCOMPARE(QString::fromStdString(result.perDay), perDay);
    QCOMPARE(QString::fromStdString(result.perMonth), perMonth);
}

QTEST_APPLESS_MAIN(TestFeedSetting)
#include "test_feed_setting.moc"
