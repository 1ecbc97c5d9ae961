#pragma once

// The main window without a mouse.
//
// - The picture buttons (language, parameter sheet, information, the two panels, the bearing
//   picture) take the focus with Tab and are pressed with Space or Enter; so is the push
//   button of the working conditions.
// - Shortcut keys, the same in both languages, each pressing its picture button so that it
//   runs exactly what a click runs: F1 information, Ctrl+P parameter sheet, Ctrl+L plant plan,
//   Ctrl+1 General Bearing, Ctrl+2 Electric Motor, Ctrl+Shift+E English, Ctrl+Shift+C
//   Traditional Chinese; Ctrl+Q closes the window, as its close button does. Ctrl+D adds the
//   shown panel's point to the plant plan (an action of the window's own).
// - Tab follows the reading order: the top bar, the bearing picture, the left column top to
//   bottom, then the right column, or the working conditions while they are shown. Controls
//   the user cannot see are passed by: those a shown working-conditions panel lies over, and
//   any that lie under another panel or beyond the window's edge (as after a start-up cut
//   short by a missing catalogue, when both modes' panels stay shown).

#include <QList>

class QWidget;

namespace quenra {

struct MainWindowControls;

// Once, after the controls are built; `window` is the main window holding them.
void setUpKeyboardAccess(QWidget *window, const MainWindowControls &controls);

// The Tab stops of the panels that the user cannot see: under a panel stacked above theirs,
// or beyond the edge of `window`.
QList<QWidget *> tabStopsOutOfSight(const QWidget *window, const MainWindowControls &controls);

// Takes controls out of the Tab chain for as long as it lives and puts them back as they were.
class TabStopsSuspended
{
public:
    explicit TabStopsSuspended(const QList<QWidget *> &controls);
    ~TabStopsSuspended();
    TabStopsSuspended(const TabStopsSuspended &) = delete;
    TabStopsSuspended &operator=(const TabStopsSuspended &) = delete;

private:
    struct Suspended
    {
        QWidget *control;
        int policy; // Qt::FocusPolicy
    };
    QList<Suspended> m_suspended;
};

} // namespace quenra
