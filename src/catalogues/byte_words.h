#pragma once

// Looking at text eight bytes at a time, for the few loops that pass over every byte of a
// catalogue. Only on little-endian processors, where the first byte of the text is the lowest
// of the word; elsewhere those loops go byte by byte.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quenra::words {

inline constexpr bool kUsable = std::endian::native == std::endian::little;
inline constexpr std::uint64_t kEveryByte = 0x0101010101010101;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080;

inline std::uint64_t load(const char *p)
{
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// The high bit of every byte of `word` that equals `byte`. Bytes after the first match may be
// marked wrongly; the first match, all the searches use, is always right.
constexpr std::uint64_t bytesEqualTo(std::uint64_t word, unsigned char byte)
{
    const std::uint64_t x = word ^ (kEveryByte * byte);
    return (x - kEveryByte) & ~x & kHighBits;
}

// Position in the word of the first marked byte; `marks` is not 0.
inline std::size_t firstMarked(std::uint64_t marks)
{
    return static_cast<std::size_t>(std::countr_zero(marks)) / 8;
}

} // namespace quenra::words
