#pragma once

// A label whose caption changes raise captionChanged() at once, inside the write, before the
// writing statement goes on (the dial pictures follow their setting labels that way).
//
// Write captions with setCaption() or setText(); both go through the same path, and so does
// writing the "text" property through the meta-object. QLabel::setText is not virtual: a write
// through a QLabel pointer, or a connection to &QLabel::setText, bypasses the signal, so keep
// CaptionLabel pointers. setNum() is deleted for the same reason.
//
// Writing the caption it already shows changes nothing and raises nothing.

#include <QLabel>
#include <QString>

namespace quenra::toolkit {

class CaptionLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString text READ caption WRITE setCaption NOTIFY captionChanged)

public:
    enum class Look {
        Plain, // transparent, no border: row and unit captions on a panel background
        Result // filled, single-line border, centred: the result labels
    };

    explicit CaptionLabel(QWidget *parent = nullptr, Look look = Look::Plain);
    explicit CaptionLabel(const QString &caption, QWidget *parent = nullptr,
                          Look look = Look::Plain);

    QString caption() const { return QLabel::text(); }
    void setCaption(const QString &caption);

    // Shadow QLabel's writers so that every write through this class raises the signal.
    void setText(const QString &caption) { setCaption(caption); }
    void clear() { setCaption(QString()); }
    void setNum(int) = delete;
    void setNum(double) = delete;

    Look look() const { return m_look; }
    void setLook(Look look);

signals:
    void captionChanged(const QString &caption);

private:
    Look m_look = Look::Plain;
};

} // namespace quenra::toolkit
