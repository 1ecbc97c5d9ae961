/*
 * Reads a list file into a PointList and writes a PointList back as CSV. readPointList finds the
 * header, lets ListBuilder send each header name to a plan column or to an extra column, adds
 * every record after it, and only then drops the unnamed, empty extra columns. Writing goes
 * through writtenColumns, listHeader and pointRecord, so the header and every row use the same
 * choice and order of columns. writeListCsv quotes the fields the reader would otherwise take for
 * a comment or a separator.
 */
#include "plan/point_list.h"

#include "plan/csv_writer.h"
#include "plan/header_aliases.h"
#include "plan/plan_run.h"

#include <algorithm>

namespace quenra::plan {

namespace {

// Progress is told the count at 500, 1000 and so on; a last batch of fewer than 500 records is not
// reported.
constexpr long kProgressEvery = 500;

// These columns are written even when the file lacked them and no point fills them.
constexpr std::array<Column, 6> kEveryList = {Column::Point, Column::Mode,  Column::Bearing,
                                              Column::Speed, Column::Hours, Column::Lubricator};

// Chinese headers, each one of the names the header alias table finds its column by.
constexpr std::array<std::string_view, kColumnCount> kChineseHeaders = {
    "測點",     "模式", "軸承",   "型式",         "D",    "d",        "B",    "注油方式",
    "系列",     "尺寸", "轉速",   "每日運轉時數", "溫度", "污染",     "濕度", "振動",
    "轉軸方向", "K值",  "注油器", "容量",         "區域", "安裝日期",
};

// Empty text is blank too; only spaces and tabs count, not other whitespace.
bool blank(const std::string &text)
{
    return text.find_first_not_of(" \t") == std::string::npos;
}

// Where each field of the file's records goes: a column of the plan, or an extra column.
struct FieldPlace
{
    std::optional<Column> column;
    std::size_t extra = 0;
};

class ListBuilder
{
public:
    // The name is trimmed for the lookup but kept untrimmed as an extra header. A column named a
    // second time becomes an extra, so the first one is read: with two "speed" headers, the first
    // fills Speed and the second becomes extra 0.
    explicit ListBuilder(PointList &list, const std::vector<std::string> &header) : m_list(list)
    {
        for (const std::string &name : header) {
            const std::optional<Column> column = columnForHeader(trimmed(name));
            if (column && !m_list.given[static_cast<std::size_t>(*column)]) {
                m_list.given[static_cast<std::size_t>(*column)] = true;
                m_places.push_back({column, 0});
            } else {
                m_places.push_back({std::nullopt, addExtra(name)});
            }
        }
    }

    // A record shorter than the header leaves the rest of the point's cells empty.
    void add(const CsvRecord &record)
    {
        ListPoint &point = m_list.points.emplace_back();
        point.extra.resize(m_list.extraHeaders.size());
        for (std::size_t i = 0; i < record.fields.size(); ++i) {
            // Fields beyond the header go to columns without a name.
            if (i >= m_places.size())
                m_places.push_back({std::nullopt, addExtra({})});
            const FieldPlace &place = m_places[i];
            if (place.column) {
                // Plan cells are trimmed; extra cells keep their blanks as written.
                point[*place.column] = std::string(trimmed(record.fields[i]));
            } else {
                // Resized again because this very record may just have added an unnamed extra
                // column.
                point.extra.resize(m_list.extraHeaders.size());
                point.extra[place.extra] = record.fields[i];
            }
        }
    }

    // Columns without a name and without a value in any point are trailing separators only.
    void dropEmptyExtras()
    {
        // The walk runs from the last extra down, so erasing index e never shifts an index still
        // to be checked. With extras "", "note", "" and nothing under the first and last, e = 2
        // and e = 0 are dropped, leaving "note".
        for (std::size_t e = m_list.extraHeaders.size(); e-- > 0;) {
            const bool unused = blank(m_list.extraHeaders[e])
                && std::all_of(m_list.points.begin(), m_list.points.end(), [e](const ListPoint &p) {
                                    // A point whose extras stop before e counts as blank there.
                                    return e >= p.extra.size() || blank(p.extra[e]);
                                });
            if (!unused)
                continue;
            m_list.extraHeaders.erase(m_list.extraHeaders.begin() + long(e));
            for (ListPoint &point : m_list.points)
                if (e < point.extra.size())
                    point.extra.erase(point.extra.begin() + long(e));
        }
        // Every point ends with exactly as many extras as there are extra headers, so each written
        // row matches the header.
        for (ListPoint &point : m_list.points)
            point.extra.resize(m_list.extraHeaders.size());
    }

private:
    std::size_t addExtra(const std::string &name)
    {
        m_list.extraHeaders.push_back(name);
        return m_list.extraHeaders.size() - 1;
    }

    PointList &m_list;
    std::vector<FieldPlace> m_places;
};

} // namespace

std::vector<Column> writtenColumns(const PointList &list)
{
    std::vector<Column> columns;
    // Columns are gathered in the plan's Column order, not in the file's.
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        const auto column = static_cast<Column>(c);
        const bool used = list.given[c]
            || std::find(kEveryList.begin(), kEveryList.end(), column) != kEveryList.end()
            || std::any_of(list.points.begin(), list.points.end(),
                           [column](const ListPoint &p) { return !p[column].empty(); });
        if (used)
            columns.push_back(column);
    }
    return columns;
}

std::string listHeaderName(Column column, Language language)
{
    if (language == Language::Chinese)
        return std::string(kChineseHeaders[static_cast<std::size_t>(column)]);
    return std::string(columnName(column));
}

std::vector<std::string> listHeader(const PointList &list, const std::vector<Column> &columns,
                                    Language language)
{
    std::vector<std::string> header;
    for (const Column column : columns)
        header.push_back(listHeaderName(column, language));
    header.insert(header.end(), list.extraHeaders.begin(), list.extraHeaders.end());
    return header;
}

CsvRecord pointRecord(const PointList &list, const std::vector<Column> &columns, std::size_t index)
{
    const ListPoint &point = list.points[index];
    CsvRecord record;
    record.line = static_cast<long>(index) + 2;
    record.fields.reserve(columns.size() + point.extra.size());
    for (const Column column : columns)
        record.fields.push_back(point[column]);
    record.fields.insert(record.fields.end(), point.extra.begin(), point.extra.end());
    return record;
}

ListReading readPointList(RecordSource &source, const std::function<bool(long records)> &progress)
{
    ListReading reading;
    const HeaderSearch search = findHeader(source);
    reading.firstSkippedLine = search.firstSkippedLine;
    // The problem's text is the first skipped line's number, or empty when no line was skipped;
    // the list stays empty.
    if (!search.found) {
        reading.problem = ListFileProblem {
            ListFileProblem::NoHeader,
            search.firstSkippedLine ? std::to_string(search.firstSkippedLine) : std::string()};
        return reading;
    }
    reading.headerLine = search.header.line;
    ListBuilder builder(reading.list, search.header.fields);
    CsvRecord record;
    long count = 0;
    while (source.next(record)) {
        builder.add(record);
        // When progress returns false, reading stops, but the points read so far are kept and
        // still trimmed below.
        if (++count % kProgressEvery == 0 && progress && !progress(count))
            break;
    }
    // Runs only after the last record, since whether an extra column is empty depends on every
    // point.
    builder.dropEmptyExtras();
    reading.unclosedQuoteLine = source.unclosedQuoteLine();
    return reading;
}

void writeListCsv(std::ostream &out, const PointList &list, Language language)
{
    const std::vector<Column> columns = writtenColumns(list);
    const auto writeLine = [&out](const std::vector<std::string> &fields) {
        std::string line;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // A line starting with # is a comment to the reader, and semicolons outside quotes
            // would make it take them for the separator: such fields are quoted.
            std::string field = csvField(fields[i]);
            // Fields csvField already quoted are left as they are. For example, "#12" in the first
            // column or "a;b" anywhere is written inside quotes.
            if (!field.starts_with('"')
                && ((i == 0 && field.starts_with('#')) || field.find(';') != std::string::npos))
                field = "\"" + field + "\"";
            line += (i ? "," : "") + field;
        }
        out << line << "\r\n";
    };
    out << "\xEF\xBB\xBF";
    writeLine(listHeader(list, columns, language));
    for (std::size_t i = 0; i < list.points.size(); ++i)
        writeLine(pointRecord(list, columns, i).fields);
}

} // namespace quenra::plan
