#pragma once

// The character sets a plant's point list comes in: spreadsheets save UTF-8 (with or without a
// byte-order mark), or Big5 on a Traditional Chinese system; anything else is taken as Latin-1.

#include <iconv.h>

#include <istream>
#include <string>
#include <string_view>

namespace quenra::plan {

enum class InputEncoding { Utf8, Big5, Latin1 };

struct InputSurvey
{
    InputEncoding encoding = InputEncoding::Utf8;
    long lineEnds = 0; // CR LF, LF or CR: an upper bound of the records, known before any is read
};

// Reads the stream to its end, a chunk at a time: UTF-8 when every byte is valid UTF-8, else
// (reading it once more from where it began) Big5 when it all decodes as Big5, else Latin-1.
InputSurvey surveyInput(std::istream &in);

// Turns chunks of a stream in the given character set into UTF-8, carrying a character cut at
// the end of one chunk over to the next. A leading byte-order mark is dropped.
class TextDecoder
{
public:
    explicit TextDecoder(InputEncoding encoding);
    ~TextDecoder();
    TextDecoder(const TextDecoder &) = delete;
    TextDecoder &operator=(const TextDecoder &) = delete;

    // Appends the UTF-8 text of `bytes` to `out`; `last` marks the stream's final chunk, after
    // which a cut character is written as U+FFFD.
    void decode(std::string_view bytes, bool last, std::string &out);

private:
    InputEncoding m_encoding;
    iconv_t m_big5 = reinterpret_cast<iconv_t>(-1);
    std::string m_carry; // bytes of a character the previous chunk cut
    std::string m_head; // the start of the text while it may still be a cut byte-order mark
    bool m_atStart = true;
};

} // namespace quenra::plan
