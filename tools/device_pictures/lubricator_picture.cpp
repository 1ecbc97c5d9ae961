/*
 * Draws a side view of a single-point lubricator, with its cartridge sized from the number at the
 * start of the catalogue's capacity text. drawLubricatorPicture works out the cartridge length and
 * diameter and centres the whole assembly across the drawing. It then calls the part painters in a
 * fixed order: cartridge, outlet, collar, drive unit, name. The collar is painted after the
 * cartridge, so it covers the shell's left end. Every helper expects a painter already set up by
 * prepareDrawing and works in drawing units around kAxisY.
 */
#include "lubricator_picture.h"

#include "picture_canvas.h"

#include "calculation/number_rules.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quenra::device {

namespace {

// Geometry in drawing units; the lubricator lies along this axis with the name below it.
constexpr qreal kAxisY = 66.0;
// The drive, collar, nut and stub lengths are added to the cartridge length to give the total
// width that is centred on the drawing.
constexpr qreal kDriveLength = 96.0;
constexpr qreal kDriveDiameter = 90.0;
constexpr qreal kCollarLength = 12.0;
constexpr qreal kNutLength = 14.0;
constexpr qreal kNutHeight = 30.0;
constexpr qreal kStubLength = 22.0;
constexpr qreal kStubHeight = 16.0;
// These are the bounds of cartridgeLength. The fixed parts add up to 96 + 12 + 14 + 22 = 144, so
// the longest cartridge gives a total of 370 units, leaving 15 on each side of the 400-unit
// drawing.
constexpr qreal kShortestCartridge = 90.0;
constexpr qreal kLongestCartridge = 226.0;
constexpr double kGreaseFill = 0.74; // share of the cartridge still holding grease
// This capacity is used when the text is empty, so the picture still shows a mid-sized cartridge:
// length 70 + 7·√120 ≈ 146.7 and diameter 56 + 4.8 = 60.8.
constexpr double kCapacityWhenUnknown = 120.0;

// Vertical gradient in drawing coordinates, running from a slightly darkened light colour at the
// top, to full light at 30 %, to the dark colour at the bottom. Callers pass each part's own top
// and bottom, so the shading spans that part exactly.
QLinearGradient acrossAxis(qreal top, qreal bottom, const QColor &light, const QColor &dark)
{
    // Light from above: the upper third is brightest, as on a polished cylinder.
    QLinearGradient gradient(0.0, top, 0.0, bottom);
    gradient.setColorAt(0.0, light.darker(108));
    gradient.setColorAt(0.3, light);
    gradient.setColorAt(1.0, dark);
    return gradient;
}

// The diameter grows by 0.04 units per ml from a base of 56 and is kept between 58 and 78. Up to
// 50 ml the floor of 58 applies, 120 ml gives 60.8, 250 ml gives 66, and 550 ml or more gives 78.
double cartridgeDiameter(double capacityMl)
{
    return std::clamp(56.0 + 0.04 * capacityMl, 58.0, 78.0);
}

void drawDriveUnit(QPainter &painter, qreal left)
{
    const qreal top = kAxisY - kDriveDiameter / 2;
    const QRectF body(left, top, kDriveLength, kDriveDiameter);
    painter.setPen(QPen(colour::ink, 1.2));
    painter.setBrush(
        acrossAxis(body.top(), body.bottom(), colour::housingLight, colour::housingDark));
    painter.drawRoundedRect(body, 12.0, 12.0);

    // The cover at the top end of the unit, with grip ribs.
    const QRectF cover(left, top, 18.0, kDriveDiameter);
    painter.setBrush(acrossAxis(cover.top(), cover.bottom(), colour::housingLight.darker(115),
                                colour::housingDark.darker(125)));
    painter.drawRoundedRect(cover, 10.0, 10.0);
    painter.setPen(QPen(colour::housingLight.lighter(140), 0.8));
    // Ribs start at left + 5 and step by 3.5 while below left + 15, giving x = 5, 8.5 and 12 (15.5
    // is excluded), so there are three ribs, each inset 12 units from the top and bottom.
    for (qreal x = left + 5.0; x < left + 15.0; x += 3.5)
        painter.drawLine(QPointF(x, top + 12.0), QPointF(x, top + kDriveDiameter - 12.0));

    // The setting dial on the housing.
    const QPointF centre(left + 58.0, kAxisY);
    const qreal radius = 22.0;
    painter.setPen(QPen(colour::ink, 1.0));
    painter.setBrush(colour::metalLight);
    painter.drawEllipse(centre, radius + 3.0, radius + 3.0);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(colour::softInk, 1.0, Qt::SolidLine, Qt::RoundCap));
    // Thirteen ticks run from −150° to +150° in 25° steps, measured clockwise from straight up.
    // The x offset is sin and the y offset is −cos because y grows downward.
    for (int i = 0; i <= 12; ++i) {
        const qreal angle = (-150.0 + 25.0 * i) * std::numbers::pi / 180.0;
        const QPointF direction(std::sin(angle), -std::cos(angle));
        painter.drawLine(centre + direction * (radius - 5.0), centre + direction * (radius - 2.0));
    }
    painter.setPen(QPen(colour::accent, 2.2, Qt::SolidLine, Qt::RoundCap));
    // The pointer is fixed at 50° clockwise from up, inside the tick range; it does not depend on
    // any input.
    const qreal pointer = 50.0 * std::numbers::pi / 180.0;
    painter.drawLine(centre, centre + QPointF(std::sin(pointer), -std::cos(pointer)) * 14.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::housingDark);
    painter.drawEllipse(centre, 4.0, 4.0);

    // Status lamp.
    painter.setPen(QPen(colour::ink, 0.6));
    painter.setBrush(QColor(72, 190, 96));
    painter.drawEllipse(QPointF(left + 86.0, top + 16.0), 3.2, 3.2);
}

// The collar is 5 units taller than the cartridge on each side, so it overlaps the shell's edge.
// Knurl lines fall every 3 units at left + 3, 6 and 9; 12 is excluded.
void drawCollar(QPainter &painter, qreal left, qreal diameter)
{
    const QRectF collar(left, kAxisY - diameter / 2 - 5.0, kCollarLength, diameter + 10.0);
    painter.setPen(QPen(colour::ink, 1.0));
    painter.setBrush(
        acrossAxis(collar.top(), collar.bottom(), colour::metalLight, colour::metalDark));
    painter.drawRect(collar);
    painter.setPen(QPen(colour::metalDark.darker(130), 0.8));
    for (qreal x = left + 3.0; x < left + kCollarLength; x += 3.0)
        painter.drawLine(QPointF(x, collar.top() + 1.0), QPointF(x, collar.bottom() - 1.0));
}

// Paints the fills first and the shell outline after them, so the grease, piston and highlight
// never cover the edge line.
void drawCartridge(QPainter &painter, const QRectF &shell, const QString &capacityLabel)
{
    QPainterPath outline;
    outline.addRoundedRect(shell, 9.0, 9.0);

    painter.setPen(Qt::NoPen);
    painter.setBrush(
        acrossAxis(shell.top(), shell.bottom(), colour::shellLight, colour::shellDark));
    painter.drawPath(outline);

    // Grease fills the outlet end up to the follower piston; the drive end is empty.
    const QRectF inside = shell.adjusted(4.0, 4.0, -4.0, -4.0);
    // Grease fills the right 74 % of the inner rectangle, at the outlet end. For example, a
    // 150-unit wide inside gives 111 units of grease, ending at inside.right().
    const qreal greaseLength = inside.width() * kGreaseFill;
    const QRectF grease(inside.right() - greaseLength, inside.top(), greaseLength, inside.height());
    QPainterPath insidePath;
    insidePath.addRoundedRect(inside, 6.0, 6.0);
    // save/restore confines the clip to the grease and piston. Without restore, the highlight,
    // outline and label would also be clipped to the inside.
    painter.save();
    painter.setClipPath(insidePath);
    painter.setBrush(
        acrossAxis(grease.top(), grease.bottom(), colour::greaseLight, colour::greaseDark));
    painter.drawRect(grease);
    // The piston straddles the grease's left edge, reaching 6 units to its left and 1 unit into
    // it.
    const QRectF piston(grease.left() - 6.0, inside.top() + 1.0, 7.0, inside.height() - 2.0);
    painter.setPen(QPen(colour::ink, 0.8));
    painter.setBrush(
        acrossAxis(piston.top(), piston.bottom(), colour::metalLight, colour::housingDark));
    painter.drawRoundedRect(piston, 2.0, 2.0);
    painter.restore();

    // Reflection along the clear shell, then its edge and a fill scale along the top.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawRoundedRect(
        QRectF(shell.left() + 8.0, shell.top() + 5.0, shell.width() - 16.0, 5.0), 2.5, 2.5);
    painter.setPen(QPen(colour::shellEdge, 1.3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    painter.setPen(QPen(colour::shellEdge, 0.8));
    // Nine ticks sit at the interior tenths of the inside width and rise from 2 units above the
    // shell's bottom edge. The middle tick (i = 5) is 7 long; the others are 4.
    for (int i = 1; i < 10; ++i) {
        const qreal x = inside.left() + inside.width() * i / 10.0;
        const qreal length = i == 5 ? 7.0 : 4.0;
        painter.drawLine(QPointF(x, shell.bottom() - 2.0),
                         QPointF(x, shell.bottom() - 2.0 - length));
    }

    // An empty label stands for an unknown capacity, so no plate is drawn.
    if (capacityLabel.isEmpty())
        return;
    // The printed label sits on the grease, leaving the piston in sight, as far as it fits.
    const QFont font = fittedFont(capacityLabel, shell.width() - 22.0, 20.0, 8.0, true);
    const qreal labelWidth = QFontMetricsF(font).horizontalAdvance(capacityLabel) + 12.0;
    // The plate is centred on the grease but kept at least 5 units inside each end of the shell.
    // std::clamp needs its low bound not above its high one, which means labelWidth must be at
    // most shell.width() − 10.
    const qreal centre = std::clamp(grease.center().x(), shell.left() + 5.0 + labelWidth / 2,
                                    shell.right() - 5.0 - labelWidth / 2);
    // The plate is 26 units tall, centred on the axis.
    const QRectF label(centre - labelWidth / 2, kAxisY - 13.0, labelWidth, 26.0);
    painter.setPen(QPen(colour::shellEdge, 0.8));
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRoundedRect(label, 4.0, 4.0);
    painter.setPen(colour::ink);
    painter.setFont(font);
    painter.drawText(label, Qt::AlignCenter, capacityLabel);
}

// A nut of kNutLength is followed by a threaded stub of kStubLength, both centred on the axis. The
// lines at ±7.5 mark the hexagon's flats, the slanted strokes every 3 units mark the thread, and a
// dark 1.5 × 6 mark sits at the stub's right end.
void drawOutlet(QPainter &painter, qreal left)
{
    const QRectF nut(left, kAxisY - kNutHeight / 2, kNutLength, kNutHeight);
    painter.setPen(QPen(colour::ink, 1.0));
    painter.setBrush(acrossAxis(nut.top(), nut.bottom(), colour::metalLight, colour::metalDark));
    painter.drawRoundedRect(nut, 1.5, 1.5);
    // The hexagon's edges seen from the side.
    painter.setPen(QPen(colour::metalDark.darker(130), 0.8));
    painter.drawLine(QPointF(nut.left(), kAxisY - 7.5), QPointF(nut.right(), kAxisY - 7.5));
    painter.drawLine(QPointF(nut.left(), kAxisY + 7.5), QPointF(nut.right(), kAxisY + 7.5));

    const QRectF stub(nut.right(), kAxisY - kStubHeight / 2, kStubLength, kStubHeight);
    painter.setPen(QPen(colour::ink, 1.0));
    painter.setBrush(acrossAxis(stub.top(), stub.bottom(), colour::metalLight, colour::metalDark));
    painter.drawRect(stub);
    painter.setPen(QPen(colour::metalDark.darker(150), 0.9));
    for (qreal x = stub.left() + 3.0; x < stub.right() - 1.0; x += 3.0)
        painter.drawLine(QPointF(x, stub.top() + 0.5), QPointF(x + 2.0, stub.bottom() - 0.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::housingDark);
    painter.drawRect(QRectF(stub.right() - 1.5, kAxisY - 3.0, 1.5, 6.0));
}

// The name is drawn in a band from y = 124 to 154, below the drive unit, 376 units wide with a
// 12-unit margin on each side. A name that is too long is cut with a trailing ellipsis rather than
// shrunk.
void drawName(QPainter &painter, const QString &name)
{
    const qreal width = kDrawingSize.width() - 24.0;
    const QFont font = pictureFont(17.0, false);
    painter.setFont(font);
    painter.setPen(colour::ink);
    const QString shown = QFontMetricsF(font).elidedText(name, Qt::ElideRight, width);
    painter.drawText(QRectF(12.0, 124.0, width, 30.0), Qt::AlignCenter, shown);
}

} // namespace

double cartridgeLength(double capacityMl)
{
    // Zero, negative and NaN capacities all fail the `> 0` test and get the shortest length.
    if (!(capacityMl > 0.0))
        return kShortestCartridge;
    if (std::isinf(capacityMl))
        return kLongestCartridge;
    // The length grows with the square root of the capacity. For example, 60 ml gives 70 + 54.2 =
    // 124.2, anything under about 8.2 ml rises to 90, and 500 ml gives 226.5, which is clamped to
    // 226.
    return std::clamp(70.0 + 7.0 * std::sqrt(capacityMl), kShortestCartridge, kLongestCartridge);
}

QImage drawLubricatorPicture(const QString &name, const QString &capacityText)
{
    // Only the leading number of the text counts, so "62.5" reads as 62.5. An empty text falls
    // back to kCapacityWhenUnknown.
    const double capacity =
        capacityText.isEmpty() ? kCapacityWhenUnknown : leadingNumber(capacityText.toStdString());
    const qreal length = cartridgeLength(capacity);
    // The diameter is always computed from a finite, non-negative value. NaN or infinite
    // capacities become 1e6, which clamps to 78, and negative ones become 0, which gives 58.
    const qreal diameter =
        cartridgeDiameter(std::isfinite(capacity) ? std::max(capacity, 0.0) : 1e6);
    const qreal total = kDriveLength + kCollarLength + length + kNutLength + kStubLength;
    // With 120 ml the total is 144 + 146.7 = 290.7 units, so the assembly starts at x ≈ 54.7.
    const qreal left = (kDrawingSize.width() - total) / 2;

    QImage image = newPicture();
    QPainter painter(&image);
    prepareDrawing(painter);

    // A soft floor shadow grounds the lubricator.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 22));
    // The shadow is centred on the drawing 6 units below the drive unit's bottom edge (y = 117)
    // and is as wide as the assembly.
    painter.drawEllipse(QPointF(kDrawingSize.width() / 2, kAxisY + kDriveDiameter / 2 + 6.0),
                        total / 2, 4.0);

    const qreal cartridgeLeft = left + kDriveLength + kCollarLength;
    // The shell starts 4 units before cartridgeLeft and is 4 units wider, so its rounded left end
    // lies under the collar painted next.
    const QRectF shell(cartridgeLeft - 4.0, kAxisY - diameter / 2, length + 4.0, diameter);
    const QString capacityLabel =
        capacityText.isEmpty() ? QString() : capacityText + QStringLiteral(" ml");
    drawCartridge(painter, shell, capacityLabel);
    drawOutlet(painter, cartridgeLeft + length);
    drawCollar(painter, left + kDriveLength, diameter);
    drawDriveUnit(painter, left);
    drawName(painter, name);
    // The painter is ended before the image is returned, so the image is no longer being painted
    // on.
    painter.end();
    return image;
}

} // namespace quenra::device
