#pragma once

// What every fuzz target is written with. A target body takes one input of raw bytes and checks
// properties of what the code under test makes of it; a broken property aborts, which libFuzzer
// reports as a crash with the input that caused it.
//
// The same target sources build two ways: with libFuzzer (each target its own program), and
// with QUENRA_FUZZ_REPLAY defined, where every target registers itself with the replay program
// that runs the stored corpora through them in the ordinary test suite.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quenra::fuzz {

using TargetFunction = void (*)(std::string_view input);

// Stops the run when a property does not hold, saying which one and with what.
void check(bool holds, std::string_view property, std::string_view detail = {});

// The input cut into pieces: the texts of its lines (LF-separated, CR kept), or its first byte
// as a small number and the rest.
class Pieces
{
public:
    explicit Pieces(std::string_view input) : m_rest(input) { }
    // The next line without its LF; the empty text once the input is used up.
    std::string_view line();
    // The next byte (0 when none is left).
    std::uint8_t byte();
    std::string_view rest() const { return m_rest; }
    bool empty() const { return m_rest.empty(); }

private:
    std::string_view m_rest;
};

// Whether `text` is valid UTF-8 (shortest forms, no surrogates, nothing above U+10FFFF). Written
// apart from the catalogue reader's own check, so that no property checks that code with itself.
bool isValidUtf8(std::string_view text);

// Whether `text` is a number as the general form writes it: an optional "-", then digits with
// at most one point and no trailing zeros after it, or a mantissa d[.ddd]E+nn / E-nn; at most
// 15 significant digits.
bool isGeneralForm(std::string_view text);

// Whether `text` is a number written with exactly `decimals` decimals, as the fixed form writes
// it: an optional "-", digits without a leading zero, then "." and `decimals` digits.
bool isFixedForm(std::string_view text, int decimals);

// Whether `text` is one of the lubricator dial's settings, "12" down to "1", or "0.5".
bool isDialSetting(std::string_view text);

// A table of the engine built once for all runs of a target.
template<class Table> const Table &builtTable()
{
    static const Table table = [] {
        Table built;
        built.build();
        return built;
    }();
    return table;
}

// Whether `text` is a whole number in the general form ("0", "17", "3600", "1.5E+20").
bool isWholeGeneralForm(std::string_view text);

#ifdef QUENRA_FUZZ_REPLAY
bool registerTarget(const char *name, TargetFunction function);
// The input the replay is at, named when a property fails.
void setCurrentInputName(std::string name);
#endif

} // namespace quenra::fuzz

#define QUENRA_FUZZ_CONCAT2(a, b) a##b
#define QUENRA_FUZZ_CONCAT(a, b) QUENRA_FUZZ_CONCAT2(a, b)

#ifdef QUENRA_FUZZ_REPLAY
#define QUENRA_FUZZ_TARGET(name)                                                                   \
    static void QUENRA_FUZZ_CONCAT(fuzzTarget_, name)(std::string_view input);                     \
    [[maybe_unused]] static const bool QUENRA_FUZZ_CONCAT(fuzzRegistered_, name) =                 \
        quenra::fuzz::registerTarget(#name, QUENRA_FUZZ_CONCAT(fuzzTarget_, name));                \
    static void QUENRA_FUZZ_CONCAT(fuzzTarget_, name)(std::string_view input)
#else
#define QUENRA_FUZZ_TARGET(name)                                                                   \
    static void QUENRA_FUZZ_CONCAT(fuzzTarget_, name)(std::string_view input);                     \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)              \
    {                                                                                              \
        QUENRA_FUZZ_CONCAT(fuzzTarget_, name)                                                      \
        (std::string_view(reinterpret_cast<const char *>(data), size));                            \
        return 0;                                                                                  \
    }                                                                                              \
    static void QUENRA_FUZZ_CONCAT(fuzzTarget_, name)(std::string_view input)
#endif
