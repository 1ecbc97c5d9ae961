#include "main_window/accessible_names.h"

#include "main_window/caption_table.h"
#include "main_window/main_window_controls.h"
#include "toolkit/caption_label.h"
#include "toolkit/picture_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <initializer_list>

namespace quenra {

namespace {

using toolkit::CaptionLabel;

// A control and the captions beside it: the row caption names it, the unit caption (results
// only) describes it.
struct Captioned
{
    QWidget *control;
    CaptionLabel *caption;
    CaptionLabel *unit = nullptr;
};

void nameAfter(const Captioned &row)
{
    if (!row.control || !row.caption)
        return;
    row.control->setAccessibleName(nameFromCaption(row.caption->caption()));
    // The labelled-by relation readers use to find a control's caption.
    if (row.caption->buddy() != row.control && row.control->focusPolicy() != Qt::NoFocus)
        row.caption->setBuddy(row.control);
    if (row.unit)
        row.control->setAccessibleDescription(row.unit->caption());
}

void nameAs(QWidget *control, const QString &name)
{
    if (control)
        control->setAccessibleName(name);
}

} // namespace

QString nameFromCaption(const QString &caption)
{
    QString name = caption.trimmed();
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A))) // ":" or "："
        name = name.chopped(1).trimmed();
    return name;
}

void nameControlsByCaption(const MainWindowControls &c, Language language)
{
    const std::initializer_list<Captioned> rows = {
        // General Bearing
        {c.Text1, c.Label1[0]},
        {c.Combo1, c.Label1[1]},
        {c.Text2, c.Label1[2]},
        {c.Text3, c.Label1[4]},
        {c.Text4, c.Label1[6]},
        {c.Text5, c.Label2[0]},
        {c.Text51, c.Label2[2]},
        {c.VScroll1, c.Label2[2]},
        {c.p1_oil, c.Label3[0], c.Label3[1]},
        {c.p1_time, c.Label3[2], c.Label3[3]},
        {c.Combo2, c.Label4[0]},
        {c.p1m, c.Label4[2], c.Label4[3]},
        {c.p1dv, c.Label4[4], c.Label4[5]},
        {c.p1mv, c.Label4[4], c.Label4[6]},
        {c.labelk1, c.Label5},
        // Electric Motor: the twins count down in the label arrays.
        {c.Text21, c.Label2[7]},
        {c.Text20, c.Label2[5]},
        {c.VScroll2, c.Label2[5]},
        {c.p2_oil, c.Label3[7], c.Label3[6]},
        {c.p2_time, c.Label3[5], c.Label3[4]},
        {c.Combo3, c.Label4[13]},
        {c.p2m, c.Label4[11], c.Label4[10]},
        {c.p2dv, c.Label4[9], c.Label4[8]},
        {c.p2mv, c.Label4[9], c.Label4[7]},
        {c.labelk2, c.Label6},
    };
    for (const Captioned &row : rows)
        nameAfter(row);

    // Controls whose caption is not a label of their own row.
    const QString capacity = windowText(WindowText::LubricatorCapacity, language);
    nameAs(c.Text8, capacity);
    nameAs(c.Text17, capacity);
    if (c.Check1)
        nameAs(c.Text13, nameFromCaption(c.Check1->text()));
    if (c.Check2)
        nameAs(c.Text22, nameFromCaption(c.Check2->text()));
    if (c.Label5)
        nameAs(c.Text6, nameFromCaption(c.Label5->caption()));

    // Frames by their titles; Qt would otherwise name a frame inside a frame after the outer
    // one ("Working conditions" for "Moisture").
    for (QGroupBox *frame : c.Frame1)
        nameAs(frame, frame ? frame->title() : QString());
    for (QGroupBox *frame : c.Frame2)
        nameAs(frame, frame ? frame->title() : QString());

    // Picture buttons: the tooltip says what they do, in both languages alike.
    for (toolkit::PictureBox *button :
         {c.lang1, c.lang2, c.print_form, c.Image4, c.plan_button, c.Image1, c.Image2}) {
        if (button)
            button->setAccessibleName(button->toolTip());
    }
    // Bearing pictures: the bearing type (0 to 4) or the motor series (5 to 12) they show.
    for (int k = 0; k < int(c.Image50.size()); ++k) {
        if (!c.Image50[k])
            continue;
        if (k < 5 && c.Combo1 && k < c.Combo1->count())
            c.Image50[k]->setAccessibleName(c.Combo1->itemText(k));
        else if (k >= 5 && c.Option7[k - 5])
            c.Image50[k]->setAccessibleName(c.Option7[k - 5]->text());
    }
}

} // namespace quenra
