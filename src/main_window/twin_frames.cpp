/*
 * Lays out, inside a given frame, the three control groups that both modes share. Each control is
 * created by the look helpers at a fixed twip rectangle, and the pointers are returned in a struct
 * for the caller to keep. Rows are placed by a fixed top for each row and a left that grows across
 * the row: caption, field, unit. The returned structs only point at the controls; the caller's
 * names tell the two modes' copies apart.
 */
#include "main_window/twin_frames.h"

#include "main_window/window_look.h"
#include "toolkit/caption_label.h"
#include "toolkit/picture_box.h"
#include "toolkit/scroll_bars.h"
#include "toolkit/twips.h"

#include <QGroupBox>
#include <QScrollBar>

namespace quenra {

using look::Twips;

namespace {

constexpr int kFieldHeight = 336; // text boxes and lists
constexpr int kResultHeight = 324; // result labels

} // namespace

WorkingTermControls buildWorkingTerm(QGroupBox *frame, const std::array<QString, 4> &captionNames,
                                     const QString &speedName, const QString &hoursName,
                                     const QString &hoursBarName)
{
    // One row: speed on the left half, daily hours with their scroll bar on the right.
    constexpr int top = 312;
    WorkingTermControls c;
    // Row spans: speed caption 120–1500, box 1560–2400, rpm 2460–2940, hours caption 2940–4260,
    // box 4320–4920, scroll bar 4920–5160, hrs 5220–5580.
    c.captions[0] = look::rowCaption(frame, captionNames[0], Twips {120, top, 1380, kFieldHeight});
    // The speed box starts showing "-".
    c.speed = look::textBox(frame, speedName, Twips {1560, top, 840, kFieldHeight}, "-");
    c.captions[1] = look::unitCaption(frame, captionNames[1], Twips {2460, top, 480, kFieldHeight});
    c.captions[2] = look::rowCaption(frame, captionNames[2], Twips {2940, top, 1320, kFieldHeight});
    c.hours = look::textBox(frame, hoursName, Twips {4320, top, 600, kFieldHeight});

    c.hoursBar = new QScrollBar(Qt::Vertical, frame);
    c.hoursBar->setObjectName(hoursBarName);
    toolkit::setTwipGeometry(c.hoursBar, 4920, top, 240, kFieldHeight);
    // Hours run from 1 to 24, one per click or page, and start at 24, a full day.
    c.hoursBar->setRange(1, 24);
    c.hoursBar->setSingleStep(1);
    c.hoursBar->setPageStep(1);
    c.hoursBar->setValue(24);
    // A vertical QScrollBar's up arrow lowers its value by default; this helper is applied so that
    // up means more hours.
    toolkit::setUpArrowRaisesValue(c.hoursBar);

    c.captions[3] = look::unitCaption(frame, captionNames[3], Twips {5220, top, 360, kFieldHeight});
    return c;
}

VolumeIntervalControls buildVolumeInterval(QGroupBox *frame,
                                           const std::array<QString, 4> &captionNames,
                                           const QString &volumeName, const QString &intervalName)
{
    VolumeIntervalControls c;
    // Two rows 396 twips apart; in each, the caption spans 60–2040, the result 2100–3300 and the
    // unit 3360–3960.
    const int tops[2] = {288, 684};
    c.captions[0] =
        look::rowCaption(frame, captionNames[0], Twips {60, tops[0], 1980, kResultHeight});
    // These results take the window colour, while the lubricator frame's results take the field
    // colour.
    c.volume = look::resultLabel(frame, volumeName, Twips {2100, tops[0], 1200, kResultHeight},
                                 look::windowColour());
    c.captions[1] =
        look::unitCaption(frame, captionNames[1], Twips {3360, tops[0], 600, kResultHeight});
    c.captions[2] =
        look::rowCaption(frame, captionNames[2], Twips {60, tops[1], 1980, kResultHeight});
    c.interval = look::resultLabel(frame, intervalName, Twips {2100, tops[1], 1200, kResultHeight},
                                   look::windowColour());
    c.captions[3] =
        look::unitCaption(frame, captionNames[3], Twips {3360, tops[1], 600, kResultHeight});
    return c;
}

LubricatorSettingControls buildLubricatorSetting(QGroupBox *frame,
                                                 const LubricatorSettingNames &names)
{
    // The two pictures stand at the right edge, the lubricator's above its dial; the feed
    // rate row runs below them across the whole frame.
    const int tops[3] = {360, 930, 1500};
    const auto &n = names.captions;
    LubricatorSettingControls c;
    // First row: caption 60–1620, list 1680–3000, capacity box 3060–3780, ml 3840–4260.
    c.captions[0] = look::rowCaption(frame, n[0], Twips {60, tops[0], 1560, kFieldHeight});
    c.lubricator =
        look::dropDownList(frame, names.lubricator, Twips {1680, tops[0], 1320, kFieldHeight});
    c.capacity = look::textBox(frame, names.capacity, Twips {3060, tops[0], 720, kFieldHeight});
    c.captions[1] = look::unitCaption(frame, n[1], Twips {3840, tops[0], 420, kFieldHeight});

    c.captions[2] = look::rowCaption(frame, n[2], Twips {60, tops[1], 1560, kResultHeight});
    c.setting = look::resultLabel(frame, names.setting, Twips {1680, tops[1], 960, kResultHeight},
                                  look::fieldColour());
    c.captions[3] = look::unitCaption(frame, n[3], Twips {2700, tops[1], 360, kResultHeight});

    // The feed-rate row at 1500 starts below the pictures, which end at 960 + 480 = 1440, so it
    // can run across to 4440 + 720 = 5160.
    c.captions[4] = look::rowCaption(frame, n[4], Twips {60, tops[2], 1560, kResultHeight});
    c.perDay = look::resultLabel(frame, names.perDay, Twips {1680, tops[2], 960, kResultHeight},
                                 look::fieldColour());
    c.captions[5] = look::unitCaption(frame, n[5], Twips {2700, tops[2], 660, kResultHeight});
    c.perMonth = look::resultLabel(frame, names.perMonth, Twips {3420, tops[2], 960, kResultHeight},
                                   look::fieldColour());
    c.captions[6] = look::unitCaption(frame, n[6], Twips {4440, tops[2], 720, kResultHeight});

    // The pictures start with an empty picture name and a border. They stack down the right edge
    // from 4320, the lubricator's at 480–960 and the dial's at 960–1440, clear of the first row,
    // which ends at 4260.
    c.lubricatorPicture =
        look::picture(frame, names.lubricatorPicture, Twips {4320, 480, 1200, 480}, QString());
    c.lubricatorPicture->setBorder(true);
    c.dialPicture =
        look::picture(frame, names.dialPicture, Twips {4320, 960, 1200, 480}, QString());
    c.dialPicture->setBorder(true);
    return c;
}

} // namespace quenra
