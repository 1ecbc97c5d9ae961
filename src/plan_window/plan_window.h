#pragma once

// The plan window `plan_window`: a plant's list of lube points in a table (`plan_table`), each
// point with the figures the main window shows for it and its status, sortable and filtered
// by area and status, with the counts of errors and warnings in the status bar. It opens and
// saves lists (CSV in any encoding the plan reads, or a workbook), exports the plan as CSV,
// workbook or printed PDF with quenra-plan's own writers, and asks before dropping changes.
//
// It knows nothing of the main window: it is given two functions, one that takes the main
// window's panel inputs (to add a point, or update the one loaded) and one that enters a
// point's inputs into the panel. Long work (opening and computing a list, writing the plan)
// runs off the interface thread with a progress bar, and can be cancelled with Esc.

#include "calculation/calculation_data.h"
#include "calculation/panel_inputs.h"
#include "plan/list_file.h"
#include "plan_window/plan_filter.h"
#include "plan_window/plan_jobs.h"
#include "plan_window/plan_prompts.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableView;
class QToolBar;

namespace quenra::planwindow {

class PlanModel;

struct PlanWindowLinks
{
    std::function<PanelInputs()> panelInputs; // the main window's panel as it is now
    std::function<void(const PanelInputs &)> showInPanel; // enters a point into it and shows it
};

class PlanWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Computes with its own copy of `data`, which the background work shares.
    PlanWindow(const CalculationData &data, PlanWindowLinks links, Language language,
               QWidget *parent = nullptr);
    ~PlanWindow() override;

    // 1 English, 2 Traditional Chinese.
    void setLanguage(Language language);
    Language language() const { return m_language; }
    void setPrompts(PlanPrompts prompts);

    // What the window's actions do, once a file is chosen. Each returns false when it did not
    // happen (the user cancelled, the window is busy, a file could not be written).
    bool newList();
    bool openList(const QString &path); // starts the opening; done when jobFinished() comes
    bool saveList(); // to its file, or as a new one
    bool saveListAs(const QString &path);
    bool exportPlan(ExportKind kind, const QString &path); // done when jobFinished() comes
    // Adds the main window's point, asking its name; false when cancelled.
    bool addPointFromPanel();
    // Enters the point of a row of the model into the main window.
    bool loadPoint(int modelRow);
    // Writes the main window's panel back into the point loaded last.
    bool updatePoint();
    void deletePoints(const QList<int> &modelRows);

    // Asks whether to save changes not saved yet; false when the user keeps the list.
    bool maySetListAside();
    bool hasUnsavedChanges() const { return m_modified; }
    bool isBusy() const;
    void cancelJob();

    PlanModel &model() const { return *m_model; }
    PlanFilter &filter() const { return *m_filter; }
    QTableView *table() const { return m_table; }
    const QString &listPath() const { return m_path; }

signals:
    // A background job ended: a list opened (or not), computed or written.
    void jobFinished();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildActions();
    void buildMenus();
    void buildCentre();
    void buildStatusBar();
    void applyLanguage();
    void updateTitle();
    void updateCounts();
    void updateAreas();
    void updateActions();
    void setModified(bool modified);
    void fitColumns();
    void newListWithoutAsking();
    void showProblem(const QString &text);
    void note(const QString &text);

    // Files.
    void chooseAndOpen();
    bool chooseAndSaveAs();
    void chooseAndExport(ExportKind kind);
    bool writeList(const QString &path);
    void rememberFile(const QString &path);
    void loaded();
    void startRecompute();
    void recomputed();
    void exported();
    // The work in the background, from its start until the window has taken its result.
    enum class Job { None, Loading, Computing, Exporting };
    void startJob(Job job, const QString &what);
    void endJob();
    Start startDate() const;

    // Points.
    QList<int> selectedRows() const;
    int currentRow() const;

    Language m_language;
    std::shared_ptr<const CalculationData> m_data;
    PlanWindowLinks m_links;
    PlanPrompts m_prompts;

    PlanModel *m_model;
    PlanFilter *m_filter;
    QTableView *m_table = nullptr;
    QComboBox *m_areaFilter = nullptr;
    QComboBox *m_statusFilter = nullptr;
    QLabel *m_areaLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
    QCheckBox *m_startGiven = nullptr;
    QDateEdit *m_start = nullptr;
    QLabel *m_counts = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_cancel = nullptr;
    QToolBar *m_toolbar = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_pointMenu = nullptr;

    QAction *m_new = nullptr;
    QAction *m_open = nullptr;
    QAction *m_save = nullptr;
    QAction *m_saveAs = nullptr;
    QAction *m_exportCsv = nullptr;
    QAction *m_exportXlsx = nullptr;
    QAction *m_exportPdf = nullptr;
    QAction *m_close = nullptr;
    QAction *m_add = nullptr;
    QAction *m_load = nullptr;
    QAction *m_update = nullptr;
    QAction *m_delete = nullptr;
    QAction *m_cancelAction = nullptr;

    QFutureWatcher<LoadedList> m_loading;
    QFutureWatcher<std::vector<plan::PlanRow>> m_computing;
    QFutureWatcher<QString> m_exporting;
    QString m_openingPath;
    QString m_exportPath;
    quint64 m_computedGeneration = 0;
    bool m_recomputeWanted = false;
    Job m_job = Job::None;

    QString m_path; // the list's file; empty for a new list
    plan::ListFormat m_format = plan::ListFormat::Csv;
    // The file as it was when opened or saved last, to tell a file changed or gone since.
    QDateTime m_fileTime;
    qint64 m_fileSize = -1;
    bool m_modified = false;
    quint64 m_loadedId = 0; // the point in the main window's panel; 0: none
};

} // namespace quenra::planwindow
