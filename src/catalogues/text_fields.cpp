/*
 * Splits a comma-separated line into views of that line, valid only while its characters are.
 */
#include "catalogues/text_fields.h"

namespace quenra {

std::vector<std::string_view> splitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        // "a,,b," gives "a", "", "b" and "": the trailing comma ends one more field.
        const std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

std::optional<std::string_view> fieldAt(std::string_view line, std::size_t k)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < k; ++i) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos)
            return std::nullopt;
        start = comma + 1;
    }
    // With no later comma, find gives npos and substr keeps the rest of the line.
    return line.substr(start, line.find(',', start) - start);
}

} // namespace quenra
