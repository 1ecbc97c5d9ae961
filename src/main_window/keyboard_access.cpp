#include "main_window/keyboard_access.h"

#include "main_window/main_window_controls.h"
#include "toolkit/picture_box.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace quenra {

namespace {

using toolkit::PictureBox;

constexpr int kWorkingConditionPanels[] = {5, 10};
// The frames in reading order: the left column (either mode), the right column from the top
// (General Bearing, then Electric Motor), the working conditions last.
constexpr int kFramesInReadingOrder[] = {0, 9, 1, 2, 3, 4, 8, 7, 6, 5, 10};

bool isTabStop(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->isWindow();
}

// The Tab stops inside a frame in the order they were made, which is their reading order; the
// parts of a compound control (the text field of a list) go with it.
QList<QWidget *> tabStopsIn(QWidget *frame)
{
    QList<QWidget *> stops;
    if (!frame)
        return stops;
    const QList<QWidget *> children = frame->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (!isTabStop(child))
            continue;
        bool insideAnother = false;
        for (QWidget *up = child->parentWidget(); up && up != frame; up = up->parentWidget())
            insideAnother = insideAnother || isTabStop(up);
        if (!insideAnother)
            stops.append(child);
    }
    return stops;
}

// The frames placed on the window that a shown frame stacked above lies over: a shown
// working-conditions panel over the right column or, after a start-up cut short, the motor
// panel's left column over the general one.
QList<QWidget *> coveredFrames(const MainWindowControls &c)
{
    QList<QWidget *> covered;
    for (QWidget *frame : c.Frame1) {
        if (!frame || frame->isHidden() || !frame->parentWidget())
            continue;
        const QObjectList &stack = frame->parentWidget()->children(); // bottom to top
        const qsizetype level = stack.indexOf(frame);
        for (const QWidget *above : c.Frame1) {
            if (above && above != frame && !above->isHidden()
                && above->parentWidget() == frame->parentWidget() && stack.indexOf(above) > level
                && above->geometry().intersects(frame->geometry())) {
                covered.append(frame);
                break;
            }
        }
    }
    return covered;
}

// Under a covered frame, or parked beyond the window's edge.
bool outOfSight(const QWidget *control, const QList<QWidget *> &coveredFrames,
                const QWidget *window)
{
    for (const QWidget *frame : coveredFrames) {
        if (frame->isAncestorOf(control))
            return true;
    }
    const QRect placed(control->mapTo(window, QPoint(0, 0)), control->size());
    return !window->rect().intersects(placed);
}

// Enter presses a push button as Space does; Qt gives Enter to push buttons in dialogs only.
class EnterPresses : public QObject
{
public:
    explicit EnterPresses(QAbstractButton *button) : QObject(button)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || modifiers != Qt::NoModifier)
            return false;
        if (!key->isAutoRepeat())
            static_cast<QAbstractButton *>(watched)->click();
        return true;
    }
};

// A working-conditions panel that slides in over the control holding the focus moves the
// focus on to the next control the user can see, so that nothing is typed blind.
class FocusOutOfSight : public QObject
{
public:
    FocusOutOfSight(QWidget *window, const MainWindowControls &controls)
        : QObject(window), m_window(window), m_controls(controls)
    {
        for (int panelIndex : kWorkingConditionPanels) {
            if (QWidget *panel = m_controls.Frame1[panelIndex])
                panel->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            moveFocusIntoSight();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void moveFocusIntoSight() const
    {
        QWidget *focus = m_window->focusWidget();
        if (!focus || focus == m_window)
            return;
        const QList<QWidget *> covered = coveredFrames(m_controls);
        if (!outOfSight(focus, covered, m_window))
            return;
        for (QWidget *next = focus->nextInFocusChain(); next && next != focus;
             next = next->nextInFocusChain()) {
            if (isTabStop(next) && next->isVisibleTo(m_window) && next->isEnabled()
                && m_window->isAncestorOf(next) && !outOfSight(next, covered, m_window)) {
                next->setFocus(Qt::TabFocusReason);
                return;
            }
        }
        focus->clearFocus();
    }

    QWidget *m_window;
    MainWindowControls m_controls;
};

void makePictureButtons(const MainWindowControls &c)
{
    for (PictureBox *button :
         {c.lang1, c.lang2, c.print_form, c.Image4, c.plan_button, c.Image1, c.Image2})
        button->setKeyboardActivation(true);
    for (PictureBox *picture : c.Image50)
        picture->setKeyboardActivation(true);
    new EnterPresses(c.modify_work_condition);
}

void addShortcuts(QWidget *window, const MainWindowControls &c)
{
    c.Image4->setShortcut(QKeySequence(Qt::Key_F1));
    c.print_form->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    c.plan_button->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    c.add_point->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    c.add_point->setShortcutContext(Qt::WindowShortcut);
    c.Image1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    c.Image2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
    c.lang1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    c.lang2->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));

    auto *quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), window);
    quit->setObjectName(QStringLiteral("quitShortcut"));
    quit->setContext(Qt::WindowShortcut);
    QObject::connect(quit, &QShortcut::activated, window, &QWidget::close);
}

void setReadingOrder(const MainWindowControls &c)
{
    QList<QWidget *> order = {c.lang1,       c.lang2,  c.print_form, c.Image4,
                              c.plan_button, c.Image1, c.Image2,     c.modify_work_condition,
                              c.Text6};
    for (PictureBox *picture : c.Image50)
        order.append(picture);
    for (int frame : kFramesInReadingOrder)
        order.append(tabStopsIn(c.Frame1[frame]));
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace

void setUpKeyboardAccess(QWidget *window, const MainWindowControls &controls)
{
    makePictureButtons(controls);
    addShortcuts(window, controls);
    setReadingOrder(controls);
    new FocusOutOfSight(window, controls);
    // The window opens with the focus on none of its controls, as it did before they could be
    // reached with Tab: no caret and no focus ring for the mouse user, and the first Tab goes
    // to the first control.
    window->setFocus(Qt::OtherFocusReason);
}

QList<QWidget *> tabStopsOutOfSight(const QWidget *window, const MainWindowControls &c)
{
    const QList<QWidget *> covered = coveredFrames(c);
    QList<QWidget *> hidden;
    for (QWidget *frame : c.Frame1) {
        if (!frame || frame->isHidden())
            continue;
        const QList<QWidget *> children = frame->findChildren<QWidget *>();
        for (QWidget *child : children) {
            if (isTabStop(child) && !child->isHidden() && outOfSight(child, covered, window))
                hidden.append(child);
        }
    }
    return hidden;
}

TabStopsSuspended::TabStopsSuspended(const QList<QWidget *> &controls)
{
    for (QWidget *control : controls) {
        m_suspended.append({control, int(control->focusPolicy())});
        control->setFocusPolicy(Qt::NoFocus);
    }
}

// In the order they were taken: a control whose focus passes to another (a focus proxy) sets
// that one too, and the one after it puts its own back.
TabStopsSuspended::~TabStopsSuspended()
{
    for (const Suspended &suspended : m_suspended)
        suspended.control->setFocusPolicy(Qt::FocusPolicy(suspended.policy));
}

} // namespace quenra
