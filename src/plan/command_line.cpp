/*
 * Turns the program's arguments into a CommandLine in one pass: readCommandLine sorts each
 * argument into a file name, a flag or an option, splits off an attached value, and hands each
 * option and its value to apply, which checks and stores it. The first error stops the reading,
 * which then holds no line, only an error text. usageText and versionText give the texts printed
 * for --help and --version.
 */
#include "plan/command_line.h"

#include "plan/header_aliases.h"
#include "plan/plan_dates.h"

namespace quenra::plan {

namespace {

// Every option except --help, -h, --version and --; an option missing from this list is reported
// as unknown, so a new option must be added here as well as in apply.
bool takesValue(const std::string &option)
{
    return option == "--catalogue" || option == "--lang" || option == "--start"
        || option == "--output" || option == "-o" || option == "--pdf" || option == "--title"
        || option == "--sort";
}

// Applies one option with its value; an error text when it is not accepted.
std::string apply(CommandLine &line, const std::string &option, const std::string &value)
{
    // Attached and separate values both reach this check, so --title= and --title "" are rejected
    // alike.
    if (value.empty())
        return "option '" + option + "' needs a value";
    if (option == "--catalogue") {
        line.catalogueFolder = value;
    } else if (option == "--lang") {
        if (value == "en")
            line.language = Language::English;
        else if (value == "zh")
            line.language = Language::Chinese;
        else
            return "--lang must be en or zh, not '" + value + "'";
    } else if (option == "--start") {
        // An empty optional from parseIsoDate is the rejection; the reading then returns no line
        // at all.
        line.start = parseIsoDate(value);
        if (!line.start)
            return "--start must be a date written YYYY-MM-DD, not '" + value + "'";
    } else if (option == "--output" || option == "-o") {
        line.outputPath = value;
    } else if (option == "--pdf") {
        line.pdfPath = value;
    } else if (option == "--title") {
        line.title = value;
    } else if (option == "--sort") {
        if (value == "list")
            line.order = PlanOrder::List;
        else if (value == "next")
            line.order = PlanOrder::NextChange;
        else
            return "--sort must be list or next, not '" + value + "'";
    }
    return {};
}

} // namespace

CommandLineReading readCommandLine(const std::vector<std::string> &arguments)
{
    CommandLine line;
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        // A lone "-" and an empty argument count as file names, as does everything after "--"; a
        // name such as "-data.csv" needs "--" before it.
        if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
            files.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            line.help = true;
            continue;
        }
        if (argument == "--version") {
            line.version = true;
            continue;
        }
        std::string option = argument;
        std::optional<std::string> value;
        // Only long options split at the first "=": --lang=zh gives option --lang and value zh,
        // and --title=a=b gives the value a=b.
        if (const std::size_t equals = argument.find('=');
            argument.starts_with("--") && equals != std::string::npos) {
            option = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        } else if (argument.starts_with("-o") && argument.size() > 2) {
            option = "-o";
            value = argument.substr(2);
        }
        if (!takesValue(option))
            return {std::nullopt, "unknown option '" + argument + "'"};
        if (!value) {
            if (i + 1 >= arguments.size())
                return {std::nullopt, "option '" + option + "' needs a value"};
            // The next argument is taken as the value even when it starts with "-": --title -x
            // sets the title to -x.
            value = arguments[++i];
        }
        if (const std::string error = apply(line, option, *value); !error.empty())
            return {std::nullopt, error};
    }
    // Checked only after every argument has been read, so a bad option after --help still fails;
    // with help or version no point list is needed.
    if (line.help || line.version)
        return {line, {}};
    if (files.empty())
        return {std::nullopt, "no point list given"};
    if (files.size() > 1)
        return {std::nullopt, "one point list at a time, not " + std::to_string(files.size())};
    // "-" passed the option loop as a file name and is refused only here, so a "-" among other
    // names is reported by the count instead.
    if (files[0] == "-")
        return {std::nullopt, "the point list must be a file (it is read twice)"};
    line.pointsPath = files[0];
    return {line, {}};
}

std::string usageText()
{
    // The raw strings keep the printed layout; headerAliasHelp's text goes between the
    // introduction of the column names and the description of the columns.
    return R"help(Usage: quenra-plan [OPTION]... POINTS.csv
Compute the lubricator setting of every point of a plant's point list, with the same
figures as the quenra window, and write them as a CSV table (and a printable PDF).

  --catalogue DIR   read Lubricator.db and Bearingspec.db from DIR (default: the
                    current folder)
  --lang en|zh      language of the headers, captions and reasons (default: en)
  --start DATE      the day the current cartridges were fitted, YYYY-MM-DD; gives the
                    next-change column, and starts the year the order list covers
  -o, --output FILE write the CSV table to FILE (default: standard output); a
                    FILE ending in .xlsx gets a workbook
  --pdf FILE        also write a printable plan (A4 landscape) to FILE
  --title TEXT      the printed plan's title (default: the list's file name)
  --sort list|next  the points of each area in list order or by next change
                    (default: list)
  -h, --help        show this help and exit
  --version         show the version and exit

POINTS.csv is a spreadsheet's CSV file (UTF-8, Big5 or Latin-1; comma or semicolon)
or workbook (.xlsx: its first worksheet).
Its header is the first line that names the point column; lines above it are
skipped. Columns may stand in any order, and are found by these names, whatever
their case, blanks, punctuation and a unit in brackets ("Speed (rpm)" is speed):
)help" + headerAliasHelp()
        + R"help(A point needs point; mode is general (the default) or motor; duct side or
groove; the working conditions are the option's position, 1 for the first. A
lubricator is found regardless of case, blanks and hyphens (QL120 is QL-120).
fitted, the day the point's cartridge went in (2025-03-31, 2025/3/31 or
31.03.2025), gives that point's next change instead of --start; area groups the
printed plan.

Exit status: 0 when every point was computed (warnings such as an over-supply
included), 1 when some points have errors (they are written with the reason), 2
when the list or a catalogue cannot be read.
)help";
}

std::string versionText(const std::string &version)
{
    return "quenra-plan (quenra Calculation) " + version + "\n";
}

} // namespace quenra::plan
