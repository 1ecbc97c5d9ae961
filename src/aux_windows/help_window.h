#pragma once

// The help window `help`: the information symbol and the help text, which scrolls, in the
// language of the main window; an open window follows a language switch.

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
    // The information button's click: loads and shows the window, centred on the screen, with
    // the paragraph in languageMode (1 English, 2 Traditional Chinese), or, when it is loaded
    // already, only brings it to the front as it is. Returns the loaded window.
    static HelpWindow *showOrRaise(int languageMode);
    // The loaded window, or nullptr; closing the window unloads it.
    static HelpWindow *loadedWindow();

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
