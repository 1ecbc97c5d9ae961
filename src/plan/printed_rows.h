#pragma once

// The rows of the printed plan, kept aside in a temporary file (so that memory does not grow
// with the plan) with what orders them: their area, and their next change. Given back area by
// area, in the order the areas first appear in the list, and within an area in list order or
// by next change.

#include "plan/command_line.h"
#include "plan/plan_point.h"
#include "plan/point_status.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

namespace quenra::plan {

// Point, bearing, lubricator, setting, ml/day, need ml/day, supply %, next change, status.
inline constexpr std::size_t kPrintedCells = 9;

struct PrintedRow
{
    std::array<std::string, kPrintedCells> cells;
    PointState state = PointState::Ok;
};

PrintedRow printedRow(const PlanRow &row, Language language);

class PrintedRows
{
public:
    struct Place
    {
        std::uint32_t area; // index into areas()
        std::int32_t nextChange; // days since 1970-01-01; none: the largest value
        std::uint64_t offset; // in the file
    };

    PrintedRows();
    ~PrintedRows();
    PrintedRows(const PrintedRows &) = delete;
    PrintedRows &operator=(const PrintedRows &) = delete;

    // False when the rows could not all be kept.
    bool ok() const { return m_file && m_ok; }

    void add(const PlanRow &row, Language language);

    // The areas as the list names them, first seen first; "" for the points without one.
    const std::vector<std::string> &areas() const { return m_areas; }
    std::size_t size() const { return m_places.size(); }

    // The rows' places in the order they are printed.
    std::vector<Place> ordered(PlanOrder order) const;
    // Reads the row kept at a place; false when it cannot be read back.
    bool read(const Place &place, PrintedRow &row);

private:
    std::FILE *m_file = nullptr;
    bool m_ok = true;
    std::uint64_t m_end = 0;
    std::vector<Place> m_places; // in list order
    std::vector<std::string> m_areas;
    std::unordered_map<std::string, std::uint32_t> m_areaIndex;
    std::string m_record; // one row's bytes, reused
};

} // namespace quenra::plan
