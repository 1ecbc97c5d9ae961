#include "plan/input_encoding.h"

#include "catalogues/text_encoding.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

namespace quenra::plan {

namespace {

constexpr std::size_t kChunkSize = 1 << 16;

// Big5 as Traditional Chinese Windows writes it, with its extensions; plain Big5 where the C
// library lacks that name.
iconv_t openBig5()
{
    iconv_t cd = iconv_open("UTF-8", "CP950");
    if (cd == reinterpret_cast<iconv_t>(-1))
        cd = iconv_open("UTF-8", "BIG5");
    return cd;
}

// Converts as much of `in` as forms whole characters; false on a byte sequence that is not
// Big5. What a cut character leaves unconverted stays in `in`.
bool convertBig5(iconv_t cd, std::string &in, std::string &out)
{
    char *source = in.data();
    std::size_t sourceLeft = in.size();
    char buffer[kChunkSize];
    bool valid = true;
    while (sourceLeft > 0) {
        char *target = buffer;
        std::size_t targetLeft = sizeof buffer;
        const std::size_t done = iconv(cd, &source, &sourceLeft, &target, &targetLeft);
        out.append(buffer, static_cast<std::size_t>(target - buffer));
        if (done != static_cast<std::size_t>(-1))
            break;
        if (errno == E2BIG)
            continue;
        // EINVAL: a character cut at the end of the chunk, completed by the next one.
        valid = errno == EINVAL;
        break;
    }
    in.erase(0, in.size() - sourceLeft);
    return valid;
}

} // namespace

InputSurvey surveyInput(std::istream &in)
{
    InputSurvey survey;
    const std::istream::pos_type begin = in.tellg();
    std::vector<char> chunk(kChunkSize);
    bool utf8 = true;
    bool afterCr = false;
    std::string carry;
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const std::string_view bytes(chunk.data(), static_cast<std::size_t>(in.gcount()));
        // No byte of a multi-byte character in these sets is a CR or LF. A CR counts unless an
        // LF follows it, which may come first in the next chunk.
        for (const char c : bytes) {
            if (c == '\n' ? !afterCr : c == '\r')
                ++survey.lineEnds;
            afterCr = c == '\r';
        }
        if (utf8) {
            carry.append(bytes);
            const std::size_t cut = utf8CutPoint(carry);
            utf8 = isValidUtf8(std::string_view(carry).substr(0, cut));
            carry.erase(0, cut);
        }
    }
    // A character still cut at the end of the file is not a whole character of that set.
    if (utf8 && carry.empty())
        return survey;

    // Not UTF-8: once more from the start, as Big5.
    survey.encoding = InputEncoding::Latin1;
    const iconv_t cd = openBig5();
    if (cd == reinterpret_cast<iconv_t>(-1))
        return survey;
    in.clear();
    in.seekg(begin);
    bool big5 = true;
    carry.clear();
    std::string discarded;
    while (in && big5) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        carry.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        discarded.clear();
        big5 = convertBig5(cd, carry, discarded);
    }
    iconv_close(cd);
    if (big5 && carry.empty())
        survey.encoding = InputEncoding::Big5;
    return survey;
}

TextDecoder::TextDecoder(InputEncoding encoding) : m_encoding(encoding)
{
    if (m_encoding == InputEncoding::Big5) {
        m_big5 = openBig5();
        if (m_big5 == reinterpret_cast<iconv_t>(-1))
            m_encoding = InputEncoding::Latin1;
    }
}

TextDecoder::~TextDecoder()
{
    if (m_big5 != reinterpret_cast<iconv_t>(-1))
        iconv_close(m_big5);
}

void TextDecoder::decode(std::string_view bytes, bool last, std::string &out)
{
    const std::size_t before = out.size();
    switch (m_encoding) {
    case InputEncoding::Utf8:
        out.append(bytes);
        break;
    case InputEncoding::Big5:
        m_carry.append(bytes);
        // Detection found the whole file to be Big5, so a bad byte means the file changed
        // since: it shows as a replacement character rather than ending the reading.
        while (!convertBig5(m_big5, m_carry, out)) {
            out.append("\xEF\xBF\xBD");
            m_carry.erase(0, 1);
        }
        if (last && !m_carry.empty()) {
            out.append("\xEF\xBF\xBD");
            m_carry.clear();
        }
        break;
    case InputEncoding::Latin1:
        appendLatin1AsUtf8(bytes, out);
        break;
    }
    if (m_atStart) {
        // The mark may come cut across the first chunks: hold the text back until it is known.
        m_head.append(out, before);
        out.resize(before);
        if (!last && m_head.size() < kByteOrderMark.size() && kByteOrderMark.starts_with(m_head))
            return;
        const std::size_t mark = m_head.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
        out.append(m_head, mark);
        m_head.clear();
        m_atStart = false;
    }
}

} // namespace quenra::plan
