#pragma once

// A point list kept as a spreadsheet workbook (.xlsx): the rows of its first worksheet, read
// with libzip and expat, each cell as the spreadsheet shows it (see xlsx_sheet.h). Reads text,
// shared and inline, numbers, booleans and dates stored as numbers in a date format, in either
// of the workbook's epochs.

#include "plan/list_file_problem.h"
#include "plan/record_source.h"

#include <optional>
#include <string_view>
#include <vector>

namespace quenra::plan {

// A zip archive, as a workbook is.
bool looksLikeZip(std::string_view bytes);
// A compound file: an encrypted workbook, or one in the binary format before .xlsx.
bool looksLikeCompoundFile(std::string_view bytes);

struct WorksheetReading
{
    std::vector<CsvRecord> rows; // the rows that hold something, the line being the row number
    std::optional<ListFileProblem> problem; // the rows are empty when there is one
};

WorksheetReading readFirstWorksheet(std::string_view bytes);

} // namespace quenra::plan
