#include "toolkit/picture_box.h"

#include "toolkit/accessible_controls.h"

#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

namespace quenra::toolkit {

namespace {

// The focus ring: a dark band that stands out on light pictures and on the light window
// colours alike, with a white line inside it against dark pictures.
constexpr int kRingWidth = 2;
const QColor RingColour(16, 48, 112);
const QColor RingInnerColour(255, 255, 255);

bool isEnterKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && modifiers == Qt::NoModifier;
}

bool isSpaceKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier;
}

} // namespace

PictureBox::PictureBox(QWidget *parent) : QLabel(parent)
{
    installAccessibleControls();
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

void PictureBox::setKeyboardActivation(bool on)
{
    m_keyboardActivation = on;
    m_spaceDown = false;
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    update();
}

void PictureBox::setShortcut(const QKeySequence &key)
{
    if (key.isEmpty()) {
        delete m_shortcut;
        m_shortcut = nullptr;
        return;
    }
    if (!m_shortcut) {
        m_shortcut = new QShortcut(this);
        m_shortcut->setContext(Qt::WindowShortcut);
        connect(m_shortcut, &QShortcut::activated, this, &PictureBox::click);
    }
    m_shortcut->setKey(key);
}

QKeySequence PictureBox::shortcut() const
{
    return m_shortcut ? m_shortcut->key() : QKeySequence();
}

void PictureBox::click()
{
    emit clicked();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // Only a focus the keyboard brought shows, as with every other control.
    if (!m_keyboardActivation || !hasFocus()
        || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    QPainter painter(this);
    const QRect outer = rect();
    painter.fillRect(outer.x(), outer.y(), outer.width(), kRingWidth, RingColour);
    painter.fillRect(outer.x(), outer.bottom() - kRingWidth + 1, outer.width(), kRingWidth,
                     RingColour);
    painter.fillRect(outer.x(), outer.y(), kRingWidth, outer.height(), RingColour);
    painter.fillRect(outer.right() - kRingWidth + 1, outer.y(), kRingWidth, outer.height(),
                     RingColour);
    painter.setPen(RingInnerColour);
    painter.drawRect(outer.adjusted(kRingWidth, kRingWidth, -kRingWidth - 1, -kRingWidth - 1));
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QLabel::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool isClick = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    // Last, so that a handler closing this picture's window finds no work left here.
    if (isClick)
        emit clicked();
}

// Enter acts on the press, Space on the release, as on push buttons; held keys repeat nothing.
void PictureBox::keyPressEvent(QKeyEvent *event)
{
    if (m_keyboardActivation && (isEnterKey(event) || isSpaceKey(event))) {
        event->accept();
        if (event->isAutoRepeat())
            return;
        if (isSpaceKey(event))
            m_spaceDown = true;
        else
            click();
        return;
    }
    QLabel::keyPressEvent(event);
}

void PictureBox::keyReleaseEvent(QKeyEvent *event)
{
    if (m_keyboardActivation && event->key() == Qt::Key_Space) {
        event->accept();
        if (event->isAutoRepeat() || !m_spaceDown)
            return;
        m_spaceDown = false;
        // Last, as for the mouse: the handler may close this picture's window.
        click();
        return;
    }
    QLabel::keyReleaseEvent(event);
}

void PictureBox::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    update();
}

void PictureBox::focusOutEvent(QFocusEvent *event)
{
    m_spaceDown = false;
    QLabel::focusOutEvent(event);
    update();
}

} // namespace quenra::toolkit
