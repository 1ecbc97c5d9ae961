#pragma once

// Splitting of comma-separated catalogue and table lines: no quoting, no escaping, no trimming.

#include <optional>
#include <string_view>
#include <vector>

namespace quenra {

// All fields of a line; a line without a comma is one field, a trailing comma adds an empty one.
std::vector<std::string_view> splitFields(std::string_view line);

// Field k of a line (0-based), or no value when the line has fewer fields.
std::optional<std::string_view> fieldAt(std::string_view line, std::size_t k);

} // namespace quenra
