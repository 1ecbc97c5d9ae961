#include "aux_windows/help_text.h"

#include <QStringList>

namespace quenra {

namespace {

// The paragraph was written as fixed-width lines; English lines join with one blank, Chinese
// lines with nothing. The blanks inside the third and fifth Chinese lines belong to the text.
const QStringList EnglishLines = {
    QStringLiteral("The minimum lubrication quantity (MQL) will be conducted base on"),
    QStringLiteral("general bearing recommend statistic volume and interval with 99 % of"),
    QStringLiteral("reliability. Fill the instruction information if available for each"),
    QStringLiteral("equipment operating condition. If instruction is not available or the"),
    QStringLiteral("equipment is lubricated inadequately. Follow below standard"),
    QStringLiteral("equation to determine the correct lubricant volume and interval."),
};

const QStringList ChineseLines = {
    QStringLiteral("本潤滑計算器之潤滑週期設定的基準是根據一般軸承潤滑規則的統計結果"),
    QStringLiteral("，運用專業格式化，以簡單的概念操作，即可適足推算出可靠地注脂頻"),
    QStringLiteral("率及潤滑品質。 假如機械設備已提供潤滑方法說明，請跟隨它的指示，再"),
    QStringLiteral("根據軸承實際裝置的環境及操作條件校調注脂頻率；假如沒有或猜疑潤滑"),
    QStringLiteral("量或注脂頻率不能勝任的話 , 即可利用本潤滑計算器所提供之專業方"),
    QStringLiteral("程式，決定正確地注脂頻率及潤滑量。"),
};

} // namespace

QString helpParagraph(int languageMode)
{
    if (languageMode == 1)
        return EnglishLines.join(QLatin1Char(' '));
    if (languageMode == 2)
        return ChineseLines.join(QString());
    return QString();
}

} // namespace quenra
