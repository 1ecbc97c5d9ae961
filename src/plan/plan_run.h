#pragma once

// A whole plan, streamed: the header line once, then one point at a time, read, computed and
// handed on before the next is read.

#include "plan/csv_reader.h"
#include "plan/plan_columns.h"
#include "plan/plan_point.h"
#include "plan/point_computer.h"
#include "plan/record_source.h"

#include <chrono>
#include <istream>
#include <memory>
#include <optional>
#include <string>

namespace quenra::plan {

class PlanRun
{
public:
    // A CSV list read from the stream in the given character set.
    PlanRun(std::istream &in, InputEncoding encoding, const CalculationData &data,
            std::optional<std::chrono::year_month_day> start);
    // Any list: the records of a CSV file or of a worksheet.
    PlanRun(std::unique_ptr<RecordSource> source, const CalculationData &data,
            std::optional<std::chrono::year_month_day> start);

    // Reads the header: the first line that names the point column; lines above it (a title,
    // notes) are skipped. False when the list cannot be read as a plan (no line at all, none
    // naming the point column); failure() then says why.
    bool readHeader();
    // The line of the header, and of the first line above it that was skipped (0: none).
    long headerLine() const { return m_headerLine; }
    long firstSkippedLine() const { return m_firstSkippedLine; }
    const std::string &failure() const { return m_failure; }
    const ColumnMap &columns() const { return m_computer->columns(); }

    // Reads and computes the next point; false at the end of the list.
    bool next(PlanRow &row);

    // Line of a quoted field left open at the end of the file, or 0.
    long unclosedQuoteLine() const { return m_source->unclosedQuoteLine(); }

private:
    std::unique_ptr<RecordSource> m_source;
    const CalculationData &m_data;
    std::optional<std::chrono::year_month_day> m_start;
    std::optional<PointComputer> m_computer;
    long m_headerLine = 0;
    long m_firstSkippedLine = 0;
    CsvRecord m_record;
    std::string m_failure;
};

// The header of a list: the first record that names the point column, and the first record
// skipped above it (0: none). Reads the source up to the header.
struct HeaderSearch
{
    bool found = false;
    CsvRecord header;
    long firstSkippedLine = 0;
};
HeaderSearch findHeader(RecordSource &source);

// Why a list without a header cannot be read, in the words quenra-plan prints.
std::string noHeaderFailure(const HeaderSearch &search);

} // namespace quenra::plan
