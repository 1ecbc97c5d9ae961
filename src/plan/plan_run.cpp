/*
 * Runs a plan over a record source. readHeader must succeed before next is called, because next
 * uses the point computer that readHeader creates. The header is the first record with a point
 * column. Records above it are consumed and skipped, and the first skipped line is kept for the
 * failure message.
 */
#include "plan/plan_run.h"

namespace quenra::plan {

PlanRun::PlanRun(std::istream &in, InputEncoding encoding, const CalculationData &data,
                 std::optional<std::chrono::year_month_day> start)
    : PlanRun(std::make_unique<CsvReader>(in, encoding), data, start)
{
}

PlanRun::PlanRun(std::unique_ptr<RecordSource> source, const CalculationData &data,
                 std::optional<std::chrono::year_month_day> start)
    : m_source(std::move(source)), m_data(data), m_start(start)
{
}

HeaderSearch findHeader(RecordSource &source)
{
    HeaderSearch search;
    while (source.next(search.header)) {
        if (ColumnMap(search.header.fields).has(Column::Point)) {
            search.found = true;
            return search;
        }
        // A zero firstSkippedLine means nothing has been skipped yet, so only the first skipped
        // line is kept.
        if (search.firstSkippedLine == 0)
            search.firstSkippedLine = search.header.line;
        // The header, not a title line above it, says how the fields are separated.
        source.redetectSeparator();
    }
    return search;
}

std::string noHeaderFailure(const HeaderSearch &search)
{
    // Nothing skipped and no header found means the source gave no records at all.
    if (search.firstSkippedLine == 0)
        return "the list holds no header line";
    return "the header (line " + std::to_string(search.firstSkippedLine)
        + ") has no column named point, nor has any line below it (--help lists the names "
          "each column is found by)";
}

bool PlanRun::readHeader()
{
    const HeaderSearch search = findHeader(*m_source);
    m_firstSkippedLine = search.firstSkippedLine;
    if (!search.found) {
        m_failure = noHeaderFailure(search);
        return false;
    }
    m_headerLine = search.header.line;
    m_computer.emplace(m_data, search.header.fields, m_start);
    return true;
}

bool PlanRun::next(PlanRow &row)
{
    // At the end of the source, row is left unchanged and the run ends.
    if (!m_source->next(m_record))
        return false;
    row = m_computer->compute(m_record);
    return true;
}

} // namespace quenra::plan
