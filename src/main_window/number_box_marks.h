#pragma once

// Marks the number boxes of the main window whose text the calculations read only in part or
// not at all: "1,450" as the speed is read as 1, a capacity of "250ml" is no number. A marked
// box gets the warning background and a tooltip in the current language that says what was
// read; once its text is one number as a whole again (or empty, or "-"), the box looks exactly
// as it did before.
//
// A box is judged on every change of its text, by the user or by the program, shown or hidden;
// between changes nothing runs, so an idle tick costs nothing here.

#include "wording/language.h"
#include "wording/partly_read.h"

#include <QObject>
#include <QPalette>

#include <functional>
#include <vector>

class QLineEdit;

namespace quenra {

struct MainWindowControls;

class NumberBoxMarks : public QObject
{
public:
    // The language the tooltips are written in, read at each judgement.
    using LanguageSource = std::function<Language()>;

    // Watches the bearing number, D, d and B, the speed and hours of both panels, both capacity
    // boxes and both adjusted-K boxes, and judges their present texts at once.
    NumberBoxMarks(const MainWindowControls &controls, LanguageSource language, QObject *parent);

    // Rewrites the tooltips of the marked boxes in the language now in use.
    void applyLanguage();

    // A note of its own on a watched box, such as why a result that reads the box is "-": the
    // box is marked and the note is its tooltip, in place of "Read as", while the box holds
    // something (an empty box, or one holding only "-", has not been filled in yet). An empty
    // note takes it away.
    void setNote(QLineEdit *box, const QString &note);

private:
    // How the calculations read a box.
    using Reading = NumberReading;

    struct WatchedBox
    {
        QLineEdit *box;
        Reading reading;
        QPalette plain; // the look of the box when it is not marked
        QString note;
    };

    void watch(QLineEdit *box, Reading reading);
    void judge(const WatchedBox &watched) const;
    static bool isUnfilled(const QString &text);
    static QString partialReadNote(const QString &text, Reading reading, Language language);

    LanguageSource m_language;
    std::vector<WatchedBox> m_boxes;
};

} // namespace quenra
