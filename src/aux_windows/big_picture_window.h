#pragma once

// The enlarged bearing picture window `big_pic`: the picture chosen on the main window at twice
// its resolution, stretched over the whole client area, following the chosen picture and the
// window's size for as long as it is open.

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class QTimer;

namespace quenra {

namespace toolkit {
class PictureBox;
}

class BigPictureWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPictureCount = 13;
    static constexpr int kFollowIntervalMs = 400;
    static constexpr int kPicturePixels = 470;

    // Where the window reads the index of the picture to show (the main window's pictureIndex(): 0
    // to 4 the bearing types, 5 to 12 the motor series), at its load and at every tick.
    using PictureIndexSource = std::function<int()>;

    // The bearing picture's click: unloads the window `loaded` holds, if any, and loads into it
    // and shows a new one at its design size and place, following pictureIndex. The window is
    // one of its own, without a parent; whoever holds `loaded` owns it. Closing the window
    // unloads it. Returns the new window. Not to be called from inside the window's own
    // handlers, since the old window is deleted at once.
    static BigPictureWindow *open(QPointer<BigPictureWindow> &loaded,
                                  PictureIndexSource pictureIndex);

    // The enlarged picture k (0 to 12), 470 x 470 pixels, drawn from the same source as the main
    // window's picture k; a null image for any other k.
    static QImage enlargedPicture(int k);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Loading shows the chosen picture over the whole client area and starts Timer1.
    explicit BigPictureWindow(PictureIndexSource pictureIndex);

    void onTimer1Tick();
    void followSelection();
    void fillClientArea(int k);
    void storeAppliedState(int k);
    toolkit::PictureBox *image100(int k) const;

    PictureIndexSource m_pictureIndex;
    std::array<toolkit::PictureBox *, kPictureCount> m_image100 {};
    QTimer *m_timer1;
    // The outer size (twips) and picture index last applied to the layout.
    int m_appliedOuterWidth = 0;
    int m_appliedOuterHeight = 0;
    int m_appliedIndex = -1;
};

} // namespace quenra
