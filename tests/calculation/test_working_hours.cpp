// The working hours a day that both cycles cap at 24 before the interval is computed.

#include "calculation/working_hours.h"

#include <QtTest>

using namespace quenra;

// Tests cappedHoursText. It returns "24" to replace a working-hours text that is one number above
// 24, and an empty optional when the text should stay as typed.
class TestWorkingHours : public QObject
{
    Q_OBJECT

private slots:
    void cap_data();
    void cap();
};

void TestWorkingHours::cap_data()
{
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("replacement"); // "<stays>": the text is left as it is

    // Any strict number above 24 is capped. That includes exponent form, since "1E2" is 100, and
    // numbers with blanks around them.
    QTest::newRow("30") << "30"
                        << "24";
    QTest::newRow("just above 24") << "24.01"
                                   << "24";
    QTest::newRow("exponent form") << "1E2"
                                   << "24";
    QTest::newRow("blanks around") << " 30 "
                                   << "24";
    // 24 itself, values below it, negatives, empty text and texts that are not one number as a
    // whole are all left alone.
    QTest::newRow("24 itself") << "24"
                               << "<stays>";
    QTest::newRow("below 1") << "0.5"
                             << "<stays>";
    QTest::newRow("negative") << "-30"
                              << "<stays>";
    QTest::newRow("not a number as a whole") << "30h"
                                             << "<stays>";
    QTest::newRow("empty") << ""
                           << "<stays>";
}

void TestWorkingHours::cap()
{
    QFETCH(QString, hours);
    QFETCH(QString, replacement);
    // The empty optional is mapped to "<stays>" so that both outcomes compare as one string
    // column.
    const std::optional<std::string> capped = cappedHoursText(hours.toStdString());
    QCOMPARE(capped ? QString::fromStdString(*capped) : QString("<stays>"), replacement);
}

QTEST_APPLESS_MAIN(TestWorkingHours)

#include "test_working_hours.moc"
