#pragma once

// The names a point list's header may give each column, in English and Chinese, as planners
// write them: "Speed (rpm)", "Bearing No.", "Hours/day", 轉速, 每日運轉時數, and the headers
// quenra-plan itself writes. One table, read by the column map, --help and the manual page.

#include "plan/plan_columns.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenra::plan {

struct HeaderAliases
{
    Column column;
    std::vector<std::string_view> names; // the column's own name first
};

// Every column with the names it is found by, in column order.
const std::vector<HeaderAliases> &headerAliasTable();

// A header cell as it is compared: a unit in brackets ("(rpm)", "[ml]", "（小時）") left out,
// then blanks and punctuation (ASCII and full-width) left out, full-width letters and digits
// made ASCII, ASCII letters made lower case. "D" and "d" keep their case: they alone tell the
// outside diameter from the bore.
std::string headerKey(std::string_view header);

// The column a header cell names, if any.
std::optional<Column> columnForHeader(std::string_view header);

// The table as --help lists it: one line per column, its name and then its other names.
std::string headerAliasHelp();

} // namespace quenra::plan
