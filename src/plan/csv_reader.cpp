#include "plan/csv_reader.h"

#include <algorithm>

namespace quenra::plan {

namespace {

constexpr std::size_t kChunkSize = 1 << 16;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool allEmpty(const std::vector<std::string> &fields)
{
    return std::all_of(fields.begin(), fields.end(), [](const std::string &field) {
        return std::all_of(field.begin(), field.end(), isBlank);
    });
}

} // namespace

CsvReader::CsvReader(std::istream &in, InputEncoding encoding) : m_in(in), m_decoder(encoding) { }

bool CsvReader::fill()
{
    if (m_inputDone)
        return false;
    // Keep the unread tail; what was read before it is no longer needed.
    m_buffer.erase(0, m_pos);
    m_pos = 0;
    char chunk[kChunkSize];
    const std::size_t before = m_buffer.size();
    while (m_buffer.size() == before && !m_inputDone) {
        m_in.read(chunk, sizeof chunk);
        const auto got = static_cast<std::size_t>(m_in.gcount());
        m_inputDone = got < sizeof chunk;
        m_decoder.decode(std::string_view(chunk, got), m_inputDone, m_buffer);
    }
    return m_buffer.size() > before;
}

int CsvReader::peek(std::size_t ahead)
{
    while (m_pos + ahead >= m_buffer.size())
        if (!fill())
            return -1;
    return static_cast<unsigned char>(m_buffer[m_pos + ahead]);
}

void CsvReader::advance()
{
    ++m_pos;
}

void CsvReader::readLineEnd()
{
    if (peek() == '\r') {
        advance();
        if (peek() == '\n')
            advance();
    } else if (peek() == '\n') {
        advance();
    }
    ++m_line;
}

void CsvReader::skipLine()
{
    for (int c = peek(); c >= 0 && c != '\r' && c != '\n'; c = peek())
        advance();
    if (!atEnd())
        readLineEnd();
}

// A line of blanks only, an empty line or a comment line, seen from its start.
bool CsvReader::lineIsSkipped()
{
    if (peek() == '#')
        return true;
    for (std::size_t ahead = 0;; ++ahead) {
        const int c = peek(ahead);
        if (c < 0 || c == '\r' || c == '\n')
            return true;
        if (!isBlank(static_cast<char>(c)))
            return false;
    }
}

// Counts both candidates outside quotes on the line ahead; a tie goes to the comma.
char CsvReader::detectSeparator()
{
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    bool quoted = false;
    for (std::size_t ahead = 0;; ++ahead) {
        const int c = peek(ahead);
        if (c < 0 || (!quoted && (c == '\r' || c == '\n')))
            break;
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == ',')
            ++commas;
        else if (!quoted && c == ';')
            ++semicolons;
    }
    return semicolons > commas ? ';' : ',';
}

bool CsvReader::next(CsvRecord &record)
{
    for (;;) {
        while (!atEnd() && lineIsSkipped())
            skipLine();
        if (atEnd())
            return false;
        if (m_separator == 0)
            m_separator = detectSeparator();

        record.fields.clear();
        record.line = m_line;
        std::string field;
        bool quoted = false; // inside a quoted part of the field
        bool recordEnded = false;
        while (!recordEnded) {
            const int c = peek();
            if (c < 0) {
                if (quoted)
                    m_unclosedQuoteLine = record.line;
                break;
            }
            if (quoted) {
                if (c == '"') {
                    advance();
                    if (peek() == '"') {
                        field.push_back('"');
                        advance();
                    } else {
                        quoted = false;
                    }
                } else if (c == '\r' || c == '\n') {
                    // A line break inside a field is kept as LF; it still counts as a line.
                    readLineEnd();
                    field.push_back('\n');
                } else {
                    field.push_back(static_cast<char>(c));
                    advance();
                }
                continue;
            }
            if (c == '"' && field.empty()) {
                quoted = true;
                advance();
            } else if (c == m_separator) {
                record.fields.push_back(std::move(field));
                field.clear();
                advance();
            } else if (c == '\r' || c == '\n') {
                readLineEnd();
                recordEnded = true;
            } else {
                // Text after a closing quote, or a quote inside an unquoted field, is kept.
                field.push_back(static_cast<char>(c));
                advance();
            }
        }
        record.fields.push_back(std::move(field));
        // A spreadsheet row left empty is saved as separators only.
        if (!allEmpty(record.fields))
            return true;
    }
}

} // namespace quenra::plan
