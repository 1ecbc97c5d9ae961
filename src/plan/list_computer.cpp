/*
 * Fixes the written columns at construction and gives the point computer their English header.
 * Each point's record is then built under those same columns.
 */
#include "plan/list_computer.h"

namespace quenra::plan {

ListComputer::ListComputer(const CalculationData &data, const PointList &list,
                           std::optional<std::chrono::year_month_day> start)
    : m_columns(writtenColumns(list)),
      m_computer(data, listHeader(list, m_columns, Language::English), start)
{
}

PlanRow ListComputer::compute(const PointList &list, std::size_t index)
{
    return m_computer.compute(pointRecord(list, m_columns, index));
}

} // namespace quenra::plan
