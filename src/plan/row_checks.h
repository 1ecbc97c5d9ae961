#pragma once

// What the plan does around the computation of each point: before it, the lubricator found
// as the catalogue spells it; after it, the nearest names to an unknown bearing or lubricator,
// the over-supply check, an unreadable fitted date, and the columns the header ignored when the
// row lacks one it needs.

#include "plan/lubricator_names.h"
#include "plan/name_suggestions.h"
#include "plan/plan_point.h"

#include <chrono>
#include <optional>

namespace quenra::plan {

class RowChecks
{
public:
    // Both are kept by reference and must outlive the checks.
    RowChecks(const CalculationData &data, const ColumnMap &columns);

    // Puts the catalogue's spelling of the row's lubricator into the reading, noting it when
    // it differs from the list's.
    void beforeComputing(PointReading &reading, PointNotes &notes) const;

    // What the point's next change counts from: its own fitted date, else `start`; none when
    // its fitted date cannot be read.
    static std::optional<std::chrono::year_month_day>
    changesCountFrom(const PointNotes &notes, std::optional<std::chrono::year_month_day> start);

    // Completes the computed row's notes with `notes` and the checks; what the computation
    // noted in the row itself (a bearing found in another spelling) is kept, after them.
    void afterComputing(PlanRow &row, PointNotes notes);

private:
    std::vector<std::string> ignoredFor(const PointProblem &problem) const;

    const CalculationData &m_data;
    const ColumnMap &m_columns;
    LubricatorNames m_lubricators;
    NameSuggester m_lubricatorNames;
    std::optional<NameSuggester> m_bearingNames; // built at the first unknown bearing
};

} // namespace quenra::plan
