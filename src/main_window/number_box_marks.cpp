#include "main_window/number_box_marks.h"

#include "calculation/point_steps.h"
#include "main_window/caption_table.h"
#include "main_window/main_window_controls.h"
#include "main_window/window_look.h"
#include "wording/partly_read.h"

#include <QLineEdit>

namespace quenra {

NumberBoxMarks::NumberBoxMarks(const MainWindowControls &c, LanguageSource language,
                               QObject *parent)
    : QObject(parent), m_language(std::move(language))
{
    // The volume reads D and B, the feed setting the capacity and the motor interval its hours
    // as a whole; d, the speeds, the general hours and the adjusted K are read by their
    // leading number.
    for (QLineEdit *box : {c.Text2, c.Text4, c.Text8, c.Text17, c.Text20})
        watch(box, Reading::StrictNumber);
    for (QLineEdit *box : {c.Text3, c.Text5, c.Text51, c.Text21, c.Text13, c.Text22})
        watch(box, Reading::LeadingNumber);
    watch(c.Text1, Reading::Text);
}

void NumberBoxMarks::setNote(QLineEdit *box, const QString &note)
{
    for (WatchedBox &watched : m_boxes) {
        if (watched.box != box || watched.note == note)
            continue;
        watched.note = note;
        judge(watched);
    }
}

void NumberBoxMarks::applyLanguage()
{
    for (const WatchedBox &watched : m_boxes)
        judge(watched);
}

void NumberBoxMarks::watch(QLineEdit *box, Reading reading)
{
    if (!box)
        return;
    m_boxes.push_back({box, reading, box->palette()});
    const std::size_t index = m_boxes.size() - 1;
    connect(box, &QLineEdit::textChanged, this, [this, index] { judge(m_boxes[index]); });
    judge(m_boxes[index]);
}

void NumberBoxMarks::judge(const WatchedBox &watched) const
{
    // A note of its own says what was read and what the box needs, more than "Read as".
    const QString text = watched.box->text();
    const QString note = !watched.note.isEmpty() && !isUnfilled(text)
        ? watched.note
        : partialReadNote(text, watched.reading, m_language());
    if (note.isEmpty()) {
        watched.box->setPalette(watched.plain);
    } else {
        QPalette marked = watched.plain;
        marked.setColor(QPalette::Window, look::warningColour());
        marked.setColor(QPalette::Base, look::warningColour());
        watched.box->setPalette(marked);
    }
    watched.box->setToolTip(note);
}

bool NumberBoxMarks::isUnfilled(const QString &text)
{
    return point_steps::isUnfilled(text.toStdString());
}

QString NumberBoxMarks::partialReadNote(const QString &text, Reading reading, Language language)
{
    return QString::fromStdString(partlyReadNote(text.toStdString(), reading, language));
}

} // namespace quenra
