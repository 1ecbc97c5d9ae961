#pragma once

// What both cycles do with a point's results: write them into their labels, step by step as the
// cycle's change tests decide, and keep the reasons of what the labels show.

#include "calculation/lube_point.h"
#include "main_window/cycles/result_reasons.h"

#include <QString>

#include <string>

namespace quenra {

namespace toolkit {
class CaptionLabel;
}

std::string toStd(const QString &text);
QString toQt(const std::string &text);

// One panel's result labels.
struct ResultLabels
{
    toolkit::CaptionLabel *volume;
    toolkit::CaptionLabel *interval;
    toolkit::CaptionLabel *setting;
    toolkit::CaptionLabel *perDay;
    toolkit::CaptionLabel *perMonth;

    void showVolume(const PointFigures &point) const;
    void showInterval(const PointFigures &point) const;
    void showFeed(const PointFigures &point) const;

    // `shown` with the reason of each label that shows what the point gave: also a text that
    // stayed the same may stand for another reason now.
    PanelReasons reasons(PanelReasons shown, const PointFigures &point) const;
};

} // namespace quenra
