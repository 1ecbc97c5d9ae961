#pragma once

// The columns of a plant's point list, found by their header names in any order.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenra::plan {

enum class Column {
    Point,
    Mode,
    Bearing,
    Type,
    OutsideDiameter, // D
    Bore, // d
    Width, // B
    Duct,
    Series,
    Size,
    Speed,
    Hours,
    Temperature,
    Contamination,
    Moisture,
    Vibration,
    Shaft,
    K,
    Lubricator,
    Capacity,
    // The plan's own: where the point is, and when its current cartridge went in.
    Area,
    Fitted,
};
inline constexpr std::size_t kColumnCount = static_cast<std::size_t>(Column::Fitted) + 1;

// The column's header name, as the output writes it and messages name it.
std::string_view columnName(Column column);

class ColumnMap
{
public:
    // Names are matched by the header alias table (case, blanks, punctuation and a unit in
    // brackets do not count; "D" and "d" are told apart by their case). The first of two
    // columns with the same meaning is used.
    explicit ColumnMap(const std::vector<std::string> &header);

    bool has(Column column) const { return index(column).has_value(); }
    // The cell of a column in a record, blanks around it removed; empty when the column is
    // absent or the record is shorter.
    std::string_view cell(const std::vector<std::string> &fields, Column column) const;

    const std::vector<std::string> &unknownNames() const { return m_unknown; }
    const std::vector<std::string> &repeatedNames() const { return m_repeated; }

private:
    std::optional<std::size_t> index(Column column) const
    {
        return m_index[static_cast<std::size_t>(column)];
    }

    std::array<std::optional<std::size_t>, kColumnCount> m_index;
    std::vector<std::string> m_unknown;
    std::vector<std::string> m_repeated;
};

// The text without blanks (spaces, tabs) at either end.
std::string_view trimmed(std::string_view text);

} // namespace quenra::plan
