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
    for (char c : text) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

PlanCsvWriter::PlanCsvWriter(std::ostream &out, Language language, OptionalColumns optional)
    : m_out(out), m_language(language), m_optional(optional)
{
}

void PlanCsvWriter::writeHeader()
{
    m_out << "\xEF\xBB\xBF";
    const bool english = m_language == Language::English;
    writeLine(outputHeader(m_language), english ? "area" : "區域", english ? "fitted" : "安裝日期");
}

void PlanCsvWriter::writeField(std::string_view text, bool last)
{
    if (!needsQuotes(text))
        m_line.append(text);
    else
        m_line.append(csvField(text));
    m_line.append(last ? "\r\n" : ",");
}

// The optional columns go after the point and before the next change.
void PlanCsvWriter::writeLine(const std::array<std::string_view, kOutputColumnCount> &fields,
                              std::string_view area, std::string_view fitted)
{
    constexpr std::size_t kNextChange = kOutputColumnCount - 2;
    m_line.clear();
    for (std::size_t i = 0; i < kOutputColumnCount; ++i) {
        if (i == kNextChange && m_optional.fitted)
            writeField(fitted, false);
        writeField(fields[i], i + 1 == kOutputColumnCount);
        if (i == 0 && m_optional.area)
            writeField(area, false);
    }
    m_out << m_line;
}

void PlanCsvWriter::writeRow(const PlanRow &row)
{
    const std::string status = statusText(row, m_language);
    writeLine({row.point,    row.mode,       row.bearing,  row.type,       row.outsideDiameter,
               row.bore,     row.width,      row.duct,     row.k,          row.volume,
               row.interval, row.lubricator, row.capacity, row.setting,    row.perDay,
               row.perMonth, row.need,       row.supply,   row.nextChange, status},
              row.notes.area, row.notes.fitted);
}

} // namespace quenra::plan
