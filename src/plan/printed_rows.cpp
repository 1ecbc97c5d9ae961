/*
 * Keeps printed rows in a temporary file as length-prefixed records, holding in memory only each
 * row's area index, next-change day and file offset. add writes a state byte, then the nine cells,
 * each after a 4-byte size in the machine's byte order; read seeks to an offset and reverses that.
 * ordered sorts a copy of the places stably by area, the unnamed area last, and within an area by
 * next change when asked.
 */
#include "plan/printed_rows.h"

#include "plan/plan_dates.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace quenra::plan {

namespace {

// Under next-change order, a row whose next change is not an ISO date sorts after the dated rows
// of its area.
constexpr std::int32_t kNoDate = std::numeric_limits<std::int32_t>::max();

std::int32_t dayNumber(const std::string &isoText)
{
    const auto date = parseIsoDate(isoText);
    if (!date)
        return kNoDate;
    // Days since the sys_days epoch, 1970-01-01.
    return static_cast<std::int32_t>(std::chrono::sys_days {*date}.time_since_epoch().count());
}

void appendCell(std::string &record, const std::string &cell)
{
    const auto size = static_cast<std::uint32_t>(cell.size());
    // The size is written as raw bytes in the machine's byte order, as read() reads it back.
    record.append(reinterpret_cast<const char *>(&size), sizeof size);
    record.append(cell);
}

} // namespace

PrintedRow printedRow(const PlanRow &row, Language language)
{
    // A bearing given by its dimensions alone is known on the round by them.
    std::string bearing = row.bearing;
    if (bearing.empty() && !row.outsideDiameter.empty())
        bearing = row.outsideDiameter + " × " + row.bore + " × " + row.width;
    return {{row.point, bearing, row.lubricator, row.setting, row.perDay, row.need, row.supply,
             row.nextChange, statusText(row, language)},
            pointState(row)};
}

PrintedRows::PrintedRows() : m_file(std::tmpfile()) { }

PrintedRows::~PrintedRows()
{
    if (m_file)
        std::fclose(m_file);
}

void PrintedRows::add(const PlanRow &row, Language language)
{
    if (!ok())
        return;
    const auto [area, added] =
        m_areaIndex.try_emplace(row.notes.area, static_cast<std::uint32_t>(m_areas.size()));
    if (added)
        m_areas.push_back(row.notes.area);
    // The offset is the file's end before this record is written.
    m_places.push_back({area->second, dayNumber(row.nextChange), m_end});

    const PrintedRow printed = printedRow(row, language);
    m_record.clear();
    m_record.push_back(static_cast<char>(printed.state));
    for (const std::string &cell : printed.cells)
        appendCell(m_record, cell);
    // Once a write fails, add returns early from then on, so the failure stays recorded.
    m_ok = std::fwrite(m_record.data(), 1, m_record.size(), m_file) == m_record.size();
    m_end += m_record.size();
}

std::vector<PrintedRows::Place> PrintedRows::ordered(PlanOrder order) const
{
    // The points without an area come after those with one.
    const auto noArea = m_areaIndex.find(std::string());
    // Without an unnamed area, last is m_areas.size(), which no area has, so no area is moved.
    const std::uint32_t last =
        noArea == m_areaIndex.end() ? static_cast<std::uint32_t>(m_areas.size()) : noArea->second;
    const auto rank = [last](std::uint32_t area) {
        return area == last ? std::numeric_limits<std::uint32_t>::max() : area;
    };
    std::vector<Place> places = m_places;
    std::stable_sort(places.begin(), places.end(), [&](const Place &a, const Place &b) {
        if (a.area != b.area)
            return rank(a.area) < rank(b.area);
        // In list order, two places of the same area compare equal, and stable_sort keeps their
        // list order. With areas A (0), "" (1) and B (2), the ranks are 0, the largest value and
        // 2, so A, then B, then "".
        return order == PlanOrder::NextChange && a.nextChange < b.nextChange;
    });
    return places;
}

bool PrintedRows::read(const Place &place, PrintedRow &row)
{
    if (!ok() || std::fseek(m_file, static_cast<long>(place.offset), SEEK_SET) != 0)
        return false;
    int state = std::fgetc(m_file);
    // Only the bytes 0 to 2, Ok to Error, are states.
    if (state < 0 || state > static_cast<int>(PointState::Error))
        return false;
    row.state = static_cast<PointState>(state);
    for (std::string &cell : row.cells) {
        std::uint32_t size = 0;
        if (std::fread(&size, sizeof size, 1, m_file) != 1)
            return false;
        cell.resize(size);
        // fread is called only when the cell has bytes to read.
        if (size > 0 && std::fread(cell.data(), 1, size, m_file) != size)
            return false;
    }
    return true;
}

} // namespace quenra::plan
