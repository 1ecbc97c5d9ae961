/*
 * Converts between UTF-8 bytes and code points: codePoints decodes lead byte by lead byte, putting
 * U+FFFD for each byte that starts no well-formed character and going on from the next byte, and
 * utf8 encodes each code point back in one to four bytes.
 */
#include "plan/utf8_text.h"

namespace quenra::plan {

std::u32string codePoints(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length; continuation bytes and C0 or C1, which could only start
        // an overlong two-byte form, give 0 and are replaced.
        const int length = lead < 0x80    ? 1
            : lead >= 0xF0 && lead < 0xF5 ? 4
            : lead >= 0xE0                ? 3
            : lead >= 0xC2 && lead < 0xE0 ? 2
                                          : 0;
        char32_t c = length == 1 ? lead
            : length == 2        ? lead & 0x1F
            : length == 3        ? lead & 0x0F
                                 : lead & 0x07;
        // A sequence cut off by the end of the text is invalid, so its lead becomes U+FFFD and the
        // bytes after it are tried again on their own.
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            // Example: C3 A9 gives 0x03 from the lead, then (0x03 << 6) | 0x29 = 0xE9.
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are no characters either.
        valid = valid && !(length == 3 && (c < 0x800 || (c >= 0xD800 && c < 0xE000)))
            && !(length == 4 && (c < 0x10000 || c > 0x10FFFF));
        out.push_back(valid ? c : U'\uFFFD');
        i += valid ? length : 1;
    }
    return out;
}

std::string utf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

} // namespace quenra::plan
