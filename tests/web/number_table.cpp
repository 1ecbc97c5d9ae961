// The number rules over the large table of tests/support/number_table.h, written out so that
// two builds can be held against each other: the desktop build (the C++ library's <charconv>)
// and the WebAssembly build under Node (strtod and snprintf of emscripten's C library).
//
// Usage: number_table            one line per chunk of 1000 cases: its first case and a digest
//        number_table --chunk N  every case of chunk N, one line each, to show a difference

#include "support/number_table.h"
#include "calculation/number_rules.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

using namespace quenra;
using quenra::test::NumberTable;

namespace {

constexpr long kChunk = 1000;

std::string bits(double value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIx64, quenra::test::bitsAs<std::uint64_t>(value));
    return text;
}

// The text on one line: tabs and line feeds written as \t and \n.
std::string shown(const std::string &text)
{
    std::string out;
    for (const char c : text)
        out += c == '\n' ? std::string("\\n") : c == '\t' ? std::string("\\t") : std::string(1, c);
    return out;
}

std::string optionalBits(const std::optional<double> &value)
{
    return value ? bits(*value) : std::string("none");
}

// Writes each case, or digests of the chunks.
class Output
{
public:
    explicit Output(long shownChunk) : m_shownChunk(shownChunk) { }
    ~Output() { endChunk(); }

    void add(const std::string &line)
    {
        const long chunk = m_cases / kChunk;
        if (m_cases % kChunk == 0) {
            endChunk();
            m_first = line;
            m_digest = 14695981039346656037ULL;
        }
        if (chunk == m_shownChunk)
            std::printf("%ld %s\n", m_cases, line.c_str());
        for (const char c : line) // FNV-1a
            m_digest = (m_digest ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        m_digest = (m_digest ^ '\n') * 1099511628211ULL;
        ++m_cases;
    }

private:
    void endChunk()
    {
        if (m_cases > 0 && m_shownChunk < 0)
            std::printf("chunk %ld %016" PRIx64 " %s\n", (m_cases - 1) / kChunk, m_digest,
                        m_first.c_str());
    }

    long m_shownChunk;
    long m_cases = 0;
    std::uint64_t m_digest = 0;
    std::string m_first;
};

} // namespace

int main(int argc, char **argv)
{
    long shownChunk = -1;
    if (argc == 3 && std::strcmp(argv[1], "--chunk") == 0) {
        shownChunk = std::atol(argv[2]);
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: %s [--chunk N]\n", argv[0]);
        return 2;
    }
    Output out(shownChunk);
    NumberTable::forEachDouble([&](double value) {
        out.add("form " + bits(value) + " " + generalForm(value) + " " + fixedForm(value, 0) + " "
                + fixedForm(value, 1) + " " + fixedForm(value, 2));
    });
    NumberTable::forEachTypedText([&](const std::string &text) {
        out.add("read " + bits(leadingNumber(text)) + " " + optionalBits(strictNumber(text)) + " ["
                + shown(text) + "]");
    });
    return 0;
}
