/*
 * Maps a point list's header row to the plan's columns, then reads trimmed cells of records
 * through that map. The constructor walks the header once. It records the first index found for
 * each column and collects the names it cannot place or meets a second time. cell() then only
 * looks the index up, so one map serves every record below the header.
 */
#include "plan/plan_columns.h"

#include "plan/header_aliases.h"

namespace quenra::plan {

namespace {

// The names are kept in Column's order, because columnName indexes this array by the enumerator's
// value.
constexpr std::array<std::string_view, kColumnCount> kNames = {
    "point",       "mode",          "bearing",  "type",      "D",     "d",
    "B",           "duct",          "series",   "size",      "speed", "hours",
    "temperature", "contamination", "moisture", "vibration", "shaft", "k",
    "lubricator",  "capacity",      "area",     "fitted",
};

} // namespace

std::string_view columnName(Column column)
{
    return kNames[static_cast<std::size_t>(column)];
}

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

ColumnMap::ColumnMap(const std::vector<std::string> &header)
{
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string_view name = trimmed(header[i]);
        const std::optional<Column> column = columnForHeader(name);
        if (!column) {
            // A column without a name is no column, only a trailing separator.
            if (!name.empty())
                m_unknown.emplace_back(name);
            continue;
        }
        // A later column with the same meaning leaves the first index in place and is only
        // reported as repeated.
        auto &slot = m_index[static_cast<std::size_t>(*column)];
        if (slot)
            m_repeated.emplace_back(name);
        else
            slot = i;
    }
}

std::string_view ColumnMap::cell(const std::vector<std::string> &fields, Column column) const
{
    const std::optional<std::size_t> at = index(column);
    // A record shorter than the header reads as an empty cell, not out of range; for example, 3
    // fields when point is at index 5.
    if (!at || *at >= fields.size())
        return {};
    return trimmed(fields[*at]);
}

} // namespace quenra::plan
