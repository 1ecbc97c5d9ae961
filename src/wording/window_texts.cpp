/*
 * Keeps the window's extra texts as a static array of name and "English@Chinese" pairs, in the
 * order of the WindowText enumerators. windowWords reuses captionOf to split them by language.
 */
#include "wording/window_texts.h"

#include "wording/caption_table.h"

#include <array>

namespace quenra {

std::span<const WindowTextEntry> windowTextEntries()
{
    // The array size of 13 has to match the WindowText count. windowWords indexes by the
    // enumerator's value with no bounds check.
    static constexpr std::array<WindowTextEntry, 13> kEntries = {{
        {"ReadAs", "Read as %1@讀作 %1"},
        {"NotANumber", "Not a number@不是數字"},
        {"LubricatorCapacity", "Lubricator capacity@潤滑器容量"},
        {"OtherLubricator", "Other@其他"},
        {"WorkingConditionButton", "Modify working condition@調整操作條件"},
        // The English button keeps its English name in the Chinese window: it is the way back.
        {"EnglishTip", "English@English"},
        {"ChineseTip", "Traditional Chinese@繁體中文"},
        {"PrintTip", "Print Parameter@列印參數表"},
        {"InformationTip", "Information@說明"},
        {"BearingTip", "Bearing@一般軸承"},
        {"MotorTip", "Electric Motor@電動馬達"},
        {"PlanTip", "Plant plan@廠區潤滑計畫"},
        {"AddPoint", "Add this point@加入此測點"},
    }};
    return kEntries;
}

std::string_view windowWords(WindowText text, Language language)
{
    return captionOf(windowTextEntries()[static_cast<std::size_t>(text)].entry, language);
}

std::string withArgument(std::string_view text, std::string_view argument)
{
    std::string out(text);
    // Only the first "%1" is replaced: withArgument("Read as %1", "1") gives "Read as 1". A text
    // without "%1" comes back unchanged.
    if (const std::size_t at = out.find("%1"); at != std::string::npos)
        out.replace(at, 2, argument);
    return out;
}

} // namespace quenra
