// The inputs of the panel in view, given to and taken from the windows beside the main window
// (the plant plan) as one value: read from the controls, and entered into them as the user
// would, each change running the handlers a user's change runs.

#include "main_window/main_window.h"

#include "calculation/lubricator_capacity.h"
#include "catalogues/catalogues.h"
#include "main_window/cycles/calculations.h"
#include "main_window/cycles/lubricator_choice.h"
#include "toolkit/check_boxes.h"
#include "toolkit/drop_down_lists.h"
#include "toolkit/option_buttons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <utility>

namespace quenra {

namespace {

constexpr int SeriesCount = 8;

std::string toStd(const QString &text)
{
    return text.toStdString();
}

QString toQt(const std::string &text)
{
    return QString::fromStdString(text);
}

// The options of each condition group of one set, in the order of ConditionPositions.
std::array<QList<QRadioButton *>, kConditionGroupCount>
conditionOptions(const MainWindowControls &c, ConditionSet set)
{
    const std::array<std::pair<ConditionGroup, QList<QRadioButton *>>, kConditionGroupCount>
        arrays = {{{ConditionGroup::Temperature, {c.Option2.begin(), c.Option2.end()}},
                   {ConditionGroup::Contamination, {c.Option3.begin(), c.Option3.end()}},
                   {ConditionGroup::Moisture, {c.Option4.begin(), c.Option4.end()}},
                   {ConditionGroup::Vibration, {c.Option5.begin(), c.Option5.end()}},
                   {ConditionGroup::ShaftOrientation, {c.Option6.begin(), c.Option6.end()}}}};
    std::array<QList<QRadioButton *>, kConditionGroupCount> options;
    for (std::size_t g = 0; g < arrays.size(); ++g) {
        const auto &[group, all] = arrays[g];
        const int count = int(ConditionFactorTable::factors(group).size());
        options[g] = all.mid(firstConditionOption(group, set), count);
    }
    return options;
}

std::array<int *, kConditionGroupCount> positionsOf(ConditionPositions &positions)
{
    return {&positions.temperature, &positions.contamination, &positions.moisture,
            &positions.vibration, &positions.shaftOrientation};
}

std::string lubricatorEntry(const QComboBox *list)
{
    return isOtherEntry(list) ? std::string(kOtherLubricator) : toStd(list->currentText());
}

// Selects the entry of that name, the lists holding the catalogue's entries in their order
// ("Other", last, whatever its caption); a name the list lacks is typed into its text field, as
// a user may.
void chooseLubricator(QComboBox *list, const std::vector<std::string> &entries,
                      const std::string &name)
{
    const auto found = std::find(entries.begin(), entries.end(), name);
    const int index = found == entries.end() ? -1 : int(found - entries.begin());
    if (index >= 0 && index < list->count())
        list->setCurrentIndex(index);
    else
        list->setEditText(toQt(name));
}

void chooseConditions(const MainWindowControls &c, ConditionSet set, ConditionPositions positions)
{
    const auto options = conditionOptions(c, set);
    const auto wanted = positionsOf(positions);
    for (std::size_t g = 0; g < options.size(); ++g) {
        const int at = *wanted[g] - 1;
        if (at >= 0 && at < options[g].size())
            toolkit::setOptionValue(options[g][at], true);
    }
}

void adjustK(QCheckBox *adjust, QLineEdit *box, const std::optional<std::string> &k)
{
    // Ticking shows the box with the computed K in it, which the given K then replaces.
    toolkit::setCheckValue(adjust, k ? 1 : 0);
    if (k)
        box->setText(toQt(*k));
}

} // namespace

PanelInputs MainWindow::panelInputs() const
{
    const MainWindowControls &c = m_controls;
    PanelInputs in;
    const bool motor = !c.Frame1[9]->isHidden();
    in.mode = motor ? PanelMode::Motor : PanelMode::General;
    if (!motor) {
        in.bearingNumber = toStd(c.Text1->text());
        const int type = toolkit::selectedListIndex(c.Combo1);
        if (type >= 0)
            in.typeIndex = type;
        in.outsideDiameter = toStd(c.Text2->text());
        in.bore = toStd(c.Text3->text());
        in.width = toStd(c.Text4->text());
        in.ductFromSide = c.Option1[0]->isChecked();
    } else {
        const QList<QRadioButton *> options(c.Option7.begin(), c.Option7.end());
        const int series = toolkit::firstSelectedOption(options.mid(0, SeriesCount));
        const int size = toolkit::firstSelectedOption(options.mid(SeriesCount));
        if (series >= 0)
            in.series = std::size_t(series);
        if (size >= 0)
            in.sizeOption = std::size_t(size);
    }
    in.speed = toStd((motor ? c.Text21 : c.Text5)->text());
    in.hours = toStd((motor ? c.Text20 : c.Text51)->text());
    const auto options = conditionOptions(c, motor ? ConditionSet::Motor : ConditionSet::General);
    const auto positions = positionsOf(in.conditions);
    for (std::size_t g = 0; g < options.size(); ++g)
        *positions[g] = std::max(1, toolkit::firstSelectedOption(options[g]) + 1);
    if (toolkit::checkValue(motor ? c.Check2 : c.Check1) != 0)
        in.adjustedK = toStd((motor ? c.Text22 : c.Text13)->text());
    in.lubricator = lubricatorEntry(motor ? c.Combo3 : c.Combo2);
    in.capacity = toStd((motor ? c.Text17 : c.Text8)->text());
    return in;
}

void MainWindow::setPanelInputs(const PanelInputs &in)
{
    const MainWindowControls &c = m_controls;
    Calculations &calculations = *m_calculations;
    if (in.mode == PanelMode::Motor) {
        SelectElectricMotor();
        chooseLubricator(c.Combo3, m_data.catalogues.lubricatorEntries, in.lubricator);
        if (in.series && *in.series < SeriesCount)
            toolkit::setOptionValue(c.Option7[*in.series], true);
        // The cycle sees the series before the size, as it does after two clicks.
        calculations.motor().tick();
        if (in.sizeOption && *in.sizeOption + SeriesCount < c.Option7.size())
            toolkit::setOptionValue(c.Option7[*in.sizeOption + SeriesCount], true);
        c.Text21->setText(toQt(in.speed));
        c.Text20->setText(toQt(in.hours));
        chooseConditions(c, ConditionSet::Motor, in.conditions);
        adjustK(c.Check2, c.Text22, in.adjustedK);
        if (!lubricatorCapacity(m_data.catalogues.lubricators, in.lubricator))
            c.Text17->setText(toQt(in.capacity));
        // K first, then the figures, then the read-out of the K they used.
        calculations.conditions().tick();
        calculations.motor().tick();
        calculations.conditions().tick();
        return;
    }
    SelectGeneralBearing();
    chooseLubricator(c.Combo2, m_data.catalogues.lubricatorEntries, in.lubricator);
    c.Text1->setText(toQt(in.bearingNumber));
    // The lookup fills in what the point does not give itself.
    calculations.general().tick();
    if (in.typeIndex)
        c.Combo1->setCurrentIndex(*in.typeIndex);
    for (const auto &[box, value] :
         {std::pair {c.Text2, &in.outsideDiameter}, std::pair {c.Text3, &in.bore},
          std::pair {c.Text4, &in.width}}) {
        if (*value)
            box->setText(toQt(**value));
    }
    if (in.ductFromSide)
        toolkit::setOptionValue(c.Option1[*in.ductFromSide ? 0 : 1], true);
    c.Text5->setText(toQt(in.speed));
    c.Text51->setText(toQt(in.hours));
    chooseConditions(c, ConditionSet::General, in.conditions);
    adjustK(c.Check1, c.Text13, in.adjustedK);
    if (!lubricatorCapacity(m_data.catalogues.lubricators, in.lubricator))
        c.Text8->setText(toQt(in.capacity));
    calculations.conditions().tick();
    calculations.general().tick();
    calculations.conditions().tick();
}

} // namespace quenra
