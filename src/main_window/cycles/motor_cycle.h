#pragma once

// The Electric Motor panel's calculation cycle: at every tick of Timer2 it keeps the
// lubricator's capacity and picture in step with the chosen lubricator, looks up grease and
// interval in the motor table when an input changed, and reruns the lubricator setting when a
// result or the capacity changed.

#include "main_window/cycles/k_source.h"
#include <QList>

#include <QString>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace quenra {

struct CalculationData;

namespace toolkit {
class CaptionLabel;
class PictureBox;
} // namespace toolkit

class MotorCycle
{
public:
    // lastOption gives LastMotorOptionIndex: the motor option clicked last, none before.
    MotorCycle(QWidget *window, const CalculationData &data,
               std::function<std::optional<int>()> lastOption);

    void tick();

    // The condition factor the last tick used (MotorK); none before the first tick.
    std::optional<double> k() const { return m_k; }

private:
    void lookUp();
    void computeFeedSetting();

    const CalculationData &m_data;
    std::function<std::optional<int>()> m_lastOption;

    QList<QRadioButton *> m_series; // Option7(0) to Option7(7)
    QList<QRadioButton *> m_sizes; // Option7(8) to Option7(22)
    QLineEdit *m_speed;
    QLineEdit *m_hours;
    QComboBox *m_lubricator;
    toolkit::PictureBox *m_lubricatorPicture;
    QLineEdit *m_capacity;
    QCheckBox *m_adjustK;
    QLineEdit *m_adjustedK;
    toolkit::CaptionLabel *m_computedK;
    toolkit::CaptionLabel *m_volume;
    toolkit::CaptionLabel *m_interval;
    toolkit::CaptionLabel *m_setting;
    toolkit::CaptionLabel *m_perDay;
    toolkit::CaptionLabel *m_perMonth;

    // What the previous tick saw (MotorCycleSnapshot); empty texts and option 0 stand for
    // "nothing seen yet".
    struct Snapshot
    {
        QString hours, speed, computedK, adjustedK, lubricator, volume, interval, capacity;
        int option = 0;
    } m_snapshot;

    KReader m_kReader;
    QString m_checkedHours; // the hours text last held against the cap of 24
    std::optional<double> m_k;
    bool m_running = false;
};

} // namespace quenra
