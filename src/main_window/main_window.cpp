#include "main_window/main_window.h"

#include "main_window/bearing_pictures.h"
#include "main_window/caption_table.h"
#include "main_window/catalogue_message.h"
#include "main_window/cycle_controls.h"
#include "main_window/cycles/calculations.h"
#include "main_window/cycles/dial_picture.h"
#include "main_window/cycles/lubricator_choice.h"
#include "main_window/general_bearing_panel.h"
#include "main_window/keyboard_access.h"
#include "main_window/motor_panel.h"
#include "main_window/number_box_marks.h"
#include "main_window/panel_slide.h"
#include "main_window/reason_display.h"
#include "main_window/top_bar.h"
#include "main_window/unfilled_selection.h"
#include "main_window/window_look.h"
#include "main_window/working_conditions_panel.h"
#include "quenra/version.h"
#include "resources/picture_names.h"
#include "toolkit/appearance.h"
#include "toolkit/caption_label.h"
#include "toolkit/check_boxes.h"
#include "toolkit/drop_down_lists.h"
#include "toolkit/event_pump.h"
#include "toolkit/fonts.h"
#include "toolkit/option_buttons.h"
#include "toolkit/picture_box.h"
#include "toolkit/stop_message.h"
#include "toolkit/svg_picture.h"
#include "toolkit/twips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

namespace quenra {

namespace {

constexpr int kTimerIntervalMs = 300;
// The window as stored: client area 108, 432 from the screen's corner, 16032 x 9372, with the
// parked panels and pictures in the part that the start-up cuts off.
constexpr int kStoredLeft = 108;
constexpr int kStoredTop = 432;
constexpr int kStoredWidth = 16032;
constexpr int kStoredHeight = 9372;
constexpr int kStartUpWidth = 10308;
constexpr int kBottomMargin = 720;
constexpr QSize kBackgroundLogoPixels(1468, 381);
constexpr QSize kIconPixels(32, 32);

QTimer *makeTimer(QObject *owner, const char *name)
{
    auto *timer = new QTimer(owner);
    timer->setObjectName(name);
    timer->setInterval(kTimerIntervalMs);
    timer->start();
    return timer;
}

} // namespace

MainWindow::MainWindow(QWidget *parent, Language language) : QWidget(parent)
{
    buildControls();
    connectControls();
    runStartUp(language == Language::Chinese ? Language::Chinese : Language::English);
}

MainWindow::~MainWindow() = default; // Calculations is complete here

void MainWindow::buildControls()
{
    setObjectName("main");
    setWindowTitle(QStringLiteral("quenra Calculation ") + QLatin1String(Version));
    setWindowIcon(
        QIcon(QPixmap::fromImage(toolkit::renderSvgPicture(pictures::WindowIcon, kIconPixels))));
    setFont(toolkit::windowFont());
    toolkit::setTwipGeometry(this, kStoredLeft, kStoredTop, kStoredWidth, kStoredHeight);
    m_backgroundLogo = QPixmap::fromImage(
        toolkit::renderSvgPicture(pictures::BackgroundLogo, kBackgroundLogoPixels));

    // Created in this order so that the working-conditions panels lie above the others.
    buildTopBar(this, m_controls);
    buildBearingPictures(this, m_controls);
    buildGeneralBearingPanel(this, m_controls);
    buildMotorPanel(this, m_controls);
    buildWorkingConditionsPanel(this, m_controls, ConditionSet::General);
    buildWorkingConditionsPanel(this, m_controls, ConditionSet::Motor);
    buildReasonLine();
    m_slide = new PanelSlide({m_controls.Frame1[5], m_controls.Frame1[10]}, this, this);

    m_controls.Timer1 = makeTimer(this, "Timer1");
    m_controls.Timer2 = makeTimer(this, "Timer2");
    m_controls.Timer3K = makeTimer(this, "Timer3K");

    // Qt groups auto-exclusive buttons with every button below their parent, frames inside it
    // included; the series and the sizes of the motor panel must stay separate groups.
    for (QWidget *container : findChildren<QWidget *>()) {
        if (!container->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly).isEmpty())
            toolkit::groupOptionButtons(container);
    }
    setUpKeyboardAccess(this, m_controls);
}

void MainWindow::connectControls()
{
    const MainWindowControls &c = m_controls;
    using toolkit::PictureBox;

    connect(c.lang1, &PictureBox::clicked, this, [this] { switchLanguage(Language::English); });
    connect(c.lang2, &PictureBox::clicked, this, [this] { switchLanguage(Language::Chinese); });
    connect(c.Image1, &PictureBox::clicked, this, &MainWindow::SelectGeneralBearing);
    connect(c.Image2, &PictureBox::clicked, this, &MainWindow::SelectElectricMotor);
    connect(c.modify_work_condition, &QPushButton::clicked, this,
            &MainWindow::toggleWorkingConditions);
    toolkit::connectCheckClick(c.Check3, [this] { ShowWorkingConditions(); });

    toolkit::connectListClick(c.Combo1, [this] { ShowBearingPicture(); });
    toolkit::connectListTextChange(c.Combo1, [this] { ShowBearingPicture(); });

    toolkit::connectOptionArrayClick({c.Option1.begin(), c.Option1.end()},
                                     [this](int index) { m_ductChoice = index; });
    toolkit::connectOptionArrayClick({c.Option7.begin(), c.Option7.end()},
                                     [this](int index) { SelectMotorOption(index); });

    // Watching before the start-up, so that every text from now on is judged.
    m_numberMarks = new NumberBoxMarks(
        c, [this] { return m_language; }, this);

    connect(c.Image4, &PictureBox::clicked, this, &MainWindow::helpRequested);
    for (PictureBox *picture : c.Image50)
        connect(picture, &PictureBox::clicked, this, &MainWindow::enlargedPictureRequested);
    connect(c.print_form, &PictureBox::clicked, this, &MainWindow::parameterSheetRequested);
    connect(c.plan_button, &PictureBox::clicked, this, &MainWindow::planRequested);
    connect(c.add_point, &QAction::triggered, this, &MainWindow::addPointRequested);
    // The cycles run from the first tick on, also when the start-up stops early.
    m_calculations = std::make_unique<Calculations>(
        this, cycleControls(c, &m_ductChoice, &m_lastMotorOptionIndex), m_data);
    m_reasonDisplay = new ReasonDisplay(
        c, m_calculations->reasons(), *m_numberMarks,
        [this] { return m_language == Language::Chinese ? Language::Chinese : Language::English; },
        this);
    selectUnfilledOnFocus({c.Text1, c.Text2, c.Text3, c.Text4, c.Text5, c.Text51, c.Text8, c.Text13,
                           c.Text21, c.Text20, c.Text17, c.Text22},
                          this);
}

// The band below the panels, the width of the window, with room for two lines.
void MainWindow::buildReasonLine()
{
    constexpr int kLeft = 120;
    constexpr int kGap = 48;
    constexpr int kHeight = 624;
    const QWidget *lowest = m_controls.Frame1[4];
    auto *line = new toolkit::CaptionLabel(this);
    line->setObjectName(QStringLiteral("reason_line"));
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    line->setFont(toolkit::windowFont(toolkit::kListPoints));
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, look::reasonColour());
    line->setPalette(palette);
    toolkit::setTwipGeometry(line, kLeft,
                             toolkit::twipTop(lowest) + toolkit::twipHeight(lowest) + kGap,
                             kStartUpWidth - 2 * kLeft, kHeight);
    m_controls.reason_line = line;
}

// The start-up sequence, in its order. A catalogue that cannot be read is named in a message;
// the window then opens on the General Bearing panel as always, with nothing to calculate on.
void MainWindow::runStartUp(Language language)
{
    const MainWindowControls &c = m_controls;
    toolkit::setFillColour(this, look::windowColour());
    toolkit::setTwipWidth(this, kStartUpWidth);
    toolkit::setTwipHeight(
        this, toolkit::twipHeight(c.Frame1[5]) + toolkit::twipTop(c.Frame1[1]) + kBottomMargin);
    toolkit::setTwipTop(c.Frame1[5], toolkit::twipTop(c.Frame1[1]));
    toolkit::setTwipTop(c.Frame1[10], toolkit::twipTop(c.Frame1[1]));

    m_language = language;
    ApplyLanguage(c, language);
    setDialLanguage(c.Image6, language);
    setDialLanguage(c.Image8, language);

    c.Text51->setText(QString::number(c.VScroll1->value()));
    c.Text20->setText(QString::number(c.VScroll2->value()));

    // Without a catalogue the tables stay unbuilt, so every result shows "-"; the window is
    // the General Bearing panel all the same.
    const bool loaded = loadCatalogueFiles();
    if (loaded)
        buildCalculationTables();
    SelectGeneralBearing();
    m_startUpCompleted = loaded;
}

// Fills both lubricator lists from Lubricator.db and keeps the lines of both catalogues.
// Returns false when a file could not be read, after telling the user.
bool MainWindow::loadCatalogueFiles()
{
    const MainWindowControls &c = m_controls;
    m_data.catalogues = loadCatalogues(QDir::currentPath().toStdString());
    const CatalogueLoad &load = m_data.catalogues;

    QStringList entries;
    for (const std::string &entry : load.lubricatorEntries)
        entries.append(QString::fromStdString(entry));
    toolkit::replaceListItems(c.Combo2, entries);
    toolkit::replaceListItems(c.Combo3, entries);
    if (load.lubricatorListComplete) {
        // The last entry is "Other", shown in the window's language.
        const QString other = windowText(WindowText::OtherLubricator, m_language);
        for (QComboBox *list : {c.Combo2, c.Combo3}) {
            markOtherEntry(list);
            setOtherEntryCaption(list, other);
            list->setCurrentIndex(0);
        }
    }

    for (const std::string &warning : load.warnings)
        toolkit::warningMessage(this, QString::fromStdString(warning));
    if (load.failureMessage) {
        QStringList unread;
        for (const std::string &name : load.unreadFiles)
            unread.append(QString::fromStdString(name));
        toolkit::stopMessage(this,
                             missingCatalogueMessage(QDir::currentPath(), unread, m_language));
        return false;
    }
    return true;
}

// Built once, after both catalogues were read; when the start-up stops before, every lookup in
// them fails and the cycles show "-".
void MainWindow::buildCalculationTables()
{
    m_data.intervalTable.build();
    m_data.motorTable.build();
}

void MainWindow::switchLanguage(Language language)
{
    const MainWindowControls &c = m_controls;
    m_language = language;
    ApplyLanguage(c, language);
    m_numberMarks->applyLanguage();
    m_reasonDisplay->refresh();
    setDialLanguage(c.Image6, language);
    setDialLanguage(c.Image8, language);
    toolkit::repaintNow(this);
    if (!c.Frame1[0]->isHidden())
        ShowBearingPicture();
    if (!c.Frame1[9]->isHidden()) {
        const int series = toolkit::firstSelectedOption({c.Option7.begin(), c.Option7.begin() + 8});
        if (series >= 0)
            SelectMotorOption(series);
    }
    emit languageChanged(language);
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_backgroundLogo.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_backgroundLogo);
}

bool MainWindow::focusNextPrevChild(bool next)
{
    const TabStopsSuspended outOfSight(tabStopsOutOfSight(this, m_controls));
    return QWidget::focusNextPrevChild(next);
}

// Closing the main window ends the program at once: nothing is asked or saved, and every other
// window closes with it.
void MainWindow::closeEvent(QCloseEvent *event)
{
    for (QTimer *timer : {m_controls.Timer1, m_controls.Timer2, m_controls.Timer3K})
        timer->stop();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window != this && window->isVisible())
            window->close();
    }
    event->accept();
    QCoreApplication::quit();
}

} // namespace quenra
