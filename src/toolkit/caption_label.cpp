#include "toolkit/caption_label.h"

#include "toolkit/accessible_controls.h"

#include <QAccessible>

namespace quenra::toolkit {

CaptionLabel::CaptionLabel(QWidget *parent, Look look) : QLabel(parent)
{
    installAccessibleControls();
    setLook(look);
}

CaptionLabel::CaptionLabel(const QString &caption, QWidget *parent, Look look)
    : QLabel(caption, parent)
{
    installAccessibleControls();
    setLook(look);
}

void CaptionLabel::setCaption(const QString &caption)
{
    if (caption == QLabel::text())
        return;
    const QString before = QLabel::text();
    QLabel::setText(caption);
    // A named label's caption is its text for screen readers (QLabel announces a change of the
    // name only); the readers are told when one is listening.
    if (QAccessible::isActive() && !accessibleName().isEmpty()) {
        QAccessibleTextUpdateEvent update(this, 0, before, caption);
        QAccessible::updateAccessibility(&update);
    }
    emit captionChanged(caption);
}

void CaptionLabel::setLook(Look look)
{
    m_look = look;
    const bool result = look == Look::Result;
    setFrameStyle(result ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
    setAutoFillBackground(result);
    if (result)
        setAlignment(Qt::AlignCenter);
}

} // namespace quenra::toolkit
