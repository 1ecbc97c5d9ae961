#include "main_window/working_conditions_panel.h"

#include "main_window/main_window_controls.h"
#include "main_window/window_look.h"
#include "toolkit/caption_label.h"
#include "toolkit/control_array.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <span>

namespace quenra {

using look::Twips;
using toolkit::controlArrayName;

namespace {

constexpr int kGroupLeft = 120;
constexpr int kGroupWidth = 5412;
constexpr int kGroupHeight = 852;
constexpr int GroupTops[6] = {240, 1080, 1920, 2760, 3600, 4440};

// Where one set's controls go in the shared arrays.
struct SetIndexes
{
    const char *panelName;
    int panelIndex;
    int groupIndexes[6]; // temperature, contamination, moisture, vibration, shaft, adjustment
    int fourOptionFirst; // first index of Option2, Option3, Option4
    int threeOptionFirst; // first index of Option5, Option6
    const char *kCaption;
    const char *kLabel;
    const char *adjustBox;
    const char *adjustedK;
};

constexpr SetIndexes General {"Frame1", 5,         {0, 1, 2, 3, 4, 5}, 0,       0,
                              "Label5", "labelk1", "Check1",           "Text13"};
constexpr SetIndexes Motor {"Frame1", 10,      {11, 10, 9, 8, 7, 6}, 4, 3, "Label6", "labelk2",
                            "Check2", "Text22"};

// Options fill two columns, left to right, then top to bottom.
void buildOptions(QGroupBox *group, const char *arrayName, std::span<QRadioButton *> array,
                  int first, int count, const QColor &fill)
{
    for (int position = 0; position < count; ++position) {
        const int index = first + position;
        const Twips at {240 + (position % 2) * 2580, 264 + (position / 2) * 264, 2520, 252};
        array[index] =
            look::optionButton(group, controlArrayName(arrayName, index), at, true, fill);
    }
    array[first]->setChecked(true);
}

} // namespace

void buildWorkingConditionsPanel(QWidget *window, MainWindowControls &c, ConditionSet set)
{
    const bool general = set == ConditionSet::General;
    const SetIndexes &s = general ? General : Motor;
    const QColor fill = general ? look::generalConditionsColour() : look::motorConditionsColour();
    // Stored below the visible part of the window; start-up moves the top up to the right column.
    const Twips stored = general ? Twips {4320, 6120, 5652, 5412} : Twips {10080, 6120, 5652, 5412};

    QGroupBox *panel =
        look::frame(window, controlArrayName(s.panelName, s.panelIndex), stored, fill);
    c.Frame1[s.panelIndex] = panel;
    panel->hide();

    QGroupBox *groups[6];
    for (int g = 0; g < 6; ++g) {
        groups[g] = look::frame(panel, controlArrayName("Frame2", s.groupIndexes[g]),
                                Twips {kGroupLeft, GroupTops[g], kGroupWidth, kGroupHeight}, fill);
        c.Frame2[s.groupIndexes[g]] = groups[g];
    }

    buildOptions(groups[0], "Option2", c.Option2, s.fourOptionFirst, 4, fill);
    buildOptions(groups[1], "Option3", c.Option3, s.fourOptionFirst, 4, fill);
    buildOptions(groups[2], "Option4", c.Option4, s.fourOptionFirst, 4, fill);
    buildOptions(groups[3], "Option5", c.Option5, s.threeOptionFirst, 3, fill);
    buildOptions(groups[4], "Option6", c.Option6, s.threeOptionFirst, 3, fill);

    // Parameter adjustment: "K:" and the computed K; the adjusted-K box takes the label's place
    // while "Adjusted K" is ticked.
    QGroupBox *adjustment = groups[5];
    auto *kCaption = look::rowCaption(adjustment, s.kCaption, Twips {240, 312, 360, 324});
    auto *kLabel =
        look::resultLabel(adjustment, s.kLabel, Twips {660, 312, 1200, 324}, look::fieldColour());
    kLabel->setCaption(general ? "k1" : "k2");
    QCheckBox *adjust = look::checkBox(adjustment, s.adjustBox, Twips {2820, 312, 2400, 324}, fill);
    QLineEdit *adjustedK = look::textBox(adjustment, s.adjustedK, Twips {660, 300, 1200, 336});
    adjustedK->hide();

    if (general) {
        c.Label5 = kCaption;
        c.labelk1 = kLabel;
        c.Check1 = adjust;
        c.Text13 = adjustedK;
    } else {
        c.Label6 = kCaption;
        c.labelk2 = kLabel;
        c.Check2 = adjust;
        c.Text22 = adjustedK;
    }
}

} // namespace quenra
