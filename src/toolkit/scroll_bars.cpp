#include "toolkit/scroll_bars.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace quenra::toolkit {

namespace {

// Qt scrolls a vertical scroll bar towards its minimum when the wheel turns up; with the
// minimum at the bottom that is the wrong way, so the wheel is passed on turned round.
class WheelTurner : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel || m_passingOn)
            return false;
        const auto *wheel = static_cast<QWheelEvent *>(event);
        QWheelEvent turned(wheel->position(), wheel->globalPosition(), -wheel->pixelDelta(),
                           -wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                           wheel->phase(), wheel->inverted(), wheel->source(),
                           wheel->pointingDevice());
        m_passingOn = true;
        QCoreApplication::sendEvent(watched, &turned);
        m_passingOn = false;
        event->setAccepted(turned.isAccepted());
        return true;
    }

private:
    bool m_passingOn = false;
};

// Runs inside triggerAction(), after Qt moved the slider position for the action and before
// the value is taken over, which is where a slider action may be redirected.
void mirrorStepAction(QScrollBar *bar, int action)
{
    qint64 step = 0;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        step = -qint64(bar->singleStep());
        break;
    case QAbstractSlider::SliderSingleStepSub:
        step = bar->singleStep();
        break;
    case QAbstractSlider::SliderPageStepAdd:
        step = -qint64(bar->pageStep());
        break;
    case QAbstractSlider::SliderPageStepSub:
        step = bar->pageStep();
        break;
    default:
        return;
    }
    const qint64 target =
        std::clamp<qint64>(qint64(bar->value()) + step, bar->minimum(), bar->maximum());
    bar->setSliderPosition(int(target));
}

} // namespace

void setUpArrowRaisesValue(QScrollBar *bar)
{
    if (!bar || bar->property("quenraUpArrowRaises").toBool())
        return;
    bar->setProperty("quenraUpArrowRaises", true);
    bar->setInvertedAppearance(true);
    // Keys keep the scroll bar default: Up and PageUp trigger the Sub actions mirrored below.
    bar->setInvertedControls(true);
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar,
                     [bar](int action) { mirrorStepAction(bar, action); });
    bar->installEventFilter(new WheelTurner(bar));
}

void connectScrollChange(QScrollBar *bar, std::function<void(int)> handler)
{
    if (!bar || !handler)
        return;
    QObject::connect(bar, &QAbstractSlider::valueChanged, bar, std::move(handler));
}

} // namespace quenra::toolkit
