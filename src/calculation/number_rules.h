#pragma once

// How the program reads numbers from captions and text boxes and writes them back.
// Every function here is independent of the process locale: "." is always the decimal point.

#include <optional>
#include <string>
#include <string_view>

namespace quenra {

// Reads the leading number of a text as captions are read back: blanks, tabs and line feeds
// are ignored wherever they stand; the longest prefix that forms a decimal number (sign,
// digits, one point, exponent with E or D) gives the value; &H and &O read a hexadecimal or
// octal whole number; anything else reads as 0 ("-", "", "rpm 1450"). "120ml" reads as 120.
// A value too large for a double reads as +/- infinity, which every calculation turns into
// its failure display; a value too small reads as 0.
double leadingNumber(std::string_view text);

// The same reading, telling apart a text that starts with no number at all ("", "-", "abc",
// "&H" without digits), which leadingNumber reads as 0, from one that starts with a number.
std::optional<double> leadingNumberIfAny(std::string_view text);

// Reads a text that must be a number as a whole: leading and trailing blanks aside, an
// optional sign, digits with at most one point, an optional exponent (E or D). Anything
// else, the empty text and values too large for a double give no value.
std::optional<double> strictNumber(std::string_view text);

// Writes a number as the program's captions show it: at most 15 significant digits, shortest
// form, no trailing zeros, "0.5" rather than ".5", exponent form ("1E-05", "1.5E+15") when the
// decimal exponent is below -4 or 15 and above. A value that is not finite has no text and
// gives the failure display "-".
std::string generalForm(double value);

// Writes a number with exactly `decimals` decimals (the patterns "0", "0.0", "0.00"), halves
// rounded away from zero. The rounding works on the value as the general form would show it
// (15 significant digits), so 1.005 gives "1.01" just as it reads. Not finite: "-".
std::string fixedForm(double value, int decimals);

// The failure display of every result label.
inline constexpr std::string_view kFailureText = "-";

} // namespace quenra
