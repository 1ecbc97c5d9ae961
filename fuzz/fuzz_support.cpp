/*
 * Shared helpers for the fuzz targets. check ends the process with a named property when a
 * condition is false. Pieces cuts an input into lines or single bytes by moving one view forward.
 * The other functions each test a text, on their own, against UTF-8 rules or one of the number
 * formats the targets expect. In the replay build a file-scope name for the input being replayed
 * is kept, so that check can print it; setCurrentInputName must be called before each input for
 * that name to be right.
 */
#include "fuzz_target.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace quenra::fuzz {

#ifdef QUENRA_FUZZ_REPLAY
// A function-local static is created on its first call, so it can be used at any point without
// depending on the order in which other files' globals are set up.
static std::string &currentInputName()
{
    static std::string name;
    return name;
}

void setCurrentInputName(std::string name)
{
    currentInputName() = std::move(name);
}
#endif

// abort ends the process at once, without unwinding and without running exit handlers, so nothing
// in the code under test runs after a broken property.
void check(bool holds, std::string_view property, std::string_view detail)
{
    if (holds)
        return;
    // %.*s takes the length as an int before the pointer, because a string_view need not end in a
    // NUL.
    std::fprintf(stderr, "Property broken: %.*s\n", static_cast<int>(property.size()),
                 property.data());
    if (!detail.empty()) {
        // Shown in full up to a screenful; the input file holds the rest.
        const std::size_t shown = detail.size() < 2000 ? detail.size() : 2000;
        // Example: a 2500-byte detail prints its first 2000 bytes followed by "...", while a
        // 40-byte detail prints whole with no suffix.
        std::fprintf(stderr, "  with: %.*s%s\n", static_cast<int>(shown), detail.data(),
                     shown < detail.size() ? "..." : "");
    }
#ifdef QUENRA_FUZZ_REPLAY
    // Only the replay build has a file name to print; under libFuzzer the fuzzer itself saves the
    // input that crashed.
    std::fprintf(stderr, "  input: %s\n", currentInputName().c_str());
#endif
    std::abort();
}

// Splits at the first LF, returns the text before it and moves the view past the LF; with no LF
// left, the whole remainder is returned once and the view is emptied. Example: "ab\ncd" gives
// "ab", then "cd", then "" on every later call.
std::string_view Pieces::line()
{
    const std::size_t end = m_rest.find('\n');
    const std::string_view piece = m_rest.substr(0, end);
    m_rest = end == std::string_view::npos ? std::string_view() : m_rest.substr(end + 1);
    return piece;
}

// Returns 0 on empty input, so a target that reads more bytes than the input has gets zeros
// instead of failing; a real 0 byte and a missing byte cannot be told apart.
std::uint8_t Pieces::byte()
{
    if (m_rest.empty())
        return 0;
    const auto value = static_cast<std::uint8_t>(m_rest.front());
    m_rest.remove_prefix(1);
    return value;
}

// Decodes each multi-byte sequence into its code point and rejects it on a bad lead byte, a
// cut-off tail, a continuation byte not of the form 10xxxxxx, an overlong form, a surrogate, or a
// value above U+10FFFF.
bool isValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length;
        char32_t code;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        // Written as a subtraction from size so that i + length is never formed past the end; i <
        // size holds here, so the subtraction cannot wrap.
        if (text.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Example: E0 80 80 decodes to 0, which is below 0x800, so it is rejected as the overlong
        // form of a character that fits in fewer bytes.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

static bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits from `i` on; returns how many.
static std::size_t digitsAt(std::string_view text, std::size_t &i)
{
    const std::size_t start = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i - start;
}

// Reads the text in one pass: an optional sign, the integer digits, an optional fraction and an
// optional exponent. For the plain form it then applies the limits past which the general form
// writes an exponent, and counts significant digits.
bool isGeneralForm(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-')
        ++i;
    const std::size_t intStart = i;
    const std::size_t intDigits = digitsAt(text, i);
    if (intDigits == 0)
        return false;
    const std::string_view integer = text.substr(intStart, intDigits);
    std::string_view fraction;
    if (i < text.size() && text[i] == '.') {
        ++i;
        const std::size_t fracStart = i;
        const std::size_t fracDigits = digitsAt(text, i);
        // When fracDigits is 0, text[i - 1] is the point itself, so the trailing-zero test only
        // looks at a fraction digit once the first test has passed.
        if (fracDigits == 0 || text[i - 1] == '0')
            return false; // "1." or a trailing zero
        fraction = text.substr(fracStart, fracDigits);
    }
    if (i < text.size() && text[i] == 'E') {
        // Exponent form: one nonzero digit before the point, a sign, at least two digits.
        if (integer.size() != 1 || integer[0] == '0')
            return false;
        ++i;
        if (i >= text.size() || (text[i] != '+' && text[i] != '-'))
            return false;
        ++i;
        if (digitsAt(text, i) < 2)
            return false;
        // Example: "1.25E+07" has fraction "25", which gives 1 + 2 = 3 significant digits, within
        // 15; the exponent's digit count has no upper bound.
        return i == text.size() && 1 + fraction.size() <= 15;
    }
    if (i != text.size())
        return false;
    if (integer.size() > 1 && integer[0] == '0')
        return false; // a leading zero
    // Beyond these the form writes an exponent.
    if (integer.size() > 15 || (integer == "0" && fraction.substr(0, 4) == "0000"))
        return false;
    // "-0" passes every test above, so it is turned away by name.
    if (text == "-0")
        return false;
    // Significant digits: from the first nonzero digit to the last digit written.
    std::string all = std::string(integer) + std::string(fraction);
    const std::size_t first = all.find_first_not_of('0');
    if (first == std::string::npos)
        return true; // "0"
    std::size_t significant = all.size() - first;
    // Example: "3600" has its first nonzero digit at 0 and its last at 1, which gives 2
    // significant digits; "10.5" counts all 3 because its fraction is not empty.
    if (fraction.empty()) {
        // Trailing zeros of a whole number are place holders, not digits the form chose.
        const std::size_t last = all.find_last_not_of('0');
        significant = last - first + 1;
    }
    return significant <= 15;
}

// Drops one leading minus and splits at the first point; both parts must be digits only, and the
// integer part must be non-empty, with no leading zero unless it is a single digit. Example:
// ("0.50", 2) holds, while "05.50", "0.5" and "-" do not; a second point ends up in the fraction
// and fails the digit test.
bool isFixedForm(std::string_view text, int decimals)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view integer = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto allDigits = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return !integer.empty() && allDigits(integer) && allDigits(fraction)
        && (integer.size() == 1 || integer[0] != '0')
        && (decimals == 0 ? point == std::string_view::npos
                          : fraction.size() == static_cast<std::size_t>(decimals));
}

// Compares exactly against the thirteen strings, so "1.0" or " 12" are not settings.
bool isDialSetting(std::string_view text)
{
    static constexpr std::string_view settings[] = {"12", "11", "10", "9", "8", "7",  "6",
                                                    "5",  "4",  "3",  "2", "1", "0.5"};
    return std::find(std::begin(settings), std::end(settings), text) != std::end(settings);
}

// isGeneralForm runs first, so the text's shape is already known when the exponent is read below.
bool isWholeGeneralForm(std::string_view text)
{
    if (!isGeneralForm(text))
        return false;
    const std::size_t e = text.find('E');
    if (e == std::string_view::npos)
        return text.find('.') == std::string_view::npos;
    // d.ddd E+nn is whole when the exponent covers every decimal.
    const std::size_t point = text.find('.');
    const std::size_t decimals = point == std::string_view::npos ? 0 : e - point - 1;
    // Example: "1.5E+20" has 1 decimal against an exponent of 20, so it is whole; "1.25E+01" has 2
    // decimals against 1, so it is not; any E- form is rejected.
    return text[e + 1] == '+' && std::stoul(std::string(text.substr(e + 2))) >= decimals;
}

} // namespace quenra::fuzz
