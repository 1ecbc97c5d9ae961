#include "toolkit/picture_box.h"

#include <QImage>
#include <QImageReader>
#include <QMouseEvent>

namespace quenra::toolkit {

PictureBox::PictureBox(QWidget *parent) : QLabel(parent)
{
    // Unstretched pictures are drawn from the top-left corner and clipped, never centred.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool PictureBox::loadFile(const QString &path)
{
    m_lastRequestedPath = path;
    if (path.isEmpty()) {
        clearPicture();
        return false;
    }
    QImageReader reader(path);
    // The content decides: a picture file with a misleading suffix still loads.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        clearPicture();
        return false;
    }
    setPicture(QPixmap::fromImage(image), path);
    return true;
}

void PictureBox::setPicture(const QPixmap &picture, const QString &source)
{
    if (picture.isNull()) {
        clearPicture();
        return;
    }
    m_picturePath = source;
    setPixmap(picture);
}

void PictureBox::clearPicture()
{
    m_picturePath.clear();
    QLabel::clear();
}

bool PictureBox::hasPicture() const
{
    return !pixmap().isNull();
}

void PictureBox::setStretch(bool on)
{
    setScaledContents(on);
}

void PictureBox::setBorder(bool on)
{
    setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QLabel::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    // Last, so that a handler closing this picture's window finds no work left here.
    if (click)
        emit clicked();
}

} // namespace quenra::toolkit
