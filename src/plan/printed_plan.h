#pragma once

// The printed plan, a sheet a technician can work a round from: A4 landscape pages with the
// title, the plant file, the catalogue folder, the date of printing and "1 / 3"; per area a
// heading, and the area's points with their setting, feed, need, supply, next change and
// status, and empty columns to tick a point off (done, date, initials); warnings and errors
// highlighted in two colours; on the last page the order list. Drawn with cairo and pango, so
// its text can be searched and copied.

#include "plan/command_line.h"
#include "plan/order_list.h"
#include "plan/plan_language.h"
#include "plan/plan_point.h"
#include "plan/printed_rows.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quenra::plan {

struct PrintedPlanSettings
{
    std::string title; // the plan's title: --title, else the list's file name
    std::string plantFile; // the list's file name
    std::string catalogueFolder;
    std::chrono::year_month_day printed;
    Language language = Language::English;
    PlanOrder order = PlanOrder::List;
    // The day the current cartridges were fitted (--start); the order list's year starts
    // there, or on the day of printing without it.
    std::optional<std::chrono::year_month_day> start;
    std::vector<std::string> lubricatorEntries; // the order list's order
};

class PrintedPlan
{
public:
    explicit PrintedPlan(PrintedPlanSettings settings);

    // Keeps the row aside until finish() lays out the pages.
    void addRow(const PlanRow &row);

    // Writes the PDF, `summary` ("12 points, 1 with an error") under the title. False, with
    // the reason in error(), when it cannot be written.
    bool finish(const std::string &path, const std::string &summary);
    const std::string &error() const { return m_error; }

private:
    PrintedPlanSettings m_settings;
    PrintedRows m_rows;
    OrderList m_orders;
    std::string m_error;
};

} // namespace quenra::plan
