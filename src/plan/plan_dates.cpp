/*
 * Converts plan dates to and from ISO text and works out when a lubricator's cartridge runs out,
 * using std::chrono calendar types.
 */
#include "plan/plan_dates.h"

#include <cmath>
#include <cstdio>

namespace quenra::plan {

using namespace std::chrono;

std::optional<year_month_day> parseIsoDate(std::string_view text)
{
    // Only the exact ten-character form passes, so 2025-3-31 or a trailing blank gives no value.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int parts[3] = {0, 0, 0};
    const std::size_t starts[3] = {0, 5, 8};
    const std::size_t lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (std::size_t i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            parts[p] = parts[p] * 10 + (text[i] - '0');
        }
    }
    const year_month_day date {year {parts[0]}, month {static_cast<unsigned>(parts[1])},
                               day {static_cast<unsigned>(parts[2])}};
    // ok() rejects a day the month lacks, so 2025-02-30 gives no value even though its digits
    // parse.
    if (!date.ok())
        return std::nullopt;
    return date;
}

std::string isoDate(year_month_day date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::optional<year_month_day> changeDate(year_month_day start, double months)
{
    // Half a month is a fixed 15 days, not half of the calendar month.
    if (months == 0.5)
        return year_month_day {sys_days {start} + days {15}};
    if (months < 1 || months != std::floor(months))
        return std::nullopt;
    const year_month_day later = start + std::chrono::months {static_cast<int>(months)};
    if (later.ok())
        return later;
    // Adding months keeps the day, so 31 January + 1 month is 31 February, which is not ok(); that
    // month's last day, 28 or 29 February, is returned instead.
    return year_month_day {year_month_day_last {later.year(), month_day_last {later.month()}}};
}

} // namespace quenra::plan
