/*
 * Runs the plan window's long jobs on QtConcurrent's thread pool: loading a list file and
 * computing it, computing a list again, and exporting it as CSV, workbook or PDF. load and compute
 * report through a QPromise and share computeRows for the work on each point. Both add a result
 * only when not cancelled, except that load always adds one for a file that could not be opened.
 * Exports write through a FileReplacement and commit it only after the writer succeeds. They
 * return the error text, or an empty text on success.
 */
#include "plan_window/plan_jobs.h"

#include "plan/csv_writer.h"
#include "plan/file_replacement.h"
#include "plan/list_computer.h"
#include "plan/plan_xlsx.h"

#include <QPromise>
#include <QtConcurrent>

#include <sstream>

namespace quenra::planwindow {

namespace {

// Reading takes this share of an opening's progress, computing the rest.
constexpr int kReadingSteps = kProgressSteps / 4;
// Cancellation and progress are checked once per this many points, not on every point.
constexpr std::size_t kReportEvery = 200;

// Computes every point, reporting progress from `first` to kProgressSteps; stops (with fewer
// rows) when cancelled.
template<class T>
std::vector<plan::PlanRow> computeRows(QPromise<T> &promise, const CalculationData &data,
                                       const plan::PointList &list, Start start, int first)
{
    std::vector<plan::PlanRow> rows;
    rows.reserve(list.points.size());
    plan::ListComputer computer(data, list, start);
    const std::size_t count = list.points.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i % kReportEvery == 0) {
            if (promise.isCanceled())
                return rows;
            // Progress climbs linearly from first toward kProgressSteps. Example: with first at
            // 250 and 1000 points, point 400 gives 250 + 750 × 0.4 = 550.
            promise.setProgressValue(first + int((kProgressSteps - first) * double(i) / count));
        }
        rows.push_back(computer.compute(list, i));
    }
    // An empty list skips the loop, so the division never runs, and progress goes straight to the
    // end value.
    promise.setProgressValue(kProgressSteps);
    return rows;
}

void load(QPromise<LoadedList> &promise, const QString &path,
          const std::shared_ptr<const CalculationData> &data, Start start)
{
    promise.setProgressRange(0, kProgressSteps);
    LoadedList loaded;
    plan::OpenedList opened = plan::openListFile(path.toStdString());
    loaded.format = opened.format;
    if (opened.problem) {
        loaded.reading.problem = opened.problem;
        promise.addResult(std::move(loaded));
        return;
    }
    // Clamped to at least 1 so the division below cannot divide by zero; the ratio is also capped
    // at 1 for when the records outnumber the bound.
    const long bound = std::max(1L, opened.recordBound);
    loaded.reading = plan::readPointList(*opened.source, [&](long records) {
        promise.setProgressValue(int(kReadingSteps * std::min(1.0, double(records) / bound)));
        // The callback returns false once the user has cancelled.
        return !promise.isCanceled();
    });
    // A cancelled load adds no result, so the future finishes without a value.
    if (promise.isCanceled())
        return;
    // A reading problem is still delivered, with no rows, so the caller learns why the list was
    // left unread.
    if (!loaded.reading.problem) {
        loaded.rows = computeRows(promise, *data, loaded.reading.list, start, kReadingSteps);
        if (promise.isCanceled())
            return;
    }
    promise.addResult(std::move(loaded));
}

void compute(QPromise<std::vector<plan::PlanRow>> &promise,
             const std::shared_ptr<const CalculationData> &data, const plan::PointList &list,
             Start start)
{
    promise.setProgressRange(0, kProgressSteps);
    std::vector<plan::PlanRow> rows = computeRows(promise, *data, list, start, 0);
    if (!promise.isCanceled())
        promise.addResult(std::move(rows));
}

QString writeCsv(const ExportJob &job)
{
    std::ostringstream text;
    plan::PlanCsvWriter csv(text, job.language, job.optional);
    csv.writeHeader();
    for (const plan::PlanRow &row : job.rows)
        csv.writeRow(row);
    plan::FileReplacement replacement(job.path.toStdString());
    // The whole CSV is built in memory first; a failure of either write or commit reports the
    // replacement's error.
    if (!replacement.write(text.str()) || !replacement.commit())
        return QString::fromStdString(replacement.error());
    return QString();
}

QString writeFile(const ExportJob &job)
{
    plan::FileReplacement replacement(job.path.toStdString());
    // The workbook and PDF writers write to the replacement's temporary path themselves, so the
    // replacement is checked before either is built.
    if (!replacement.ok())
        return QString::fromStdString(replacement.error());
    std::string error;
    bool written = false;
    if (job.kind == ExportKind::Workbook) {
        plan::PlanXlsxWriter xlsx(replacement.temporaryPath(), job.language, job.optional);
        for (const plan::PlanRow &row : job.rows)
            xlsx.writeRow(row);
        written = xlsx.finish(error);
    } else {
        plan::PrintedPlan printed(job.printed);
        long errors = 0;
        long warnings = 0;
        for (const plan::PlanRow &row : job.rows) {
            printed.addRow(row);
            // Each comparison adds 1 when true and 0 when false, counting the points in each
            // state.
            errors += plan::pointState(row) == plan::PointState::Error;
            warnings += plan::pointState(row) == plan::PointState::Warning;
        }
        written = printed.finish(
            replacement.temporaryPath(),
            plan::pointCountText(long(job.rows.size()), errors, job.language, warnings));
        error = printed.error();
    }
    // A failed writer returns here, before commit, so the replacement is never committed.
    if (!written)
        return QString::fromStdString(error);
    if (!replacement.commit())
        return QString::fromStdString(replacement.error());
    return QString();
}

} // namespace

QFuture<LoadedList> startLoading(const QString &path, std::shared_ptr<const CalculationData> data,
                                 Start start)
{
    // The shared_ptr moves into the task and keeps the calculation data alive until the job ends.
    return QtConcurrent::run(&load, path, std::move(data), start);
}

QFuture<std::vector<plan::PlanRow>> startComputing(std::shared_ptr<const CalculationData> data,
                                                   plan::PointList list, Start start)
{
    return QtConcurrent::run(&compute, std::move(data), std::move(list), start);
}

QFuture<QString> startExport(ExportJob job)
{
    // The job is moved into the lambda, so its rows live as long as the task does.
    return QtConcurrent::run([job = std::move(job)] {
        return job.kind == ExportKind::Csv ? writeCsv(job) : writeFile(job);
    });
}

} // namespace quenra::planwindow
