#pragma once

// How a spreadsheet stores what it shows: a number, and a number format that may make it a
// date (a count of days from the workbook's epoch), a time (a fraction of a day) or both.

#include <string>
#include <string_view>

namespace quenra::plan {

enum class NumberKind { Plain, Date, DateTime, Time };

// The kind of a built-in number format, by its id (14 is a date, 20 a time, 22 both; the
// Traditional Chinese built-ins 27 to 58 included).
NumberKind builtInFormatKind(int id);

// The kind of a format code as the workbook writes it: a date when its first section shows a
// year, a day or (without hours and seconds) a month; a time when it shows hours, seconds or
// AM/PM. Quoted text, escaped characters, fills and bracketed parts do not count, so a
// duration such as [h]:mm stays a number.
NumberKind formatCodeKind(std::string_view code);

// What a cell holding `value` in a format of that kind shows, as the plan reads it: a date as
// 2025-03-31, a date with a time as 2025-03-31 14:05:00, a time of day as 14:05:00, anything
// else (and a date out of the calendar's range) in the general number form. `date1904` is the
// workbook's choice of epoch.
std::string storedNumberText(double value, NumberKind kind, bool date1904);

// The cell a spreadsheet shows for a date with the days counted as the 1900 epoch counts them
// (with its 29 February 1900), for writing: the days of 2025-03-31 are 45747.
double dateSerial(int year, unsigned month, unsigned day);

} // namespace quenra::plan
