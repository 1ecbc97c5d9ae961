#pragma once

// The General Bearing panel's calculation cycle: at every tick of Timer1 it compares the
// panel's inputs and intermediate results with what it saw at the previous tick and, when one
// changed, asks the engine for the point and rewrites, in a fixed order, only the results
// whose inputs changed.

#include "main_window/cycles/k_reader.h"

#include <QString>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace quenra {

struct CalculationData;
struct GeneralPoint;
class ResultReasons;

namespace toolkit {
class CaptionLabel;
class PictureBox;
} // namespace toolkit

// The controls of the General Bearing panel the cycle reads and writes.
struct GeneralCycleControls
{
    QComboBox *lubricator; // Combo2
    toolkit::PictureBox *lubricatorPicture; // Image5
    QLineEdit *capacity; // Text8
    QLineEdit *bearingNumber; // Text1
    QComboBox *bearingType; // Combo1
    QLineEdit *outsideDiameter; // Text2
    QLineEdit *bore; // Text3
    QLineEdit *width; // Text4
    QRadioButton *ductSide; // Option1(0)
    QRadioButton *ductGroove; // Option1(1)
    QLineEdit *speed; // Text5
    QLineEdit *hours; // Text51
    QCheckBox *adjustK; // Check1
    QLineEdit *adjustedK; // Text13
    toolkit::CaptionLabel *computedK; // labelk1
    toolkit::CaptionLabel *volume; // p1_oil
    toolkit::CaptionLabel *interval; // p1_time
    toolkit::CaptionLabel *setting; // p1m
    toolkit::CaptionLabel *perDay; // p1dv
    toolkit::CaptionLabel *perMonth; // p1mv
    // The index of the duct option clicked last (0 side, 1 annular groove), kept by the
    // window; none before the first click.
    const std::optional<int> *ductChoice;
};

class GeneralCycle
{
public:
    GeneralCycle(const GeneralCycleControls &controls, const CalculationData &data,
                 ResultReasons &reasons);

    void tick();

    // The condition factor the last tick used; none before the first tick.
    std::optional<double> k() const { return m_k; }

private:
    void applyLookup(const GeneralPoint &point);

    GeneralCycleControls m_c;
    const CalculationData &m_data;
    ResultReasons &m_reasons;

    // What the previous tick saw. Empty texts and zeros stand for "nothing seen yet", which
    // compares equal to an empty box, a K of 0 and the duct choice 0 (or none).
    struct Memory
    {
        QString lubricator, outsideDiameter, width, bearingNumber, bore, speed, hours, adjustedK,
            volume, interval, capacity;
        double k = 0;
        int duct = 0;
    } m_memory;

    KReader m_kReader;
    std::optional<double> m_k;
    bool m_running = false;
};

} // namespace quenra
