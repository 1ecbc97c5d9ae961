#pragma once

// A list of lube points as the plan window holds it: each point's cells under the plan's
// columns, the columns of the file the plan does not use kept beside them as they were, so
// that a list opened and saved again loses nothing. Read from any list file, written as CSV
// (and, in list_xlsx.h, as a workbook) that quenra-plan and the window read back to the same
// list.

#include "plan/list_file_problem.h"
#include "plan/plan_columns.h"
#include "plan/record_source.h"

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quenra::plan {

struct ListPoint
{
    std::array<std::string, kColumnCount> cells; // blanks around each removed
    std::vector<std::string> extra; // under PointList::extraHeaders, as written

    std::string &operator[](Column column) { return cells[static_cast<std::size_t>(column)]; }
    const std::string &operator[](Column column) const
    {
        return cells[static_cast<std::size_t>(column)];
    }
    bool operator==(const ListPoint &) const = default;
};

struct PointList
{
    // The columns of the file the plan does not use, and those it had twice (the second one
    // is not used), with their headers as written.
    std::vector<std::string> extraHeaders;
    std::array<bool, kColumnCount> given {}; // the file's header had the column
    std::vector<ListPoint> points;

    bool operator==(const PointList &) const = default;
};

// The plan's columns a list is written with, in the plan's order: those its file had, those
// a point fills, and the point, mode, bearing, speed, hours and lubricator every list has.
std::vector<Column> writtenColumns(const PointList &list);

// A column's header as a list in the language writes it; both read back as that column.
std::string listHeaderName(Column column, Language language);

// The header line of the list as written: its columns, then the extra ones.
std::vector<std::string> listHeader(const PointList &list, const std::vector<Column> &columns,
                                    Language language);

// Point `index` as the written list holds it: its cells under `columns`, then its extra ones,
// on its line of the file (the header is line 1, the first point line 2).
CsvRecord pointRecord(const PointList &list, const std::vector<Column> &columns, std::size_t index);

struct ListReading
{
    PointList list;
    std::optional<ListFileProblem> problem; // no header: the list is empty
    long headerLine = 0;
    long firstSkippedLine = 0; // a line above the header that was skipped; 0: none
    long unclosedQuoteLine = 0;
};

// Reads the header (as the plan finds it) and every record after it. `progress` is told the
// records read so far every few hundred records, and stops the reading when it returns false.
ListReading readPointList(RecordSource &source,
                          const std::function<bool(long records)> &progress = {});

// The list as CSV: the byte-order mark, the header line and one line per point, CR LF ends.
void writeListCsv(std::ostream &out, const PointList &list, Language language);

} // namespace quenra::plan
