#pragma once

// A whole plan, streamed: the header line once, then one point at a time, read, computed and
// handed on before the next is read.

#include "plan/csv_reader.h"
#include "plan/plan_columns.h"
#include "plan/plan_point.h"

#include <chrono>
#include <istream>
#include <optional>
#include <string>

namespace quenra::plan {

class PlanRun
{
public:
    PlanRun(std::istream &in, InputEncoding encoding, const CalculationData &data,
            std::optional<std::chrono::year_month_day> start);

    // Reads the header line. False when the list cannot be read as a plan (no header line, no
    // column `point`); failure() then says why.
    bool readHeader();
    const std::string &failure() const { return m_failure; }
    const ColumnMap &columns() const { return *m_columns; }

    // Reads and computes the next point; false at the end of the list.
    bool next(PlanRow &row);

    // Line of a quoted field left open at the end of the file, or 0.
    long unclosedQuoteLine() const { return m_reader.unclosedQuoteLine(); }

private:
    CsvReader m_reader;
    const CalculationData &m_data;
    std::optional<std::chrono::year_month_day> m_start;
    std::optional<ColumnMap> m_columns;
    CsvRecord m_record;
    std::string m_failure;
};

} // namespace quenra::plan
