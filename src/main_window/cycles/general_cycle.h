#pragma once

// The General Bearing panel's calculation cycle: at every tick of Timer1 it compares the
// panel's inputs and intermediate results with what it saw at the previous tick and reruns,
// in a fixed order, only the calculations whose inputs changed.

#include "main_window/cycles/k_source.h"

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

class GeneralCycle
{
public:
    // ductChoice gives the index of the duct option clicked last, or none before any click.
    GeneralCycle(QWidget *window, const CalculationData &data,
                 std::function<std::optional<int>()> ductChoice);

    void tick();

    // The condition factor the last tick used (GeneralK); none before the first tick.
    std::optional<double> k() const { return m_k; }

private:
    void lookUpBearing();
    void computeVolume();
    void capHours();
    void computeInterval();
    void computeFeedSetting();

    const CalculationData &m_data;
    std::function<std::optional<int>()> m_ductChoice;

    QComboBox *m_lubricator;
    toolkit::PictureBox *m_lubricatorPicture;
    QLineEdit *m_capacity;
    QLineEdit *m_bearingNumber;
    QComboBox *m_bearingType;
    QLineEdit *m_outsideDiameter;
    QLineEdit *m_bore;
    QLineEdit *m_width;
    QRadioButton *m_ductSide;
    QRadioButton *m_ductGroove;
    QLineEdit *m_speed;
    QLineEdit *m_hours;
    QCheckBox *m_adjustK;
    QLineEdit *m_adjustedK;
    toolkit::CaptionLabel *m_computedK;
    toolkit::CaptionLabel *m_volume;
    toolkit::CaptionLabel *m_interval;
    toolkit::CaptionLabel *m_setting;
    toolkit::CaptionLabel *m_perDay;
    toolkit::CaptionLabel *m_perMonth;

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
