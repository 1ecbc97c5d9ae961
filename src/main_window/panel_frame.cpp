/*
 * Paints the main window's frames itself, filling the whole frame with its Window colour before
 * drawing any border or caption.
 */
#include "main_window/panel_frame.h"

#include <QPainter>

namespace quenra {

namespace {

constexpr int kCaptionIndent = 8; // pixels from the left edge to the caption's background
constexpr int kCaptionPadding = 2;

} // namespace

PanelFrame::PanelFrame(QWidget *parent) : QGroupBox(parent) { }

void PanelFrame::setBorder(bool on)
{
    m_border = on;
    update();
}

void PanelFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor fill = palette().color(QPalette::Window);
    painter.fillRect(rect(), fill);
    if (!m_border)
        return;

    const QFontMetrics metrics(font());
    const bool captioned = !title().isEmpty();
    // Half the font height puts the border's top line through the middle of the caption, e.g. 8
    // for a 16-pixel font.
    const int lineTop = captioned ? metrics.height() / 2 : 0;
    // Shrinking by 2 on the right and bottom keeps the lighter copy, drawn one pixel lower right,
    // inside the widget.
    const QRect box = rect().adjusted(0, lineTop, -2, -2);
    painter.setPen(fill.darker(160));
    painter.drawRect(box);
    painter.setPen(fill.lighter(135));
    painter.drawRect(box.translated(1, 1));
    if (!captioned)
        return;

    const QRect caption(kCaptionIndent, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding,
                        metrics.height());
    // Filling the caption's box first hides the border line behind the text.
    painter.fillRect(caption, fill);
    // A disabled frame draws its caption in the disabled text colour.
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption.adjusted(kCaptionPadding, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     title());
}

} // namespace quenra
