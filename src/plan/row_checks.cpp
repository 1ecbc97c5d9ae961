#include "plan/row_checks.h"

#include "plan/supply_check.h"

#include <algorithm>

namespace quenra::plan {

namespace {

std::optional<Column> columnNamed(std::string_view name)
{
    for (std::size_t i = 0; i < kColumnCount; ++i)
        if (columnName(static_cast<Column>(i)) == name)
            return static_cast<Column>(i);
    return std::nullopt;
}

// The bearing numbers of the catalogue, field 0 of its lines, in file order.
std::vector<std::string> bearingNumbers(const TextLines &lines)
{
    std::vector<std::string> numbers;
    numbers.reserve(lines.size());
    for (const std::string_view line : lines)
        numbers.emplace_back(line.substr(0, line.find(',')));
    return numbers;
}

// The columns that would have given what a reason finds missing.
std::vector<Column> neededFor(const Reason &reason)
{
    if (reason.kind != ReasonKind::Missing)
        return {};
    switch (reason.field) {
    case PointField::BearingNumber:
        return {Column::Bearing, Column::OutsideDiameter};
    case PointField::BearingType:
        return {Column::Bearing, Column::Type, Column::K};
    case PointField::OutsideDiameter:
        return {Column::Bearing, Column::OutsideDiameter};
    case PointField::Bore:
        return {Column::Bearing, Column::Bore};
    case PointField::Width:
        return {Column::Bearing, Column::Width};
    case PointField::Speed:
        return {Column::Speed};
    default:
        return {};
    }
}

} // namespace

RowChecks::RowChecks(const CalculationData &data, const ColumnMap &columns)
    : m_data(data),
      m_columns(columns),
      m_lubricators(data.catalogues.lubricatorEntries),
      m_lubricatorNames(data.catalogues.lubricatorEntries)
{
}

void RowChecks::beforeComputing(PointReading &reading, PointNotes &notes) const
{
    std::string &lubricator = reading.input.lubricator;
    if (lubricator.empty())
        return;
    if (const std::optional<std::string> found = m_lubricators.find(lubricator);
        found && *found != lubricator) {
        notes.foundAs.push_back({FoundAs::Lubricator, lubricator, *found});
        lubricator = *found;
    }
}

std::optional<std::chrono::year_month_day>
RowChecks::changesCountFrom(const PointNotes &notes,
                            std::optional<std::chrono::year_month_day> start)
{
    if (notes.fittedUnreadable())
        return std::nullopt;
    return notes.fittedDate ? notes.fittedDate : start;
}

void RowChecks::afterComputing(PlanRow &row, PointNotes notes)
{
    if (notes.fittedUnreadable() && !row.problem)
        row.problem = PointProblem {
            Problem::NotADate, std::string(columnName(Column::Fitted)), notes.fitted, 0, 0, {}};
    if (row.problem) {
        const PointProblem &problem = *row.problem;
        if (problem.kind == Problem::UnknownLubricator) {
            notes.suggestions = m_lubricatorNames.nearest(problem.text);
        } else if (problem.reason && problem.reason->kind == ReasonKind::NotInCatalogue) {
            if (!m_bearingNames)
                m_bearingNames.emplace(bearingNumbers(m_data.catalogues.bearings.lines()));
            notes.suggestions = m_bearingNames->nearest(problem.reason->read);
        }
        notes.ignoredColumns = ignoredFor(problem);
    } else {
        notes.overSupply = overSupply(row.capacity, row.setting, row.volume, row.interval);
    }
    // What the computation noted itself (a bearing found as printed) comes after the row's own.
    for (FoundAs &found : row.notes.foundAs)
        notes.foundAs.push_back(std::move(found));
    row.notes = std::move(notes);
}

// A row lacks something because the header has no column for it: the columns the header did
// not take may be where the list keeps it, under a name the plan does not know.
std::vector<std::string> RowChecks::ignoredFor(const PointProblem &problem) const
{
    std::vector<Column> needed;
    switch (problem.kind) {
    case Problem::MissingValue:
        // A motor series or size: the row could have given both, or a bearing.
        needed = {Column::Bearing};
        if (const std::optional<Column> column = columnNamed(problem.column))
            needed.push_back(*column);
        break;
    case Problem::Calculation:
        needed = neededFor(*problem.reason);
        if (needed.empty())
            return {};
        break;
    case Problem::NoLubricatorOrCapacity:
        needed = {Column::Lubricator, Column::Capacity};
        break;
    case Problem::NoMotorBearing:
        needed = {Column::Bearing, Column::Series, Column::Size};
        break;
    default:
        return {};
    }
    if (std::any_of(needed.begin(), needed.end(),
                    [this](Column column) { return m_columns.has(column); }))
        return {};
    return m_columns.unknownNames();
}

} // namespace quenra::plan
