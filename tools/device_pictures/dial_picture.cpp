/*
 * Draws the dial pictures and answers the texts and points other code needs about them. A picture
 * number is mapped to an arc position (13 to 0, 1 to 12 unchanged), and that position alone fixes
 * the angle, the pointer, the highlighted mark and the mark text. drawDialPicture paints in a
 * fixed order (bezel and face, scale, knob and pointer, caption), each layer covering the one
 * before. Geometry is in drawing units centred on (80, 80); dialMarkProbe converts to picture
 * pixels through kDrawingScale.
 */
#include "dial_picture.h"

#include "picture_canvas.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace quenra::device {

namespace {

// Dial geometry in drawing units. The thirteen settings, half a month first, sit on a 300
// degree arc that leaves the bottom of the dial free, like a rotary switch.
const QPointF kCentre {80.0, 80.0};
constexpr qreal kBezelRadius = 74.0;
constexpr qreal kFaceRadius = 65.0;
constexpr qreal kTickOuter = 62.0;
constexpr qreal kTickInner = 56.0;
constexpr qreal kMarkRadius = 46.0;
constexpr qreal kKnobRadius = 21.0;
constexpr qreal kPointerTip = 36.0;
constexpr qreal kFirstAngle = -150.0; // degrees clockwise from 12 o'clock
constexpr qreal kAngleStep = 25.0;
constexpr qreal kMarkFontSize = 11.0;
constexpr qreal kHighlightHeight = 18.0;
constexpr qreal kProbeOffset = 6.5; // from the mark's centre towards the highlight's top edge

bool isDialPicture(int number)
{
    return number >= kFirstDialPicture && number <= kLastDialPicture;
}

// Position on the arc: 0 for half a month, then 1 to 12 for the months.
int arcPosition(int number)
{
    // Picture 13 gives position 0, picture 7 gives 7.
    return number == kHalfMonthDialPicture ? 0 : number;
}

QString markText(int position)
{
    return position == 0 ? QStringLiteral("0.5") : QString::number(position);
}

// Angle in radians: position 0 lies at -150°, position 6 at 0° (12 o'clock), position 12 at +150°,
// so the 60° at the bottom stays free.
qreal angleOf(int position)
{
    return (kFirstAngle + kAngleStep * position) * std::numbers::pi / 180.0;
}

QPointF onDial(int position, qreal radius)
{
    const qreal angle = angleOf(position);
    // x uses sin and y uses -cos because the angle runs clockwise from 12 o'clock and y grows
    // downwards; position 6 at kMarkRadius gives (80, 34), straight above the centre.
    return kCentre + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
}

QRectF highlightRect(int position)
{
    // The box is the bold mark text's width plus 8 units, but never narrower than it is high, so a
    // one-digit mark gets an 18 by 18 box that the rounded rectangle in drawScale turns into a
    // circle.
    const qreal width =
        QFontMetricsF(pictureFont(kMarkFontSize, true)).horizontalAdvance(markText(position)) + 8.0;
    const qreal w = qMax(width, kHighlightHeight);
    const QPointF centre = onDial(position, kMarkRadius);
    return QRectF(centre.x() - w / 2, centre.y() - kHighlightHeight / 2, w, kHighlightHeight);
}

void drawBezelAndFace(QPainter &painter)
{
    QLinearGradient bezel(kCentre - QPointF(0, kBezelRadius), kCentre + QPointF(0, kBezelRadius));
    bezel.setColorAt(0.0, colour::metalLight);
    bezel.setColorAt(1.0, colour::metalDark);
    painter.setPen(QPen(colour::ink, 1.2));
    painter.setBrush(bezel);
    painter.drawEllipse(kCentre, kBezelRadius, kBezelRadius);

    // The focal point sits up and left of the centre, so the face brightens towards the upper
    // left.
    QRadialGradient face(kCentre, kFaceRadius, kCentre - QPointF(18, 22));
    face.setColorAt(0.0, Qt::white);
    face.setColorAt(1.0, QColor(236, 240, 244));
    painter.setPen(QPen(colour::metalDark, 1.0));
    painter.setBrush(face);
    painter.drawEllipse(kCentre, kFaceRadius, kFaceRadius);
}

void drawScale(QPainter &painter, int selected)
{
    // A minor tick between neighbouring settings, a major one at each setting.
    painter.setPen(QPen(colour::softInk, 0.8, Qt::SolidLine, Qt::RoundCap));
    // Minor ticks sit at half positions 0.5 to 11.5, between the 13 settings, and reach only 3
    // units in from the outer edge.
    for (int position = 0; position < 12; ++position) {
        const qreal half = position + 0.5;
        const qreal angle = (kFirstAngle + kAngleStep * half) * std::numbers::pi / 180.0;
        const QPointF direction(std::sin(angle), -std::cos(angle));
        painter.drawLine(kCentre + direction * (kTickOuter - 3.0),
                         kCentre + direction * kTickOuter);
    }
    for (int position = 0; position <= 12; ++position) {
        // Only the selected setting's major tick is drawn in the accent colour and thicker.
        const bool isSelected = position == selected;
        painter.setPen(QPen(isSelected ? colour::accent : colour::ink, isSelected ? 2.2 : 1.4,
                            Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(onDial(position, kTickInner), onDial(position, kTickOuter));
    }

    for (int position = 0; position <= 12; ++position) {
        const QRectF box = highlightRect(position);
        // The selected mark gets an accent pill with white figures; the others stay plain ink.
        if (position == selected) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour::accent);
            painter.drawRoundedRect(box, kHighlightHeight / 2, kHighlightHeight / 2);
            painter.setPen(Qt::white);
        } else {
            painter.setPen(colour::ink);
        }
        painter.setFont(pictureFont(kMarkFontSize, true));
        painter.drawText(box, Qt::AlignCenter, markText(position));
    }

    // The unit in the free bottom gap of the arc.
    painter.setPen(colour::softInk);
    painter.setFont(pictureFont(12.0, true));
    // The box spans y 122 to 138, below the knob and between the marks for 0.5 and 12.
    painter.drawText(QRectF(kCentre.x() - 12, kCentre.y() + 42, 24, 16), Qt::AlignCenter,
                     QStringLiteral("M"));
}

void drawKnob(QPainter &painter, int selected)
{
    QRadialGradient knob(kCentre, kKnobRadius, kCentre - QPointF(7, 8));
    knob.setColorAt(0.0, colour::housingLight);
    knob.setColorAt(1.0, colour::housingDark);
    painter.setPen(QPen(colour::ink, 1.0));
    painter.setBrush(knob);
    painter.drawEllipse(kCentre, kKnobRadius, kKnobRadius);

    // The pointer: a tapered blade from behind the hub to just short of the marks.
    painter.save();
    // Translating to the centre and rotating by the setting's angle in degrees lets the blade be
    // drawn pointing straight up; Qt's clockwise rotation in y-down coordinates matches angleOf,
    // so position 0 turns it by -150.
    painter.translate(kCentre);
    painter.rotate(kFirstAngle + kAngleStep * selected);
    QPainterPath blade;
    blade.moveTo(-4.0, 3.0); // the hub cap hides the blade's root
    blade.lineTo(4.0, 3.0);
    blade.lineTo(1.6, -kPointerTip + 3.0);
    blade.lineTo(0.0, -kPointerTip);
    blade.lineTo(-1.6, -kPointerTip + 3.0);
    blade.closeSubpath();
    painter.setPen(QPen(colour::accent.darker(140), 0.8));
    painter.setBrush(colour::accent);
    painter.drawPath(blade);
    // Restoring undoes the rotation so the hub is drawn centred and unrotated.
    painter.restore();

    // The hub is painted after the blade so it covers the blade's root.
    QRadialGradient hub(kCentre, 6.0, kCentre - QPointF(2, 2));
    hub.setColorAt(0.0, Qt::white);
    hub.setColorAt(1.0, colour::metalDark);
    painter.setPen(QPen(colour::ink, 0.8));
    painter.setBrush(hub);
    painter.drawEllipse(kCentre, 5.5, 5.5);
}

void drawCaption(QPainter &painter, int number, DialLanguage language)
{
    const QString setting = dialSettingText(number);
    const QString title = setting + QStringLiteral(" M");
    // The caption area lies right of the dial, whose bezel ends at x 154; the title takes its top
    // 78 units and the months line sits 80 units down.
    const QRectF area(170.0, 22.0, 220.0, 116.0);

    painter.setPen(colour::ink);
    painter.setFont(fittedFont(title, area.width(), 60.0, 20.0, true));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), 78.0), Qt::AlignCenter, title);

    const QString months = dialMonthsText(number, language);
    painter.setPen(colour::softInk);
    painter.setFont(fittedFont(months, area.width(), 17.0, 12.0, false));
    painter.drawText(QRectF(area.left(), area.top() + 80.0, area.width(), 28.0), Qt::AlignCenter,
                     months);
}

} // namespace

QString dialPictureFileName(int number, DialLanguage language)
{
    // Numbers are not range-checked here: 14 would give "m14.jpg".
    return QStringLiteral("m%1%2.jpg")
        .arg(number)
        .arg(language == DialLanguage::Chinese ? QStringLiteral(".zh") : QString());
}

QString dialSettingText(int number)
{
    // Empty for numbers outside 1 to 13.
    return isDialPicture(number) ? markText(arcPosition(number)) : QString();
}

QString dialMonthsText(int number, DialLanguage language)
{
    if (!isDialPicture(number))
        return {};
    const QString setting = dialSettingText(number);
    if (language == DialLanguage::Chinese)
        return number == kHalfMonthDialPicture ? QStringLiteral("半個月")
                                               : setting + QStringLiteral(" 個月");
    // Only picture 1 takes the singular "month"; picture 13 is written out in words rather than as
    // "0.5 months".
    return number == kHalfMonthDialPicture ? QStringLiteral("half a month")
        : number == 1                      ? QStringLiteral("1 month")
                                           : setting + QStringLiteral(" months");
}

QImage drawDialPicture(int number, DialLanguage language)
{
    if (!isDialPicture(number))
        return {};
    QImage image = newPicture();
    QPainter painter(&image);
    prepareDrawing(painter);
    const int selected = arcPosition(number);
    drawBezelAndFace(painter);
    drawScale(painter, selected);
    drawKnob(painter, selected);
    drawCaption(painter, number, language);
    // Ending the painter before returning finishes all painting into the image.
    painter.end();
    return image;
}

QPointF dialMarkProbe(int number)
{
    const QRectF box = highlightRect(arcPosition(number));
    // Moving 6.5 units up from the box centre lands 2.5 units inside its top edge (half of 18 is
    // 9), within the pill but above the figures; the result is scaled to pixels.
    return (box.center() - QPointF(0.0, kProbeOffset)) * kDrawingScale;
}

} // namespace quenra::device
