#pragma once

// A large, fixed table of doubles and number texts for holding two ways of converting numbers
// against each other: edge values (zeros, subnormals, the largest doubles, halves, 15, 16 and
// 17 significant digits, exact midpoints between neighbouring doubles) and random ones from a
// seeded generator, so that every build, native or WebAssembly, walks the very same table.
// Plain C++, no Qt.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace quenra::test {

// The bits of one type read as another of the same size (std::bit_cast, which not every
// library the table is built with has).
template<class To, class From> To bitsAs(const From &from)
{
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

class NumberTable
{
public:
    // Every double of the table, NaN and the infinities included.
    template<class F> static void forEachDouble(F &&f)
    {
        for (double value : edgeDoubles())
            f(value);
        Random random(1);
        for (int i = 0; i < 200000; ++i) {
            const double value = bitsAs<double>(random.next());
            f(value);
        }
        // Values as people type them: a few digits and a point.
        for (int i = 0; i < 100000; ++i) {
            const double whole = static_cast<double>(random.next() % 10000000);
            f(whole / kPowers[random.next() % 8]);
        }
    }

    // Texts "digits e exponent" as the number rules hand them to the conversion: no leading
    // zero, the decimal exponent of the first digit within -400 to 400.
    template<class F> static void forEachDecimalText(F &&f)
    {
        for (const char *text : {"1e0",
                                 "5e-1",
                                 "17976931348623157e292",
                                 "17976931348623158e292",
                                 "17976931348623159e292",
                                 "1797693134862315807e290",
                                 "1e308",
                                 "1e309",
                                 "1e-307",
                                 "22250738585072011e-324",
                                 "22250738585072012e-324",
                                 "2225073858507201e-323",
                                 "49406564584124654e-340",
                                 "24703282292062327e-340",
                                 "24703282292062328e-340",
                                 "1e-324",
                                 "2e-324",
                                 "3e-324",
                                 "5e-324",
                                 "1e-400",
                                 "9e400",
                                 "329e-2",
                                 "1e23",
                                 "8589973e-9",
                                 "9007199254740993e0",
                                 "9007199254740992e0",
                                 "7e-10",
                                 "123456789012345e0",
                                 "1234567890123456e-1",
                                 "12345678901234567e-2"})
            f(std::string(text));
        Random random(2);
        for (int i = 0; i < 150000; ++i) {
            std::string digits(1, static_cast<char>('1' + random.next() % 9));
            const int length = static_cast<int>(random.next() % 25);
            for (int d = 0; d < length; ++d)
                digits.push_back(static_cast<char>('0' + random.next() % 10));
            const long long leading = static_cast<long long>(random.next() % 801) - 400;
            f(digits + "e" + std::to_string(leading - length));
        }
        // Exact midpoints between neighbouring doubles, and the texts just below and above
        // them at 17 to 25 digits: where rounding to nearest, ties to even, decides.
        for (int i = 0; i < 20000; ++i) {
            double value = bitsAs<double>(random.next() & 0x7fffffffffffffffULL);
            if (!std::isfinite(value))
                continue;
            if (i % 2 == 0) { // as often a value people write, in the range they write
                // One draw per statement: compilers order a call's arguments differently.
                const double mantissa = static_cast<double>(random.next() >> 11);
                const int exponent = static_cast<int>(random.next() % 100) - 80;
                value = std::ldexp(mantissa, exponent);
            }
            const Decimal mid = midpointAbove(value);
            f(mid.digits + "e" + std::to_string(mid.exponent));
            const int keep = 17 + static_cast<int>(random.next() % 9);
            if (static_cast<int>(mid.digits.size()) > keep) {
                const std::string below = mid.digits.substr(0, keep);
                const long long exponent =
                    mid.exponent + static_cast<long long>(mid.digits.size()) - keep;
                f(below + "e" + std::to_string(exponent));
                f(incremented(below) + "e" + std::to_string(exponent));
            }
        }
    }

    // Texts as typed into the boxes: numbers with points, signs, exponents with E or D, &H and
    // &O, blanks anywhere, and text around them.
    template<class F> static void forEachTypedText(F &&f)
    {
        static const char kAlphabet[] = "0123456789..--++eEdD &HhOo\t\nx,a";
        Random random(3);
        for (int i = 0; i < 100000; ++i) {
            std::string text;
            const int length = static_cast<int>(random.next() % 24);
            for (int c = 0; c < length; ++c) {
                // Digits far more often than the rest.
                const std::uint64_t pick = random.next() % 60;
                text.push_back(pick < 30 ? static_cast<char>('0' + pick % 10)
                                         : kAlphabet[pick % (sizeof kAlphabet - 1)]);
            }
            f(text);
        }
        forEachDecimalText([&](const std::string &text) {
            // The same digits with a point after the first one.
            const std::size_t e = text.find('e');
            const long long exponent =
                std::stoll(text.substr(e + 1)) + static_cast<long long>(e) - 1;
            f(text.substr(0, 1) + "." + text.substr(1, e - 1) + "E" + std::to_string(exponent));
        });
    }

private:
    struct Random
    {
        explicit Random(std::uint64_t seed) : state(seed) { }
        // splitmix64
        std::uint64_t next()
        {
            std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            return z ^ (z >> 31);
        }
        std::uint64_t state;
    };

    static constexpr double kPowers[] = {1, 10, 100, 1000, 1e4, 1e5, 1e6, 1e7};

    static std::vector<double> edgeDoubles()
    {
        using limits = std::numeric_limits<double>;
        std::vector<double> values = {0.0,
                                      -0.0,
                                      limits::denorm_min(),
                                      -limits::denorm_min(),
                                      2 * limits::denorm_min(),
                                      limits::min(),
                                      limits::min() - limits::denorm_min(),
                                      limits::max(),
                                      -limits::max(),
                                      1e308,
                                      -1e308,
                                      1e-308,
                                      limits::infinity(),
                                      -limits::infinity(),
                                      limits::quiet_NaN(),
                                      0.1 + 0.2,
                                      1.0 / 3,
                                      2.0 / 3,
                                      0.7349999999999999,
                                      0.00018000000000000004,
                                      9.99999999999995,
                                      9.999999999999995,
                                      99999999999999.95,
                                      999999999999999.5,
                                      123456789012345.6,
                                      1234567890123456.7,
                                      12345678901234567.0,
                                      1.005,
                                      2.675,
                                      1.5e15,
                                      1e-5,
                                      0.0001};
        for (int k = 0; k <= 2000; ++k) {
            values.push_back(k + 0.5); // halves
            values.push_back(k * 0.005); // the fixed forms' halfway digits
            values.push_back(k * 0.05);
        }
        // Near the powers of ten, by multiplying and dividing (pow differs between C libraries
        // in its last bit; the table must not).
        double up = 1;
        double down = 1;
        for (int e = 0; e <= 324; ++e) {
            for (double power : {up, down}) {
                values.push_back(power);
                values.push_back(std::nextafter(power, 0.0));
                values.push_back(std::nextafter(power, limits::infinity()));
            }
            up *= 10;
            down /= 10;
        }
        return values;
    }

    // A positive decimal: value = digits x 10^exponent.
    struct Decimal
    {
        std::string digits;
        long long exponent = 0;
    };

    // The exact decimal of the point halfway between a finite, non-negative double and the
    // next one up.
    static Decimal midpointAbove(double value)
    {
        int binaryExponent = 0;
        const double fraction = std::frexp(value, &binaryExponent); // value = fraction x 2^e
        // value = m x 2^(e - 53) with m a whole number below 2^53; subnormals keep their scale.
        long long e = binaryExponent - 53;
        if (value == 0 || e < -1074)
            e = -1074;
        const auto m = static_cast<std::uint64_t>(
            std::ldexp(value == 0 ? 0.0 : fraction, binaryExponent - static_cast<int>(e)));
        // midpoint = (2m + 1) x 2^(e - 1)
        Big number(2 * m + 1);
        long long shift = e - 1;
        Decimal decimal;
        if (shift >= 0) {
            for (; shift >= 29; shift -= 29)
                number.multiply(std::uint32_t(1) << 29);
            number.multiply(std::uint32_t(1) << shift);
        } else {
            // x 2^-k = x 5^k / 10^k, thirteen fives at a time
            decimal.exponent = shift;
            for (shift = -shift; shift >= 13; shift -= 13)
                number.multiply(1220703125);
            for (; shift > 0; --shift)
                number.multiply(5);
        }
        decimal.digits = number.text();
        while (decimal.digits.size() > 1 && decimal.digits.back() == '0') {
            decimal.digits.pop_back();
            ++decimal.exponent;
        }
        return decimal;
    }

    // The digits as a whole number plus one in the last place.
    static std::string incremented(std::string digits)
    {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i)
            digits[static_cast<std::size_t>(i)] = '0';
        if (i < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[static_cast<std::size_t>(i)];
        return digits;
    }

    // A whole number in base 10^9 limbs, least significant first.
    struct Big
    {
        explicit Big(std::uint64_t value)
        {
            do {
                limbs.push_back(static_cast<std::uint32_t>(value % kBase));
                value /= kBase;
            } while (value != 0);
        }
        void multiply(std::uint32_t factor)
        {
            std::uint64_t carry = 0;
            for (std::uint32_t &limb : limbs) {
                const std::uint64_t product = std::uint64_t(limb) * factor + carry;
                limb = static_cast<std::uint32_t>(product % kBase);
                carry = product / kBase;
            }
            if (carry != 0)
                limbs.push_back(static_cast<std::uint32_t>(carry));
        }
        std::string text() const
        {
            std::string out = std::to_string(limbs.back());
            for (std::size_t i = limbs.size() - 1; i-- > 0;) {
                const std::string limb = std::to_string(limbs[i]);
                out += std::string(9 - limb.size(), '0') + limb;
            }
            return out;
        }
        static constexpr std::uint64_t kBase = 1000000000;
        std::vector<std::uint32_t> limbs;
    };
};

} // namespace quenra::test
