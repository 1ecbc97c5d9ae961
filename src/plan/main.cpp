// quenra-plan: a plant's point list in, every point's lubricator setting out, as the window
// shows it, with the daily need, the supply against it and the next cartridge change, as CSV
// or a workbook, and as a printed plan.

#include "calculation/calculation_data.h"
#include "plan/command_line.h"
#include "plan/csv_writer.h"
#include "plan/file_replacement.h"
#include "plan/list_file.h"
#include "plan/plan_run.h"
#include "plan/plan_xlsx.h"
#include "plan/printed_plan.h"
#include "quenra/version.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>

using namespace quenra::plan;

namespace {

// Exit codes: 0 when no point has an error (warnings allowed), 1 when at least one point has an
// error, and 2 when the catalogue, the list or an output cannot be read or written.
constexpr int kAllComputed = 0;
constexpr int kSomeProblems = 1;
constexpr int kUnreadable = 2;
// A progress line is drawn only for lists with more records than this, and only when standard
// error is a terminal.
constexpr long kProgressAbove = 10000;

void say(const std::string &message)
{
    std::cerr << "quenra-plan: " << message << '\n';
}

// A progress line on a terminal, for long lists; rewritten in place a few times a second.
class Progress
{
public:
    Progress(bool shown, long expected) : m_shown(shown), m_expected(expected) { }

    // Draws only on every 1000th point, at most once per 200 ms. The percentage is capped at 99
    // and is 0 when no record count is known.
    void update(long points)
    {
        if (!m_shown || points % 1000 != 0)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (now - m_last < std::chrono::milliseconds(200))
            return;
        m_last = now;
        const long percent = m_expected > 0 ? std::min(99L, points * 100 / m_expected) : 0;
        std::cerr << "\rquenra-plan: " << points << " points (" << percent << " %)" << std::flush;
        m_written = true;
    }

    // Erases the line with a carriage return and the ANSI clear-to-end-of-line code, only when one
    // was drawn.
    void done()
    {
        if (m_written)
            std::cerr << "\r\033[K" << std::flush;
    }

private:
    bool m_shown;
    long m_expected;
    bool m_written = false;
    std::chrono::steady_clock::time_point m_last {};
};

// Local date; tm_year counts from 1900 and tm_mon from 0, hence the corrections.
std::chrono::year_month_day today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return std::chrono::year {local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday;
}

std::string absoluteFolder(const std::string &folder)
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(folder, error);
    // Falls back to the folder as given when it cannot be made absolute.
    return error ? folder : path.lexically_normal().string();
}

int run(const CommandLine &line)
{
    // Catalogue warnings are printed even when loading then fails.
    const quenra::CalculationData data = quenra::loadCalculationData(line.catalogueFolder);
    for (const std::string &warning : data.catalogues.warnings)
        say(warning);
    if (!data.catalogues.ok()) {
        say(*data.catalogues.failureMessage + " (catalogue folder: " + line.catalogueFolder + ")");
        return kUnreadable;
    }

    OpenedList opened = openListFile(line.pointsPath);
    if (opened.problem) {
        say(listFileProblemText(*opened.problem, line.pointsPath, line.language));
        return kUnreadable;
    }
    // The header is read and checked before any output file is opened, so a list with a bad header
    // leaves both outputs untouched.
    PlanRun plan(std::move(opened.source), data, line.start);
    if (!plan.readHeader()) {
        say(line.pointsPath + ": " + plan.failure());
        return kUnreadable;
    }
    // Joins names with ", ": {"a", "b"} gives "a, b".
    const auto joined = [](const std::vector<std::string> &names) {
        std::string text;
        for (const std::string &name : names)
            text += (text.empty() ? "" : ", ") + name;
        return text;
    };
    if (!plan.columns().unknownNames().empty())
        say(line.pointsPath
            + ": ignoring unknown columns: " + joined(plan.columns().unknownNames()));
    if (!plan.columns().repeatedNames().empty())
        say(line.pointsPath + ": columns given twice, the first one is used: "
            + joined(plan.columns().repeatedNames()));
    if (plan.firstSkippedLine() > 0)
        say(line.pointsPath + ": the header is line " + std::to_string(plan.headerLine())
            + "; the lines above it are skipped");

    // Each file is written beside its place and put there only once it is whole, so a failed
    // run leaves what was there before.
    std::optional<FileReplacement> table;
    std::optional<FileReplacement> pdf;
    // Handles the table and the PDF alike through pointers. An empty path means that output was
    // not asked for, and its optional stays empty.
    for (const auto &[path, replacement] :
         {std::pair {&line.outputPath, &table}, std::pair {&line.pdfPath, &pdf}}) {
        if (path->empty())
            continue;
        replacement->emplace(*path);
        if (!(*replacement)->ok()) {
            say("cannot write " + *path + ": " + (*replacement)->error());
            return kUnreadable;
        }
    }
    // Tells the writers whether the list has the area and fitted-date columns.
    const OptionalColumns optional {plan.columns().has(Column::Area),
                                    plan.columns().has(Column::Fitted)};
    // The file name decides between workbook and CSV. Without an output path the table goes to
    // standard output as CSV.
    const bool workbook = table && namesWorkbook(line.outputPath);
    std::ofstream file;
    std::unique_ptr<PlanCsvWriter> csv;
    std::unique_ptr<PlanXlsxWriter> xlsx;
    if (workbook) {
        xlsx = std::make_unique<PlanXlsxWriter>(table->temporaryPath(), line.language, optional);
    } else {
        if (table) {
            file.open(table->temporaryPath(), std::ios::binary | std::ios::trunc);
            if (!file) {
                say("cannot write " + line.outputPath + ": " + std::strerror(errno));
                return kUnreadable;
            }
        }
        // The CSV goes to the temporary file when there is an output path, otherwise to standard
        // output.
        csv = std::make_unique<PlanCsvWriter>(table ? file : std::cout, line.language, optional);
        csv->writeHeader();
    }

    std::unique_ptr<PrintedPlan> printed;
    if (pdf) {
        // Only the file name, not its folder, is used: it is the title when none was given.
        const std::string file = std::filesystem::path(line.pointsPath).filename().string();
        printed = std::make_unique<PrintedPlan>(PrintedPlanSettings {
            line.title.value_or(file), file, absoluteFolder(line.catalogueFolder), today(),
            line.language, line.order, line.start, data.catalogues.lubricatorEntries});
    }

    Progress progress(isatty(STDERR_FILENO) && opened.recordBound > kProgressAbove,
                      opened.recordBound);
    long count = 0;
    long withProblems = 0;
    long withWarnings = 0;
    PlanRow row;
    // One pass feeds every row to the table writer and the printed plan, counting error and
    // warning states separately.
    while (plan.next(row)) {
        if (xlsx)
            xlsx->writeRow(row);
        else
            csv->writeRow(row);
        if (printed)
            printed->addRow(row);
        ++count;
        withProblems += pointState(row) == PointState::Error ? 1 : 0;
        withWarnings += pointState(row) == PointState::Warning ? 1 : 0;
        progress.update(count);
    }
    progress.done();
    // Reported only after the last row, when the reader has reached the end of the file; zero
    // means every quote was closed.
    if (const long unclosed = plan.unclosedQuoteLine())
        say(line.pointsPath + ": line " + std::to_string(unclosed)
            + ": a quoted field is not closed before the end of the file");
    if (xlsx) {
        std::string error;
        // The writer's own error text is preferred; otherwise the replacement's error explains a
        // failed commit.
        if (!xlsx->finish(error) || !table->commit()) {
            say("cannot write " + line.outputPath + ": "
                + (error.empty() ? table->error() : error));
            return kUnreadable;
        }
    } else {
        std::ostream &out = table ? static_cast<std::ostream &>(file) : std::cout;
        // Flushing before checking the stream makes buffered write failures show in its state.
        out.flush();
        if (table)
            file.close();
        // With no output path the failure was on standard output, named here as "the table".
        if (!out || (table && !table->commit())) {
            say("cannot write "
                + (line.outputPath.empty()
                       ? std::string("the table")
                       : line.outputPath + (table->error().empty() ? "" : ": " + table->error())));
            return kUnreadable;
        }
    }
    // The PDF is finished after the table has been committed, so a PDF failure returns 2 but
    // leaves the new table in place.
    if (printed
        && (!printed->finish(pdf->temporaryPath(),
                             pointCountText(count, withProblems, line.language, withWarnings))
            || !pdf->commit())) {
        say("cannot write " + line.pdfPath + ": "
            + (printed->error().empty() ? pdf->error() : printed->error()));
        return kUnreadable;
    }
    if (withProblems > 0 || withWarnings > 0)
        say(problemSummary(count, withProblems, line.language, withWarnings));
    // Warnings alone still give exit code 0.
    return withProblems > 0 ? kSomeProblems : kAllComputed;
}

} // namespace

int main(int argc, char **argv)
{
    // Unties iostreams from C stdio, so large CSV output through std::cout is buffered by the
    // stream alone.
    std::ios::sync_with_stdio(false);
    const CommandLineReading reading =
        readCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!reading.line) {
        say(reading.error);
        std::cerr << "Try 'quenra-plan --help' for more information.\n";
        return kUnreadable;
    }
    // Help is checked before version, so a command line asking for both prints the usage.
    if (reading.line->help) {
        std::cout << usageText();
        return kAllComputed;
    }
    if (reading.line->version) {
        std::cout << versionText(quenra::Version);
        return kAllComputed;
    }
    return run(*reading.line);
}
