#pragma once

// How much of a loaded catalogue the calculations can use, so that the page can refuse a file
// that is plainly not a catalogue (a picture, a UTF-16 text) instead of putting it in force.

#include "catalogues/catalogues.h"

#include <cstddef>

namespace quenra::web {

struct CatalogueCheck
{
    std::size_t lubricatorLines = 0;
    // Lines with a name and a capacity above 0 by the leading-number rule, as the cycles read it.
    std::size_t usableLubricators = 0;
    std::size_t bearingLines = 0;
    // Lines whose type is 1 to 5 and whose D, d and B are numbers as a whole, as the lookup and
    // the calculations read them.
    std::size_t usableBearings = 0;
};

CatalogueCheck checkCatalogues(const CatalogueLoad &load);

} // namespace quenra::web
