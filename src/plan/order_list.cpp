/*
 * Counts the points and the cartridge changes that fall in one year from the start day, per
 * lubricator and capacity. OrderList::add takes each plan row, leaves out rows with a problem or a
 * non-numeric setting, and adds the changes from changesWithin to the line for that lubricator and
 * capacity. lines() returns a sorted copy for printing. Each change date is counted from one fixed
 * base through later, so dates near a month end do not drift.
 */
#include "plan/order_list.h"

#include "calculation/number_rules.h"
#include "plan/plan_dates.h"

#include <algorithm>

namespace quenra::plan {

using namespace std::chrono;

namespace {

constexpr int kHalfMonthDays = 15;

// `count` settings of `months` after `base`, each counted from `base` itself, so that a month
// end is not worn down month by month (31 January, 28 February, 31 March).
std::optional<year_month_day> later(year_month_day base, double months, long count)
{
    if (count == 0)
        return base;
    // A half-month setting is 15 days per change, so 3 changes land 45 days after base. Other
    // settings go through changeDate, which may give no date.
    if (months == 0.5)
        return year_month_day {sys_days {base} + days {kHalfMonthDays * count}};
    return changeDate(base, months * static_cast<double>(count));
}

} // namespace

long changesWithin(year_month_day fitted, double months, year_month_day from, year_month_day to)
{
    const std::optional<year_month_day> first = later(fitted, months, 1);
    // Without a first change date, no changes are counted.
    if (!first)
        return 0;
    // A change already due is made on the first day, and the next ones count from there.
    const bool due = sys_days {*first} < sys_days {from};
    const year_month_day base = due ? from : fitted;
    long count = 0;
    for (long k = due ? 0 : 1;; ++k) {
        const std::optional<year_month_day> change = later(base, months, k);
        // The loop ends on the first change past `to`, or when no date can be computed.
        if (!change || sys_days {*change} > sys_days {to})
            return count;
        ++count;
    }
}

OrderList::OrderList(year_month_day from, std::optional<year_month_day> start,
                     const std::vector<std::string> &entries)
    : m_from(from),
      m_to(*changeDate(from, 12)),
      m_fittedWithoutDate(start.value_or(from)),
      m_entries(entries)
{
}

void OrderList::add(const PlanRow &row)
{
    const std::optional<double> months = strictNumber(row.setting);
    // Rows with a problem or a setting that is not a plain number are counted as uncounted.
    if (row.problem || !months) {
        ++m_uncounted;
        return;
    }
    const year_month_day fitted = row.notes.fittedDate.value_or(m_fittedWithoutDate);
    // The newline keeps the key's two parts apart, so "A"/"12" and "A1"/"2" become separate lines.
    const auto [at, added] =
        m_lineOf.try_emplace(row.lubricator + '\n' + row.capacity, m_lines.size());
    if (added)
        m_lines.push_back({row.lubricator, row.capacity});
    OrderLine &line = m_lines[at->second];
    ++line.points;
    line.cartridges += changesWithin(fitted, *months, m_from, m_to);
}

std::vector<OrderLine> OrderList::lines() const
{
    std::vector<OrderLine> lines = m_lines;
    // Rank is the lubricator's position in entries; a name not found ranks after every entry.
    const auto rank = [this](const OrderLine &line) {
        return std::find(m_entries.begin(), m_entries.end(), line.lubricator) - m_entries.begin();
    };
    std::stable_sort(lines.begin(), lines.end(), [&](const OrderLine &a, const OrderLine &b) {
        if (rank(a) != rank(b))
            return rank(a) < rank(b);
        // Within one rank, lines sort by numeric capacity, with non-numbers taken as 0; the stable
        // sort keeps first-seen order for ties.
        return strictNumber(a.capacity).value_or(0) < strictNumber(b.capacity).value_or(0);
    });
    return lines;
}

} // namespace quenra::plan
