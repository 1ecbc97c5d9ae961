// Splitting a catalogue's bytes into its data lines, in one pass over the bytes for the usual
// plain-ASCII file.

#include "catalogues/byte_words.h"
#include "catalogues/catalogues.h"
#include "catalogues/text_encoding.h"

#include <algorithm>
#include <cstdint>

namespace quenra {

namespace {

// The first CR or LF from `p` on, or `end`. Every byte looked at is or-ed into `seen`, which
// then tells whether any of them was outside ASCII.
const char *findLineEnd(const char *p, const char *const end, std::uint64_t &seen)
{
    if constexpr (words::kUsable) {
        while (end - p >= 8) {
            const std::uint64_t word = words::load(p);
            seen |= word;
            const std::uint64_t ends =
                words::bytesEqualTo(word, '\r') | words::bytesEqualTo(word, '\n');
            if (ends != 0)
                return p + words::firstMarked(ends);
            p += 8;
        }
    }
    for (; p != end; ++p) {
        seen |= static_cast<unsigned char>(*p);
        if (*p == '\r' || *p == '\n')
            return p;
    }
    return end;
}

struct SplitText
{
    LineStore store;
    bool allAscii = true;
};

// The data lines of `text` from byte `start` on: lines end in CR LF, a lone CR or a lone LF;
// empty lines and lines starting with "#" are not data lines.
SplitText splitLines(std::string text, std::size_t start, std::size_t capacity)
{
    SplitText split;
    LineStore &store = split.store;
    store.lines = TextLines::fromText(std::move(text), [&](std::string_view all) {
        std::vector<TextLine> lines;
        // Room for lines of eight bytes or more on average, the capacity at most: a full
        // catalogue fills its list without regrowing it.
        lines.reserve(std::min(capacity, all.size() / 8 + 1));
        const char *const end = all.data() + all.size();
        const char *p = all.data() + std::min(start, all.size());
        std::uint64_t seen = 0;
        while (p != end) {
            const char *const lineEnd = findLineEnd(p, end, seen);
            if (lineEnd != p && *p != '#') {
                if (lines.size() < capacity)
                    lines.emplace_back(std::string_view(p, lineEnd - p));
                else
                    ++store.surplusLines;
            }
            p = lineEnd;
            if (p != end && *p++ == '\r' && p != end && *p == '\n')
                ++p;
        }
        split.allAscii = (seen & words::kHighBits) == 0;
        return lines;
    });
    return split;
}

} // namespace

LineStore readCatalogueBytes(std::string bytes, std::size_t capacity)
{
    if (bytes.starts_with(kByteOrderMark)) {
        // Only UTF-8 drops its mark; otherwise its bytes are Latin-1 characters like any other.
        if (isValidUtf8(bytes))
            return splitLines(std::move(bytes), kByteOrderMark.size(), capacity).store;
        return splitLines(latin1ToUtf8(bytes), 0, capacity).store;
    }
    SplitText split = splitLines(std::move(bytes), 0, capacity);
    // A plain-ASCII file, the usual catalogue, needs no second look at its bytes.
    if (split.allAscii || isValidUtf8(split.store.lines.text()))
        return std::move(split.store);
    return splitLines(latin1ToUtf8(split.store.lines.text()), 0, capacity).store;
}

} // namespace quenra
