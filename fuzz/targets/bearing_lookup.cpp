// The bearing lookup on a fuzzed catalogue and key: the first line of the input is the bearing
// number typed, the rest the catalogue file's bytes.

#include "calculation/bearing_lookup.h"
#include "../fuzz_target.h"
#include "calculation/text_fields.h"
#include "catalogues/catalogues.h"

using namespace quenra;
using quenra::fuzz::check;

namespace {

bool sameResult(const BearingLookupResult &a, const BearingLookupResult &b)
{
    return a.found == b.found && a.typeIndex == b.typeIndex
        && a.outsideDiameter == b.outsideDiameter && a.bore == b.bore && a.width == b.width
        && a.ductFromSide == b.ductFromSide;
}

void checkVolume(const std::optional<std::string> &d, const std::optional<std::string> &b)
{
    for (const bool fromSide : {true, false}) {
        const std::string volume = replenishmentVolume(fromSide, d.value_or("-"), b.value_or("-"));
        check(volume == "-" || fuzz::isGeneralForm(volume),
              "the volume is a number in the general form or the failure display", volume);
    }
}

} // namespace

QUENRA_FUZZ_TARGET(bearing_lookup)
{
    fuzz::Pieces pieces(input);
    const std::string_view key = pieces.line();
    const LineStore store = readCatalogueBytes(std::string(pieces.rest()), kBearingSpecCapacity);
    const BearingIndex index(store.lines);

    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < store.lines.size() && !first; ++i)
        if (fieldAt(store.lines[i], 0) == key)
            first = i;
    check(index.find(key) == first, "the index finds the first line with the number", key);

    const BearingLookupResult result = lookupBearing(store.lines, index, key);
    check(result.found == first.has_value(), "a bearing is found when a line has its number", key);
    if (!result.found) {
        check(sameResult(result, BearingLookupResult()), "a bearing not found fills in nothing");
    } else {
        const std::vector<std::string_view> fields = splitFields(store.lines[*first]);
        check(!result.typeIndex || (*result.typeIndex >= -1 && *result.typeIndex <= 4),
              "the type selects an entry of the list or none");
        // Fields are applied in order: a later one only after every earlier one.
        check(!result.outsideDiameter || result.typeIndex, "D only after the type");
        check(!result.bore || result.outsideDiameter, "d only after D");
        check(!result.width || result.bore, "B only after d");
        check(!result.ductFromSide || result.width, "the duct only after B");
        const std::optional<std::string> *dimensions[] = {&result.outsideDiameter, &result.bore,
                                                          &result.width};
        for (std::size_t k = 0; k < 3; ++k)
            check(!*dimensions[k] || **dimensions[k] == fields[2 + k],
                  "a dimension is its field of the line, unchanged", store.lines[*first]);
    }

    // The same lines held as strings give the same answer.
    const std::vector<std::string> copies(store.lines.begin(), store.lines.end());
    check(sameResult(lookupBearing(copies, BearingIndex(copies), key), result),
          "lines held as strings look up alike", key);

    checkVolume(result.outsideDiameter, result.width);
    checkVolume(std::string(key), std::string(pieces.rest().substr(0, 40)));
}
