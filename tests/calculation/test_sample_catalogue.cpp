// The sample bearing catalogue as a maintenance engineer meets it on a walk through a plant:
// the numbers on the nameplates and in the spare-parts lists, as they are printed, are found
// with their dimensions, and none is found as another bearing.

#include "calculation/bearing_lookup.h"
#include "catalogues/catalogues.h"

#include <QtTest>

using namespace quenra;

class TestSampleCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void numbersOfAPlant_data();
    void numbersOfAPlant();

private:
    CatalogueLoad m_load;
};

void TestSampleCatalogue::initTestCase()
{
    m_load = loadCatalogues(QUENRA_TEST_DATA_DIR);
    QVERIFY(m_load.ok());
}

void TestSampleCatalogue::numbersOfAPlant_data()
{
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("number"); // the catalogue line found
    QTest::addColumn<QString>("dimensions"); // D d B
    QTest::addColumn<int>("type"); // 1 to 5

    const auto row = [](const char *printed, const char *number, const char *dimensions, int type) {
        QTest::newRow(printed) << QString(printed) << QString(number) << QString(dimensions)
                               << type;
    };
    // Boundary dimensions as the dimension series of the standards give them.
    row("608", "608", "22 8 7", 1);
    row("6804", "6804", "32 20 7", 1);
    row("16008", "16008", "68 40 9", 1);
    row("6408", "6408", "110 40 27", 1);
    row("7310B", "7310", "110 50 27", 1);
    row("NJ210", "NJ210", "90 50 20", 3);
    row("NUP310", "NUP310", "110 50 27", 3);
    row("NU2210", "NU2210", "90 50 23", 3);
    row("N210", "N210", "90 50 20", 3);
    row("32210", "32210", "90 50 24.75", 4);
    row("33210", "33210", "90 50 32", 4);
    row("23120", "23120", "165 100 52", 5);
    row("24020", "24020", "150 100 50", 5);
    row("22244", "22244", "400 220 108", 5);
    row("2310", "2310", "110 50 40", 2);
    row("3205", "3205", "52 25 20.6", 1);
    // Suffixes and blanks as they are printed.
    row("6204-2RS", "6204", "47 20 14", 1);
    row("22220 EK", "22220", "180 100 46", 5);
    row("NU 205 ECP", "NU205", "52 25 15", 3);
    row("nj 2210", "NJ2210", "90 50 23", 3);
    row("6309 C3", "6309", "100 45 25", 1);
}

void TestSampleCatalogue::numbersOfAPlant()
{
    QFETCH(QString, printed);
    QFETCH(QString, number);
    QFETCH(QString, dimensions);
    QFETCH(int, type);

    const BearingLookupResult found = lookupBearing(m_load.bearings, printed.toStdString());
    QVERIFY(found.found);
    QCOMPARE(QString::fromStdString(found.foundAs.value_or(printed.toStdString())), number);
    QCOMPARE(QString::fromStdString(found.outsideDiameter.value_or("") + " "
                                    + found.bore.value_or("") + " " + found.width.value_or("")),
             dimensions);
    QCOMPARE(found.typeIndex.value_or(-2) + 1, type);
}

QTEST_APPLESS_MAIN(TestSampleCatalogue)

#include "test_sample_catalogue.moc"
