// Writes the window's words as a JavaScript module for the browser page, at build time: the
// caption table and the window texts, each as [English, Traditional Chinese], and the
// program's name and version. The page types none of them itself.
//
//   export_wording OUTPUT.js VERSION

#include "wording/caption_table.h"
#include "wording/window_texts.h"

#include <cstdio>
#include <string>
#include <string_view>

using namespace quenra;

namespace {

// A JavaScript string literal; the text is UTF-8 and stays so.
std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string pair(std::string_view entry)
{
    return "[" + quoted(captionOf(entry, Language::English)) + ", "
        + quoted(captionOf(entry, Language::Chinese)) + "]";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.js VERSION\n", argv[0]);
        return 2;
    }
    std::string js =
        "// Generated at build time from the window's caption table and texts; do not edit.\n";
    js += "export const version = " + quoted(argv[2]) + ";\n";
    js += "export const captions = [\n";
    for (std::string_view entry : captionTable())
        js += "  " + pair(entry) + ",\n";
    js += "];\n";
    js += "export const windowTexts = {\n";
    for (const WindowTextEntry &text : windowTextEntries())
        js += "  " + std::string(text.name) + ": " + pair(text.entry) + ",\n";
    js += "};\n";

    std::FILE *out = std::fopen(argv[1], "wb");
    if (!out || std::fwrite(js.data(), 1, js.size(), out) != js.size() || std::fclose(out) != 0) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
        return 1;
    }
    return 0;
}
