#pragma once

// The Electric Motor panel's calculation cycle: at every tick of Timer2 it keeps the
// lubricator's capacity and picture in step with the chosen lubricator, and, when an input
// changed, asks the engine for the point and rewrites the table's grease and interval, and
// then the lubricator setting when a result or the capacity changed.

#include "main_window/cycles/k_reader.h"

#include <QList>
#include <QString>

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace quenra {

struct CalculationData;
class ResultReasons;

namespace toolkit {
class CaptionLabel;
class PictureBox;
} // namespace toolkit

// The controls of the Electric Motor panel the cycle reads and writes.
struct MotorCycleControls
{
    QList<QRadioButton *> series; // Option7(0) to Option7(7)
    QList<QRadioButton *> sizes; // Option7(8) to Option7(22)
    QLineEdit *speed; // Text21
    QLineEdit *hours; // Text20
    QComboBox *lubricator; // Combo3
    toolkit::PictureBox *lubricatorPicture; // Image7
    QLineEdit *capacity; // Text17
    QCheckBox *adjustK; // Check2
    QLineEdit *adjustedK; // Text22
    toolkit::CaptionLabel *computedK; // labelk2
    toolkit::CaptionLabel *volume; // p2_oil
    toolkit::CaptionLabel *interval; // p2_time
    toolkit::CaptionLabel *setting; // p2m
    toolkit::CaptionLabel *perDay; // p2dv
    toolkit::CaptionLabel *perMonth; // p2mv
    // The motor option clicked last, kept by the window; none before the first click.
    const std::optional<int> *lastOption;
};

class MotorCycle
{
public:
    MotorCycle(const MotorCycleControls &controls, const CalculationData &data,
               ResultReasons &reasons);

    void tick();

    // The condition factor the last tick used; none before the first tick.
    std::optional<double> k() const { return m_k; }

private:
    MotorCycleControls m_c;
    const CalculationData &m_data;
    ResultReasons &m_reasons;

    // What the previous tick saw; empty texts and option 0 stand for
    // "nothing seen yet".
    struct Memory
    {
        QString hours, speed, computedK, adjustedK, lubricator, volume, interval, capacity;
        int option = 0;
    } m_memory;

    KReader m_kReader;
    QString m_checkedHours; // the hours text last held against the cap of 24
    std::optional<double> m_k;
    bool m_running = false;
};

} // namespace quenra
