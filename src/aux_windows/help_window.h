#pragma once

// The help window `help`: the information symbol and one paragraph on what the calculator
// rests on, in the language current when the window is loaded.

#include <QWidget>

class QLabel;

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

private:
    // Loading sets Label1's caption from the language mode.
    explicit HelpWindow(int languageMode);

    toolkit::PictureBox *m_image1;
    QLabel *m_label1;
};

} // namespace quenra
