#include "wording/window_texts.h"

#include "wording/caption_table.h"

#include <array>

namespace quenra {

std::span<const WindowTextEntry> windowTextEntries()
{
    static constexpr std::array<WindowTextEntry, 10> kEntries = {{
        {"ReadAs", "Read as %1@讀作 %1"},
        {"NotANumber", "Not a number@不是數字"},
        {"LubricatorCapacity", "Lubricator capacity@潤滑器容量"},
        {"WorkingConditionButton", "Modify working condition@調整操作條件"},
        {"EnglishTip", "English"},
        {"ChineseTip", "Traditional Chinese"},
        {"PrintTip", "Print Parameter"},
        {"InformationTip", "Information"},
        {"BearingTip", "Bearing"},
        {"MotorTip", "Electric Motor"},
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
    if (const std::size_t at = out.find("%1"); at != std::string::npos)
        out.replace(at, 2, argument);
    return out;
}

} // namespace quenra
