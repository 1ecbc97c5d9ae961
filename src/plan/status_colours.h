#pragma once

// The colours that tell a point's status wherever the plan is shown: a row with an error or a
// warning is filled, its status written in a darker shade of the same colour. The printed
// plan, the exported workbook and the plan window use the same ones.

#include "plan/point_status.h"

#include <cstdint>

namespace quenra::plan {

struct StatusColours
{
    std::uint32_t fill; // 0xRRGGBB; 0xFFFFFF: not filled
    std::uint32_t text;
};

inline constexpr StatusColours statusColours(PointState state)
{
    switch (state) {
    case PointState::Error:
        return {0xFDE2E2, 0xA10000};
    case PointState::Warning:
        return {0xFFEFC7, 0x875400};
    case PointState::Ok:
        break;
    }
    return {0xFFFFFF, 0x2E6B1F};
}

// The header row of a table.
inline constexpr std::uint32_t kHeaderFill = 0xE2E8F0;

} // namespace quenra::plan
