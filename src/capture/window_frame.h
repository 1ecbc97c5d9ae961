#pragma once

// The frame and title bar around a top-level window's client area, as they appear in a
// picture of the window. Where a window manager decorates the window, its frame is taken from
// the screen; elsewhere (no window manager, offscreen) the frame and a title bar with the
// window's caption and icon are drawn here, so that a picture always shows the caption.

#include <QImage>
#include <QPoint>
#include <QSize>

class QWidget;

namespace quenra::capture {

struct FrameLayout
{
    QSize outer; // whole window, frame and title bar included
    QPoint clientOffset; // client area's top-left within it
    bool fromWindowManager = false;
};

FrameLayout frameLayout(const QWidget *window);

// The whole window as it shows now, layout.outer pixels; a null image if it cannot be made.
QImage renderOuterWindow(QWidget *window, const FrameLayout &layout);

} // namespace quenra::capture
