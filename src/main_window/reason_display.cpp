/*
 * Fills the reason display from ResultReasons. refresh runs at construction and on each changed
 * signal. It rewrites both panels' result labels and named input boxes, the bearing-number note on
 * Text1 and the bottom line, all in the language the source returns at that moment. showPanel
 * works through one panel at a time, and reasonLine picks the panel by whether frame 9 is shown.
 */
#include "main_window/reason_display.h"

#include "main_window/cycles/result_reasons.h"
#include "main_window/main_window_controls.h"
#include "main_window/number_box_marks.h"
#include "toolkit/caption_label.h"
#include "wording/reason_words.h"

#include <QGroupBox>
#include <QLineEdit>

#include <vector>

namespace quenra {

using toolkit::CaptionLabel;

namespace {

QString toQt(const std::string &text)
{
    return QString::fromStdString(text);
}

QString sentence(const std::optional<Reason> &reason, Language language)
{
    // No reason gives an empty string, which explain takes as having no reason.
    return reason ? toQt(reasonSentence(*reason, language)) : QString();
}

// A result label with a reason says it on hovering and to screen readers; without one, screen
// readers describe it by its unit again.
void explain(CaptionLabel *label, const CaptionLabel *unit, const QString &why)
{
    label->setToolTip(why);
    label->setAccessibleDescription(why.isEmpty() ? unit->caption() : why);
}

QString numberNote(const NumberNote &note, Language language)
{
    return toQt(bearingNumberNote(note.status, note.foundAs, note.sealed, language));
}

} // namespace

ReasonDisplay::ReasonDisplay(const MainWindowControls &controls, const ResultReasons &reasons,
                             NumberBoxMarks &marks, LanguageSource language, QObject *parent)
    : QObject(parent),
      m_c(controls),
      m_reasons(reasons),
      m_marks(marks),
      m_language(std::move(language))
{
    connect(&reasons, &ResultReasons::changed, this, &ReasonDisplay::refresh);
    // Runs once at once, so the display matches the reasons before any change arrives.
    refresh();
}

void ReasonDisplay::refresh()
{
    // The language is read once, so all texts of one refresh agree.
    const Language language = m_language();
    showPanel(m_reasons.general(), true, language);
    showPanel(m_reasons.motor(), false, language);
    m_marks.setNote(m_c.Text1, numberNote(m_reasons.numberNote(), language));
    m_c.reason_line->setCaption(reasonLine(language));
}

void ReasonDisplay::showPanel(const PanelReasons &reasons, bool general, Language language)
{
    const QString volume = sentence(reasons.volume, language);
    const QString interval = sentence(reasons.interval, language);
    const QString feed = sentence(reasons.feed, language);
    const MainWindowControls &c = m_c;
    // Each result with its unit caption; the motor panel's twins count down in the arrays.
    if (general) {
        explain(c.p1_oil, c.Label3[1], volume);
        explain(c.p1_time, c.Label3[3], interval);
        // The three feed results all carry the same feed reason.
        explain(c.p1m, c.Label4[3], feed);
        explain(c.p1dv, c.Label4[5], feed);
        explain(c.p1mv, c.Label4[6], feed);
    } else {
        explain(c.p2_oil, c.Label3[6], volume);
        explain(c.p2_time, c.Label3[4], interval);
        explain(c.p2m, c.Label4[10], feed);
        explain(c.p2dv, c.Label4[8], feed);
        explain(c.p2mv, c.Label4[7], feed);
    }

    // The boxes the reasons name, each with the first reason that names it.
    struct Named
    {
        PointField field;
        QLineEdit *box;
    };
    // The general panel names seven boxes and the motor panel four; the motor panel has no
    // diameter, bore or width box.
    const std::vector<Named> boxes = general
        ? std::vector<Named> {{PointField::OutsideDiameter, c.Text2},
                              {PointField::Bore, c.Text3},
                              {PointField::Width, c.Text4},
                              {PointField::Speed, c.Text5},
                              {PointField::Hours, c.Text51},
                              {PointField::AdjustedFactor, c.Text13},
                              {PointField::Capacity, c.Text8}}
        : std::vector<Named> {{PointField::Speed, c.Text21},
                              {PointField::Hours, c.Text20},
                              {PointField::AdjustedFactor, c.Text22},
                              {PointField::Capacity, c.Text17}};
    for (const Named &named : boxes) {
        QString note;
        // Volume is checked before interval and interval before feed, so when two reasons name one
        // box, the earlier one's sentence is shown; a box no reason names gets an empty note.
        for (const std::optional<Reason> &reason :
             {reasons.volume, reasons.interval, reasons.feed}) {
            if (reason && reason->field == named.field) {
                note = sentence(reason, language);
                break;
            }
        }
        m_marks.setNote(named.box, note);
    }
}

QString ReasonDisplay::reasonLine(Language language) const
{
    // The motor panel counts as shown exactly when frame 9 is not hidden, the same test
    // ShowWorkingConditions makes.
    const bool motorShown = !m_c.Frame1[9]->isHidden();
    const PanelReasons &shown = motorShown ? m_reasons.motor() : m_reasons.general();
    const NumberNote &note = m_reasons.numberNote();
    return toQt(quenra::reasonLine(shown.volume, shown.interval, shown.feed, motorShown,
                                   note.status, note.foundAs, note.sealed, language));
}

} // namespace quenra
