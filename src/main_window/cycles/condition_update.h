#pragma once

// The condition factors K of both modes: Timer3K recomputes both products from the working
// condition options (and, for the general mode, the bearing type) and shows the K of the mode
// in view; the "Adjusted K" boxes swap the computed K for a typed one.

#include "calculation/condition_factor.h"
#include <QList>

#include <QString>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace quenra {

namespace toolkit {
class CaptionLabel;
}

class ConditionUpdate
{
public:
    using KSource = std::function<std::optional<double>()>;

    // generalK and motorK give the K each cycle used last (GeneralK, MotorK).
    ConditionUpdate(QWidget *window, KSource generalK, KSource motorK);

    void tick();

    // Click of "Adjusted K": ticked shows the typed-K box holding the computed K; cleared or
    // greyed empties and hides it and shows the computed K again.
    static void adjustKClicked(QCheckBox *adjust, QLineEdit *adjustedK,
                               toolkit::CaptionLabel *computedK);

private:
    // Options of one working-condition set, group by group in product order.
    using ConditionOptions = std::array<QList<QRadioButton *>, 5>;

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

    KSource m_generalK;
    KSource m_motorK;
    QLineEdit *m_readOut; // Text6
    QGroupBox *m_motorFrame; // Frame1(9): shown while the motor panel is in view
    QComboBox *m_bearingType;
    toolkit::CaptionLabel *m_generalLabel;
    toolkit::CaptionLabel *m_motorLabel;
    ConditionOptions m_generalOptions;
    ConditionOptions m_motorOptions;
    Cached<std::pair<bool, std::optional<double>>> m_readOutCache; // motor mode?, its K
    Cached<std::pair<int, ConditionPositions>> m_generalCache; // bearing type, positions
    Cached<ConditionPositions> m_motorCache;
    bool m_running = false;
};

} // namespace quenra
