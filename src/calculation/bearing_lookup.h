#pragma once

// Filling in a bearing's type, dimensions and lubrication duct from the bearing catalogue
// lines by its number, and the replenishing grease volume from D, B and the duct.

#include "catalogues/bearing_catalogue.h"

#include <optional>
#include <string>
#include <string_view>

namespace quenra {

// What the lookup writes into the panel. The dimension boxes are emptied first in every case;
// then, for a matching line, its fields are applied in order (type, D, d, B, duct) until one
// is missing or not a number: that one and every later one have no value here, and the
// window leaves their controls as they are.
struct BearingLookupResult
{
    bool found = false;
    // The catalogue's number, when the text was found as printed rather than as typed
    // (6204 for 6204-2RS).
    std::optional<std::string> foundAs;
    // The text goes on with a seal or shield code: such bearings are greased for life.
    bool sealed = false;
    // Index to select in the bearing type list: 0 to 4, or -1 for no selection (type 0).
    std::optional<int> typeIndex;
    std::optional<std::string> outsideDiameter; // D, copied unchanged
    std::optional<std::string> bore; // d, copied unchanged
    std::optional<std::string> width; // B, copied unchanged
    // true: replenishment from the side; false: directly into the annular groove.
    std::optional<bool> ductFromSide;
};

// Looks up a bearing number in the catalogue: as typed (blanks and case count) and, when no
// line has it, as printed on a bearing (BearingCatalogue::find). The first matching line wins.
BearingLookupResult lookupBearing(const BearingCatalogue &catalogue, std::string_view number);

// The replenishing volume (D x B) x factor in ml, factor 0.005 from the side and 0.002
// otherwise, in the general number form; "-" when D or B is not a number as a whole or the
// result is not finite.
std::string replenishmentVolume(bool fromSide, std::string_view dText, std::string_view bText);

} // namespace quenra
