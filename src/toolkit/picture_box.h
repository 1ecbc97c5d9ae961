#pragma once

// The picture control: shows a picture read from a file (a JPEG of the catalogue's picture
// folder, or a built-in ":/..." resource), a QPixmap, or nothing; stretched to its rectangle or
// drawn at its natural size from the top-left corner; with or without a single-line border.
// A left click raises clicked().

#include <QLabel>
#include <QPixmap>
#include <QString>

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

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_picturePath;
    QString m_lastRequestedPath;
    bool m_pressed = false;
};

} // namespace quenra::toolkit
