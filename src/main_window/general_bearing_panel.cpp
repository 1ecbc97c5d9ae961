/*
 * Builds the General Bearing panel's controls at twip positions and stores each in the
 * MainWindowControls it is given. The five Frame1 frames are made first. The specification and
 * duct frames are filled here. The working term, volume-interval and lubricator setting frames are
 * filled by builders given this panel's names, and the controls they return are copied into this
 * panel's fields.
 */
#include "main_window/general_bearing_panel.h"

#include "main_window/main_window_controls.h"
#include "main_window/twin_frames.h"
#include "main_window/window_look.h"
#include "toolkit/control_array.h"

#include <QGroupBox>
#include <QRadioButton>

namespace quenra {

using look::Twips;
using toolkit::controlArrayName;

namespace {

// Height in twips of every caption and field row in the two frames built in this file.
constexpr int kFieldHeight = 336;

void buildSpecification(QGroupBox *frame, MainWindowControls &c)
{
    // Number and type take the wide inputs; the three dimensions have their unit after them.
    const int tops[5] = {300, 756, 1212, 1668, 2124};
    // Rows step down by 456 twips from 300. The number and type rows put their fields at 1440,
    // wider than the dimension fields.
    c.Label1[0] = look::rowCaption(frame, controlArrayName("Label1", 0),
                                   Twips {60, tops[0], 1320, kFieldHeight});
    c.Text1 = look::textBox(frame, "Text1", Twips {1440, tops[0], 2520, kFieldHeight});
    c.Label1[1] = look::rowCaption(frame, controlArrayName("Label1", 1),
                                   Twips {60, tops[1], 1320, kFieldHeight});
    c.Combo1 = look::dropDownList(frame, "Combo1", Twips {1440, tops[1], 2520, kFieldHeight});

    // Pointers to the fields let one loop set Text2 to Text4 in the controls in place.
    QLineEdit **dimensions[3] = {&c.Text2, &c.Text3, &c.Text4};
    const char *dimensionNames[3] = {"Text2", "Text3", "Text4"};
    for (int row = 0; row < 3; ++row) {
        // The dimensions take the last three tops: row 0 sits at tops[2] = 1212.
        const int top = tops[row + 2];
        // Each dimension row uses two Label1 entries, caption then unit: row 0 takes 2 and 3, row
        // 2 takes 6 and 7. With 0 and 1 above, indices 0 to 7 are all filled.
        const int captionIndex = 2 + 2 * row;
        c.Label1[captionIndex] = look::rowCaption(frame, controlArrayName("Label1", captionIndex),
                                                  Twips {60, top, 1860, kFieldHeight});
        *dimensions[row] =
            look::textBox(frame, dimensionNames[row], Twips {1980, top, 1140, kFieldHeight});
        // The unit starts at 3180, 60 twips past the field's end at 1980 + 1140 = 3120.
        c.Label1[captionIndex + 1] =
            look::unitCaption(frame, controlArrayName("Label1", captionIndex + 1),
                              Twips {3180, top, 600, kFieldHeight});
    }
}

void buildDuct(QGroupBox *frame, MainWindowControls &c)
{
    c.Option1[0] =
        look::optionButton(frame, controlArrayName("Option1", 0),
                           Twips {240, 300, 5280, kFieldHeight}, false, look::windowColour());
    c.Option1[1] =
        look::optionButton(frame, controlArrayName("Option1", 1),
                           Twips {240, 744, 5280, kFieldHeight}, false, look::windowColour());
    // One duct is selected from the start, so the pair never opens with neither checked.
    c.Option1[0]->setChecked(true);
}

} // namespace

void buildGeneralBearingPanel(QWidget *window, MainWindowControls &c)
{
    // The right-column frames share left 4320 and width 5652. Each starts 108 twips below the one
    // above: 600 + 1212 = 1812, and the next frame starts at 1920.
    const Twips places[5] = {
        {120, 3360, 4092, 2652}, // bearing number, type and dimensions
        {4320, 600, 5652, 1212}, // lubrication duct
        {4320, 1920, 5652, 852}, // working term
        {4320, 2880, 5652, 1092}, // volume and interval
        {4320, 4080, 5652, 1932}, // lubricator setting
    };
    // The frames must exist before the builders below, which take them from c.Frame1.
    for (int i = 0; i < 5; ++i)
        c.Frame1[i] =
            look::frame(window, controlArrayName("Frame1", i), places[i], look::windowColour());

    buildSpecification(c.Frame1[0], c);
    buildDuct(c.Frame1[1], c);

    // The builder returns its controls. The four Label2 captions are copied by index, and the
    // speed, hours and scroll bar go to Text5, Text51 and VScroll1.
    const WorkingTermControls term =
        buildWorkingTerm(c.Frame1[2],
                         {controlArrayName("Label2", 0), controlArrayName("Label2", 1),
                          controlArrayName("Label2", 2), controlArrayName("Label2", 3)},
                         "Text5", "Text51", "VScroll1");
    for (int i = 0; i < 4; ++i)
        c.Label2[i] = term.captions[i];
    c.Text5 = term.speed;
    c.Text51 = term.hours;
    c.VScroll1 = term.hoursBar;

    const VolumeIntervalControls results =
        buildVolumeInterval(c.Frame1[3],
                            {controlArrayName("Label3", 0), controlArrayName("Label3", 1),
                             controlArrayName("Label3", 2), controlArrayName("Label3", 3)},
                            "p1_oil", "p1_time");
    for (int i = 0; i < 4; ++i)
        c.Label3[i] = results.captions[i];
    c.p1_oil = results.volume;
    c.p1_time = results.interval;

    // The names are set field by field before the build. Each returned control then goes to its
    // own field, from Label4(0) to Label4(6) and then Combo2 to Image6.
    LubricatorSettingNames names;
    for (int i = 0; i < 7; ++i)
        names.captions[i] = controlArrayName("Label4", i);
    names.lubricator = "Combo2";
    names.capacity = "Text8";
    names.setting = "p1m";
    names.perDay = "p1dv";
    names.perMonth = "p1mv";
    names.lubricatorPicture = "Image5";
    names.dialPicture = "Image6";
    const LubricatorSettingControls setting = buildLubricatorSetting(c.Frame1[4], names);
    for (int i = 0; i < 7; ++i)
        c.Label4[i] = setting.captions[i];
    c.Combo2 = setting.lubricator;
    c.Text8 = setting.capacity;
    c.p1m = setting.setting;
    c.p1dv = setting.perDay;
    c.p1mv = setting.perMonth;
    c.Image5 = setting.lubricatorPicture;
    c.Image6 = setting.dialPicture;
}

} // namespace quenra
