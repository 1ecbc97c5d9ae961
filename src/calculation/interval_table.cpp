#include "calculation/interval_table.h"

#include "calculation/number_rules.h"

#include <array>
#include <cmath>

namespace quenra {

namespace {

constexpr std::array<double, RelubIntervalTable::kColumnCount> kBoreKeys = {
    0.5, 1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  20,  30,  40,  50,
    60,  70,  80,  90,  100, 120, 140, 160, 180, 200, 230, 260, 290, 320, 350,
    380, 410, 440, 470, 500, 550, 600, 650, 700, 750, 800, 850, 900, 950, 1000};

std::vector<double> speedKeys()
{
    std::vector<double> keys;
    keys.reserve(RelubIntervalTable::kRowCount);
    const auto add = [&keys](int from, int to, int step) {
        for (int n = from; n <= to; n += step)
            keys.push_back(n);
    };
    add(1, 10, 1);
    add(20, 1000, 10);
    add(1100, 10000, 100);
    add(10500, 20000, 500);
    add(21000, 99000, 1000);
    keys.push_back(99999);
    return keys;
}

// Cells whose stored value departs from the rule: the chart holds these four values, and the
// intervals a plant has always been given follow the chart, not the rule.
struct ExceptionCell
{
    double speed;
    double bore;
    double value;
};
constexpr std::array<ExceptionCell, 4> kExceptionCells = {{
    {230, 600, 0},
    {5400, 20, 11933},
    {5500, 8, 20813},
    {25000, 9, 3610},
}};

double ruleCell(double n, double d)
{
    // Kept in exactly this order: the stored grid was produced by it.
    const double v = 24.0 * (14000000.0 / (n * std::sqrt(d)) - 4.0 * d);
    return v < 0 ? 0.0 : std::round(v);
}

// Whole numbers beyond this no longer count one by one in a double.
constexpr double kLargestWhole = 9007199254740992.0;

} // namespace

void RelubIntervalTable::build()
{
    if (isBuilt())
        return;
    const std::vector<double> speeds = speedKeys();
    std::vector<double> fields;
    fields.reserve(static_cast<std::size_t>(kRowCount + 1) * kFieldCount);
    // The header's field 0 is a caption, which reads as 0.
    fields.push_back(0);
    fields.insert(fields.end(), kBoreKeys.begin(), kBoreKeys.end());
    for (double n : speeds) {
        fields.push_back(n);
        for (double d : kBoreKeys) {
            double cell = ruleCell(n, d);
            for (const ExceptionCell &e : kExceptionCells)
                if (e.speed == n && e.bore == d)
                    cell = e.value;
            fields.push_back(cell);
        }
    }
    m_fields = std::move(fields);
}

std::optional<double> RelubIntervalTable::fieldValue(int slot, int field) const
{
    if (!isBuilt() || slot < kFirstSlot || slot > kLastSlot || field < 0 || field >= kFieldCount)
        return std::nullopt;
    return m_fields[static_cast<std::size_t>(slot - kFirstSlot) * kFieldCount
                    + static_cast<std::size_t>(field)];
}

std::optional<double> interpolateWhole(double x1, double y1, double x2, double y2, double x)
{
    if (x1 == x2)
        return std::nullopt;
    const double slope = std::fabs(y1 - y2) / std::fabs(x1 - x2);
    // Both branches move from y1 towards y2, measured from x1.
    double y = y1;
    if (y1 > y2)
        y = y1 - slope * std::fabs(x - x1);
    else if (y1 < y2)
        y = slope * std::fabs(x - x1) + y1;
    // Rounded as the pattern "0" writes it, then read back as the whole number it shows.
    return strictNumber(fixedForm(y, 0));
}

std::optional<long long> RelubIntervalTable::baseInterval(double bore, double speed) const
{
    if (!isBuilt())
        return std::nullopt;

    // Equality is tested before "greater", so a value on a key brackets it with the next key.
    // Below the first key the bracket starts at field 0 or slot 1, as the grid is laid out.
    int c1 = -1;
    for (int i = 1; i <= kColumnCount; ++i) {
        const double key = *fieldValue(kFirstSlot, i);
        if (key == bore) {
            c1 = i;
            break;
        }
        if (key > bore) {
            c1 = i - 1;
            break;
        }
    }
    int r1 = -1;
    for (int j = kFirstSlot + 1; j <= kLastSlot; ++j) {
        const double key = *fieldValue(j, 0);
        if (key == speed) {
            r1 = j;
            break;
        }
        if (key > speed) {
            r1 = j - 1;
            break;
        }
    }
    if (c1 < 0 || r1 < 0)
        return std::nullopt;
    const int c2 = c1 + 1;
    const int r2 = r1 + 1;
    const auto a1 = fieldValue(r1, c1), a2 = fieldValue(r1, c2);
    const auto b1 = fieldValue(r2, c1), b2 = fieldValue(r2, c2);
    if (!a2 || !b1 || !b2) // the bracket ran past the last column or the last row
        return std::nullopt;
    const double x1 = *fieldValue(kFirstSlot, c1), x2 = *fieldValue(kFirstSlot, c2);
    const double m1 = *fieldValue(r1, 0), m2 = *fieldValue(r2, 0);

    const auto i1 = interpolateWhole(x1, *a1, x2, *a2, bore);
    const auto i2 = interpolateWhole(x1, *b1, x2, *b2, bore);
    if (!i1 || !i2)
        return std::nullopt;
    const auto base = interpolateWhole(m1, *i1, m2, *i2, speed);
    if (!base || std::fabs(*base) > kLargestWhole)
        return std::nullopt;
    return static_cast<long long>(*base);
}

} // namespace quenra
