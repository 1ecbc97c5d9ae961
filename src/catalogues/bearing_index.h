#pragma once

// Where each bearing number first occurs in the bearing catalogue lines.

#include "catalogues/text_lines.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenra {

// Where each bearing number first occurs in the bearing lines, so that a lookup stays instant
// on a full store. It shares the lines it was built from, so it stays valid whatever becomes
// of the store.
class BearingIndex
{
public:
    BearingIndex() = default;
    // Indexes the lines up to the first empty one (the end of the filled store) and at most
    // 100000 of them; a number that occurs twice keeps its upper line.
    explicit BearingIndex(const TextLines &lines);

    // Index in the lines of the first line whose field 0 equals `number` exactly.
    std::optional<std::size_t> find(std::string_view number) const;

private:
    void build();
    // The slot that holds `number`, or the free slot where it would go.
    std::size_t locate(std::string_view number, std::uint64_t hash) const;

    TextLines m_lines;
    // Open addressing with linear probing, never more than half full; the size is a power of
    // two. A free slot holds 0, a taken one its line + 1 in the low bits and a few bits of the
    // number's hash above them, so that numbers which merely meet in a slot are mostly told
    // apart without reading their lines.
    std::vector<std::uint32_t> m_slots;
};

} // namespace quenra
