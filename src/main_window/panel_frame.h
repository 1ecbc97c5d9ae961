#pragma once

// The frames of the main window (QGroupBox): filled with their colour, an etched border whose
// top runs through the middle of the caption, the caption in the frame's own font at the
// top-left. Drawn here rather than by the platform style so that the frames look the same
// everywhere and leave their whole inside to the controls placed in them. A frame without a
// border draws nothing but its colour.

#include <QGroupBox>

namespace quenra {

class PanelFrame : public QGroupBox
{
    Q_OBJECT

public:
    explicit PanelFrame(QWidget *parent = nullptr);

    bool hasBorder() const { return m_border; }
    void setBorder(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_border = true;
};

} // namespace quenra
