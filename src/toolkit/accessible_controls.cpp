/*
 * Gives the toolkit's picture box and caption label accessibility interfaces of their own. A
 * factory, installed once with QAccessible, returns an interface for either class by its name, and
 * null for any other class so that Qt's own handling applies. A picture box reports itself as a
 * button with a press action only while it takes keyboard activation, and as a graphic otherwise.
 * A caption label is read-only static text whose name, value and text come from its caption.
 */
#include "toolkit/accessible_controls.h"

#include "toolkit/caption_label.h"
#include "toolkit/picture_box.h"

#include <QAccessibleWidget>

namespace quenra::toolkit {

namespace {

class PictureButtonAccessible : public QAccessibleWidget
{
public:
    explicit PictureButtonAccessible(PictureBox *picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QAccessible::Role role() const override
    {
        // The role follows keyboard activation at each query, so switching it on or off changes
        // what assistive tools are told.
        return picture()->keyboardActivation() ? QAccessible::Button : QAccessible::Graphic;
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Accelerator:
            return picture()->shortcut().toString(QKeySequence::NativeText);
        case QAccessible::Description:
            // Not the tooltip, which is the name already.
            return picture()->accessibleDescription();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Press is offered, and listed first, only while the picture can be activated and is
        // enabled; doAction repeats the same check before it clicks.
        if (picture()->keyboardActivation() && picture()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && picture()->keyboardActivation() && picture()->isEnabled())
            picture()->click();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        // A key binding is given only when the picture has a shortcut.
        if (action == pressAction() && !picture()->shortcut().isEmpty())
            return {picture()->shortcut().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    PictureBox *picture() const { return static_cast<PictureBox *>(widget()); }
};

// Read-only text: the caption as shown, without selection or caret.
class CaptionLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit CaptionLabelAccessible(CaptionLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const bool named = !label()->accessibleName().isEmpty();
        switch (kind) {
        case QAccessible::Name:
            // With a name of its own, the label reads as name and caption value, such as "Speed"
            // and "1500 rpm". Without one, the caption is the name and the value is empty.
            return named ? label()->accessibleName() : label()->caption();
        case QAccessible::Value:
            // Without a name of its own, the caption is the name already.
            return named ? label()->caption() : QString();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Exposes the text interface so tools can read the caption by character ranges.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTextInterface
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    // Read-only: no selection and the caret at 0, and every call that would change them does
    // nothing.
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int startOffset, int endOffset) const override
    {
        const QString caption = label()->caption();
        // Offsets are clamped to the caption, and an end below 0 means its end. For "abcdef",
        // text(2, -1) gives "cdef", and text(4, 2) gives an empty string because the end is raised
        // to the start.
        const int start = qBound(0, startOffset, int(caption.size()));
        const int end =
            endOffset < 0 ? int(caption.size()) : qBound(start, endOffset, int(caption.size()));
        return caption.mid(start, end - start);
    }
    int characterCount() const override { return int(label()->caption().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = offset;
        *endOffset = offset;
        return QString();
    }

private:
    CaptionLabel *label() const { return static_cast<CaptionLabel *>(widget()); }
};

QAccessibleInterface *accessibleControl(const QString &className, QObject *object)
{
    if (className == QLatin1String(PictureBox::staticMetaObject.className()))
        return new PictureButtonAccessible(static_cast<PictureBox *>(object));
    if (className == QLatin1String(CaptionLabel::staticMetaObject.className()))
        return new CaptionLabelAccessible(static_cast<CaptionLabel *>(object));
    return nullptr;
}

} // namespace

void installAccessibleControls()
{
    // The static initialiser runs the lambda only on the first call, so repeated calls install the
    // factory once.
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleControl);
        return true;
    }();
    // Marks the flag as used, so the compiler does not warn about it.
    Q_UNUSED(installed);
}

} // namespace quenra::toolkit
