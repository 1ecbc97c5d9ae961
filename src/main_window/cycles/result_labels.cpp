/*
 * Converts text between std::string and QString and writes a point's figures into a panel's
 * labels; the three show methods are separate so a cycle can rewrite volume and interval apart
 * from the feed.
 */
#include "main_window/cycles/result_labels.h"

#include "toolkit/caption_label.h"

namespace quenra {

std::string toStd(const QString &text)
{
    return text.toStdString();
}

QString toQt(const std::string &text)
{
    return QString::fromStdString(text);
}

void ResultLabels::showVolume(const PointFigures &point) const
{
    volume->setCaption(toQt(point.volume.text));
}

void ResultLabels::showInterval(const PointFigures &point) const
{
    interval->setCaption(toQt(point.interval.text));
}

void ResultLabels::showFeed(const PointFigures &point) const
{
    setting->setCaption(toQt(point.feed.setting));
    perDay->setCaption(toQt(point.feed.perDay));
    perMonth->setCaption(toQt(point.feed.perMonth));
}

// A label whose caption differs from the point's text keeps the reason it had in `shown`, and only
// the setting's caption decides the feed reason.
PanelReasons ResultLabels::reasons(PanelReasons shown, const PointFigures &point) const
{
    if (volume->caption() == toQt(point.volume.text))
        shown.volume = point.volume.reason;
    if (interval->caption() == toQt(point.interval.text))
        shown.interval = point.interval.reason;
    if (setting->caption() == toQt(point.feed.setting))
        shown.feed = point.feed.reason;
    return shown;
}

} // namespace quenra
