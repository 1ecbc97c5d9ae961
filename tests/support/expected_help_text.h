#pragma once

// The help paragraph as the user must read it, written out here independently of the program.

#include <QString>

namespace quenra::test {

inline const QString English = QStringLiteral(
    "The minimum lubrication quantity (MQL) will be conducted base on general bearing recommend "
    "statistic volume and interval with 99 % of reliability. Fill the instruction information if "
    "available for each equipment operating condition. If instruction is not available or the "
    "equipment is lubricated inadequately. Follow below standard equation to determine the "
    "correct lubricant volume and interval.");

inline const QString Chinese = QStringLiteral(
    "本潤滑計算器之潤滑週期設定的基準是根據一般軸承潤滑規則的統計結果，運用專業格式化，以簡單的"
    "概念操作，即可適足推算出可靠地注脂頻率及潤滑品質。 假如機械設備已提供潤滑方法說明，請跟隨它"
    "的指示，再根據軸承實際裝置的環境及操作條件校調注脂頻率；假如沒有或猜疑潤滑量或注脂頻率不能勝"
    "任的話 , 即可利用本潤滑計算器所提供之專業方程式，決定正確地注脂頻率及潤滑量。");

} // namespace quenra::test
