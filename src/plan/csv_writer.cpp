/*
 * Writes plan rows as CSV lines: each field goes through writeField, which quotes it when
 * needsQuotes finds a comma, a quote or a line break, and appends it to m_line; the finished line
 * reaches the stream in one write. writeHeader belongs first, since it writes the byte-order mark
 * that starts the file.
 */
#include "plan/csv_writer.h"

namespace quenra::plan {

namespace {

// One pass over the text; most fields need no quotes.
bool needsQuotes(std::string_view text)
{
    for (char c : text)
        if (c == ',' || c == '"' || c == '\r' || c == '\n')
            return true;
    return false;
}

} // namespace

std::string csvField(std::string_view text)
{
    if (!needsQuotes(text))
        return std::string(text);
    std::string out = "\"";
    // Each quote is doubled and the whole field wrapped: a"b becomes "a""b".
    for (char c : text) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

std::string statusText(const PlanRow &row, Language language)
{
    // A row with a problem gets that problem's description, given the row's line; any other row
    // gets the language's OK text.
    return row.problem ? describeProblem(*row.problem, row.line, language)
                       : std::string(statusOk(language));
}

PlanCsvWriter::PlanCsvWriter(std::ostream &out, Language language)
    : m_out(out), m_language(language)
{
}

void PlanCsvWriter::writeHeader()
{
    m_out << "\xEF\xBB\xBF";
    m_line.clear();
    const auto &header = outputHeader(m_language);
    for (std::size_t i = 0; i < header.size(); ++i)
        writeField(header[i], i + 1 == header.size());
    m_out << m_line;
}

void PlanCsvWriter::writeField(std::string_view text, bool last)
{
    if (!needsQuotes(text))
        m_line.append(text);
    else
        m_line.append(csvField(text));
    // The last field ends the line with CR LF, every other field with a comma.
    m_line.append(last ? "\r\n" : ",");
}

void PlanCsvWriter::writeRow(const PlanRow &row)
{
    m_line.clear();
    const std::string status = statusText(row, m_language);
    const std::string_view fields[kOutputColumnCount] = {
        row.point,    row.mode,       row.bearing,  row.type,       row.outsideDiameter,
        row.bore,     row.width,      row.duct,     row.k,          row.volume,
        row.interval, row.lubricator, row.capacity, row.setting,    row.perDay,
        row.perMonth, row.need,       row.supply,   row.nextChange, status,
    };
    for (std::size_t i = 0; i < kOutputColumnCount; ++i)
        writeField(fields[i], i + 1 == kOutputColumnCount);
    m_out << m_line;
}

} // namespace quenra::plan
