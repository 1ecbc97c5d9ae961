#pragma once

// The help window `help`: the information symbol and the help text, which scrolls, in the
// language of the main window; an open window follows a language switch.

#include "wording/language.h"
#include <QPointer>
#include <QWidget>

class QTextBrowser;

namespace quenra {

namespace toolkit {
class PictureBox;
}

class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    // The information button's click: when `loaded` holds a shown window, brings it to the
    // front as it is; otherwise loads a new window into `loaded` and shows it, centred on the
    // screen, with the text in language. The window is
    // one of its own, without a parent; whoever holds `loaded` owns it. Closing the window
    // unloads it. Returns the loaded window.
    static HelpWindow *showOrRaise(QPointer<HelpWindow> &loaded, Language language);

    // Writes the title and the text in language, the text scrolled back to its top; any
    // other mode leaves them as they are.
    void setLanguage(Language language);

protected:
    // The text takes the room a larger window gives it.
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit HelpWindow(Language language);

    toolkit::PictureBox *m_image1;
    QTextBrowser *m_label1;
};

} // namespace quenra
