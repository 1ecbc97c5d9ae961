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

constexpr int FieldHeight = 336; // text boxes and lists
constexpr int ResultHeight = 324; // result labels

} // namespace

WorkingTermControls buildWorkingTerm(QGroupBox *frame, const std::array<QString, 4> &captionNames,
                                     const QString &speedName, const QString &hoursName,
                                     const QString &hoursBarName)
{
    // One row: speed on the left half, daily hours with their scroll bar on the right.
    constexpr int top = 312;
    WorkingTermControls c;
    c.captions[0] = look::rowCaption(frame, captionNames[0], Twips {120, top, 1380, FieldHeight});
    c.speed = look::textBox(frame, speedName, Twips {1560, top, 840, FieldHeight}, "-");
    c.captions[1] = look::unitCaption(frame, captionNames[1], Twips {2460, top, 480, FieldHeight});
    c.captions[2] = look::rowCaption(frame, captionNames[2], Twips {2940, top, 1320, FieldHeight});
    c.hours = look::textBox(frame, hoursName, Twips {4320, top, 600, FieldHeight});

    c.hoursBar = new QScrollBar(Qt::Vertical, frame);
    c.hoursBar->setObjectName(hoursBarName);
    toolkit::setTwipGeometry(c.hoursBar, 4920, top, 240, FieldHeight);
    c.hoursBar->setRange(1, 24);
    c.hoursBar->setSingleStep(1);
    c.hoursBar->setPageStep(1);
    c.hoursBar->setValue(24);
    toolkit::setUpArrowRaisesValue(c.hoursBar);

    c.captions[3] = look::unitCaption(frame, captionNames[3], Twips {5220, top, 360, FieldHeight});
    return c;
}

VolumeIntervalControls buildVolumeInterval(QGroupBox *frame,
                                           const std::array<QString, 4> &captionNames,
                                           const QString &volumeName, const QString &intervalName)
{
    VolumeIntervalControls c;
    const int tops[2] = {288, 684};
    c.captions[0] =
        look::rowCaption(frame, captionNames[0], Twips {60, tops[0], 1980, ResultHeight});
    c.volume = look::resultLabel(frame, volumeName, Twips {2100, tops[0], 1200, ResultHeight},
                                 look::windowColour());
    c.captions[1] =
        look::unitCaption(frame, captionNames[1], Twips {3360, tops[0], 600, ResultHeight});
    c.captions[2] =
        look::rowCaption(frame, captionNames[2], Twips {60, tops[1], 1980, ResultHeight});
    c.interval = look::resultLabel(frame, intervalName, Twips {2100, tops[1], 1200, ResultHeight},
                                   look::windowColour());
    c.captions[3] =
        look::unitCaption(frame, captionNames[3], Twips {3360, tops[1], 600, ResultHeight});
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
    c.captions[0] = look::rowCaption(frame, n[0], Twips {60, tops[0], 1560, FieldHeight});
    c.lubricator =
        look::dropDownList(frame, names.lubricator, Twips {1680, tops[0], 1320, FieldHeight});
    c.capacity = look::textBox(frame, names.capacity, Twips {3060, tops[0], 720, FieldHeight});
    c.captions[1] = look::unitCaption(frame, n[1], Twips {3840, tops[0], 420, FieldHeight});

    c.captions[2] = look::rowCaption(frame, n[2], Twips {60, tops[1], 1560, ResultHeight});
    c.setting = look::resultLabel(frame, names.setting, Twips {1680, tops[1], 960, ResultHeight},
                                  look::fieldColour());
    c.captions[3] = look::unitCaption(frame, n[3], Twips {2700, tops[1], 360, ResultHeight});

    c.captions[4] = look::rowCaption(frame, n[4], Twips {60, tops[2], 1560, ResultHeight});
    c.perDay = look::resultLabel(frame, names.perDay, Twips {1680, tops[2], 960, ResultHeight},
                                 look::fieldColour());
    c.captions[5] = look::unitCaption(frame, n[5], Twips {2700, tops[2], 660, ResultHeight});
    c.perMonth = look::resultLabel(frame, names.perMonth, Twips {3420, tops[2], 960, ResultHeight},
                                   look::fieldColour());
    c.captions[6] = look::unitCaption(frame, n[6], Twips {4440, tops[2], 720, ResultHeight});

    c.lubricatorPicture =
        look::picture(frame, names.lubricatorPicture, Twips {4320, 480, 1200, 480}, QString());
    c.lubricatorPicture->setBorder(true);
    c.dialPicture =
        look::picture(frame, names.dialPicture, Twips {4320, 960, 1200, 480}, QString());
    c.dialPicture->setBorder(true);
    return c;
}

} // namespace quenra
