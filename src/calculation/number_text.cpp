#include "calculation/number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

#if !QUENRA_PORTABLE_NUMBER_TEXT
#include <algorithm>
#include <charconv>
#endif

namespace quenra::number_text {

namespace {

// Runs the C library's conversions of this thread in the "C" locale, whatever the process's
// locale is, and puts the thread's locale back afterwards.
class CLocaleScope
{
public:
    CLocaleScope() : m_previous(uselocale(cLocale())) { }
    ~CLocaleScope() { uselocale(m_previous); }
    CLocaleScope(const CLocaleScope &) = delete;
    CLocaleScope &operator=(const CLocaleScope &) = delete;

private:
    static locale_t cLocale()
    {
        static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
        return locale;
    }

    locale_t m_previous;
};

} // namespace

namespace portable {

double decimalValue(const std::string &digitsAndExponent)
{
    const CLocaleScope c;
    // strtod rounds correctly, gives HUGE_VAL beyond the largest double and 0 or a subnormal
    // below the smallest normal one, as <charconv> does; its errno is not needed.
    return std::strtod(digitsAndExponent.c_str(), nullptr);
}

std::string scientific15(double value)
{
    const CLocaleScope c;
    char buffer[40];
    const int length = std::snprintf(buffer, sizeof buffer, "%.14e", value);
    return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

} // namespace portable

#if QUENRA_PORTABLE_NUMBER_TEXT

double decimalValue(const std::string &digitsAndExponent)
{
    return portable::decimalValue(digitsAndExponent);
}

std::string scientific15(double value)
{
    return portable::scientific15(value);
}

bool usesPortableConversions()
{
    return true;
}

#else

double decimalValue(const std::string &digitsAndExponent)
{
    const char *const first = digitsAndExponent.data();
    const char *const last = first + digitsAndExponent.size();
    double value = 0;
    const auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Left unchanged by from_chars: beyond the largest double, or below the smallest.
        const char *const e = std::find(first, last, 'e');
        long long exponent = 0;
        std::from_chars(e == last ? last : e + 1, last, exponent);
        const long long leading = exponent + (e - first) - 1;
        value = leading > 0 ? HUGE_VAL : 0.0;
    }
    return value;
}

std::string scientific15(double value)
{
    char buffer[40];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
    return std::string(buffer, end);
}

bool usesPortableConversions()
{
    return false;
}

#endif

} // namespace quenra::number_text
