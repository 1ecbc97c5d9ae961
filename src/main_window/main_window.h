#pragma once

// The main window `main`: the calculator. It carries the General Bearing and the Electric
// Motor panels, of which one is shown at a time, each with a working-conditions panel that
// slides in over its right column; the top bar switches language and mode.
//
// Creating the window runs its start-up sequence; the window is then shown by its creator.
// The calculation cycles reach the controls through controls() (or by object name, which is
// the control name) and connect their handlers to the timers Timer1, Timer2 and Timer3K,
// which run from the moment the window is created.
//
// The window knows none of the windows it has opened beside it: it says what the user asked
// for through its signals, and its creator opens them, reading language() and
// pictureIndex() for them.

#include "calculation/calculation_data.h"
#include "calculation/panel_inputs.h"
#include "catalogues/catalogues.h"
#include "main_window/main_window_controls.h"
#include "wording/language.h"

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace quenra {

class Calculations;
class NumberBoxMarks;
class PanelSlide;
class ReasonDisplay;

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // Opens in `language`.
    explicit MainWindow(QWidget *parent = nullptr, Language language = Language::English);
    ~MainWindow() override;

    // Every control, by its control name.
    const MainWindowControls &controls() const { return m_controls; }
    QTimer *timer1() const { return m_controls.Timer1; }
    QTimer *timer2() const { return m_controls.Timer2; }
    QTimer *timer3K() const { return m_controls.Timer3K; }

    // The index of the duct option clicked last (0 side, 1 annular groove); none before the
    // first click.
    std::optional<int> ductChoice() const { return m_ductChoice; }
    // The index (0 to 22) of the Option7 button clicked last; none before the first click.
    std::optional<int> lastMotorOptionIndex() const { return m_lastMotorOptionIndex; }

    // What the start-up read from the catalogue files: the lines of both catalogues and the
    // entries of both lubricator lists. Empty when a file was missing.
    const CatalogueLoad &catalogues() const { return m_data.catalogues; }
    // Whether the start-up read both catalogues and built the tables; the panel is selected
    // either way.
    bool startUpCompleted() const { return m_startUpCompleted; }
    // The calculation cycles and the condition factor update the three timers run.
    Calculations &calculations() const { return *m_calculations; }
    // The catalogues and tables the window computes with, filled by the start-up and only read
    // afterwards.
    const CalculationData &calculationData() const { return m_data; }

    // The inputs of the panel in view, as its controls hold them.
    PanelInputs panelInputs() const;
    // Shows the inputs on their panel, as the user would enter them: the mode chosen, the
    // bearing number typed and looked up, each given value typed over what the lookup filled
    // in; the figures are computed at once.
    void setPanelInputs(const PanelInputs &inputs);

    // The language of the captions. The help window opens
    // in it.
    Language language() const { return m_language; }
    // The bearing picture selected last: 0 to 4 the bearing types, 5 to 12 the motor series.
    // The enlarged picture window follows it.
    int pictureIndex() const { return m_pictureIndex; }

    // Mode and panel switching.
    void SelectGeneralBearing(); // click of Image1
    void SelectElectricMotor(); // click of Image2
    void toggleWorkingConditions(); // click of modify_work_condition
    void ShowWorkingConditions(); // every change of Check3
    // Shows the picture of the bearing type selected in Combo1; with no type selected, the
    // picture and pictureIndex() stay as they were.
    void ShowBearingPicture();
    // Click of Option7(index): records it, shows a series' picture and enables its sizes.
    void SelectMotorOption(int index);
    // Click of lang1 (English) or lang2 (Traditional Chinese).
    void switchLanguage(Language language);

    // The working-conditions panels' slide, which runs on its own timer after the click.
    PanelSlide &workingConditionsSlide() const { return *m_slide; }

signals:
    void helpRequested(); // click of Image4
    void enlargedPictureRequested(); // click of a bearing picture, Image50(k)
    void parameterSheetRequested(); // click of print_form
    void planRequested(); // click of plan_button
    void addPointRequested(); // the add_point action: the shown panel's point into the plan
    // After every language switch (also to the language already in use), with the new
    // language().
    void languageChanged(Language language);

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Tab and Shift+Tab pass over the controls the user cannot see, such as those a shown
    // working-conditions panel lies over.
    bool focusNextPrevChild(bool next) override;

private:
    void buildControls();
    void buildReasonLine();
    void connectControls();
    void runStartUp(Language language);
    bool loadCatalogueFiles();
    void buildCalculationTables();
    void slideWorkingConditionsIn();

    MainWindowControls m_controls;
    CalculationData m_data;
    std::unique_ptr<Calculations> m_calculations;
    NumberBoxMarks *m_numberMarks = nullptr; // owned as a child
    ReasonDisplay *m_reasonDisplay = nullptr; // owned as a child
    std::optional<int> m_ductChoice;
    std::optional<int> m_lastMotorOptionIndex;
    bool m_startUpCompleted = false;
    Language m_language = Language::English;
    int m_pictureIndex = 0;
    QPixmap m_backgroundLogo;
    PanelSlide *m_slide = nullptr; // owned as a child
};

} // namespace quenra
