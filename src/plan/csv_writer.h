#pragma once

// Writing the plan as spreadsheets open it: UTF-8 with a byte-order mark (so that Chinese shows
// right), CR LF line ends, fields quoted where they hold a comma, a quote or a line break.

#include "plan/plan_language.h"
#include "plan/plan_point.h"
#include "plan/point_status.h"

#include <array>
#include <ostream>
#include <string>
#include <string_view>

namespace quenra::plan {

// A field as a CSV line holds it.
std::string csvField(std::string_view text);

// The columns a list may have that the output then has too, beside the point and before the
// next change: the area, and the date the cartridge was fitted.
struct OptionalColumns
{
    bool area = false;
    bool fitted = false;
};

class PlanCsvWriter
{
public:
    PlanCsvWriter(std::ostream &out, Language language, OptionalColumns optional = {});

    // The byte-order mark and the header line.
    void writeHeader();
    void writeRow(const PlanRow &row);

private:
    void writeField(std::string_view text, bool last);
    void writeLine(const std::array<std::string_view, kOutputColumnCount> &fields,
                   std::string_view area, std::string_view fitted);

    std::ostream &m_out;
    Language m_language;
    OptionalColumns m_optional;
    std::string m_line; // one line's text, reused from row to row
};

} // namespace quenra::plan
