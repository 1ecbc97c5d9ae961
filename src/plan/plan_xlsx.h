#pragma once

// The plan written as a workbook: the same columns and texts as the plan's CSV, numbers as
// numbers, the next change and the fitted date as dates, each point's row coloured by its
// status.

#include "plan/csv_writer.h"
#include "plan/plan_language.h"
#include "plan/plan_point.h"
#include "plan/xlsx_writer.h"

#include <memory>
#include <string>

namespace quenra::plan {

class PlanXlsxWriter
{
public:
    PlanXlsxWriter(const std::string &path, Language language, OptionalColumns optional = {});

    void writeRow(const PlanRow &row);
    // False, with the reason in `error`, when the workbook cannot be written.
    bool finish(std::string &error);

private:
    Language m_language;
    OptionalColumns m_optional;
    std::unique_ptr<XlsxSheetWriter> m_sheet;
};

} // namespace quenra::plan
