/*
 * Builds TextLines from lines held elsewhere by joining them into one text, then cutting that text
 * back at the same lengths.
 */
#include "catalogues/text_lines.h"

#include <algorithm>

namespace quenra {

template<class Range> TextLines TextLines::copyOf(const Range &lines)
{
    std::string text;
    for (std::string_view line : lines)
        text += line;
    // Cuts run on the stored text: {"ab", "c"} gives "abc", cut 2 characters from 0 and 1 from 2.
    return fromText(std::move(text), [&lines](std::string_view all) {
        std::vector<TextLine> pieces;
        pieces.reserve(lines.size());
        std::size_t offset = 0;
        for (std::string_view line : lines) {
            pieces.emplace_back(all.substr(offset, line.size()));
            offset += line.size();
        }
        return pieces;
    });
}

TextLines::TextLines(std::initializer_list<std::string_view> lines) : TextLines(copyOf(lines)) { }

TextLines::TextLines(const std::vector<std::string> &lines) : TextLines(copyOf(lines)) { }

bool operator==(const TextLines &a, const TextLines &b)
{
    // Different counts compare unequal; otherwise line by line by content.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](std::string_view x, std::string_view y) { return x == y; });
}

} // namespace quenra
