#include "plan/plan_run.h"

namespace quenra::plan {

PlanRun::PlanRun(std::istream &in, InputEncoding encoding, const CalculationData &data,
                 std::optional<std::chrono::year_month_day> start)
    : m_reader(in, encoding), m_data(data), m_start(start)
{
}

bool PlanRun::readHeader()
{
    if (!m_reader.next(m_record)) {
        m_failure = "the list holds no header line";
        return false;
    }
    m_columns.emplace(m_record.fields);
    if (!m_columns->has(Column::Point)) {
        m_failure =
            "the header (line " + std::to_string(m_record.line) + ") has no column named point";
        return false;
    }
    return true;
}

bool PlanRun::next(PlanRow &row)
{
    if (!m_reader.next(m_record))
        return false;
    row = planPoint(readPoint(m_record, *m_columns), m_data, m_start);
    return true;
}

} // namespace quenra::plan
