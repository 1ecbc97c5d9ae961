/*
 * Turns one record into a plan row: the point and its notes are read through the header's column
 * map, checked, computed by planPoint, then checked again.
 */
#include "plan/point_computer.h"

namespace quenra::plan {

PointComputer::PointComputer(const CalculationData &data, const std::vector<std::string> &header,
                             std::optional<std::chrono::year_month_day> start)
    : m_data(data), m_columns(header), m_checks(data, m_columns), m_start(start)
{
}

PlanRow PointComputer::compute(const CsvRecord &record)
{
    PointReading reading = readPoint(record, m_columns);
    PointNotes notes = readPointNotes(record, m_columns);
    m_checks.beforeComputing(reading, notes);
    PlanRow row = planPoint(reading, m_data, RowChecks::changesCountFrom(notes, m_start));
    m_checks.afterComputing(row, std::move(notes));
    return row;
}

} // namespace quenra::plan
