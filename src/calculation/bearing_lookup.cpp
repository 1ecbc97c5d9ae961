/*
 * Turns the catalogue line found for a bearing number into values for the panel, and works out the
 * grease volume from D and B. lookupBearing asks the catalogue for a match, and fillIn then reads
 * fields 1 to 5 of that line in order. It stops at the first missing or unusable field, so that
 * field and every later one stay empty. The match's sealed flag, and the catalogue number when the
 * match was not exact, are added afterwards.
 */
#include "calculation/bearing_lookup.h"

#include "calculation/number_rules.h"
#include "catalogues/text_fields.h"

#include <cmath>

namespace quenra {

namespace {

constexpr int kLargestType = 5;

// Applies the fields of the matching line in order, until one is missing or unusable.
BearingLookupResult fillIn(std::string_view line)
{
    BearingLookupResult result;
    result.found = true;
    const std::vector<std::string_view> fields = splitFields(line);
    const auto field = [&fields](std::size_t k) {
        return k < fields.size() ? std::optional<std::string_view>(fields[k]) : std::nullopt;
    };

    const auto type = field(1) ? strictNumber(*field(1)) : std::nullopt;
    // The type must be a whole number from 0 to 5: type 0 maps to index -1 and type 3 to index 2,
    // while 2.5 or 6 ends the fill-in here.
    if (!type || *type < 0 || *type > kLargestType || *type != std::floor(*type))
        return result;
    result.typeIndex = static_cast<int>(*type) - 1;

    std::optional<std::string> *dimensions[] = {&result.outsideDiameter, &result.bore,
                                                &result.width};
    for (std::size_t k = 0; k < 3; ++k) {
        const auto text = field(2 + k);
        if (!text)
            return result;
        *dimensions[k] = std::string(*text);
    }

    const auto duct = field(5) ? strictNumber(*field(5)) : std::nullopt;
    if (!duct)
        return result;
    // Any duct number other than 1, such as 2 or 0, means the annular groove.
    result.ductFromSide = *duct == 1;
    return result;
}

} // namespace

BearingLookupResult lookupBearing(const BearingCatalogue &catalogue, std::string_view number)
{
    const std::optional<BearingMatch> match = catalogue.find(number);
    if (!match)
        return {};
    BearingLookupResult result = fillIn(catalogue.lines()[match->line]);
    if (!match->exact)
        result.foundAs = std::string(match->number);
    result.sealed = match->sealed;
    return result;
}

std::string replenishmentVolume(bool fromSide, std::string_view dText, std::string_view bText)
{
    const double factor = fromSide ? 0.005 : 0.002;
    const std::optional<double> d = strictNumber(dText);
    const std::optional<double> b = strictNumber(bText);
    if (!d || !b)
        return std::string(kFailureText);
    // generalForm writes "-" for an overflow.
    return generalForm((*d * *b) * factor);
}

} // namespace quenra
