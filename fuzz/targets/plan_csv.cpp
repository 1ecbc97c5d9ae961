// The point list's reader on raw bytes: character set detection, decoding in chunks, and the
// records of a spreadsheet's CSV file.

#include "../fuzz_target.h"
#include "plan/csv_reader.h"
#include "plan/input_encoding.h"

#include <sstream>

using namespace quenra;
using quenra::fuzz::check;

namespace {

std::string decoded(plan::InputEncoding encoding, std::string_view bytes, std::size_t cut)
{
    plan::TextDecoder decoder(encoding);
    std::string text;
    decoder.decode(bytes.substr(0, cut), false, text);
    decoder.decode(bytes.substr(cut), true, text);
    return text;
}

} // namespace

QUENRA_FUZZ_TARGET(plan_csv)
{
    std::istringstream in {std::string(input)};
    const plan::InputSurvey survey = plan::surveyInput(in);
    if (fuzz::isValidUtf8(input))
        check(survey.encoding == plan::InputEncoding::Utf8, "a UTF-8 list is read as UTF-8");

    // A character cut between two chunks decodes as if it came whole, in the character set the
    // survey chose and in Latin-1, which takes any bytes.
    for (const auto encoding : {survey.encoding, plan::InputEncoding::Latin1}) {
        const std::string whole = decoded(encoding, input, input.size());
        check(fuzz::isValidUtf8(whole), "decoded text is valid UTF-8", whole);
        for (const std::size_t cut : {std::size_t(1), input.size() / 2, input.size() - 1}) {
            if (cut < input.size())
                check(decoded(encoding, input, cut) == whole,
                      "decoding in chunks gives the text decoded whole");
        }
    }

    in.clear();
    in.seekg(0);
    plan::CsvReader reader(in, survey.encoding);
    plan::CsvRecord record;
    long lastLine = 0;
    long records = 0;
    while (reader.next(record)) {
        check(reader.separator() == ',' || reader.separator() == ';',
              "the separator is a comma or a semicolon");
        check(record.line > lastLine, "each record starts on a later line than the one before");
        lastLine = record.line;
        ++records;
        check(!record.fields.empty(), "a record has a field");
        bool anyFilled = false;
        for (const std::string &field : record.fields) {
            check(fuzz::isValidUtf8(field), "a field is valid UTF-8", field);
            anyFilled = anyFilled || field.find_first_not_of(" \t") != std::string::npos;
        }
        check(anyFilled, "a row whose cells are all empty is skipped");
    }
    check(records <= survey.lineEnds + 1, "the survey's line ends bound the records");
}
