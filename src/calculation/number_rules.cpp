#include "calculation/number_rules.h"

#include "calculation/number_text.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace quenra {

namespace {

bool isIgnoredBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A decimal number taken apart: sign, the significant digits, and the power of ten that the
// last of those digits stands for. Kept as text so that the conversion is exact and
// independent of the locale.
struct DecimalParts
{
    bool negative = false;
    std::string digits; // leading zeros removed; may be empty (value 0)
    long long exponent = 0; // value = digits x 10^exponent
};

// Converts decimal parts to the nearest double; overflow gives infinity, underflow zero.
double toDouble(const DecimalParts &parts)
{
    if (parts.digits.empty())
        return parts.negative ? -0.0 : 0.0;
    // Exponents far beyond any double are settled here, so the conversion never sees one.
    const long long leadingExponent =
        parts.exponent + static_cast<long long>(parts.digits.size()) - 1;
    if (leadingExponent > 400)
        return parts.negative ? -HUGE_VAL : HUGE_VAL;
    if (leadingExponent < -400)
        return parts.negative ? -0.0 : 0.0;
    const double value =
        number_text::decimalValue(parts.digits + "e" + std::to_string(parts.exponent));
    return parts.negative ? -value : value;
}

// Reads digits into the parts; returns how many digits were read.
std::size_t appendDigits(std::string_view text, std::size_t &pos, DecimalParts &parts,
                         bool fraction)
{
    std::size_t count = 0;
    while (pos < text.size() && isDigit(text[pos])) {
        // Leading zeros carry no digit, but after the point they still shift the value.
        if (!(parts.digits.empty() && text[pos] == '0'))
            parts.digits.push_back(text[pos]);
        if (fraction)
            --parts.exponent;
        ++pos;
        ++count;
    }
    return count;
}

// Reads an exponent "E+12" / "d-3" at pos; leaves pos unchanged when there is none.
bool readExponent(std::string_view text, std::size_t &pos, long long &exponent)
{
    if (pos >= text.size())
        return false;
    const char marker = text[pos];
    if (marker != 'E' && marker != 'e' && marker != 'D' && marker != 'd')
        return false;
    std::size_t p = pos + 1;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
        negative = text[p] == '-';
        ++p;
    }
    if (p >= text.size() || !isDigit(text[p]))
        return false;
    long long value = 0;
    for (; p < text.size() && isDigit(text[p]); ++p) {
        if (value < 100000000) // far beyond any double; saturate instead of overflowing
            value = value * 10 + (text[p] - '0');
    }
    exponent = negative ? -value : value;
    pos = p;
    return true;
}

// Reads "sign digits . digits exponent" at the start of text. Returns the number of
// characters that formed the number (0 when none did).
std::size_t readDecimal(std::string_view text, DecimalParts &parts)
{
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        parts.negative = text[pos] == '-';
        ++pos;
    }
    std::size_t digitCount = appendDigits(text, pos, parts, false);
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        digitCount += appendDigits(text, pos, parts, true);
    }
    if (digitCount == 0)
        return 0;
    long long exponent = 0;
    if (readExponent(text, pos, exponent))
        parts.exponent += exponent;
    return pos;
}

// No value when the text does not start with a digit of the radix.
std::optional<double> readRadixWholeNumber(std::string_view text, int radix)
{
    std::optional<double> value;
    for (char c : text) {
        int digit = -1;
        if (isDigit(c))
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0 || digit >= radix)
            break;
        value = value.value_or(0) * radix + digit;
    }
    return value;
}

// The value rounded to 15 significant digits: its digits (without trailing zeros) and the
// decimal exponent of the first digit.
struct SignificantDigits
{
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

SignificantDigits significantDigits(double value)
{
    SignificantDigits result;
    if (value == 0)
        return {false, "0", 0};
    const std::string written = number_text::scientific15(value);
    std::string_view text = written;
    if (text.front() == '-') {
        result.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (isDigit(c))
            result.digits.push_back(c);
    result.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    while (result.digits.size() > 1 && result.digits.back() == '0')
        result.digits.pop_back();
    return result;
}

} // namespace

double leadingNumber(std::string_view text)
{
    return leadingNumberIfAny(text).value_or(0.0);
}

std::optional<double> leadingNumberIfAny(std::string_view text)
{
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!isIgnoredBlank(c))
            compact.push_back(c);
    const std::string_view s = compact;
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h')
            return readRadixWholeNumber(s.substr(2), 16);
        if (s[1] == 'O' || s[1] == 'o')
            return readRadixWholeNumber(s.substr(2), 8);
        return std::nullopt;
    }
    DecimalParts parts;
    if (readDecimal(s, parts) == 0)
        return std::nullopt;
    return toDouble(parts);
}

std::optional<double> strictNumber(std::string_view text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    DecimalParts parts;
    if (text.empty() || readDecimal(text, parts) != text.size())
        return std::nullopt;
    const double value = toDouble(parts);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string generalForm(double value)
{
    if (!std::isfinite(value))
        return std::string(kFailureText);
    const SignificantDigits sig = significantDigits(value);
    if (sig.digits == "0")
        return "0";
    std::string out = sig.negative ? "-" : "";
    const int n = static_cast<int>(sig.digits.size());
    if (sig.exponent < -4 || sig.exponent >= 15) {
        out += sig.digits[0];
        if (n > 1)
            out += "." + sig.digits.substr(1);
        out += sig.exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(sig.exponent);
        if (magnitude < 10)
            out += '0';
        out += std::to_string(magnitude);
    } else if (sig.exponent < 0) {
        out += "0." + std::string(static_cast<std::size_t>(-sig.exponent - 1), '0') + sig.digits;
    } else if (n <= sig.exponent + 1) {
        out += sig.digits + std::string(static_cast<std::size_t>(sig.exponent + 1 - n), '0');
    } else {
        out += sig.digits.substr(0, static_cast<std::size_t>(sig.exponent + 1)) + "."
            + sig.digits.substr(static_cast<std::size_t>(sig.exponent + 1));
    }
    return out;
}

std::string fixedForm(double value, int decimals)
{
    if (!std::isfinite(value) || decimals < 0)
        return std::string(kFailureText);
    const SignificantDigits sig = significantDigits(value);
    // Digits of the value on a grid of 10^-decimals, as a decimal string without point:
    // position i of `grid` stands for 10^(exponent - i).
    std::string digits = sig.digits == "0" ? std::string() : sig.digits;
    int firstExponent = sig.exponent;
    // Left-pad so that the units digit exists.
    if (firstExponent < 0) {
        digits.insert(0, static_cast<std::size_t>(-firstExponent), '0');
        firstExponent = 0;
    }
    const std::size_t keep = static_cast<std::size_t>(firstExponent + 1 + decimals);
    bool roundUp = false;
    if (digits.size() > keep) {
        roundUp = digits[keep] >= '5'; // halves away from zero: the magnitude rounds up
        digits.resize(keep);
    }
    digits.append(keep - digits.size(), '0');
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[static_cast<std::size_t>(i)] == '9') {
                digits[static_cast<std::size_t>(i)] = '0';
            } else {
                ++digits[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0)
            digits.insert(0, 1, '1');
    }
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);
    std::string integerPart = digits.substr(0, integerDigits);
    const std::size_t nonZero = integerPart.find_first_not_of('0');
    integerPart = nonZero == std::string::npos ? "0" : integerPart.substr(nonZero);
    std::string out = integerPart;
    if (decimals > 0)
        out += "." + digits.substr(integerDigits);
    const bool isZero = out.find_first_not_of("0.") == std::string::npos;
    if (sig.negative && !isZero)
        out.insert(0, 1, '-');
    return out;
}

} // namespace quenra
