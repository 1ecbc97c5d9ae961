#pragma once

// The words of the printed plan in its two languages.

#include "plan/plan_language.h"

#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace quenra::plan {

struct PrintedWords
{
    std::string_view plan; // what the sheet is, beside its title
    std::string_view plantFile;
    std::string_view catalogueFolder;
    std::string_view printed;
    std::string_view labelEnd; // between a label and its value
    // Point, bearing, lubricator, setting, ml/day, need ml/day, supply %, next change, status,
    // and the round's done, date and initials.
    std::array<std::string_view, 12> columns;
    std::string_view area;
    std::string_view noArea;
    std::string_view continued;
    std::string_view orderList;
    // Lubricator, capacity, points, cartridges.
    std::array<std::string_view, 4> orderColumns;
    std::string_view total;
};

const PrintedWords &printedWords(Language language);

// "Cartridges the points use up from 2025-03-31 to 2026-03-31" in the language.
std::string orderPeriodText(std::chrono::year_month_day from, std::chrono::year_month_day to,
                            Language language);

// How the order list counts, and the points it leaves out.
std::string orderNoteText(long uncounted, Language language);

} // namespace quenra::plan
