#pragma once

// The two conversions between decimal text and doubles that the number rules build on, each
// correctly rounded and independent of the process locale. Two ways to do them, chosen when the
// program is built: the C++ library's floating-point <charconv>, or, where the library has none
// (the WebAssembly build), the C library's strtod and snprintf in the "C" locale. Both give the
// same results bit for bit; the tests compare them over a large table of values.

#include <string>

namespace quenra::number_text {

// The value of plain decimal digits followed by "e" and a signed decimal exponent, as "14e-1",
// rounded to the nearest double (ties to even). A value beyond the largest double gives
// infinity; one below the smallest gives 0 (or the nearest subnormal).
double decimalValue(const std::string &digitsAndExponent);

// The value rounded to 15 significant digits in the form d.dddddddddddddde+x (the sign, when
// negative, first; at least two exponent digits), as printf's "%.14e" writes it. Finite values
// only.
std::string scientific15(double value);

// Whether the build uses the C library's conversions rather than <charconv>.
bool usesPortableConversions();

// The C library's conversions, on every build; the tests hold them against <charconv>.
namespace portable {
double decimalValue(const std::string &digitsAndExponent);
std::string scientific15(double value);
} // namespace portable

} // namespace quenra::number_text
