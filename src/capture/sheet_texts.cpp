/*
 * Gives the words of the sheet and its preview in English or Chinese. Each SheetText value indexes
 * the table in the order the enum declares, so the two must be changed together.
 */
#include "capture/sheet_texts.h"

namespace quenra::capture {

QString sheetText(SheetText text, Language language)
{
    struct Words
    {
        const char *english;
        const char *chinese;
    };
    static constexpr Words kTexts[] = {
        {"Parameter sheet", "參數表"},
        {"Print...", "列印..."},
        {"Save as PDF...", "存成 PDF..."},
        {"Close", "關閉"},
        {"Close (Esc)", "關閉 (Esc)"},
        {"Save as PDF", "存成 PDF"},
        {"PDF documents (*.pdf)", "PDF 文件 (*.pdf)"},
        {"The parameter sheet could not be printed on %1.", "參數表無法在 %1 列印。"},
        {"The parameter sheet could not be saved as %1: %2.", "參數表無法存成 %1：%2。"},
        {"The parameter sheet %1 could not be shown: %2.", "參數表 %1 無法顯示：%2。"},
        {"The parameter sheet could not be saved: %1.", "參數表無法儲存：%1。"},
    };
    // The enum's value is the row number; a value added to the enum needs its row here.
    const Words &words = kTexts[static_cast<int>(text)];
    // The texts are stored as UTF-8 literals and converted to QString on each call.
    return QString::fromUtf8(language == Language::Chinese ? words.chinese : words.english);
}

} // namespace quenra::capture
