#pragma once

// What the plan keeps about a point beyond the window's figures: where it is, when its
// cartridge went in, how its names were found, and what to tell the planner about it.

#include "plan/csv_reader.h"
#include "plan/plan_columns.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quenra::plan {

// A name the catalogue has in another spelling than the list's.
struct FoundAs
{
    enum What { Lubricator, Bearing } what;
    std::string typed;
    std::string found;
    bool sealed = false; // a bearing whose typed number names a seal or shield
};

struct PointNotes
{
    std::string area; // the column area as written; empty: none
    std::string fitted; // the column fitted: an ISO date when it reads as one, else as written
    std::optional<std::chrono::year_month_day> fittedDate;
    std::vector<FoundAs> foundAs;
    std::vector<std::string> suggestions; // the nearest names to an unknown bearing or lubricator
    std::optional<double> overSupply; // supply over need, at the longest setting
    std::vector<std::string> ignoredColumns; // when the row lacks a column it needs

    // A fitted date written but not read: the point gets no next change.
    bool fittedUnreadable() const { return !fitted.empty() && !fittedDate; }
};

// The area and fitted cells of a row.
PointNotes readPointNotes(const CsvRecord &record, const ColumnMap &columns);

} // namespace quenra::plan
