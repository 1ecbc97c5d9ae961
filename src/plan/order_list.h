#pragma once

// The order list of the printed plan: per lubricator model, how many cartridges the points
// use up in the year from the start day.

#include "plan/plan_point.h"

#include <chrono>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace quenra::plan {

// The changes of a lubricator set to `months` (12 to 1, or 0.5) fitted on `fitted` that fall
// from `from` up to and including `to`: the first when it is due, each next one a setting
// later. A change already due before `from` is made on `from`.
long changesWithin(std::chrono::year_month_day fitted, double months,
                   std::chrono::year_month_day from, std::chrono::year_month_day to);

struct OrderLine
{
    std::string lubricator; // a catalogue name, or "Other"
    std::string capacity; // ml, as the capacity box holds it
    long points = 0;
    long cartridges = 0;
};

class OrderList
{
public:
    // The year counted starts on `from`; points without a fitted date of their own were
    // fitted on `start`, or on `from` when there is no start. Lines come in the order of
    // `entries` (the lubricator list), "Other" by capacity.
    OrderList(std::chrono::year_month_day from, std::optional<std::chrono::year_month_day> start,
              const std::vector<std::string> &entries);

    void add(const PlanRow &row);

    std::chrono::year_month_day from() const { return m_from; }
    std::chrono::year_month_day to() const { return m_to; }
    std::vector<OrderLine> lines() const;
    // Points left out: those without a usable setting.
    long uncounted() const { return m_uncounted; }

private:
    std::chrono::year_month_day m_from;
    std::chrono::year_month_day m_to;
    std::chrono::year_month_day m_fittedWithoutDate;
    const std::vector<std::string> &m_entries;
    std::vector<OrderLine> m_lines;
    std::unordered_map<std::string, std::size_t> m_lineOf; // lubricator, LF, capacity
    long m_uncounted = 0;
};

} // namespace quenra::plan
