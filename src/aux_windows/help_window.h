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
    // The information button's click: loads and shows the window, centred on the screen, or,
    // when it is loaded already, only brings it to the front. Returns the loaded window.
    static HelpWindow *showOrRaise();
    // The loaded window, or nullptr; closing the window unloads it.
    static HelpWindow *loadedWindow();

private:
    // Loading sets Label1's caption from the language mode.
    HelpWindow();

    toolkit::PictureBox *m_image1;
    QLabel *m_label1;
};

} // namespace quenra
