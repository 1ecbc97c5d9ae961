#include "main_window/caption_table.h"

#include "main_window/accessible_names.h"
#include "main_window/cycles/lubricator_choice.h"
#include "main_window/main_window_controls.h"
#include "toolkit/caption_label.h"
#include "toolkit/drop_down_lists.h"
#include "toolkit/picture_box.h"
#include "wording/caption_table.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <utility>

namespace quenra {

QStringList CaptionTable()
{
    QStringList table;
    for (std::string_view entry : captionTable())
        table.append(QString::fromUtf8(entry.data(), qsizetype(entry.size())));
    return table;
}

QString captionOf(const QString &entry, Language language)
{
    const qsizetype at = entry.indexOf(QLatin1Char('@'));
    if (at < 0)
        return entry;
    return language == Language::Chinese ? entry.mid(at + 1) : entry.left(at);
}

namespace {

// The table split into one language, indexed by entry number; rebuilt on every call.
class Captions
{
public:
    explicit Captions(Language language)
    {
        const QStringList table = CaptionTable();
        for (const QString &entry : table)
            m_texts.append(captionOf(entry, language));
    }
    const QString &operator[](std::size_t entry) const { return m_texts.at(qsizetype(entry)); }

private:
    QStringList m_texts;
};

template<class Control> void setCaption(Control *control, const QString &caption)
{
    if (control)
        control->setText(caption);
}

void setTitle(QGroupBox *frame, const QString &caption)
{
    if (frame)
        frame->setTitle(caption);
}

} // namespace

void ApplyLanguage(const MainWindowControls &c, Language language)
{
    using namespace captions;
    const Captions t(language);

    setTitle(c.Frame1[0], t[kBearingSpecificationFrame]);
    setCaption(c.Label1[0], t[kBearingNumber]);
    setCaption(c.Label1[1], t[kBearingType]);

    // The bearing type the user chose stays chosen in the new language, so that K, the interval
    // and the picture keep describing the same bearing; the first fill selects the first type.
    // Selecting shows that type's picture at once. Without a selection the text field keeps
    // what it showed.
    if (c.Combo1) {
        const bool firstFill = c.Combo1->count() == 0;
        const int selected = toolkit::selectedListIndex(c.Combo1);
        const QString shownText = c.Combo1->currentText();
        QStringList types;
        for (std::size_t k = 0; k < 5; ++k)
            types.append(t[kFirstBearingTypeName + k]);
        toolkit::replaceListItems(c.Combo1, types);
        if (firstFill)
            c.Combo1->setCurrentIndex(0);
        else if (selected >= 0)
            c.Combo1->setCurrentIndex(selected);
        else
            c.Combo1->setEditText(shownText);
    }

    // D, d and B, each with its unit.
    for (std::size_t i = 0; i < 6; ++i)
        setCaption(c.Label1[2 + i], t[kOutsideDiameter + i]);

    setTitle(c.Frame1[1], t[kLubricationDuct]);
    setCaption(c.Option1[0], t[kLubricationDuct + 1]);
    setCaption(c.Option1[1], t[kLubricationDuct + 2]);

    // From here on each entry goes to a General Bearing control and its Electric Motor twin,
    // whose captions count down in the label arrays.
    setTitle(c.Frame1[2], t[kWorkingTerm]);
    setTitle(c.Frame1[8], t[kWorkingTerm]);
    for (std::size_t i = 0; i < 4; ++i) {
        setCaption(c.Label2[i], t[kRotationSpeed + i]);
        setCaption(c.Label2[7 - i], t[kRotationSpeed + i]);
    }
    setTitle(c.Frame1[3], t[kQuantityFrame]);
    setTitle(c.Frame1[7], t[kQuantityFrame]);
    for (std::size_t i = 0; i < 4; ++i) {
        setCaption(c.Label3[i], t[kReplenishingVolume + i]);
        setCaption(c.Label3[7 - i], t[kReplenishingVolume + i]);
    }
    setTitle(c.Frame1[4], t[kLubricatorSettingFrame]);
    setTitle(c.Frame1[6], t[kLubricatorSettingFrame]);
    for (std::size_t i = 0; i < 7; ++i) {
        setCaption(c.Label4[i], t[kLubricator + i]);
        setCaption(c.Label4[13 - i], t[kLubricator + i]);
    }

    // The condition groups: the general set's frames count up in Frame2, the motor set's down;
    // each option array holds the general set's options first.
    setTitle(c.Frame1[5], t[kWorkingConditions]);
    setTitle(c.Frame1[10], t[kWorkingConditions]);
    const auto group = [&t](QGroupBox *general, QGroupBox *motor, std::size_t title,
                            auto &options) {
        setTitle(general, t[title]);
        setTitle(motor, t[title]);
        const std::size_t count = options.size() / 2;
        for (std::size_t i = 0; i < count; ++i) {
            setCaption(options[i], t[title + 1 + i]);
            setCaption(options[i + count], t[title + 1 + i]);
        }
    };
    group(c.Frame2[0], c.Frame2[11], kTemperature, c.Option2);
    group(c.Frame2[1], c.Frame2[10], kContamination, c.Option3);
    group(c.Frame2[2], c.Frame2[9], kMoisture, c.Option4);
    group(c.Frame2[3], c.Frame2[8], kVibration, c.Option5);
    group(c.Frame2[4], c.Frame2[7], kShaftOrientation, c.Option6);
    setTitle(c.Frame2[5], t[kParameterAdjustment]);
    setTitle(c.Frame2[6], t[kParameterAdjustment]);
    // The same in both languages, and not in the table.
    setCaption(c.Label5, QStringLiteral("K:"));
    setCaption(c.Label6, QStringLiteral("K:"));
    setCaption(c.Check1, t[kAdjustedK]);
    setCaption(c.Check2, t[kAdjustedK]);
    setTitle(c.Frame1[9], t[kBearingSpecification]);
    for (std::size_t i = 0; i < c.Option7.size(); ++i)
        setCaption(c.Option7[i], t[kFirstMotorOption + i]);

    const QString buttonCaption = workingConditionButtonCaption(language);
    setCaption(c.Check3, buttonCaption);
    setCaption(c.modify_work_condition, buttonCaption);
    for (const auto &[button, tip] :
         {std::pair {c.lang1, WindowText::EnglishTip}, std::pair {c.lang2, WindowText::ChineseTip},
          std::pair {c.print_form, WindowText::PrintTip},
          std::pair {c.Image4, WindowText::InformationTip},
          std::pair {c.plan_button, WindowText::PlanTip},
          std::pair {c.Image1, WindowText::BearingTip},
          std::pair {c.Image2, WindowText::MotorTip}}) {
        if (button)
            button->setToolTip(windowText(tip, language));
    }
    if (c.add_point)
        c.add_point->setText(windowText(WindowText::AddPoint, language));
    // Renaming the entry shown changes the list's text; the cycles know the entry by its place.
    const QString other = windowText(WindowText::OtherLubricator, language);
    setOtherEntryCaption(c.Combo2, other);
    setOtherEntryCaption(c.Combo3, other);

    nameControlsByCaption(c, language);
}

QString workingConditionButtonCaption(Language language)
{
    return windowText(WindowText::WorkingConditionButton, language);
}

QString windowText(WindowText text, Language language)
{
    const std::string_view words = windowWords(text, language);
    return QString::fromUtf8(words.data(), qsizetype(words.size()));
}

} // namespace quenra
