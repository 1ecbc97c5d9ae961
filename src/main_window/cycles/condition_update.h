#pragma once

// The condition factors K of both modes: Timer3K recomputes both products from the working
// condition options (and, for the general mode, the bearing type) and shows the K of the mode
// in view; the "Adjusted K" boxes swap the computed K for a typed one.

#include "calculation/condition_factor.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace quenra {

class GeneralCycle;
class MotorCycle;

namespace toolkit {
class CaptionLabel;
}

// The options of one working-condition set, group by group in the order their factors enter
// the product (temperature, contamination, moisture, vibration, shaft orientation).
using ConditionOptions = std::array<QList<QRadioButton *>, kConditionGroupCount>;

// The controls the K update reads and writes.
struct ConditionControls
{
    QLineEdit *readOut; // Text6
    QGroupBox *motorFrame; // Frame1(9): shown while the motor panel is in view
    QComboBox *bearingType; // Combo1
    toolkit::CaptionLabel *generalK; // labelk1
    toolkit::CaptionLabel *motorK; // labelk2
    ConditionOptions generalOptions;
    ConditionOptions motorOptions;
};

class ConditionUpdate
{
public:
    // The read-out shows the K the cycle of the mode in view used last.
    ConditionUpdate(const ConditionControls &controls, const GeneralCycle &general,
                    const MotorCycle &motor);

    void tick();

    // Click of "Adjusted K": ticked shows the typed-K box holding the computed K; cleared or
    // greyed empties and hides it and shows the computed K again.
    static void adjustKClicked(QCheckBox *adjust, QLineEdit *adjustedK,
                               toolkit::CaptionLabel *computedK);

private:
    // A caption computed from some inputs, kept so that a tick whose inputs did not change
    // only compares.
    template<class Inputs> struct Cached
    {
        std::optional<Inputs> inputs;
        std::optional<QString> caption; // none: the inputs give no caption
    };

    void writeReadOut();
    void writeGeneralK();
    void writeMotorK();

    ConditionControls m_c;
    const GeneralCycle &m_general;
    const MotorCycle &m_motor;
    Cached<std::pair<bool, std::optional<double>>> m_readOutCache; // motor mode?, its K
    Cached<std::pair<int, ConditionPositions>> m_generalCache; // bearing type, positions
    Cached<ConditionPositions> m_motorCache;
    bool m_running = false;
};

} // namespace quenra
