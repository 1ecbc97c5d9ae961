#pragma once

// The help window `help`: the information symbol and the help text, which scrolls, in the
// language of the main window; an open window follows a language switch.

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
    // screen, with the text in languageMode (1 English, 2 Traditional Chinese). The window is
    // one of its own, without a parent; whoever holds `loaded` owns it. Closing the window
    // unloads it. Returns the loaded window.
    static HelpWindow *showOrRaise(QPointer<HelpWindow> &loaded, int languageMode);

    // Writes the title and the text in languageMode, the text scrolled back to its top; any
    // other mode leaves them as they are.
    void setLanguage(int languageMode);

protected:
    // The text takes the room a larger window gives it.
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit HelpWindow(int languageMode);

    toolkit::PictureBox *m_image1;
    QTextBrowser *m_label1;
};

} // namespace quenra
