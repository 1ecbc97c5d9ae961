/*
 * Counts each catalogue's lines and how many pass a format test. A lubricator line needs a
 * positive leading number in field 1. A bearing line needs a name, a type from 1 to 5, and numbers
 * in fields 2 to 4.
 */
#include "catalogue_check.h"

#include "calculation/number_rules.h"
#include "catalogues/text_fields.h"

#include <algorithm>

namespace quenra::web {

namespace {

bool usableLubricator(std::string_view line)
{
    const std::optional<std::string_view> capacity = fieldAt(line, 1);
    // A missing field fails, and so does a leading number of 0 or below.
    return capacity && leadingNumber(*capacity) > 0;
}

bool usableBearing(std::string_view line)
{
    const std::vector<std::string_view> fields = splitFields(line);
    // Fields after the fifth are ignored, so longer lines still pass.
    if (fields.size() < 5 || fields[0].empty())
        return false;
    const std::optional<double> type = strictNumber(fields[1]);
    // Only the range is checked, so a type of 2.5 also passes.
    if (!type || *type < 1 || *type > 5)
        return false;
    return std::all_of(fields.begin() + 2, fields.begin() + 5,
                       [](std::string_view field) { return strictNumber(field).has_value(); });
}

} // namespace

CatalogueCheck checkCatalogues(const CatalogueLoad &load)
{
    CatalogueCheck check;
    for (std::string_view line : load.lubricators.lines) {
        ++check.lubricatorLines;
        // The bool adds 1 or 0.
        check.usableLubricators += usableLubricator(line);
    }
    for (std::string_view line : load.bearings.lines()) {
        ++check.bearingLines;
        check.usableBearings += usableBearing(line);
    }
    return check;
}

} // namespace quenra::web
