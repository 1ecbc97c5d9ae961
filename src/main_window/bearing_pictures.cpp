/*
 * Creates the thirteen bearing pictures at stored places and shows one at a time: all are hidden,
 * and the chosen one is moved beside the panels, where picture 0 is stored.
 */
#include "main_window/bearing_pictures.h"

#include "main_window/main_window_controls.h"
#include "main_window/window_look.h"
#include "resources/picture_names.h"
#include "toolkit/control_array.h"
#include "toolkit/picture_box.h"
#include "toolkit/twips.h"

namespace quenra {

using look::Twips;

namespace {

constexpr int kPictureSize = 2820; // 235 pixels

// Index 3 parks at left 2640, top 8040; index 10 parks at left 13200, top 720.
Twips storedPlace(int index)
{
    if (index == 0)
        return Twips {kBearingPictureLeft, kBearingPictureTop, kPictureSize, kPictureSize};
    // Parked below the window (1 to 8) and to its right (9 to 12).
    if (index <= 8)
        return Twips {720 + (index - 1) * 960, 8040, kPictureSize, kPictureSize};
    return Twips {12240 + (index - 9) * 960, 480 + (index - 9) * 240, kPictureSize, kPictureSize};
}

} // namespace

void buildBearingPictures(QWidget *window, MainWindowControls &c)
{
    for (int i = 0; i < pictures::kBearingPictureCount; ++i) {
        c.Image50[i] = look::picture(window, toolkit::controlArrayName("Image50", i),
                                     storedPlace(i), pictures::bearingPicture(i));
    }
}

void showOnlyBearingPicture(const MainWindowControls &c, int index)
{
    // An index outside the picture count leaves the shown picture as it is.
    if (index < 0 || index >= pictures::kBearingPictureCount)
        return;
    // Needs buildBearingPictures first: every entry is used without a null check.
    for (toolkit::PictureBox *picture : c.Image50)
        picture->hide();
    toolkit::PictureBox *shown = c.Image50[index];
    toolkit::setTwipPosition(shown, kBearingPictureLeft, kBearingPictureTop);
    shown->show();
}

} // namespace quenra
