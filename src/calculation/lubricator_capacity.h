#pragma once

// A lubricator's capacity as the capacity box shows it once the lubricator is chosen.

#include "catalogues/catalogues.h"

#include <optional>
#include <string>
#include <string_view>

namespace quenra {

// The capacity of the first lubricator line whose name equals `name` exactly, read by the
// leading-number rule and written in the general number form; no value when no line matches
// or the matching line has no capacity field.
std::optional<std::string> lubricatorCapacity(const LineStore &lubricators, std::string_view name);

} // namespace quenra
