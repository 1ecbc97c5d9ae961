// The bearing lookup on a fuzzed catalogue and key: the first line of the input is the bearing
// number typed, the rest the catalogue file's bytes.

#include "calculation/bearing_lookup.h"
#include "../fuzz_target.h"
#include "catalogues/catalogues.h"
#include "catalogues/text_fields.h"

using namespace quenra;
using quenra::fuzz::check;

namespace {

bool sameResult(const BearingLookupResult &a, const BearingLookupResult &b)
{
    return a.found == b.found && a.foundAs == b.foundAs && a.sealed == b.sealed
        && a.typeIndex == b.typeIndex && a.outsideDiameter == b.outsideDiameter && a.bore == b.bore
        && a.width == b.width && a.ductFromSide == b.ductFromSide;
}

std::string upperCase(std::string_view text)
{
    std::string result(text);
    for (char &ch : result)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    return result;
}

// Whether `number` is, case aside, the whole text or a leading part of it followed by a
// non-digit, for the text with its outer blanks taken off or with all its blanks taken out.
bool printedAs(std::string_view number, std::string_view key)
{
    std::string trimmed(key);
    const auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
    while (!trimmed.empty() && blank(trimmed.front()))
        trimmed.erase(trimmed.begin());
    while (!trimmed.empty() && blank(trimmed.back()))
        trimmed.pop_back();
    std::string compact = trimmed;
    std::erase_if(compact, blank);
    const std::string wanted = upperCase(number);
    for (const std::string &text : {trimmed, compact}) {
        const std::string folded = upperCase(text);
        if (folded == wanted)
            return true;
        if (wanted.size() >= 3 && folded.size() > wanted.size() && folded.starts_with(wanted)
            && !(folded[wanted.size()] >= '0' && folded[wanted.size()] <= '9'))
            return true;
    }
    return false;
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
    const BearingCatalogue catalogue(store.lines);

    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < store.lines.size() && !first; ++i)
        if (fieldAt(store.lines[i], 0) == key)
            first = i;
    check(catalogue.findExact(key) == first, "the index finds the first line with the number", key);

    const BearingLookupResult result = lookupBearing(catalogue, key);
    check(!first || (result.found && !result.foundAs),
          "a bearing is found as typed when a line has its number", key);
    if (!result.found) {
        check(sameResult(result, BearingLookupResult()), "a bearing not found fills in nothing");
    } else {
        const std::optional<BearingMatch> match = catalogue.find(key);
        check(match.has_value(), "the catalogue finds what the lookup found", key);
        if (result.foundAs)
            check(printedAs(*result.foundAs, key),
                  "a number found as printed is the text or its leading part", key);
        const std::vector<std::string_view> fields = splitFields(store.lines[match->line]);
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
                  "a dimension is its field of the line, unchanged", store.lines[match->line]);
    }

    // A copy of the catalogue, and one built from the same lines held as strings, answer alike.
    const BearingCatalogue copy = catalogue;
    check(sameResult(lookupBearing(copy, key), result), "a copy looks up alike", key);
    const std::vector<std::string> strings(store.lines.begin(), store.lines.end());
    check(sameResult(lookupBearing(BearingCatalogue(TextLines(strings)), key), result),
          "lines held as strings look up alike", key);

    checkVolume(result.outsideDiameter, result.width);
    checkVolume(std::string(key), std::string(pieces.rest().substr(0, 40)));
}
