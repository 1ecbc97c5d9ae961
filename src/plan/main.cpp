// quenra-plan: a plant's point list in, every point's lubricator setting out, as the window
// shows it, with the daily need, the supply against it and the next cartridge change.

#include "plan/command_line.h"
#include "plan/csv_writer.h"
#include "plan/plan_data.h"
#include "plan/plan_run.h"
#include "plan/printed_plan.h"
#include "quenra/version.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

using namespace quenra::plan;

namespace {

constexpr int kAllComputed = 0;
constexpr int kSomeProblems = 1;
constexpr int kUnreadable = 2;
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

QString toQt(const std::string &text)
{
    return QString::fromStdString(text);
}

int run(const CommandLine &line, int argc, char **argv)
{
    PlanData data;
    loadPlanData(line.catalogueFolder, data);
    for (const std::string &warning : data.catalogues.warnings)
        say(warning);
    if (!data.catalogues.ok()) {
        say(*data.catalogues.failureMessage + " (catalogue folder: " + line.catalogueFolder + ")");
        return kUnreadable;
    }

    std::ifstream points(line.pointsPath, std::ios::binary);
    if (!points) {
        say("cannot read " + line.pointsPath + ": " + std::strerror(errno));
        return kUnreadable;
    }
    const InputSurvey survey = surveyInput(points);
    points.clear();
    points.seekg(0);
    PlanRun plan(points, survey.encoding, data, line.start);
    if (!plan.readHeader()) {
        say(line.pointsPath + ": " + plan.failure());
        return kUnreadable;
    }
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

    std::ofstream file;
    if (!line.outputPath.empty()) {
        file.open(line.outputPath, std::ios::binary | std::ios::trunc);
        if (!file) {
            say("cannot write " + line.outputPath + ": " + std::strerror(errno));
            return kUnreadable;
        }
    }
    std::ostream &out = line.outputPath.empty() ? std::cout : file;

    // The printed plan needs Qt's fonts and painter, but never a display.
    std::unique_ptr<QGuiApplication> application;
    std::unique_ptr<PrintedPlan> printed;
    if (!line.pdfPath.empty()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
        const QString folder = QDir(toQt(line.catalogueFolder)).absolutePath();
        printed = std::make_unique<PrintedPlan>(
            PrintedPlan::Heading {QFileInfo(toQt(line.pointsPath)).fileName(), folder,
                                  QDate::currentDate(), line.language});
    }

    PlanCsvWriter csv(out, line.language);
    csv.writeHeader();
    Progress progress(isatty(STDERR_FILENO) && survey.lineEnds > kProgressAbove, survey.lineEnds);
    long count = 0;
    long withProblems = 0;
    PlanRow row;
    while (plan.next(row)) {
        csv.writeRow(row);
        if (printed)
            printed->addRow(row);
        ++count;
        withProblems += row.problem ? 1 : 0;
        progress.update(count);
    }
    progress.done();
    if (const long unclosed = plan.unclosedQuoteLine())
        say(line.pointsPath + ": line " + std::to_string(unclosed)
            + ": a quoted field is not closed before the end of the file");
    out.flush();
    if (!out) {
        say("cannot write " + (line.outputPath.empty() ? "the table" : line.outputPath));
        return kUnreadable;
    }
    if (printed && !printed->finish(toQt(line.pdfPath), count, withProblems)) {
        say("cannot write " + line.pdfPath + ": " + printed->error().toStdString());
        return kUnreadable;
    }
    if (withProblems > 0) {
        say(problemSummary(count, withProblems, line.language));
        return kSomeProblems;
    }
    return kAllComputed;
}

} // namespace

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    const CommandLineReading reading =
        readCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!reading.line) {
        say(reading.error);
        std::cerr << "Try 'quenra-plan --help' for more information.\n";
        return kUnreadable;
    }
    if (reading.line->help) {
        std::cout << usageText();
        return kAllComputed;
    }
    if (reading.line->version) {
        std::cout << versionText(quenra::Version);
        return kAllComputed;
    }
    return run(*reading.line, argc, argv);
}
