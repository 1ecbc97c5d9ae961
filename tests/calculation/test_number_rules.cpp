// Reading and writing numbers the way captions and text boxes carry them.

#include "calculation/number_rules.h"

#include <QtTest>
#include <clocale>
#include <cmath>

using namespace quenra;

// Data-driven tests of the number readers leadingNumber, leadingNumberIfAny and strictNumber and
// the writers generalForm and fixedForm. QtTest runs each slot once for every row that the
// matching _data slot adds.
class TestNumberRules : public QObject
{
    Q_OBJECT

private slots:
    void leadingNumber_data();
    void leadingNumber();
    void leadingNumberOverflow();
    void leadingNumberIfAny_data();
    void leadingNumberIfAny();
    void strictNumber_data();
    void strictNumber();
    void generalForm_data();
    void generalForm();
    void fixedForm_data();
    void fixedForm();
    void formsIgnoreProcessLocale();
};

// Each row gives a text and the value leadingNumber must read from its start. Blanks, tabs and
// line feeds are skipped anywhere in the number, so "1 4\t5\n0rpm" reads as 1450. A carriage
// return is not skipped, so "\r5" reads as 0. Reading stops at the first character that cannot
// continue the number, and a text that never starts one reads as 0.
void TestNumberRules::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("plain") << "47" << 47.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("dash is no number") << "-" << 0.0;
    QTest::newRow("unit after number") << "120ml" << 120.0;
    QTest::newRow("word before number") << "rpm 1450" << 0.0;
    QTest::newRow("leading blank") << " 1450" << 1450.0;
    QTest::newRow("blanks tabs line feeds inside") << "1 4\t5\n0rpm" << 1450.0;
    QTest::newRow("blank between sign and digits") << "- 5" << -5.0;
    QTest::newRow("plus sign") << "+2.5" << 2.5;
    // A second sign cannot continue the number, so "--5" reads as 0. In "- 5" the blank after the
    // sign is skipped, which gives -5.
    QTest::newRow("two signs") << "--5" << 0.0;
    QTest::newRow("fraction only") << ".5" << 0.5;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("second point ends number") << "1.2.3" << 1.2;
    QTest::newRow("exponent E") << "1.5E3" << 1500.0;
    QTest::newRow("exponent lower e, negative") << "25e-1" << 2.5;
    // D works as an exponent letter like E, so "2D2" is 2 x 10^2 = 200.
    QTest::newRow("exponent D") << "2D2" << 200.0;
    QTest::newRow("exponent with blank inside") << "1 E 2" << 100.0;
    // An exponent letter without digits after it is dropped, not refused: "7E" and "7E+x" both
    // keep the 7 read before it.
    QTest::newRow("incomplete exponent ignored") << "7E" << 7.0;
    QTest::newRow("incomplete signed exponent ignored") << "7E+x" << 7.0;
    // &H reads hexadecimal and &O reads octal. "&O78" stops at the 8, which is no octal digit, and
    // leaves 7. An & followed by any other letter reads as 0.
    QTest::newRow("hexadecimal") << "&H1F" << 31.0;
    QTest::newRow("hexadecimal lower case") << "&hff" << 255.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("octal stops at 8") << "&O78" << 7.0;
    QTest::newRow("ampersand alone") << "&" << 0.0;
    QTest::newRow("ampersand other letter") << "&X12" << 0.0;
    // Only the point is a decimal separator, so the comma ends the number after 3.
    QTest::newRow("comma is not a decimal point") << "3,5" << 3.0;
    QTest::newRow("carriage return is not a blank") << "\r5" << 0.0;
    QTest::newRow("leading zeros") << "007.50" << 7.5;
    // A value too small for a double gives 0, not a failure. The last row has digits beyond double
    // precision and expects the nearest double to 0.1.
    QTest::newRow("tiny underflows to zero") << "1E-400" << 0.0;
    QTest::newRow("many fraction digits") << "0.1000000000000000000000000001" << 0.1;
}

// The QString row is turned into a std::string before reading, so the reader gets the text's UTF-8
// bytes.
void TestNumberRules::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(quenra::leadingNumber(text.toStdString()), expected);
}

// A value beyond the double range reads as infinity: a 400-digit run of nines is about 10^400.
// "1e308" is still in range and must come back unchanged.
void TestNumberRules::leadingNumberOverflow()
{
    QVERIFY(std::isinf(quenra::leadingNumber("1e308000")));
    // Only the sign is checked here, so this holds for minus infinity or any other negative
    // result.
    QVERIFY(quenra::leadingNumber("-9E999") < 0);
    QVERIFY(std::isinf(quenra::leadingNumber(std::string(400, '9'))));
    QCOMPARE(quenra::leadingNumber("1e308"), 1e308);
    // A long run of blanks and garbage is read without trouble.
    std::string huge(10 * 1024 * 1024, ' ');
    // The bytes after 42 are not digits, so reading stops there. The 10 MiB of leading blanks
    // before it are all skipped.
    huge += "42\x01\xff";
    QCOMPARE(quenra::leadingNumber(huge), 42.0);
}

// A text that starts with no number reads as 0 like a text that starts with 0; the window tells
// them apart to say what a box was read as.
void TestNumberRules::leadingNumberIfAny_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("expected");

    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << " \t\n" << false << 0.0;
    QTest::newRow("dash") << "-" << false << 0.0;
    QTest::newRow("word") << "abc" << false << 0.0;
    QTest::newRow("point alone") << "." << false << 0.0;
    QTest::newRow("hexadecimal without digits") << "&Hxyz" << false << 0.0;
    QTest::newRow("octal prefix alone") << "&O" << false << 0.0;
    // A leading 0 counts as found, which tells "0abc" apart from "abc" although both read as 0.
    // The comma in "1,450" and the letter O in "14OO" each end the number.
    QTest::newRow("zero before letters") << "0abc" << true << 0.0;
    QTest::newRow("thousands separator") << "1,450" << true << 1.0;
    QTest::newRow("letter O for zero") << "14OO" << true << 14.0;
    QTest::newRow("hexadecimal") << "&H1F" << true << 31.0;
    QTest::newRow("blanks inside") << "1 450" << true << 1450.0;
}

// Checks that leadingNumberIfAny reports whether a number was found. It also checks that
// leadingNumber, found or not, reads the same value, which is 0 whenever nothing was found.
void TestNumberRules::leadingNumberIfAny()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    QFETCH(double, expected);
    const std::optional<double> value = quenra::leadingNumberIfAny(text.toStdString());
    QCOMPARE(value.has_value(), found);
    if (found)
        QCOMPARE(*value, expected);
    QCOMPARE(quenra::leadingNumber(text.toStdString()), expected);
}

// strictNumber accepts a text only when all of it, apart from blanks and tabs around it, is one
// decimal number. Unlike leadingNumber, it refuses units, inner blanks, a second point, an
// incomplete exponent, &H prefixes and thousands separators.
void TestNumberRules::strictNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("expected");

    QTest::newRow("blanks around") << " 47 " << true << 47.0;
    QTest::newRow("tab around") << "\t47\t" << true << 47.0;
    QTest::newRow("unit after number") << "14mm" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "   " << false << 0.0;
    QTest::newRow("dash") << "-" << false << 0.0;
    QTest::newRow("negative") << "-3.5" << true << -3.5;
    QTest::newRow("fraction only") << ".5" << true << 0.5;
    QTest::newRow("exponent") << "1.0E1" << true << 10.0;
    QTest::newRow("exponent D") << "1D-1" << true << 0.1;
    QTest::newRow("blank inside") << "1 0" << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    QTest::newRow("incomplete exponent") << "1E" << false << 0.0;
    QTest::newRow("hexadecimal refused") << "&H1F" << false << 0.0;
    QTest::newRow("thousands separator refused") << "1,000" << false << 0.0;
    // "1e400" overflows a double and is refused, while the largest finite double is accepted
    // exactly.
    QTest::newRow("overflow refused") << "1e400" << false << 0.0;
    QTest::newRow("largest double") << "1.7976931348623157e308" << true << 1.7976931348623157e308;
    QTest::newRow("duct written 1.0") << "1.0" << true << 1.0;
}

// For refused rows the expected column is not used; only has_value is compared.
void TestNumberRules::strictNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, expected);
    const std::optional<double> value = quenra::strictNumber(text.toStdString());
    QCOMPARE(value.has_value(), ok);
    if (ok)
        QCOMPARE(*value, expected);
}

// generalForm writes at most 15 significant digits and drops trailing zeros. Exponents from -4 to
// 14 are written in fixed form. Outside that range the number is written in scientific form, with
// E, a sign and at least two exponent digits.
void TestNumberRules::generalForm_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // Products carry binary error that the 15-digit rounding hides: 0.7349999999999999 comes out
    // as 0.735 and 5.6 x 1.5 as 8.4.
    QTest::newRow("3.29") << 47.0 * 14.0 * 0.005 << "3.29";
    QTest::newRow("1.316") << 47.0 * 14.0 * 0.002 << "1.316";
    QTest::newRow("whole") << 12.0 << "12";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("0.252") << 0.252 << "0.252";
    QTest::newRow("4563") << 4563.0 << "4563";
    QTest::newRow("zero") << 0.0 << "0";
    // Negative zero is written as "0", without a sign.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("negative") << -2.5 << "-2.5";
    QTest::newRow("product shown to 15 digits") << 0.7349999999999999 << "0.735";
    QTest::newRow("tiny product") << 0.00018000000000000004 << "0.00018";
    QTest::newRow("exponent -4 stays fixed") << 0.00012345 << "0.00012345";
    QTest::newRow("exponent -5 goes scientific") << 1e-5 << "1E-05";
    QTest::newRow("scientific with mantissa") << 1.5e15 << "1.5E+15";
    QTest::newRow("exponent 14 stays fixed") << 123456789012345.0 << "123456789012345";
    // 1234567890123456 has 16 digits. Rounded to 15 it becomes 1.23456789012346, and its exponent
    // of 15 puts it in scientific form.
    QTest::newRow("rounded to 15 digits") << 1234567890123456.0 << "1.23456789012346E+15";
    QTest::newRow("three-digit exponent") << 1e300 << "1E+300";
    QTest::newRow("negative scientific") << -2.5e-7 << "-2.5E-07";
    QTest::newRow("8.399999999999999") << 5.6 * 1.5 << "8.4";
    QTest::newRow("carry into new digit") << 9.9999999999999999 << "10";
    // Infinity and NaN have no number text and are written as the dash "-".
    QTest::newRow("infinity has no text") << HUGE_VAL << "-";
    QTest::newRow("nan has no text") << std::nan("") << "-";
}

void TestNumberRules::generalForm()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(quenra::generalForm(value)), expected);
}

// fixedForm rounds half away from zero and always writes the asked number of decimals, padding
// with zeros. For example, 125 / 12 / 30 = 0.34722... gives "0.35" with 2 decimals.
void TestNumberRules::fixedForm_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    QTest::newRow("125/12/30") << 125.0 / 12 / 30 << 2 << "0.35";
    QTest::newRow("125/12") << 125.0 / 12 << 1 << "10.4";
    QTest::newRow("120/12/30") << 120.0 / 12 / 30 << 2 << "0.33";
    QTest::newRow("whole gets decimals") << 10.0 << 1 << "10.0";
    QTest::newRow("zero") << 0.0 << 2 << "0.00";
    QTest::newRow("half up") << 0.125 << 2 << "0.13";
    QTest::newRow("half away from zero, negative") << -0.125 << 2 << "-0.13";
    // The double nearest 1.005 lies just below it, yet the row expects 1.01. The half is judged on
    // the decimal the value shows, not on its stored binary value.
    QTest::newRow("decimal half read as shown") << 1.005 << 2 << "1.01";
    QTest::newRow("below half") << 0.1249 << 2 << "0.12";
    // Rounding 9.96 to one decimal carries through the nines into a new digit: "10.0".
    QTest::newRow("carry through nines") << 9.96 << 1 << "10.0";
    QTest::newRow("small value") << 0.001 << 1 << "0.0";
    QTest::newRow("small value rounds up") << 0.05 << 1 << "0.1";
    QTest::newRow("pattern 0 rounds half away") << 2.5 << 0 << "3";
    QTest::newRow("pattern 0 negative half") << -2.5 << 0 << "-3";
    QTest::newRow("pattern 0 below half") << 31624.4 << 0 << "31624";
    QTest::newRow("large value") << 1.5e20 << 1 << "150000000000000000000.0";
    // A negative value that rounds to zero loses its sign and gives "0.00".
    QTest::newRow("negative rounding to zero") << -0.001 << 2 << "0.00";
    QTest::newRow("infinity") << HUGE_VAL << 2 << "-";
}

void TestNumberRules::fixedForm()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(quenra::fixedForm(value, decimals)), expected);
}

// Switches the C locale to one with a decimal comma, then reads and writes. The locale is restored
// before any QCOMPARE, because a failing QCOMPARE returns from the slot and would otherwise leave
// the locale changed for the slots that follow.
void TestNumberRules::formsIgnoreProcessLocale()
{
    // A desktop whose locale writes decimal commas must not change what is read or written.
    const char *previous = std::setlocale(LC_ALL, nullptr);
    // The next setlocale call may overwrite the string that setlocale returns, so the current
    // locale name is copied first.
    const std::string saved = previous ? previous : "C";
    // Tries a German locale and then a French one. If neither is installed, QSKIP ends the slot,
    // so the test is skipped rather than passing without testing anything.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        QSKIP("no locale with a decimal comma is installed");
    const double value = quenra::leadingNumber("3.29");
    const std::string general = quenra::generalForm(0.5);
    const std::string fixed = quenra::fixedForm(0.35, 2);
    std::setlocale(LC_ALL, saved.c_str());
    QCOMPARE(value, 3.29);
    QCOMPARE(general, std::string("0.5"));
    QCOMPARE(fixed, std::string("0.35"));
}

// Builds main without a QApplication, since these slots use no event loop or GUI.
QTEST_APPLESS_MAIN(TestNumberRules)
#include "test_number_rules.moc"
