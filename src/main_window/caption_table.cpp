#include "main_window/caption_table.h"

#include "main_window/accessible_names.h"
#include "main_window/cycles/lubricator_choice.h"
#include "main_window/main_window_controls.h"
#include "toolkit/caption_label.h"
#include "toolkit/drop_down_lists.h"
#include "wording/caption_table.h"
#include "toolkit/picture_box.h"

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

QString captionOf(const QString &entry, int language)
{
    const qsizetype at = entry.indexOf(QLatin1Char('@'));
    if (at < 0)
        return entry;
    return language == ChineseLanguage ? entry.mid(at + 1) : entry.left(at);
}

namespace {

// The table split into one language, indexed by entry number; rebuilt on every call.
class Captions
{
public:
    explicit Captions(int language)
    {
        const QStringList table = CaptionTable();
        for (const QString &entry : table)
            m_texts.append(captionOf(entry, language));
    }
    const QString &operator[](int entry) const { return m_texts.at(entry); }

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

void ApplyLanguage(const MainWindowControls &c, int language)
{
    const Captions t(language);

    setTitle(c.Frame1[0], t[0]);
    setCaption(c.Label1[0], t[1]);
    setCaption(c.Label1[1], t[2]);

    // The bearing type the user chose stays chosen in the new language, so that K, the interval
    // and the picture keep describing the same bearing; the first fill selects the first type.
    // Selecting shows that type's picture at once. Without a selection the text field keeps
    // what it showed.
    if (c.Combo1) {
        const bool firstFill = c.Combo1->count() == 0;
        const int selected = toolkit::selectedListIndex(c.Combo1);
        const QString shownText = c.Combo1->currentText();
        toolkit::replaceListItems(c.Combo1, {t[3], t[4], t[5], t[6], t[7]});
        if (firstFill)
            c.Combo1->setCurrentIndex(0);
        else if (selected >= 0)
            c.Combo1->setCurrentIndex(selected);
        else
            c.Combo1->setEditText(shownText);
    }

    for (int i = 2; i < 8; ++i)
        setCaption(c.Label1[i], t[6 + i]);

    setTitle(c.Frame1[1], t[14]);
    setCaption(c.Option1[0], t[15]);
    setCaption(c.Option1[1], t[16]);

    // From here on each entry goes to a General Bearing control and its Electric Motor twin.
    setTitle(c.Frame1[2], t[17]);
    setTitle(c.Frame1[8], t[17]);
    for (int i = 0; i < 4; ++i) {
        setCaption(c.Label2[i], t[18 + i]);
        setCaption(c.Label2[7 - i], t[18 + i]);
    }
    setTitle(c.Frame1[3], t[22]);
    setTitle(c.Frame1[7], t[22]);
    for (int i = 0; i < 4; ++i) {
        setCaption(c.Label3[i], t[23 + i]);
        setCaption(c.Label3[7 - i], t[23 + i]);
    }
    setTitle(c.Frame1[4], t[27]);
    setTitle(c.Frame1[6], t[27]);
    for (int i = 0; i < 7; ++i) {
        setCaption(c.Label4[i], t[28 + i]);
        setCaption(c.Label4[13 - i], t[28 + i]);
    }

    setTitle(c.Frame1[5], t[35]);
    setTitle(c.Frame1[10], t[35]);
    setTitle(c.Frame2[0], t[36]);
    setTitle(c.Frame2[11], t[36]);
    for (int i = 0; i < 4; ++i) {
        setCaption(c.Option2[i], t[37 + i]);
        setCaption(c.Option2[i + 4], t[37 + i]);
    }
    setTitle(c.Frame2[1], t[41]);
    setTitle(c.Frame2[10], t[41]);
    for (int i = 0; i < 4; ++i) {
        setCaption(c.Option3[i], t[42 + i]);
        setCaption(c.Option3[i + 4], t[42 + i]);
    }
    setTitle(c.Frame2[2], t[46]);
    setTitle(c.Frame2[9], t[46]);
    for (int i = 0; i < 4; ++i) {
        setCaption(c.Option4[i], t[47 + i]);
        setCaption(c.Option4[i + 4], t[47 + i]);
    }
    setTitle(c.Frame2[3], t[51]);
    setTitle(c.Frame2[8], t[51]);
    for (int i = 0; i < 3; ++i) {
        setCaption(c.Option5[i], t[52 + i]);
        setCaption(c.Option5[i + 3], t[52 + i]);
    }
    setTitle(c.Frame2[4], t[55]);
    setTitle(c.Frame2[7], t[55]);
    for (int i = 0; i < 3; ++i) {
        setCaption(c.Option6[i], t[56 + i]);
        setCaption(c.Option6[i + 3], t[56 + i]);
    }
    setTitle(c.Frame2[5], t[59]);
    setTitle(c.Frame2[6], t[59]);
    // The same in both languages, and not in the table.
    setCaption(c.Label5, QStringLiteral("K:"));
    setCaption(c.Label6, QStringLiteral("K:"));
    setCaption(c.Check1, t[60]);
    setCaption(c.Check2, t[60]);
    setTitle(c.Frame1[9], t[61]);
    for (int i = 0; i < 23; ++i)
        setCaption(c.Option7[i], t[62 + i]);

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

QString workingConditionButtonCaption(int language)
{
    return language == ChineseLanguage ? QStringLiteral("調整操作條件")
                                       : QStringLiteral("Modify working condition");
}

QString windowText(WindowText text, int language)
{
    static constexpr const char *Texts[] = {
        "Read as %1@讀作 %1", // ReadAs
        "Not a number@不是數字", // NotANumber
        "Lubricator capacity@潤滑器容量", // LubricatorCapacity
        "Other@其他", // OtherLubricator
        // The English button keeps its English name in the Chinese window: it is the way back.
        "English@English", // EnglishTip
        "Traditional Chinese@繁體中文", // ChineseTip
        "Print Parameter@列印參數表", // PrintTip
        "Information@說明", // InformationTip
        "Bearing@一般軸承", // BearingTip
        "Electric Motor@電動馬達", // MotorTip
        "Plant plan@廠區潤滑計畫", // PlanTip
        "Add this point@加入此測點", // AddPoint
    };
    return captionOf(QString::fromUtf8(Texts[static_cast<int>(text)]), language);
}

} // namespace quenra
