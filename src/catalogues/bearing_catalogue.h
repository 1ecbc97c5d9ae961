#pragma once

// The bearing catalogue: its lines, the index of their numbers, and the lookup of a number as
// it is typed or as it is printed on a bearing, with a suffix such as 6204-2RS or NU205ECP.

#include "catalogues/bearing_index.h"
#include "catalogues/text_lines.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

namespace quenra {

// The line a lookup found.
struct BearingMatch
{
    std::size_t line = 0; // index in lines()
    std::string_view number; // field 0 of that line, the catalogue's own spelling
    bool exact = false; // the text as typed is that number
    // The rest of the text after the number names a seal or a shield (2RS, ZZ, ...).
    bool sealed = false;
};

class BearingCatalogue
{
public:
    BearingCatalogue() = default;
    // Takes the lines over and indexes them.
    explicit BearingCatalogue(TextLines lines, std::size_t surplusLines = 0);

    const TextLines &lines() const { return m_lines; }
    // Data lines the file held beyond the store's capacity, which were not stored.
    std::size_t surplusLines() const { return m_surplusLines; }

    // The first line whose number equals `number` exactly: blanks and case count.
    std::optional<std::size_t> findExact(std::string_view number) const;

    // The number as typed, else as printed on a bearing: blanks at both ends aside and case
    // aside, the whole text or else its longest leading part (3 characters at least) that is
    // a number and is followed by something other than a digit, so that 6204-2RS, 6309 C3 and
    // nu205ecp find 6204, 6309 and NU205 while 62042 finds nothing. The same once more on the
    // text without its inner blanks, so that "NU 205" finds NU205.
    std::optional<BearingMatch> find(std::string_view text) const;

private:
    struct FoldedIndex;
    const FoldedIndex &folded() const;
    std::optional<BearingMatch> findFolded(std::string_view text) const;

    TextLines m_lines;
    std::size_t m_surplusLines = 0;
    BearingIndex m_index;
    // Numbers in upper case, built at the first lookup that is not exact: most lookups are,
    // and the start-up need not wait for it. Shared by copies, like the lines.
    std::shared_ptr<FoldedIndex> m_folded;
};

} // namespace quenra
