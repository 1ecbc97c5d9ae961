#pragma once

// The points of a list computed as quenra-plan computes the list once it is written out: under
// the header the list is written with, each point on its line of the written file.

#include "plan/point_computer.h"
#include "plan/point_list.h"

#include <chrono>
#include <optional>
#include <vector>

namespace quenra::plan {

class ListComputer
{
public:
    // Takes the columns of the list as it is now; `data` must outlive the computer.
    ListComputer(const CalculationData &data, const PointList &list,
                 std::optional<std::chrono::year_month_day> start);

    // The columns the list was written with when the computer was made: a list whose columns
    // have changed since needs a computer of its own.
    const std::vector<Column> &columns() const { return m_columns; }

    PlanRow compute(const PointList &list, std::size_t index);

private:
    std::vector<Column> m_columns;
    PointComputer m_computer;
};

} // namespace quenra::plan
