#include "catalogues/bearing_index.h"

#include "catalogues/byte_words.h"

#include <algorithm>

namespace quenra {

namespace {

// The bearing line store never holds more than this.
constexpr std::size_t kSearchedLines = 100000;

// A slot's low bits hold the line + 1, the rest a part of the number's hash.
constexpr unsigned kLineBits = 17;
constexpr std::uint32_t kLineMask = (std::uint32_t(1) << kLineBits) - 1;
static_assert(kSearchedLines < kLineMask);

// Field 0 of a line, its bearing number.
std::string_view numberIn(std::string_view line)
{
    return line.substr(0, line.find(','));
}

// Small enough to come back in registers, which matters in a loop over every line.
struct NumberKey
{
    std::size_t length;
    std::uint64_t hash;
};

std::uint64_t mix(std::uint64_t hash, std::uint64_t chunk)
{
    hash = (hash ^ chunk) * 0x9E3779B97F4A7C15;
    return hash ^ (hash >> 32);
}

NumberKey finish(const char *begin, const char *end, std::uint64_t hash)
{
    const auto length = static_cast<std::size_t>(end - begin);
    hash = (hash ^ length) * 0xD6E8FEB86659FD93;
    return {length, hash ^ (hash >> 32)};
}

// Field 0 of a line and its hash, found in one walk over the line. The hash takes the number
// in chunks of eight characters, the last chunk (of 0 to 7) padded with zeros, and its length:
// a number alone and the same number at the start of a line hash alike.
NumberKey numberKey(std::string_view line)
{
    const char *const begin = line.data();
    const char *const end = begin + line.size();
    const char *p = begin;
    std::uint64_t hash = 0;
    if constexpr (words::kUsable) {
        for (; end - p >= 8; p += 8) {
            const std::uint64_t word = words::load(p);
            const std::uint64_t commas = words::bytesEqualTo(word, ',');
            if (commas != 0) {
                const std::size_t k = words::firstMarked(commas);
                hash = mix(hash, k == 0 ? 0 : word & (~std::uint64_t(0) >> (64 - 8 * k)));
                return finish(begin, p + k, hash);
            }
            hash = mix(hash, word);
        }
    }
    std::uint64_t chunk = 0;
    std::size_t filled = 0;
    for (; p != end && *p != ','; ++p) {
        chunk |= std::uint64_t(static_cast<unsigned char>(*p)) << (8 * filled);
        if (++filled == 8) {
            hash = mix(hash, chunk);
            chunk = 0;
            filled = 0;
        }
    }
    return finish(begin, p, mix(hash, chunk));
}

// The top bits of the hash, placed above the line bits; the slot comes from the low bits.
std::uint32_t hashTag(std::uint64_t hash)
{
    return static_cast<std::uint32_t>(hash >> (32 + kLineBits)) << kLineBits;
}

} // namespace

BearingIndex::BearingIndex(const TextLines &lines) : m_lines(lines)
{
    build();
}

void BearingIndex::build()
{
    const std::size_t searched = std::min(m_lines.size(), kSearchedLines);
    if (searched == 0)
        return;
    std::size_t slotCount = 8;
    while (slotCount < 2 * searched)
        slotCount *= 2;
    m_slots.assign(slotCount, 0);

    // A batch of numbers is hashed first and placed after: the placing is then a loop small
    // enough for the processor to fetch several slots at once.
    constexpr std::size_t kBatch = 64;
    std::string_view numbers[kBatch];
    std::uint64_t hashes[kBatch];
    for (std::size_t first = 0; first < searched; first += kBatch) {
        const std::size_t count = std::min(kBatch, searched - first);
        std::size_t filled = 0;
        for (; filled < count && !m_lines[first + filled].empty(); ++filled) {
            const std::string_view line = m_lines[first + filled];
            const NumberKey key = numberKey(line);
            numbers[filled] = line.substr(0, key.length);
            hashes[filled] = key.hash;
        }
        for (std::size_t k = 0; k < filled; ++k) {
            std::uint32_t &slot = m_slots[locate(numbers[k], hashes[k])];
            // A number already there keeps its upper line.
            if (slot == 0)
                slot = hashTag(hashes[k]) | static_cast<std::uint32_t>(first + k + 1);
        }
        // The first empty line ends the filled store.
        if (filled < count)
            break;
    }
}

std::size_t BearingIndex::locate(std::string_view number, std::uint64_t hash) const
{
    const std::size_t mask = m_slots.size() - 1;
    const std::uint32_t tag = hashTag(hash);
    // The table is never more than half full, so a free slot ends every search.
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t held = m_slots[slot];
        if (held == 0
            || ((held & ~kLineMask) == tag && numberIn(m_lines[(held & kLineMask) - 1]) == number))
            return slot;
    }
}

std::optional<std::size_t> BearingIndex::find(std::string_view number) const
{
    const NumberKey key = numberKey(number);
    // A text with a comma is never the first field of a line.
    if (m_slots.empty() || key.length != number.size())
        return std::nullopt;
    const std::uint32_t held = m_slots[locate(number, key.hash)];
    if (held == 0)
        return std::nullopt;
    return (held & kLineMask) - 1;
}

} // namespace quenra
