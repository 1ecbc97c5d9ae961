#include "plan/spreadsheet_numbers.h"

#include "calculation/number_rules.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace quenra::plan {

namespace {

using namespace std::chrono;

// The last day spreadsheets count, 9999-12-31, in days from each epoch.
constexpr double kLastDay1900 = 2958465;
constexpr double kLastDay1904 = 2957003;
constexpr double kSecondsPerDay = 86400;

constexpr sys_days kEpoch1900 = sys_days(year {1899} / December / 30);
constexpr sys_days kEpoch1904 = sys_days(year {1904} / January / 1);

std::string twoDigits(long value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02ld", value);
    return text;
}

std::string dateText(year_month_day date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()));
    return text;
}

std::string timeText(long seconds)
{
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":"
        + twoDigits(seconds % 60);
}

// The date of a whole number of days. The 1900 epoch counts a 29 February 1900 that never
// was (day 60), as the first spreadsheets did; days before it are one day off the calendar.
std::string dayText(long days, bool date1904)
{
    if (date1904)
        return dateText(year_month_day(kEpoch1904 + sys_days::duration(days)));
    if (days == 60)
        return "1900-02-29";
    const long shift = days < 60 ? 1 : 0;
    return dateText(year_month_day(kEpoch1900 + sys_days::duration(days + shift)));
}

char lowerCase(char c)
{
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

// An elapsed time in brackets, [h], [mm] or [ss]: a time, where other brackets (a colour, a
// condition, a locale) say nothing of the kind.
bool isElapsedTime(std::string_view inside)
{
    return !inside.empty() && inside.find_first_not_of("hmsHMS") == std::string_view::npos;
}

// Outside quotes, escapes, fills and brackets: the letters of the first section, in lower case;
// an elapsed time counts as an h.
std::string formatLetters(std::string_view code)
{
    std::string letters;
    bool quoted = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (quoted) {
            quoted = c != '"';
            continue;
        }
        if (c == '"') {
            quoted = true;
        } else if (c == '[') {
            const std::size_t close = code.find(']', i);
            if (close == std::string_view::npos)
                break;
            if (isElapsedTime(code.substr(i + 1, close - i - 1)))
                letters.push_back('h');
            i = close;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i; // the character after it is shown as it is, or only makes room
        } else if (c == ';') {
            break;
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '/') {
            letters.push_back(lowerCase(c));
        }
    }
    return letters;
}

} // namespace

NumberKind builtInFormatKind(int id)
{
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || id == 36 || id == 50 || id == 51
        || id == 54 || id == 57 || id == 58)
        return NumberKind::Date;
    if (id == 22)
        return NumberKind::DateTime;
    if ((id >= 18 && id <= 21) || (id >= 32 && id <= 35) || (id >= 45 && id <= 47) || id == 52
        || id == 53 || id == 55 || id == 56)
        return NumberKind::Time;
    return NumberKind::Plain;
}

NumberKind formatCodeKind(std::string_view code)
{
    const std::string letters = formatLetters(code);
    if (letters == "general")
        return NumberKind::Plain;
    const auto has = [&letters](char c) { return letters.find(c) != std::string::npos; };
    const bool time = has('h') || has('s') || letters.find("am/pm") != std::string::npos
        || letters.find("a/p") != std::string::npos;
    const bool date = has('y') || has('d') || (has('m') && !time);
    if (date && time)
        return NumberKind::DateTime;
    if (date)
        return NumberKind::Date;
    return time ? NumberKind::Time : NumberKind::Plain;
}

std::string storedNumberText(double value, NumberKind kind, bool date1904)
{
    const double lastDay = date1904 ? kLastDay1904 : kLastDay1900;
    const double firstDay = date1904 ? 0 : 1;
    if (kind == NumberKind::Plain || !std::isfinite(value))
        return generalForm(value);
    if (kind == NumberKind::Time) {
        if (value < 0 || value >= 1)
            return generalForm(value);
        return timeText(std::lround(value * kSecondsPerDay) % static_cast<long>(kSecondsPerDay));
    }
    if (value < firstDay || value >= lastDay + 1)
        return generalForm(value);
    // Whole seconds: a time that rounds up to midnight is the next day.
    const double seconds = std::round(value * kSecondsPerDay);
    long days = static_cast<long>(std::floor(seconds / kSecondsPerDay));
    const long inDay = static_cast<long>(seconds - double(days) * kSecondsPerDay);
    if (days > lastDay)
        days = static_cast<long>(lastDay);
    const std::string date = dayText(days, date1904);
    if (kind == NumberKind::Date || inDay == 0)
        return date;
    return date + " " + timeText(inDay);
}

double dateSerial(int y, unsigned m, unsigned d)
{
    const sys_days date = sys_days(year {y} / month {m} / day {d});
    double serial = double((date - kEpoch1900).count());
    // Before 1 March 1900 the count lacks the day that never was.
    if (serial < 61)
        serial -= 1;
    return serial;
}

} // namespace quenra::plan
