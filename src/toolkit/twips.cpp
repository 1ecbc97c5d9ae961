/*
 * Places widgets in twips and keeps the exact twip values last written in a dynamic property on
 * each widget. Every setter stores the full twip rectangle and sets the pixel geometry from it.
 * Getters and partial setters first rebuild the rectangle through currentTwips. It uses a
 * remembered value only while that value still maps to the widget's actual pixel, and otherwise
 * converts pixels back. Setters ignore a null widget, and getters read it as 0.
 */
#include "toolkit/twips.h"

#include <QRect>
#include <QVariant>
#include <QWidget>

namespace quenra::toolkit {

namespace {

// Dynamic property holding the twip geometry last written, as a QRect of twips.
constexpr char kTwipGeometryProperty[] = "quenraTwipGeometry";

// Example: a remembered 4472 maps to 373 pixels. If the widget is still at 373, the result is
// 4472. If it now sits at 380, the result is 4560.
int twipsOrConverted(int remembered, bool hasRemembered, int pixels)
{
    if (hasRemembered && twipsToPixels(remembered) == pixels)
        return remembered;
    return pixelsToTwips(pixels);
}

QRect currentTwips(const QWidget *widget)
{
    const QVariant stored = widget->property(kTwipGeometryProperty);
    // Without a stored rectangle, each component falls back to pixels times 12. Each coordinate is
    // checked on its own, so a widget that was moved but not resized keeps its remembered width
    // and height.
    const bool has = stored.canConvert<QRect>();
    const QRect twips = stored.toRect();
    const QRect pixels = widget->geometry();
    return QRect(twipsOrConverted(twips.x(), has, pixels.x()),
                 twipsOrConverted(twips.y(), has, pixels.y()),
                 twipsOrConverted(twips.width(), has, pixels.width()),
                 twipsOrConverted(twips.height(), has, pixels.height()));
}

void applyTwips(QWidget *widget, const QRect &twips)
{
    widget->setProperty(kTwipGeometryProperty, twips);
    widget->setGeometry(twipsToPixels(twips.x()), twipsToPixels(twips.y()),
                        twipsToPixels(twips.width()), twipsToPixels(twips.height()));
}

} // namespace

void setTwipGeometry(QWidget *widget, int left, int top, int width, int height)
{
    if (widget)
        applyTwips(widget, QRect(left, top, width, height));
}

void setTwipPosition(QWidget *widget, int left, int top)
{
    if (!widget)
        return;
    QRect twips = currentTwips(widget);
    twips.moveTo(left, top);
    applyTwips(widget, twips);
}

void setTwipSize(QWidget *widget, int width, int height)
{
    if (!widget)
        return;
    const QRect twips = currentTwips(widget);
    applyTwips(widget, QRect(twips.x(), twips.y(), width, height));
}

void setTwipLeft(QWidget *widget, int left)
{
    if (widget)
        setTwipPosition(widget, left, twipTop(widget));
}

void setTwipTop(QWidget *widget, int top)
{
    if (widget)
        setTwipPosition(widget, twipLeft(widget), top);
}

void setTwipWidth(QWidget *widget, int width)
{
    if (widget)
        setTwipSize(widget, width, twipHeight(widget));
}

void setTwipHeight(QWidget *widget, int height)
{
    if (widget)
        setTwipSize(widget, twipWidth(widget), height);
}

int twipLeft(const QWidget *widget)
{
    return widget ? currentTwips(widget).x() : 0;
}

int twipTop(const QWidget *widget)
{
    return widget ? currentTwips(widget).y() : 0;
}

int twipWidth(const QWidget *widget)
{
    return widget ? currentTwips(widget).width() : 0;
}

int twipHeight(const QWidget *widget)
{
    return widget ? currentTwips(widget).height() : 0;
}

} // namespace quenra::toolkit
