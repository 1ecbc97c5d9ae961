/*
 * Reads a row's area cell as written, and its fitted cell as an ISO date when parseFittedDate
 * reads it, else as written, so fittedUnreadable can tell the two apart.
 */
#include "plan/point_notes.h"

#include "plan/fitted_date.h"
#include "plan/plan_dates.h"

namespace quenra::plan {

PointNotes readPointNotes(const CsvRecord &record, const ColumnMap &columns)
{
    PointNotes notes;
    notes.area = std::string(columns.cell(record.fields, Column::Area));
    const std::string_view fitted = columns.cell(record.fields, Column::Fitted);
    notes.fittedDate = parseFittedDate(fitted);
    notes.fitted = notes.fittedDate ? isoDate(*notes.fittedDate) : std::string(fitted);
    return notes;
}

} // namespace quenra::plan
