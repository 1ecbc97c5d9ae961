#include "toolkit/caption_label.h"

namespace quenra::toolkit {

CaptionLabel::CaptionLabel(QWidget *parent, Look look) : QLabel(parent)
{
    setLook(look);
}

CaptionLabel::CaptionLabel(const QString &caption, QWidget *parent, Look look)
    : QLabel(caption, parent)
{
    setLook(look);
}

void CaptionLabel::setCaption(const QString &caption)
{
    if (caption == QLabel::text())
        return;
    QLabel::setText(caption);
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
