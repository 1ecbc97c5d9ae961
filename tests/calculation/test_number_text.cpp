// The number rules' two conversions agree, bit for bit and letter for letter, whether done by
// the C++ library's <charconv> or by the C library's strtod and snprintf (the way the
// WebAssembly build takes): over edge values and a large table of random ones.

#include "calculation/number_text.h"
#include "support/number_table.h"

#include <QtTest>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace quenra;
using quenra::test::NumberTable;

namespace {

QByteArray bitsOf(double value)
{
    return QByteArray::number(std::bit_cast<std::uint64_t>(value), 16);
}

} // namespace

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decimalValueAgrees();
    void scientificAgrees();
    void portableIgnoresProcessLocale();
};

void TestNumberText::initTestCase()
{
    if (number_text::usesPortableConversions())
        QSKIP("this build has no floating-point <charconv> to compare the C library's with");
}

void TestNumberText::decimalValueAgrees()
{
    int compared = 0;
    NumberTable::forEachDecimalText([&](const std::string &text) {
        const double viaCharconv = number_text::decimalValue(text);
        const double viaC = number_text::portable::decimalValue(text);
        if (bitsOf(viaCharconv) != bitsOf(viaC))
            QFAIL(qPrintable(
                QStringLiteral("%1: <charconv> %2, strtod %3")
                    .arg(QString::fromStdString(text), bitsOf(viaCharconv), bitsOf(viaC))));
        ++compared;
    });
    QVERIFY(compared > 100000);
}

void TestNumberText::scientificAgrees()
{
    int compared = 0;
    NumberTable::forEachDouble([&](double value) {
        if (!std::isfinite(value))
            return;
        const std::string viaCharconv = number_text::scientific15(value);
        const std::string viaC = number_text::portable::scientific15(value);
        if (viaCharconv != viaC)
            QFAIL(qPrintable(QStringLiteral("%1: <charconv> %2, snprintf %3")
                                 .arg(bitsOf(value), QString::fromStdString(viaCharconv),
                                      QString::fromStdString(viaC))));
        ++compared;
    });
    QVERIFY(compared > 100000);
}

void TestNumberText::portableIgnoresProcessLocale()
{
    // A desktop whose locale writes decimal commas: snprintf and strtod would follow it.
    const char *previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        QSKIP("no locale with a decimal comma is installed");
    const std::string written = number_text::portable::scientific15(0.5);
    const double read = number_text::portable::decimalValue("329e-2");
    std::setlocale(LC_ALL, saved.c_str());
    QCOMPARE(written, std::string("5.00000000000000e-01"));
    QCOMPARE(read, 3.29);
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "test_number_text.moc"
