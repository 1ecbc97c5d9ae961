// The plan window's files: opening a list (in the background), saving it whole or not at all,
// exporting the plan, and what is asked before a list with changes is set aside.

#include "plan/file_replacement.h"
#include "plan/list_xlsx.h"
#include "plan/plan_language.h"
#include "plan_window/plan_model.h"
#include "plan_window/plan_texts.h"
#include "plan_window/plan_window.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QTableView>

#include <sstream>

namespace quenra::planwindow {

namespace {

// Builds the standard-library date the plan's writers take from a QDate, field by field: the year,
// then the month and day as QDate numbers them, from 1.
std::chrono::year_month_day dayOf(const QDate &date)
{
    return std::chrono::year {date.year()} / date.month() / date.day();
}

// Adds ".suffix" only when the chosen file name has none, so "pumps" with "csv" becomes
// "pumps.csv" while "pumps.xlsx" stays as it is. An empty path, which a cancelled dialog gives,
// stays empty so callers can still test for it.
QString withSuffix(QString path, const QString &suffix)
{
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    return path;
}

} // namespace

// The start that loading, computing and export use: none while the box is unchecked, else the day
// in the date edit.
Start PlanWindow::startDate() const
{
    if (!m_startGiven->isChecked())
        return std::nullopt;
    return dayOf(m_start->date());
}

// True when the list may be replaced or closed. The list is kept (false) when the user cancels,
// when the chosen save fails, and when there is no prompt to ask, so changes are never dropped
// without an answer.
bool PlanWindow::maySetListAside()
{
    if (!m_modified)
        return true;
    const QString name =
        m_path.isEmpty() ? planText(PlanText::Untitled, m_language) : QFileInfo(m_path).fileName();
    if (!m_prompts.unsaved)
        return false;
    switch (m_prompts.unsaved(this, planText(PlanText::UnsavedQuestion, m_language).arg(name))) {
    case UnsavedAnswer::Save:
        // A save that is cancelled or cannot write returns false, which keeps the list.
        return saveList();
    case UnsavedAnswer::Discard:
        return true;
    case UnsavedAnswer::Cancel:
        break;
    }
    return false;
}

// Empties the list and forgets its file, so the next save becomes a Save As. The cleared loaded id
// leaves no point tied to the main window's panel.
void PlanWindow::newListWithoutAsking()
{
    m_model->replaceList({}, {}, startDate());
    m_path.clear();
    m_fileSize = -1;
    m_loadedId = 0;
    setModified(false);
    updateTitle();
    updateActions();
}

// Refused while a job runs, before anything is asked.
bool PlanWindow::newList()
{
    if (isBusy() || !maySetListAside())
        return false;
    newListWithoutAsking();
    return true;
}

// Unsaved changes are settled before the file dialog opens.
void PlanWindow::chooseAndOpen()
{
    if (isBusy() || !maySetListAside() || !m_prompts.openPath)
        return;
    const QString path = m_prompts.openPath(this, planText(PlanText::OpenTitle, m_language),
                                            planText(PlanText::ListFilter, m_language));
    if (!path.isEmpty())
        openList(path);
}

// Only starts the job. The path is kept for loaded(), which takes the result, and the current list
// stays in the window until then.
bool PlanWindow::openList(const QString &path)
{
    if (isBusy())
        return false;
    m_openingPath = path;
    m_loading.setFuture(startLoading(path, m_data, startDate()));
    startJob(Job::Loading, planText(PlanText::Opening, m_language).arg(QFileInfo(path).fileName()));
    return true;
}

// The list in the window changes only now, and only when the file was read.
void PlanWindow::loaded()
{
    const QFuture<LoadedList> future = m_loading.future();
    // Cancelled with Esc, or ended without a result: the job ends and the window keeps its list.
    if (future.isCanceled() || future.resultCount() == 0) {
        endJob();
        return;
    }
    LoadedList result = future.result();
    const QString name = QFileInfo(m_openingPath).fileName();
    // A file that could not be read is reported by its name, and the list stays as it was.
    if (result.reading.problem) {
        endJob();
        showProblem(QString::fromStdString(
            plan::listFileProblemText(*result.reading.problem, name.toStdString(), m_language)));
        return;
    }
    m_model->replaceList(std::move(result.reading.list), std::move(result.rows), startDate());
    // Remembered so that Save As offers the format the file had.
    m_format = result.format;
    // No point of the new list was ever in the panel, so Update point has nothing to write into.
    m_loadedId = 0;
    rememberFile(m_openingPath);
    setModified(false);
    updateTitle();
    fitColumns();
    QStringList notes;
    // Lines were skipped above the header; the note names the line where the header was found.
    if (result.reading.firstSkippedLine > 0)
        notes.append(planText(PlanText::SkippedAbove, m_language).arg(result.reading.headerLine));
    if (result.reading.unclosedQuoteLine > 0)
        notes.append(
            planText(PlanText::UnclosedQuote, m_language).arg(result.reading.unclosedQuoteLine));
    endJob();
    if (!notes.isEmpty())
        note(notes.join(QLatin1Char(' ')));
}

// Keeps the absolute path with the file's time and size (-1 when it does not exist). saveList
// compares these to tell whether the file changed since.
void PlanWindow::rememberFile(const QString &path)
{
    m_path = QFileInfo(path).absoluteFilePath();
    const QFileInfo file(m_path);
    m_fileTime = file.lastModified();
    m_fileSize = file.exists() ? file.size() : -1;
}

// With no file yet, or a file that is gone, the save becomes a Save As. A file that changed since
// it was opened or saved is overwritten only after a confirmation.
bool PlanWindow::saveList()
{
    if (isBusy())
        return false;
    if (m_path.isEmpty())
        return chooseAndSaveAs();
    const QFileInfo file(m_path);
    if (!file.exists()) {
        showProblem(planText(PlanText::FileGone, m_language).arg(m_path));
        return chooseAndSaveAs();
    }
    // A difference in either time or size is enough to ask. Without a confirm prompt the save is
    // refused.
    if ((file.lastModified() != m_fileTime || file.size() != m_fileSize)
        && !(m_prompts.confirm
             && m_prompts.confirm(this, planText(PlanText::FileChanged, m_language).arg(m_path))))
        return false;
    return writeList(m_path);
}

// Preselects the workbook filter for a new list or a workbook, and CSV otherwise, then adds the
// suffix of the filter the user left chosen. The name decides the format that is written:
// "pumps.xlsx" typed under the CSV filter keeps its suffix and is written as a workbook.
bool PlanWindow::chooseAndSaveAs()
{
    if (!m_prompts.savePath)
        return false;
    const QString workbook = planText(PlanText::XlsxFilter, m_language);
    const QString csv = planText(PlanText::CsvFilter, m_language);
    QString chosenFilter = m_format == plan::ListFormat::Xlsx || m_path.isEmpty() ? workbook : csv;
    const QString suggested =
        m_path.isEmpty() ? QDir::home().filePath(planText(PlanText::Untitled, m_language)) : m_path;
    QString path = m_prompts.savePath(this, planText(PlanText::SaveTitle, m_language), suggested,
                                      workbook + QStringLiteral(";;") + csv, &chosenFilter);
    path = withSuffix(path, chosenFilter == csv ? QStringLiteral("csv") : QStringLiteral("xlsx"));
    // An empty path means the dialog was cancelled.
    return !path.isEmpty() && saveListAs(path);
}

// Writes straight away, without the check saveList makes for a file changed since.
bool PlanWindow::saveListAs(const QString &path)
{
    return !isBusy() && writeList(path);
}

// Written beside the file and put in its place only when whole: a failure leaves the file and
// the list as they were. (QSaveFile is not used: Qt 6.4's commits a file cut short when the disk
// takes only part of it.)
bool PlanWindow::writeList(const QString &path)
{
    const Language language = m_language;
    // The format follows the file's name, not the format the list was opened in.
    const bool workbook = plan::namesWorkbook(path.toStdString());
    plan::FileReplacement replacement(path.toStdString());
    std::string reason;
    bool written = replacement.ok();
    // A workbook goes from its writer to the temporary path, and that writer fills reason itself.
    // CSV is built whole in memory and then handed over in one write.
    if (written && workbook) {
        written =
            plan::writeListXlsx(replacement.temporaryPath(), m_model->list(), language, reason);
    } else if (written) {
        std::ostringstream text;
        plan::writeListCsv(text, m_model->list(), language);
        written = replacement.write(text.str());
    }
    // The replacement is committed only when everything was written.
    written = written && replacement.commit();
    // The writer's reason comes first; the replacement's error explains the other failures.
    if (!written && reason.empty())
        reason = replacement.error();
    const QString error = written ? QString() : QString::fromStdString(reason);
    if (!error.isEmpty()) {
        showProblem(planText(PlanText::CannotWrite, m_language).arg(path, error));
        return false;
    }
    m_format = workbook ? plan::ListFormat::Xlsx : plan::ListFormat::Csv;
    // Refreshed after writing, so the next save does not take this write for a change made by
    // someone else.
    rememberFile(path);
    setModified(false);
    updateTitle();
    note(planText(PlanText::Saved, m_language).arg(m_path));
    return true;
}

void PlanWindow::chooseAndExport(ExportKind kind)
{
    if (isBusy() || !m_prompts.savePath)
        return;
    // Each kind has its own filter and suffix; any kind other than CSV and workbook is PDF.
    const PlanText filterText = kind == ExportKind::Csv ? PlanText::CsvFilter
        : kind == ExportKind::Workbook                  ? PlanText::XlsxFilter
                                                        : PlanText::PdfFilter;
    const QString suffix = kind == ExportKind::Csv ? QStringLiteral("csv")
        : kind == ExportKind::Workbook             ? QStringLiteral("xlsx")
                                                   : QStringLiteral("pdf");
    QString filter = planText(filterText, m_language);
    const QString base = m_path.isEmpty() ? QDir::home().filePath(QStringLiteral("plan"))
                                          : QFileInfo(m_path).absolutePath() + QLatin1Char('/')
            + QFileInfo(m_path).completeBaseName() + QStringLiteral("-plan");
    const QString path =
        withSuffix(m_prompts.savePath(this, planText(PlanText::ExportTitle, m_language),
                                      base + QLatin1Char('.') + suffix, filter, &filter),
                   suffix);
    if (!path.isEmpty())
        exportPlan(kind, path);
}

bool PlanWindow::exportPlan(ExportKind kind, const QString &path)
{
    if (isBusy())
        return false;
    // The optional area and fitted columns go into the plan only when the list's file writes them.
    const std::vector<plan::Column> columns = plan::writtenColumns(m_model->list());
    const auto has = [&columns](plan::Column column) {
        return std::find(columns.begin(), columns.end(), column) != columns.end();
    };
    ExportJob job;
    job.kind = kind;
    job.path = path;
    job.rows = m_model->rows();
    job.optional = {has(plan::Column::Area), has(plan::Column::Fitted)};
    job.language = m_language;
    const QString file =
        m_path.isEmpty() ? planText(PlanText::Untitled, m_language) : QFileInfo(m_path).fileName();
    const QDate today = QDate::currentDate();
    // The printed plan takes the list's file name, the current folder, today, the list order, the
    // start and the lubricator catalogue.
    job.printed = plan::PrintedPlanSettings {file.toStdString(),
                                             file.toStdString(),
                                             QDir::currentPath().toStdString(),
                                             dayOf(today),
                                             job.language,
                                             plan::PlanOrder::List,
                                             startDate(),
                                             m_data->catalogues.lubricatorEntries};
    // Kept for exported(), which reports the outcome by this path.
    m_exportPath = path;
    m_exporting.setFuture(startExport(std::move(job)));
    startJob(Job::Exporting,
             planText(PlanText::Writing, m_language).arg(QFileInfo(path).fileName()));
    // Writing cannot tell how far it is: the bar shows that it works.
    m_progress->setRange(0, 0);
    return true;
}

void PlanWindow::exported()
{
    // Gives the bar back its steps after the busy state that exportPlan set.
    m_progress->setRange(0, kProgressSteps);
    // The job's result is an error text; an empty one means the file was written.
    const QString error =
        m_exporting.future().resultCount() ? m_exporting.future().result() : QString();
    endJob();
    if (!error.isEmpty())
        showProblem(planText(PlanText::CannotWrite, m_language).arg(m_exportPath, error));
    else
        note(planText(PlanText::Exported, m_language).arg(m_exportPath));
    // A recompute asked for during the export starts now.
    if (m_recomputeWanted)
        startRecompute();
}

// After the list's columns or the start changed: every point anew, the table meanwhile as it
// was and not to be edited.
void PlanWindow::startRecompute()
{
    // Nothing starts while a list is loading, because the loaded list arrives with rows of its
    // own.
    if (m_job == Job::Loading)
        return;
    // The export works on the rows, so the recompute waits until exported().
    if (m_job == Job::Exporting) {
        m_recomputeWanted = true;
        return;
    }
    // A running computation is for an older list. It is cancelled, and recomputed() starts again
    // because of the flag.
    if (m_job == Job::Computing) {
        m_recomputeWanted = true;
        m_computing.cancel();
        return;
    }
    m_recomputeWanted = false;
    // The model's generation when the job starts. A result computed for any other generation is
    // never applied.
    m_computedGeneration = m_model->generation();
    m_computing.setFuture(startComputing(m_data, m_model->list(), startDate()));
    startJob(Job::Computing, planText(PlanText::Computing, m_language));
}

void PlanWindow::recomputed()
{
    const QFuture<std::vector<plan::PlanRow>> future = m_computing.future();
    // Applied only when the job ran to its end and the list has not changed since. A job started
    // at generation 7 whose list is at 8 when it ends is dropped.
    if (!future.isCanceled() && future.resultCount() > 0
        && m_model->generation() == m_computedGeneration)
        m_model->replaceRows(future.result(), startDate());
    endJob();
    // A new job then starts for the list as it is now, as it also does when a recompute was asked
    // for meanwhile.
    if (m_recomputeWanted
        || (!future.isCanceled() && m_model->generation() != m_computedGeneration))
        startRecompute();
}

} // namespace quenra::planwindow
