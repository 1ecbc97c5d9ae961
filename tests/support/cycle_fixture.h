#pragma once

// The main window with its timers stopped and the `device` pictures in place: a test runs the
// ticks of the three timers itself, one at a time, and reads the controls by name.

#include "support/window_fixture.h"

#include "main_window/cycles/calculations.h"
#include "toolkit/caption_label.h"
#include "toolkit/picture_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace quenra::test {

class CycleFixture : public WindowFixture
{
public:
    explicit CycleFixture(std::optional<QByteArray> lubricators = SampleLubricators,
                          std::optional<QByteArray> bearings = SampleBearings,
                          const QStringList &devicePictures = sampleDevicePictures())
        : WindowFixture(std::move(lubricators), std::move(bearings))
    {
        writeDevicePictures(devicePictures);
        stopTimers();
    }

    void generalTick() const { window->calculations().general().tick(); }
    void motorTick() const { window->calculations().motor().tick(); }
    void conditionsTick() const { window->calculations().conditions().tick(); }
    // What the running timers do between two looks of the user: the K first, then the cycle.
    void settleGeneral() const
    {
        conditionsTick();
        generalTick();
    }
    void settleMotor() const
    {
        conditionsTick();
        motorTick();
    }

    // The Electric Motor panel, as its mode button shows it, with the timers stopped again.
    void showMotorPanel() const
    {
        window->SelectElectricMotor();
        stopTimers();
    }

    QString caption(const QString &label) const
    {
        return control<toolkit::CaptionLabel>(label)->caption();
    }
    QString text(const QString &box) const { return control<QLineEdit>(box)->text(); }
    void type(const QString &box, const QString &text) const
    {
        control<QLineEdit>(box)->setText(text);
    }
    void choose(const QString &list, const QString &entry) const
    {
        auto *combo = control<QComboBox>(list);
        const int index = combo->findText(entry);
        if (index < 0)
            qFatal("No entry %s in %s", qPrintable(entry), qPrintable(list));
        combo->setCurrentIndex(index);
    }
    // The file name of the picture a picture control shows, or an empty text for none.
    QString shownPicture(const QString &picture) const
    {
        const auto *box = control<toolkit::PictureBox>(picture);
        if (!box->hasPicture())
            return QString();
        const QString path = box->picturePath();
        if (!path.startsWith(devicePicturePath(QString())))
            return QStringLiteral("<elsewhere> ") + path;
        return path.mid(devicePicturePath(QString()).size());
    }
    // Turns an option button on as a click does (the others of its frame go off).
    void select(const QString &array, int index) const
    {
        control<QRadioButton>(array, index)->setChecked(true);
    }
    void setCheck(const QString &box, Qt::CheckState state) const
    {
        control<QCheckBox>(box)->setCheckState(state);
    }
};

} // namespace quenra::test
