#pragma once

// Writing the plan as spreadsheets open it: UTF-8 with a byte-order mark (so that Chinese shows
// right), CR LF line ends, fields quoted where they hold a comma, a quote or a line break.

#include "plan/plan_language.h"
#include "plan/plan_point.h"

#include <ostream>
#include <string>
#include <string_view>

namespace quenra::plan {

// A field as a CSV line holds it.
std::string csvField(std::string_view text);

class PlanCsvWriter
{
public:
    PlanCsvWriter(std::ostream &out, Language language);

    // The byte-order mark and the header line.
    void writeHeader();
    void writeRow(const PlanRow &row);

private:
    void writeField(std::string_view text, bool last);

    std::ostream &m_out;
    Language m_language;
    std::string m_line; // one line's text, reused from row to row
};

// The status column of a row: "ok" or the reason in the language.
std::string statusText(const PlanRow &row, Language language);

} // namespace quenra::plan
