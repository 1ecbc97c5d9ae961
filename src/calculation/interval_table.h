#pragma once

// The grid of base relubrication intervals over speed (rows, rpm) and bore (columns, mm), and
// the lookup that brackets and interpolates a base interval for any bore and speed.

#include <optional>
#include <vector>

namespace quenra {

class RelubIntervalTable
{
public:
    static constexpr int kColumnCount = 45; // bore keys, fields 1 to 45 of every line
    static constexpr int kRowCount = 299; // speed keys, slots 2 to 300
    static constexpr int kFirstSlot = 1; // the header line: field 0 reads 0, then the bore keys
    static constexpr int kLastSlot = kFirstSlot + kRowCount;
    static constexpr int kFieldCount = kColumnCount + 1;

    // Fills the grid; until then every lookup fails. Building again changes nothing.
    void build();
    bool isBuilt() const { return !m_fields.empty(); }

    // Field `field` (0 to 45) of slot `slot` (1 to 300) as the lookup reads it: slot 1 is the
    // header (0, then the bore keys), slots 2 to 300 hold the speed key and its 45 cells.
    // No value outside the grid or before build().
    std::optional<double> fieldValue(int slot, int field) const;

    // The base interval for a bore (mm) and a speed (rpm), or no value when the lookup fails:
    // table not built, bore 1000 or more, speed 99999 or more, or a result that is not a
    // finite whole number within 2^53.
    std::optional<long long> baseInterval(double bore, double speed) const;

private:
    std::vector<double> m_fields; // slots 1 to 300, kFieldCount fields each
};

// The value at x on the line through (x1, y1) and (x2, y2), measured from (x1, y1) and rounded
// to a whole number by the pattern "0" (halves away from zero). Equal values give y1 itself;
// x1 = x2 or a result that is not finite gives no value.
std::optional<double> interpolateWhole(double x1, double y1, double x2, double y2, double x);

} // namespace quenra
