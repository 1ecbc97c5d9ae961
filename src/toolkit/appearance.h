#pragma once

// Filling a control with its background colour. Each Qt widget kind paints its face from a
// different palette role (frames and labels Window, text boxes and list fields Base, push
// buttons Button); this sets all three so that one call colours any control. Children
// without a colour of their own inherit it.

class QColor;
class QWidget;

namespace quenra::toolkit {

void setFillColour(QWidget *widget, const QColor &colour);

} // namespace quenra::toolkit
