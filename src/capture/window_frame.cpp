#include "capture/window_frame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionTitleBar>
#include <QWidget>

namespace quenra::capture {

namespace {

// A window manager frame with less room than this above the client area has no readable
// caption; the window then gets a frame of ours.
constexpr int kMinimumTitleHeight = 16;
// Time the window manager gets to redraw its frame after the window was moved and widened.
constexpr int kWindowManagerSettleMs = 120;

// Only an X11 session lets a program read the screen where the window manager draws; on
// other platforms (offscreen, Wayland's own decorations) the frame is ours.
bool screenShowsFrame(const QWidget *window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    if (!window->isVisible() || window->isMinimized())
        return false;
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return frame != client && client.top() - frame.top() >= kMinimumTitleHeight;
}

QStyleOptionTitleBar titleBarOption(const QWidget *window, const QRect &rect)
{
    QStyleOptionTitleBar option;
    option.initFrom(window);
    // The system's colours and font, not the window's own background colour.
    option.palette = QApplication::palette();
    option.palette.setCurrentColorGroup(QPalette::Active);
    option.fontMetrics = QFontMetrics(QApplication::font());
    option.rect = rect;
    option.text = window->windowTitle();
    option.icon = window->windowIcon();
    // The sheet shows the window as the user works with it: active, with its usual buttons.
    option.state |= QStyle::State_Active | QStyle::State_Enabled;
    // The styles read the active look from the state bits kept with the window state.
    option.titleBarState = int(window->windowState()) | int(QStyle::State_Active);
    Qt::WindowFlags flags = window->windowFlags();
    if (!flags.testFlag(Qt::CustomizeWindowHint))
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
            | Qt::WindowCloseButtonHint;
    option.titleBarFlags = flags;
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    return option;
}

int ownBorderWidth(const QWidget *window)
{
    return qMax(1,
                window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window));
}

int ownTitleHeight(const QWidget *window)
{
    const QStyleOptionTitleBar option = titleBarOption(window, QRect());
    return qMax(kMinimumTitleHeight,
                window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, nullptr));
}

void paintOwnFrame(QPainter &painter, const QWidget *window, const FrameLayout &layout)
{
    const QRect outer(QPoint(0, 0), layout.outer);
    const int border = layout.clientOffset.x();
    const QPalette palette = QApplication::palette();
    painter.fillRect(outer, palette.color(QPalette::Active, QPalette::Window));

    QStyleOptionFrame frame;
    frame.initFrom(window);
    frame.palette = palette;
    frame.rect = outer;
    frame.lineWidth = border;
    frame.state |= QStyle::State_Active;
    window->style()->drawPrimitive(QStyle::PE_FrameWindow, &frame, &painter, nullptr);

    const QRect title(border, qMin(border, layout.clientOffset.y()), outer.width() - 2 * border,
                      layout.clientOffset.y() - qMin(border, layout.clientOffset.y()));
    if (title.height() <= 0 || title.width() <= 0)
        return;
    const QStyleOptionTitleBar option = titleBarOption(window, title);
    painter.save();
    painter.setFont(QApplication::font());
    window->style()->drawComplexControl(QStyle::CC_TitleBar, &option, &painter, nullptr);
    painter.restore();
}

// Lets the window manager catch up with the last move and resize, without running user
// input (no second click can start inside a capture).
void waitForWindowManager()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kWindowManagerSettleMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
}

bool paintScreenFrame(QPainter &painter, QWidget *window, const FrameLayout &layout)
{
    waitForWindowManager();
    QScreen *screen = window->screen();
    const QRect frame = window->frameGeometry();
    if (!screen || frame.size() != layout.outer)
        return false;
    const QPoint origin = frame.topLeft() - screen->geometry().topLeft();
    const QPixmap shot =
        screen->grabWindow(0, origin.x(), origin.y(), frame.width(), frame.height());
    if (shot.isNull())
        return false;
    painter.drawPixmap(QRect(QPoint(0, 0), layout.outer), shot);
    return true;
}

} // namespace

FrameLayout frameLayout(const QWidget *window)
{
    FrameLayout layout;
    if (!window)
        return layout;
    if (screenShowsFrame(window)) {
        const QRect frame = window->frameGeometry();
        layout.outer = frame.size();
        layout.clientOffset = window->geometry().topLeft() - frame.topLeft();
        layout.fromWindowManager = true;
        return layout;
    }
    const int border = ownBorderWidth(window);
    const int title = ownTitleHeight(window);
    layout.outer = window->size() + QSize(2 * border, 2 * border + title);
    layout.clientOffset = QPoint(border, border + title);
    return layout;
}

QImage renderOuterWindow(QWidget *window, const FrameLayout &layout)
{
    if (!window || layout.outer.isEmpty())
        return QImage();
    QImage image(layout.outer, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::black);
    QPainter painter(&image);
    // Where the screen is read, the client area is still rendered from the window itself, so
    // that another window lying over it does not end up on the sheet.
    if (!layout.fromWindowManager || !paintScreenFrame(painter, window, layout))
        paintOwnFrame(painter, window, layout);
    window->render(&painter, layout.clientOffset, QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
    return image;
}

} // namespace quenra::capture
