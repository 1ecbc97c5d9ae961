#include "plan/plan_run.h"

namespace quenra::plan {

PlanRun::PlanRun(std::istream &in, InputEncoding encoding, const CalculationData &data,
                 std::optional<std::chrono::year_month_day> start)
    : m_reader(in, encoding), m_data(data), m_start(start)
{
}

bool PlanRun::readHeader()
{
    while (m_reader.next(m_record)) {
        m_columns.emplace(m_record.fields);
        if (m_columns->has(Column::Point)) {
            m_headerLine = m_record.line;
            m_checks.emplace(m_data, *m_columns);
            return true;
        }
        if (m_firstSkippedLine == 0)
            m_firstSkippedLine = m_record.line;
        // The header, not a title line above it, says how the fields are separated.
        m_reader.redetectSeparator();
    }
    if (m_firstSkippedLine == 0)
        m_failure = "the list holds no header line";
    else
        m_failure = "the header (line " + std::to_string(m_firstSkippedLine)
            + ") has no column named point, nor has any line below it (--help lists the names "
              "each column is found by)";
    return false;
}

bool PlanRun::next(PlanRow &row)
{
    if (!m_reader.next(m_record))
        return false;
    PointReading reading = readPoint(m_record, *m_columns);
    PointNotes notes = readPointNotes(m_record, *m_columns);
    m_checks->beforeComputing(reading, notes);
    row = planPoint(reading, m_data, RowChecks::changesCountFrom(notes, m_start));
    m_checks->afterComputing(row, std::move(notes));
    return true;
}

} // namespace quenra::plan
