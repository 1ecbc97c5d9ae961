/*
 * Builds the Electric Motor panel's four frames on the window and stores every control they hold
 * in the shared controls struct, under the index its control name carries. Frame1(9) gets the
 * series and size options; Frame1(6) to Frame1(8) each get their content from a shared builder
 * also used for the General Bearing panel. That builder returns its captions in the general
 * panel's order, so each is stored at the mirrored index (7 - i, 13 - i). This keeps each array
 * slot matching its object name.
 */
#include "main_window/motor_panel.h"

#include "main_window/main_window_controls.h"
#include "main_window/panel_frame.h"
#include "main_window/twin_frames.h"
#include "main_window/window_look.h"
#include "toolkit/control_array.h"

#include <QGroupBox>
#include <QRadioButton>

namespace quenra {

using look::Twips;
using toolkit::controlArrayName;

namespace {

// Each option is named "Option7(index)" and painted in the window colour, so it can be found by
// object name as well as through Option7.
QRadioButton *motorOption(QWidget *parent, int index, Twips at)
{
    return look::optionButton(parent, controlArrayName("Option7", index), at, true,
                              look::windowColour());
}

void buildSeriesAndSizes(QGroupBox *frame, MainWindowControls &c)
{
    // Series: two columns of four. Sizes: in their own borderless frame, so that they form a
    // group of their own, seven on the left and eight on the right.
    for (int i = 0; i < 8; ++i) {
        // Series fill each column top to bottom: i = 5 gives column 1, row 1, so the button sits
        // at 180 + 900 = 1080 across and 276 + 504 = 780 down.
        const int column = i / 4;
        const int row = i % 4;
        c.Option7[i] = motorOption(frame, i, Twips {180 + column * 900, 276 + row * 504, 840, 288});
    }
    // Checked at build time, so a series is already selected before the first click.
    c.Option7[0]->setChecked(true);

    PanelFrame *sizes =
        look::frame(frame, "Frame3", Twips {2040, 240, 1932, 2052}, look::windowColour());
    sizes->setBorder(false);
    c.Frame3 = sizes;
    for (int i = 8; i < 23; ++i) {
        // Sizes 8 to 14 take rows 0 to 6 on the left and 15 to 22 rows 0 to 7 on the right: i = 15
        // lands at 60 + 960 = 1020 across, 36 down.
        const int column = i < 15 ? 0 : 1;
        const int row = column == 0 ? i - 8 : i - 15;
        c.Option7[i] =
            motorOption(c.Frame3, i, Twips {60 + column * 960, 36 + row * 252, 900, 240});
    }
    // The last three sizes, Option7(20) to Option7(22), start disabled.
    for (int i = 20; i < 23; ++i)
        c.Option7[i]->setEnabled(false);
}

} // namespace

void buildMotorPanel(QWidget *window, MainWindowControls &c)
{
    // The three right-column frames share x = 10080 and width 5652, stacked by their top edges
    // 600, 1560 and 2760.
    c.Frame1[6] = look::frame(window, controlArrayName("Frame1", 6),
                              Twips {10080, 2760, 5652, 3252}, look::windowColour());
    c.Frame1[7] = look::frame(window, controlArrayName("Frame1", 7),
                              Twips {10080, 1560, 5652, 1092}, look::windowColour());
    c.Frame1[8] = look::frame(window, controlArrayName("Frame1", 8), Twips {10080, 600, 5652, 852},
                              look::windowColour());
    c.Frame1[9] = look::frame(window, controlArrayName("Frame1", 9), Twips {120, 3360, 4092, 2652},
                              look::windowColour());

    buildSeriesAndSizes(c.Frame1[9], c);

    // The motor twins of the general captions count down: Label2(7) pairs with Label2(0).
    const WorkingTermControls term =
        buildWorkingTerm(c.Frame1[8],
                         {controlArrayName("Label2", 7), controlArrayName("Label2", 6),
                          controlArrayName("Label2", 5), controlArrayName("Label2", 4)},
                         "Text21", "Text20", "VScroll2");
    // The builder names its captions in this order, so captions[0] is Label2(7) and goes to
    // Label2[7].
    for (int i = 0; i < 4; ++i)
        c.Label2[7 - i] = term.captions[i];
    c.Text21 = term.speed;
    c.Text20 = term.hours;
    c.VScroll2 = term.hoursBar;

    const VolumeIntervalControls results =
        buildVolumeInterval(c.Frame1[7],
                            {controlArrayName("Label3", 7), controlArrayName("Label3", 6),
                             controlArrayName("Label3", 5), controlArrayName("Label3", 4)},
                            "p2_oil", "p2_time");
    for (int i = 0; i < 4; ++i)
        c.Label3[7 - i] = results.captions[i];
    c.p2_oil = results.volume;
    c.p2_time = results.interval;

    // The seven captions are named Label4(13) down to Label4(7), mirroring the general panel's
    // Label4(0) to Label4(6).
    LubricatorSettingNames names;
    for (int i = 0; i < 7; ++i)
        names.captions[i] = controlArrayName("Label4", 13 - i);
    names.lubricator = "Combo3";
    names.capacity = "Text17";
    names.setting = "p2m";
    names.perDay = "p2dv";
    names.perMonth = "p2mv";
    names.lubricatorPicture = "Image7";
    names.dialPicture = "Image8";
    const LubricatorSettingControls setting = buildLubricatorSetting(c.Frame1[6], names);
    for (int i = 0; i < 7; ++i)
        c.Label4[13 - i] = setting.captions[i];
    c.Combo3 = setting.lubricator;
    c.Text17 = setting.capacity;
    c.p2m = setting.setting;
    c.p2dv = setting.perDay;
    c.p2mv = setting.perMonth;
    c.Image7 = setting.lubricatorPicture;
    c.Image8 = setting.dialPicture;
}

} // namespace quenra
