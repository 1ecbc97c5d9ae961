#pragma once

// The main window's colours and the makers of its controls: each control is created on its
// container at its twip position, named, and given the font and colours of its kind.

#include "main_window/panel_frame.h"

#include <QColor>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace quenra {

namespace toolkit {
class CaptionLabel;
class PictureBox;
} // namespace toolkit

namespace look {

// The window, its top bar and all panels but the working conditions; the volume and interval
// result labels.
inline QColor windowColour()
{
    return QColor(169, 233, 105);
}
// The General Bearing working-conditions panel, its groups and their options.
inline QColor generalConditionsColour()
{
    return QColor(169, 233, 169);
}
// The Electric Motor working-conditions panel, its groups and their options.
inline QColor motorConditionsColour()
{
    return QColor(201, 169, 169);
}
// Text boxes, drop-down lists, the K labels and the lubricator result labels.
inline QColor fieldColour()
{
    return QColor(192, 255, 192);
}

// A number box whose text is read only in part: a soft amber that stands out on the green
// panels and on both working-conditions panels alike.
inline QColor warningColour()
{
    return QColor(255, 208, 120);
}

// The sentence that says why a result is "-": dark enough to read on every panel colour.
inline QColor reasonColour()
{
    return QColor(128, 32, 0);
}

// A position and size in twips, relative to the container.
struct Twips
{
    int left;
    int top;
    int width;
    int height;
};

// Row caption, right-aligned against the input that follows it.
toolkit::CaptionLabel *rowCaption(QWidget *parent, const QString &name, Twips at);
// Unit caption, left-aligned after its input.
toolkit::CaptionLabel *unitCaption(QWidget *parent, const QString &name, Twips at);
// Result label: single-line border, centred, filled, caption "-".
toolkit::CaptionLabel *resultLabel(QWidget *parent, const QString &name, Twips at,
                                   const QColor &fill);
QLineEdit *textBox(QWidget *parent, const QString &name, Twips at, const QString &text = QString());
// Drop-down list with an editable text field, in the smaller list font.
QComboBox *dropDownList(QWidget *parent, const QString &name, Twips at);
// Option button; small = the smaller list font (all option buttons but the duct options).
QRadioButton *optionButton(QWidget *parent, const QString &name, Twips at, bool small,
                           const QColor &fill);
QCheckBox *checkBox(QWidget *parent, const QString &name, Twips at, const QColor &fill);
// Frame with a caption, filled with its colour.
PanelFrame *frame(QWidget *parent, const QString &name, Twips at, const QColor &fill);
// Picture stretched to its rectangle, showing a built-in picture.
toolkit::PictureBox *picture(QWidget *parent, const QString &name, Twips at,
                             const QString &resource, const QString &toolTip = QString());

} // namespace look
} // namespace quenra
