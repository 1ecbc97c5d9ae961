/*
 * Builds the main window's controls in one way: each maker creates a control on its parent, names
 * it and sets its twip geometry through place, then gives it the alignment, font, fill colour or
 * picture of its kind. The makers share no state, and every call returns a new control owned by
 * its parent widget.
 */
#include "main_window/window_look.h"

#include "main_window/panel_frame.h"
#include "toolkit/appearance.h"
#include "toolkit/caption_label.h"
#include "toolkit/drop_down_lists.h"
#include "toolkit/fonts.h"
#include "toolkit/picture_box.h"
#include "toolkit/svg_picture.h"
#include "toolkit/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QRadioButton>

namespace quenra::look {

using toolkit::CaptionLabel;
using toolkit::PictureBox;

namespace {

// A template so that each maker gets its own control type back without a cast; the geometry is set
// here, before any later step that reads the control's size.
template<class Control> Control *place(Control *control, const QString &name, Twips at)
{
    control->setObjectName(name);
    toolkit::setTwipGeometry(control, at.left, at.top, at.width, at.height);
    return control;
}

CaptionLabel *caption(QWidget *parent, const QString &name, Twips at, Qt::Alignment alignment)
{
    auto *label = place(new CaptionLabel(parent), name, at);
    // Vertical centring is always added, so callers choose only the horizontal side: right for row
    // captions, left for unit captions.
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

} // namespace

CaptionLabel *rowCaption(QWidget *parent, const QString &name, Twips at)
{
    return caption(parent, name, at, Qt::AlignRight);
}

CaptionLabel *unitCaption(QWidget *parent, const QString &name, Twips at)
{
    return caption(parent, name, at, Qt::AlignLeft);
}

CaptionLabel *resultLabel(QWidget *parent, const QString &name, Twips at, const QColor &fill)
{
    auto *label =
        place(new CaptionLabel(QStringLiteral("-"), parent, CaptionLabel::Look::Result), name, at);
    toolkit::setFillColour(label, fill);
    return label;
}

QLineEdit *textBox(QWidget *parent, const QString &name, Twips at, const QString &text)
{
    auto *box = place(new QLineEdit(text, parent), name, at);
    toolkit::setFillColour(box, fieldColour());
    // Puts the cursor at the start so that a text wider than the box shows its beginning rather
    // than its end.
    box->setCursorPosition(0);
    return box;
}

QComboBox *dropDownList(QWidget *parent, const QString &name, Twips at)
{
    auto *list = place(new QComboBox(parent), name, at);
    toolkit::setupDropDownList(list);
    list->setFont(toolkit::windowFont(toolkit::kListPoints));
    toolkit::setFillColour(list, fieldColour());
    return list;
}

QRadioButton *optionButton(QWidget *parent, const QString &name, Twips at, bool small,
                           const QColor &fill)
{
    auto *button = place(new QRadioButton(parent), name, at);
    if (small)
        button->setFont(toolkit::windowFont(toolkit::kListPoints));
    toolkit::setFillColour(button, fill);
    // Greyed out, but still readable on the coloured panels.
    QPalette palette = button->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    button->setPalette(palette);
    return button;
}

QCheckBox *checkBox(QWidget *parent, const QString &name, Twips at, const QColor &fill)
{
    auto *box = place(new QCheckBox(parent), name, at);
    toolkit::setFillColour(box, fill);
    return box;
}

PanelFrame *frame(QWidget *parent, const QString &name, Twips at, const QColor &fill)
{
    auto *group = place(new PanelFrame(parent), name, at);
    toolkit::setFillColour(group, fill);
    return group;
}

PictureBox *picture(QWidget *parent, const QString &name, Twips at, const QString &resource,
                    const QString &toolTip)
{
    auto *box = place(new PictureBox(parent), name, at);
    box->setStretch(true);
    // Rendered at box->size(), which place has just set, so the picture is drawn at the
    // rectangle's own size.
    box->setPicture(QPixmap::fromImage(toolkit::renderSvgPicture(resource, box->size())), resource);
    if (!toolTip.isEmpty())
        box->setToolTip(toolTip);
    return box;
}

} // namespace quenra::look
