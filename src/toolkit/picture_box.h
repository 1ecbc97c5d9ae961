#pragma once

// The picture control: shows a picture read from a file (a JPEG of the catalogue's picture
// folder, or a built-in ":/..." resource), a QPixmap, or nothing; stretched to its rectangle or
// drawn at its natural size from the top-left corner; with or without a single-line border.
// A left click raises clicked(). A picture that serves as a button can be reached and pressed
// with the keyboard too (setKeyboardActivation) and can carry a shortcut key.

#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QString>

class QShortcut;

namespace quenra::toolkit {

class PictureBox : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString picturePath READ picturePath)
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)
    Q_PROPERTY(bool border READ hasBorder WRITE setBorder)

public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Shows the picture read from path (format taken from the file's content). A missing,
    // unreadable or undecodable file clears the picture and returns false; it never throws.
    bool loadFile(const QString &path);
    // Shows a picture held in memory; source is what picturePath() reports for it.
    void setPicture(const QPixmap &picture, const QString &source = QString());
    void clearPicture();

    bool hasPicture() const;
    // Path of the picture shown now; empty when no picture is shown.
    QString picturePath() const { return m_picturePath; }
    // Argument of the last loadFile() call, kept even when that load failed.
    QString lastRequestedPath() const { return m_lastRequestedPath; }

    bool stretch() const { return hasScaledContents(); }
    void setStretch(bool on);
    bool hasBorder() const { return frameShape() != QFrame::NoFrame; }
    void setBorder(bool on);

    // On: the picture takes the focus with Tab and Shift+Tab (never with a mouse click, so a
    // mouse user sees no change), draws a focus ring while it has the focus, and Space or
    // Enter raise clicked() as a left click does. Off by default.
    void setKeyboardActivation(bool on);
    bool keyboardActivation() const { return m_keyboardActivation; }

    // A key that raises clicked() while the picture's window is active and the picture shown;
    // an empty sequence removes it.
    void setShortcut(const QKeySequence &key);
    QKeySequence shortcut() const;

    // Does what a left click does: raises clicked().
    void click();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString m_picturePath;
    QString m_lastRequestedPath;
    QShortcut *m_shortcut = nullptr;
    bool m_pressed = false;
    bool m_keyboardActivation = false;
    bool m_spaceDown = false;
};

} // namespace quenra::toolkit
