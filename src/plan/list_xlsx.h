#pragma once

// A list of lube points written as a workbook: its columns as the CSV has them, numbers as
// numbers and fitted dates as dates where the list reader reads them back to the same texts.

#include "plan/point_list.h"

#include <string>

namespace quenra::plan {

// False, with the reason in `error`, when the workbook cannot be written at `path`.
bool writeListXlsx(const std::string &path, const PointList &list, Language language,
                   std::string &error);

} // namespace quenra::plan
