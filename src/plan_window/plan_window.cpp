/*
 * Builds the plan window around a table that shows PlanModel through the PlanFilter proxy, with
 * menus, a toolbar, area and status filters, a start date, and a status bar holding counts,
 * progress and a cancel button. Opening, recomputing and exporting run in the background behind
 * three QFutureWatchers whose finished signals lead to loaded, recomputed and exported. startJob
 * and endJob mark the one running job, and updateActions then lets controls and model edits work
 * only while nothing runs. Rows the table gives are proxy rows and are mapped to model rows before
 * use. Every text is set by applyLanguage, at construction and at each change of language.
 */
#include "plan_window/plan_window.h"

#include "plan/plan_language.h"
#include "plan_window/plan_model.h"
#include "plan_window/plan_texts.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <set>

namespace quenra::planwindow {

namespace {

// The least width of the status column in fitColumns.
constexpr int kStatusWidth = 460;
// The widest any other column may be after fitColumns.
constexpr int kMostColumnWidth = 260;
// How long a note stays in the status bar, in milliseconds.
constexpr int kMessageMs = 8000;

// Gives the action an object name and, only when keys are given, a shortcut; its text comes later,
// from applyLanguage.
QAction *makeAction(QObject *parent, const char *name, const QKeySequence &keys = {})
{
    auto *action = new QAction(parent);
    action->setObjectName(QLatin1String(name));
    if (!keys.isEmpty())
        action->setShortcut(keys);
    return action;
}

} // namespace

// The data is copied once into a shared pointer that the model and background work share, so the
// caller's data need not outlive the window.
PlanWindow::PlanWindow(const CalculationData &data, PlanWindowLinks links, Language language,
                       QWidget *parent)
    : QMainWindow(parent),
      m_language(language),
      m_data(std::make_shared<const CalculationData>(data)),
      m_links(std::move(links)),
      m_prompts(dialogPrompts()),
      m_model(new PlanModel(m_data, this)),
      m_filter(new PlanFilter(this))
{
    setObjectName(QStringLiteral("plan_window"));
    // The filter gets its source before buildCentre hands it to the table.
    m_filter->setSourceModel(m_model);
    m_model->setLanguage(m_language);
    // The build steps run in this order because buildCentre adds m_delete to the table and
    // buildStatusBar makes m_progress, which the connections below need; applyLanguage comes last
    // since it sets text on the widgets they all make.
    buildActions();
    buildMenus();
    buildCentre();
    buildStatusBar();
    resize(1200, 640);

    // A change of counts follows a change of the list, which can also change its areas and whether
    // exports are possible, so all three are refreshed.
    connect(m_model, &PlanModel::countsChanged, this, [this] {
        updateCounts();
        updateAreas();
        updateActions();
    });
    connect(m_model, &PlanModel::listEdited, this, [this] { setModified(true); });
    connect(m_model, &PlanModel::recomputeWanted, this, &PlanWindow::startRecompute);
    // The proxy's row changes refresh the "shown" part of the counts, which differs from the
    // model's only when a filter hides rows.
    connect(m_filter, &QAbstractItemModel::rowsInserted, this, &PlanWindow::updateCounts);
    connect(m_filter, &QAbstractItemModel::rowsRemoved, this, &PlanWindow::updateCounts);
    connect(m_filter, &QAbstractItemModel::modelReset, this, &PlanWindow::updateCounts);
    connect(&m_loading, &QFutureWatcherBase::finished, this, &PlanWindow::loaded);
    connect(&m_computing, &QFutureWatcherBase::finished, this, &PlanWindow::recomputed);
    connect(&m_exporting, &QFutureWatcherBase::finished, this, &PlanWindow::exported);
    // All three jobs report to the one progress bar, whose range is kProgressSteps.
    for (QFutureWatcherBase *watcher :
         std::initializer_list<QFutureWatcherBase *> {&m_loading, &m_computing, &m_exporting})
        connect(watcher, &QFutureWatcherBase::progressValueChanged, m_progress,
                &QProgressBar::setValue);
    applyLanguage();
    updateActions();
}

PlanWindow::~PlanWindow()
{
    // The work in the background shares the data and has copies of the list; it is stopped
    // where it can be and waited for, so nothing it reports comes after the window.
    m_loading.cancel();
    m_computing.cancel();
    // Every watcher is waited for, the export included though it is not cancelled, so the
    // destructor can block until that work ends.
    for (QFutureWatcherBase *watcher :
         std::initializer_list<QFutureWatcherBase *> {&m_loading, &m_computing, &m_exporting})
        watcher->waitForFinished();
}

void PlanWindow::buildActions()
{
    m_new = makeAction(this, "plan_new", QKeySequence::New);
    m_open = makeAction(this, "plan_open", QKeySequence::Open);
    m_save = makeAction(this, "plan_save", QKeySequence::Save);
    m_saveAs = makeAction(this, "plan_save_as", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    m_exportCsv = makeAction(this, "plan_export_csv");
    m_exportXlsx = makeAction(this, "plan_export_xlsx");
    m_exportPdf = makeAction(this, "plan_export_pdf", QKeySequence(Qt::CTRL | Qt::Key_P));
    m_close = makeAction(this, "plan_close", QKeySequence(Qt::CTRL | Qt::Key_W));
    m_add = makeAction(this, "plan_add_point", QKeySequence(Qt::CTRL | Qt::Key_D));
    m_load = makeAction(this, "plan_load_point", QKeySequence(Qt::CTRL | Qt::Key_Return));
    m_update = makeAction(this, "plan_update_point", QKeySequence(Qt::CTRL | Qt::Key_U));
    m_delete = makeAction(this, "plan_delete_points", QKeySequence::Delete);
    m_cancelAction = makeAction(this, "plan_cancel_job", QKeySequence(Qt::Key_Escape));
    // Added to the window itself so Escape works though the action is in no menu or toolbar;
    // updateActions enables it only while a job runs.
    addAction(m_cancelAction);

    // The lambdas drop the triggered signal's checked argument and pass each slot what it needs,
    // such as the export kind or the rows.
    connect(m_new, &QAction::triggered, this, [this] { newList(); });
    connect(m_open, &QAction::triggered, this, &PlanWindow::chooseAndOpen);
    connect(m_save, &QAction::triggered, this, [this] { saveList(); });
    connect(m_saveAs, &QAction::triggered, this, [this] { chooseAndSaveAs(); });
    connect(m_exportCsv, &QAction::triggered, this, [this] { chooseAndExport(ExportKind::Csv); });
    connect(m_exportXlsx, &QAction::triggered, this,
            [this] { chooseAndExport(ExportKind::Workbook); });
    connect(m_exportPdf, &QAction::triggered, this, [this] { chooseAndExport(ExportKind::Pdf); });
    connect(m_close, &QAction::triggered, this, &QWidget::close);
    connect(m_add, &QAction::triggered, this, [this] { addPointFromPanel(); });
    // Both the current row and the selected rows arrive as model rows, mapped through the filter.
    connect(m_load, &QAction::triggered, this, [this] { loadPoint(currentRow()); });
    connect(m_update, &QAction::triggered, this, [this] { updatePoint(); });
    connect(m_delete, &QAction::triggered, this, [this] { deletePoints(selectedRows()); });
    connect(m_cancelAction, &QAction::triggered, this, &PlanWindow::cancelJob);
}

void PlanWindow::buildMenus()
{
    // The menus and the toolbar start without titles; applyLanguage gives them.
    m_fileMenu = menuBar()->addMenu(QString());
    m_fileMenu->setObjectName(QStringLiteral("plan_file_menu"));
    m_fileMenu->addActions({m_new, m_open, m_save, m_saveAs});
    m_fileMenu->addSeparator();
    m_fileMenu->addActions({m_exportCsv, m_exportXlsx, m_exportPdf});
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_close);
    m_pointMenu = menuBar()->addMenu(QString());
    m_pointMenu->setObjectName(QStringLiteral("plan_point_menu"));
    m_pointMenu->addActions({m_add, m_load, m_update, m_delete});

    m_toolbar = addToolBar(QString());
    m_toolbar->setObjectName(QStringLiteral("plan_toolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_toolbar->addActions({m_open, m_save});
    m_toolbar->addSeparator();
    m_toolbar->addActions({m_add, m_load, m_update});
    m_toolbar->addSeparator();
    m_toolbar->addActions({m_exportXlsx, m_exportPdf});
}

void PlanWindow::buildCentre()
{
    auto *centre = new QWidget(this);
    auto *layout = new QVBoxLayout(centre);
    auto *filters = new QHBoxLayout;
    m_areaLabel = new QLabel(centre);
    m_areaFilter = new QComboBox(centre);
    m_areaFilter->setObjectName(QStringLiteral("area_filter"));
    m_areaFilter->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_areaLabel->setBuddy(m_areaFilter);
    m_statusLabel = new QLabel(centre);
    m_statusFilter = new QComboBox(centre);
    m_statusFilter->setObjectName(QStringLiteral("status_filter"));
    m_statusFilter->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_statusLabel->setBuddy(m_statusFilter);
    m_startGiven = new QCheckBox(centre);
    m_startGiven->setObjectName(QStringLiteral("plan_start_given"));
    // The date starts as today and stays disabled until the check box is ticked.
    m_start = new QDateEdit(QDate::currentDate(), centre);
    m_start->setObjectName(QStringLiteral("plan_start"));
    m_start->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_start->setCalendarPopup(true);
    m_start->setEnabled(false);
    filters->addWidget(m_areaLabel);
    filters->addWidget(m_areaFilter);
    filters->addSpacing(16);
    filters->addWidget(m_statusLabel);
    filters->addWidget(m_statusFilter);
    filters->addStretch(1);
    filters->addWidget(m_startGiven);
    filters->addWidget(m_start);
    layout->addLayout(filters);

    m_table = new QTableView(centre);
    m_table->setObjectName(QStringLiteral("plan_table"));
    m_table->setModel(m_filter);
    m_table->setSortingEnabled(true);
    // Column -1 means no sorted column: rows keep the model's order until a header is clicked.
    m_table->sortByColumn(-1, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A double click loads the point into the main window; F2 or typing edits a cell.
    m_table->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                             | QAbstractItemView::SelectedClicked);
    m_table->setWordWrap(false);
    m_table->setAlternatingRowColors(false);
    m_table->horizontalHeader()->setSectionsMovable(true);
    // Widths from the first rows: measuring ten thousand would hold the window up.
    m_table->horizontalHeader()->setResizeContentsPrecision(200);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    // Delete acts on the table's points, not on the text of a filter box.
    m_delete->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_table->addAction(m_delete);
    layout->addWidget(m_table, 1);
    setCentralWidget(centre);

    connect(m_table, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { loadPoint(m_filter->mapToSource(index).row()); });
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PlanWindow::updateActions);
    // The All areas item carries no data and so clears the area filter; every other item passes
    // its data, an empty text for the No area item.
    connect(m_areaFilter, &QComboBox::currentIndexChanged, this, [this] {
        const QVariant area = m_areaFilter->currentData();
        m_filter->setArea(area.isValid() ? std::optional<QString>(area.toString()) : std::nullopt);
        updateCounts();
    });
    connect(m_statusFilter, &QComboBox::currentIndexChanged, this, [this] {
        // The item's data is the StatusChoice that applyLanguage stored as an int.
        m_filter->setStatus(StatusChoice(m_statusFilter->currentData().toInt()));
        updateCounts();
    });
    // Ticking or unticking the box computes the whole list again; a new date does so only while
    // the box is ticked.
    connect(m_startGiven, &QCheckBox::toggled, this, [this](bool given) {
        m_start->setEnabled(given);
        startRecompute();
    });
    connect(m_start, &QDateEdit::dateChanged, this, [this] {
        if (m_startGiven->isChecked())
            startRecompute();
    });
}

void PlanWindow::buildStatusBar()
{
    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("plan_counts"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("plan_progress"));
    // The bar counts in kProgressSteps, and the watchers' progress values are set into it
    // directly.
    m_progress->setRange(0, kProgressSteps);
    m_progress->setMaximumWidth(220);
    // The progress bar and the cancel button stay hidden until startJob shows them.
    m_progress->hide();
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("plan_cancel"));
    m_cancel->hide();
    connect(m_cancel, &QPushButton::clicked, this, &PlanWindow::cancelJob);
    statusBar()->addPermanentWidget(m_progress);
    statusBar()->addPermanentWidget(m_cancel);
    statusBar()->addPermanentWidget(m_counts);
}

// The model takes the language before applyLanguage refreshes the window's texts.
void PlanWindow::setLanguage(Language language)
{
    m_language = language;
    m_model->setLanguage(m_language);
    applyLanguage();
}

// Replaces every prompt at once; showProblem does nothing when problem is left empty.
void PlanWindow::setPrompts(PlanPrompts prompts)
{
    m_prompts = std::move(prompts);
}

void PlanWindow::applyLanguage()
{
    const Language l = m_language;
    const std::pair<QAction *, PlanText> actions[] = {
        {m_new, PlanText::New},
        {m_open, PlanText::Open},
        {m_save, PlanText::Save},
        {m_saveAs, PlanText::SaveAs},
        {m_exportCsv, PlanText::ExportCsv},
        {m_exportXlsx, PlanText::ExportXlsx},
        {m_exportPdf, PlanText::ExportPdf},
        {m_close, PlanText::Close},
        {m_add, PlanText::AddPoint},
        {m_load, PlanText::LoadPoint},
        {m_update, PlanText::UpdatePoint},
        {m_delete, PlanText::DeletePoints},
        {m_cancelAction, PlanText::Cancel},
    };
    for (const auto &[action, text] : actions)
        action->setText(planText(text, l));
    m_fileMenu->setTitle(planText(PlanText::FileMenu, l));
    m_pointMenu->setTitle(planText(PlanText::PointMenu, l));
    // The toolbar's title is the File menu's caption without its keyboard mark.
    m_toolbar->setWindowTitle(accessibleNameOf(planText(PlanText::FileMenu, l)));
    m_areaLabel->setText(planText(PlanText::AreaFilter, l));
    m_statusLabel->setText(planText(PlanText::StatusFilter, l));
    // Accessible names are derived from the label texts just set, so they must come after them.
    m_areaFilter->setAccessibleName(accessibleNameOf(m_areaLabel->text()));
    m_statusFilter->setAccessibleName(accessibleNameOf(m_statusLabel->text()));
    m_startGiven->setText(planText(PlanText::StartGiven, l));
    m_start->setAccessibleName(accessibleNameOf(m_startGiven->text()));
    m_table->setAccessibleName(planText(PlanText::TableName, l));
    m_progress->setAccessibleName(planText(PlanText::ProgressName, l));
    m_cancel->setText(planText(PlanText::Cancel, l));

    // The choice is kept by index across the rebuild, and the blocker stops the clearing and
    // refilling from reaching the filter. On the first call the box is empty, its index is -1, and
    // max picks All points.
    const int status = m_statusFilter->currentIndex();
    const QSignalBlocker quiet(m_statusFilter);
    m_statusFilter->clear();
    for (const auto &[text, choice] :
         {std::pair {PlanText::AllStatuses, StatusChoice::All},
          std::pair {PlanText::Errors, StatusChoice::Errors},
          std::pair {PlanText::Warnings, StatusChoice::Warnings},
          std::pair {PlanText::ErrorsAndWarnings, StatusChoice::ErrorsAndWarnings},
          std::pair {PlanText::Ok, StatusChoice::Ok}})
        m_statusFilter->addItem(planText(text, l), int(choice));
    m_statusFilter->setCurrentIndex(std::max(0, status));
    // updateAreas rebuilds the area box in the new language as well.
    updateAreas();
    updateTitle();
    updateCounts();
}

void PlanWindow::updateTitle()
{
    const QString name =
        m_path.isEmpty() ? planText(PlanText::Untitled, m_language) : QFileInfo(m_path).fileName();
    setWindowTitle(
        QStringLiteral("%1[*] – %2").arg(name, planText(PlanText::WindowTitle, m_language)));
    setWindowModified(m_modified);
}

void PlanWindow::updateCounts()
{
    const Language language = m_language;
    QString text = QString::fromStdString(plan::pointCountText(
        m_model->rowCount(), m_model->errorCount(), language, m_model->warningCount()));
    // The shown count is added only when a filter hides rows; with 120 points and 30 shown, " · 30
    // shown" follows the totals.
    if (m_filter->rowCount() != m_model->rowCount())
        text +=
            QStringLiteral(" · ") + planText(PlanText::Shown, m_language).arg(m_filter->rowCount());
    m_counts->setText(text);
    m_counts->setAccessibleName(text);
}

// The areas of the list, in the order they first come, for the area filter; the choice stays.
void PlanWindow::updateAreas()
{
    QStringList areas;
    bool withoutArea = false;
    // An area is listed once, by its exact text, at the place it first comes.
    std::set<std::string> seen;
    for (const plan::ListPoint &point : m_model->list().points) {
        const std::string &area = point[plan::Column::Area];
        if (area.empty())
            withoutArea = true;
        else if (seen.insert(area).second)
            areas.append(QString::fromStdString(area));
    }
    const QVariant chosen = m_areaFilter->currentData();
    const QSignalBlocker quiet(m_areaFilter);
    m_areaFilter->clear();
    m_areaFilter->addItem(planText(PlanText::AllAreas, m_language));
    for (const QString &area : areas)
        m_areaFilter->addItem(area, area);
    // No area is offered only when some points have an area and some have none.
    if (withoutArea && !areas.isEmpty())
        m_areaFilter->addItem(planText(PlanText::NoArea, m_language), QString(""));
    // The earlier choice is found again by its data; All areas has none and goes back to index 0.
    // When the chosen area is gone, findData gives -1, the box shows All areas, and the filter is
    // cleared here because the blocked box sent no signal.
    const int again = chosen.isValid() ? m_areaFilter->findData(chosen) : 0;
    m_areaFilter->setCurrentIndex(std::max(0, again));
    if (again < 0 && chosen.isValid())
        m_filter->setArea(std::nullopt);
}

void PlanWindow::updateActions()
{
    // While a job runs, everything that could change the list or start another job is off, and the
    // model is made uneditable.
    const bool busy = isBusy();
    const bool rows = m_model->rowCount() > 0;
    for (QAction *action : {m_new, m_open, m_save, m_saveAs, m_add})
        action->setEnabled(!busy);
    for (QAction *action : {m_exportCsv, m_exportXlsx, m_exportPdf})
        action->setEnabled(!busy && rows);
    m_load->setEnabled(!busy && rows);
    // Update point needs the point loaded into the main window to still be in the list; rowOf
    // gives -1 once it is removed.
    m_update->setEnabled(!busy && m_model->rowOf(m_loadedId) >= 0);
    m_delete->setEnabled(!busy && !selectedRows().isEmpty());
    m_cancelAction->setEnabled(busy);
    m_startGiven->setEnabled(!busy);
    m_start->setEnabled(!busy && m_startGiven->isChecked());
    m_model->setEditable(!busy);
}

void PlanWindow::setModified(bool modified)
{
    m_modified = modified;
    setWindowModified(modified);
}

void PlanWindow::showProblem(const QString &text)
{
    // With no problem prompt set, the problem is not shown.
    if (m_prompts.problem)
        m_prompts.problem(this, text);
}

void PlanWindow::note(const QString &text)
{
    statusBar()->showMessage(text, kMessageMs);
}

bool PlanWindow::isBusy() const
{
    return m_job != Job::None;
}

// Only an opening can be cancelled: computing a list again takes a moment, and the rows must
// match the list and its start when it ends.
void PlanWindow::cancelJob()
{
    m_loading.cancel();
}

void PlanWindow::startJob(Job job, const QString &what)
{
    // The cancel button shows only for an opening, the one job cancelJob can stop.
    m_job = job;
    m_progress->setValue(0);
    // The bar shows the job's text followed by its percentage, as in "Computing the points… 40%".
    m_progress->setFormat(what + QStringLiteral(" %p%"));
    m_progress->show();
    m_cancel->setVisible(job == Job::Loading);
    note(what);
    updateActions();
}

void PlanWindow::endJob()
{
    // jobFinished is emitted last, after the controls are enabled again.
    m_job = Job::None;
    statusBar()->clearMessage();
    m_progress->hide();
    m_cancel->hide();
    updateActions();
    emit jobFinished();
}

// Widths from what the first rows show; the status, which can be long, gets a wide column.
void PlanWindow::fitColumns()
{
    // Measurement covers only the first 200 rows, the precision buildCentre set on the header.
    m_table->resizeColumnsToContents();
    const int status = m_model->columnOf(ResultColumn::Status);
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (c != status && m_table->columnWidth(c) > kMostColumnWidth)
            m_table->setColumnWidth(c, kMostColumnWidth);
    // Example: a status column measured at 1200 pixels becomes 600, and one measured at 500
    // becomes 460.
    m_table->setColumnWidth(status, std::max(kStatusWidth, m_table->columnWidth(status) / 2));
}

int PlanWindow::currentRow() const
{
    // -1 when the table has no current cell.
    const QModelIndex current = m_table->currentIndex();
    return current.isValid() ? m_filter->mapToSource(current).row() : -1;
}

QList<int> PlanWindow::selectedRows() const
{
    QList<int> rows;
    // Empty when called before the table and its selection model exist.
    if (!m_table || !m_table->selectionModel())
        return rows;
    // One entry for each selected row, in selection order, as model rows.
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
        rows.append(m_filter->mapToSource(index).row());
    return rows;
}

void PlanWindow::closeEvent(QCloseEvent *event)
{
    // maySetListAside decides whether the list may go; when it says no, the close is ignored and
    // the window stays open.
    if (!maySetListAside()) {
        event->ignore();
        return;
    }
    // Closed, the list is gone: the window opens on a new list next time.
    m_loading.cancel();
    newListWithoutAsking();
    event->accept();
}

} // namespace quenra::planwindow
