#pragma once

// One record of a point list computed as the plan computes it: read into the window's inputs,
// the lubricator found as the catalogue spells it, the point computed by the engine, then the
// plan's checks. quenra-plan and the plan window both compute every point through here.

#include "calculation/calculation_data.h"
#include "plan/plan_columns.h"
#include "plan/plan_point.h"
#include "plan/record_source.h"
#include "plan/row_checks.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quenra::plan {

class PointComputer
{
public:
    // `header` is the list's header line; `data` must outlive the computer. `start` is the day
    // the current cartridges were fitted, for points without a fitted date of their own.
    PointComputer(const CalculationData &data, const std::vector<std::string> &header,
                  std::optional<std::chrono::year_month_day> start);
    PointComputer(const PointComputer &) = delete;
    PointComputer &operator=(const PointComputer &) = delete;

    const ColumnMap &columns() const { return m_columns; }

    PlanRow compute(const CsvRecord &record);

private:
    const CalculationData &m_data;
    ColumnMap m_columns;
    RowChecks m_checks; // keeps m_columns by reference
    std::optional<std::chrono::year_month_day> m_start;
};

} // namespace quenra::plan
