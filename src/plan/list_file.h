#pragma once

// Opening a point list's file, whatever it is: a spreadsheet workbook (.xlsx, told by its
// content, not its name) or a CSV file in any character set the plan reads. quenra-plan and
// the plan window both open lists through here.

#include "plan/input_encoding.h"
#include "plan/list_file_problem.h"
#include "plan/record_source.h"

#include <memory>
#include <optional>
#include <string>

namespace quenra::plan {

enum class ListFormat { Csv, Xlsx };

struct OpenedList
{
    std::unique_ptr<RecordSource> source; // none when there is a problem
    ListFormat format = ListFormat::Csv;
    InputEncoding encoding = InputEncoding::Utf8; // of a CSV file
    long recordBound = 0; // no more records than this: for a progress display
    std::optional<ListFileProblem> problem;
};

// A CSV file is read as it goes (and read once before, to find its character set); a workbook
// is read whole.
OpenedList openListFile(const std::string &path);

// Whether a file name ends in .xlsx, whatever its case: quenra-plan and the window then write a
// workbook.
bool namesWorkbook(const std::string &path);

} // namespace quenra::plan
