/*
 * Reads a planner's date by trying fixed shapes in turn: year first with dashes, then year first
 * with slashes, then day first with dots. threeParts only splits the text and bounds each part's
 * digit count. calendarDay then rejects a day the calendar lacks, so 2025-02-30 passes the split
 * but gives no value.
 */
#include "plan/fitted_date.h"

#include <array>

namespace quenra::plan {

namespace {

// Three numbers separated by `separator` (the same twice); each part's digit count within
// its bounds. No value when the text is not such.
std::optional<std::array<int, 3>> threeParts(std::string_view text, char separator,
                                             const std::array<std::pair<int, int>, 3> &digits)
{
    std::array<int, 3> parts {};
    std::size_t at = 0;
    for (int p = 0; p < 3; ++p) {
        if (p > 0) {
            if (at >= text.size() || text[at] != separator)
                return std::nullopt;
            ++at;
        }
        int count = 0;
        // A part stops at its first non-digit. A digit past the upper bound, such as a fifth year
        // digit, ends the whole reading instead of starting the next part.
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++count) {
            if (count == digits[p].second)
                return std::nullopt;
            parts[p] = parts[p] * 10 + (text[at] - '0');
        }
        // An empty part fails here, since every lower bound is at least one, so "2025--3" gives no
        // value.
        if (count < digits[p].first)
            return std::nullopt;
    }
    // Trailing text, a blank or a fourth part, fails: the date must be the whole text.
    if (at != text.size())
        return std::nullopt;
    return parts;
}

std::optional<std::chrono::year_month_day> calendarDay(int y, int m, int d)
{
    const std::chrono::year_month_day date {std::chrono::year {y},
                                            std::chrono::month {static_cast<unsigned>(m)},
                                            std::chrono::day {static_cast<unsigned>(d)}};
    // ok() checks the day against the month's length in that year, so 2024-02-29 passes and
    // 2025-02-29 does not.
    if (!date.ok())
        return std::nullopt;
    return date;
}

} // namespace

std::optional<std::chrono::year_month_day> parseFittedDate(std::string_view text)
{
    const std::array<std::pair<int, int>, 3> yearFirst = {{{4, 4}, {1, 2}, {1, 2}}};
    for (const char separator : {'-', '/'})
        if (const auto parts = threeParts(text, separator, yearFirst))
            return calendarDay((*parts)[0], (*parts)[1], (*parts)[2]);
    // The dotted form has its fields the other way round: 31.3.2025 splits into 31, 3, 2025, and
    // calendarDay gets 2025, 3, 31.
    if (const auto parts = threeParts(text, '.', {{{1, 2}, {1, 2}, {4, 4}}}))
        return calendarDay((*parts)[2], (*parts)[1], (*parts)[0]);
    return std::nullopt;
}

} // namespace quenra::plan
