// The catalogue loader on raw bytes: any encoding, any line ends, any capacity.

#include "../fuzz_target.h"
#include "calculation/lubricator_capacity.h"
#include "catalogues/catalogues.h"

#include <vector>

using namespace quenra;
using quenra::fuzz::check;

namespace {

// Maps each byte to the code point of the same value: ASCII stays one byte, and 0x80 to 0xFF
// become two. For example, 0xE9 becomes C3 A9. The expected lines for non-UTF-8 input are built
// from this result.
std::string latin1AsUtf8(std::string_view bytes)
{
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

// The data lines as the file's rules define them, written as plainly as possible to compare
// the loader's one pass with.
std::vector<std::string> dataLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t i = 0;
    // A line ends at a lone CR, a lone LF, or a CRLF pair, which counts as one end; empty lines
    // and lines starting with '#' are dropped.
    while (i < text.size()) {
        std::size_t end = i;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        const std::string_view line = text.substr(i, end - i);
        if (!line.empty() && line[0] != '#')
            lines.emplace_back(line);
        i = end;
        // Example: "a\r\n\rb" gives "a", then an empty line that is dropped, then "b".
        if (text.substr(i, 2) == "\r\n")
            i += 2;
        else if (i < text.size())
            ++i;
    }
    return lines;
}

} // namespace

QUENRA_FUZZ_TARGET(catalogue_loader)
{
    fuzz::Pieces pieces(input);
    const std::uint8_t choice = pieces.byte();
    // Mostly small capacities, so that inputs reach the limit; now and then the real ones.
    const std::size_t capacity =
        choice < 240 ? choice % 16 : (choice % 2 ? kLubricatorCapacity : kBearingSpecCapacity);
    const std::string_view bytes = pieces.rest();

    const LineStore store = readCatalogueBytes(std::string(bytes), capacity);

    std::string_view text = bytes;
    std::string converted;
    // Valid UTF-8 keeps its bytes, without a leading byte-order mark; any other input is read as
    // Latin-1, and the expected lines are built under that same choice.
    if (fuzz::isValidUtf8(bytes)) {
        if (text.starts_with("\xEF\xBB\xBF"))
            text.remove_prefix(3);
    } else {
        converted = latin1AsUtf8(bytes);
        text = converted;
    }
    const std::vector<std::string> expected = dataLines(text);

    check(store.lines.size() <= capacity, "the store never holds more lines than its capacity");
    // Lines past the capacity are not stored but are counted in surplusLines, so the two together
    // must equal the expected count.
    check(store.lines.size() + store.surplusLines == expected.size(),
          "every data line is stored or counted as surplus");
    for (std::size_t i = 0; i < store.lines.size(); ++i) {
        const std::string_view line = store.lines[i];
        check(!line.empty() && line[0] != '#', "a stored line is a data line", line);
        check(fuzz::isValidUtf8(line), "a stored line is valid UTF-8", line);
        check(line.find_first_of("\r\n") == std::string_view::npos,
              "a stored line holds no line end", line);
        // The check requires the stored lines to be the first expected lines, in the same order.
        check(line == expected[i], "the stored lines are the file's data lines in order", line);
    }

    // Only the first stored line is probed: its name must be a prefix of it, and its capacity,
    // when there is one, must be "-" or in the general form.
    if (!store.lines.empty()) {
        const std::string name = lubricatorName(store.lines.front());
        check(std::string_view(store.lines.front()).starts_with(name),
              "a lubricator's name is the start of its line", name);
        const std::optional<std::string> capacityText = lubricatorCapacity(store, name);
        if (capacityText)
            check(*capacityText == "-" || fuzz::isGeneralForm(*capacityText),
                  "a lubricator's capacity is written in the general form", *capacityText);
    }
}
