#include "main_window/unfilled_selection.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

namespace quenra {

namespace {

constexpr QStringView kDash = u"-";

class UnfilledSelection : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Not a QLineEdit any more while it is being destroyed, when Qt still sends it events.
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (!box)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            if (box->text() == kDash) {
                box->selectAll();
                // The press that gave the focus places the cursor after this; its release
                // selects again.
                if (static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
                    m_clicked = box;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (m_clicked == box) {
                m_clicked = nullptr;
                if (box->text() == kDash && !box->hasSelectedText())
                    box->selectAll();
            }
            break;
        case QEvent::FocusOut:
            if (m_clicked == box)
                m_clicked = nullptr;
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPointer<QLineEdit> m_clicked;
};

} // namespace

void selectUnfilledOnFocus(const QList<QLineEdit *> &boxes, QObject *parent)
{
    auto *selection = new UnfilledSelection(parent);
    for (QLineEdit *box : boxes)
        box->installEventFilter(selection);
}

} // namespace quenra
