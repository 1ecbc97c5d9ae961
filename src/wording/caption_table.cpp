/*
 * Holds the main window's 85 captions as one compile-time array of "English@Chinese" entries. An
 * entry is split on its first "@" to give its text in either language. caption combines the two
 * steps: it fetches entry index from the table and passes it to captionOf. Callers name entries
 * through the indices in the captions namespace.
 */
#include "wording/caption_table.h"

namespace quenra {

const std::array<std::string_view, kCaptionCount> &captionTable()
{
    // Each entry's position is its index, as the trailing comments show. The named constants in
    // the header depend on these positions, so inserting or removing an entry shifts every later
    // caption. Units such as "mm" repeat as separate entries because each box that follows gets
    // its own index. Entry 61 repeats the text of entry 0 for the motor panel's frame.
    static constexpr std::array<std::string_view, kCaptionCount> kTable = {
        "Bearing specification@軸承規格", // 0
        "Bearing No.:@軸承號碼:", // 1
        "Bearing type:@軸承類型:", // 2
        "Deep groove ball bearings@深溝滾珠軸承", // 3
        "Self-aligning ball bearings@自動調心滾珠軸承", // 4
        "Cylindrical roller bearings@圓柱滾子軸承", // 5
        "Taper roller bearings@圓錐滾子軸承", // 6
        "Spherical roller bearings@自動調心滾子軸承", // 7
        "Outside diameter (D):@軸承外徑(D):", // 8
        "mm@mm", // 9
        "Inner diameter (d):@軸承內徑(d):", // 10
        "mm@mm", // 11
        "Bearing width (B):@軸承寬度(B):", // 12
        "mm@mm", // 13
        "Lubrication duct@注脂方式", // 14
        "Replenishment is filled from side.@由軸承側邊之軸承箱注入油脂", // 15
        "Replenishment is filled directly into annular groove.@直接注入油脂到環狀脂溝", // 16
        "Working term@運轉參數", // 17
        "Rotation speed:@操作轉速:", // 18
        "rpm@rpm", // 19
        "Working time:@每日工作小時:", // 20
        "hrs@hrs", // 21
        "Minimum Quantity Lubrication (MQL)@最小化注油量 (MQL)", // 22
        "Replenishing volume:@注脂油量:", // 23
        "ml@ml", // 24
        "Relubricating interval:@注脂間隔:", // 25
        "hrs@hrs", // 26
        "Lubricator setting@潤滑器設定", // 27
        "Lubricator:@潤滑器型號:", // 28
        "ml@ml", // 29
        "Reference setting:@參考設定:", // 30
        "M@M", // 31
        "Feed rate:@注脂頻率:", // 32
        "ml/day@ml/day", // 33
        "ml/mth@ml/mth", // 34
        "Working conditions@操作條件", // 35
        "Temperature@操作溫度", // 36
        "Below 70 °C@低於 70 °C", // 37
        "70 °C ~ 85 °C@70 °C ~ 85 °C", // 38
        "85 °C ~ 100 °C@85 °C ~ 100 °C", // 39
        "Above 100 °C@超過 100 °C", // 40
        "Contamination@粉塵汙染", // 41
        "Light, non-abrasive dust@輕度非研磨性粉塵", // 42
        "Heavy, non-abrasive dust@重度非研磨性粉塵", // 43
        "Light, abrasive dust@輕度研磨性粉塵", // 44
        "Heavy, abrasive dust@重度研磨性粉塵", // 45
        "Moisture@水氣濕度", // 46
        "Humidity mostly below 80 %@濕度大多低於 80 %", // 47
        "Humidity 80 % ~ 90 %@濕度 80 % ~ 90 %", // 48
        "Occasional condensation@偶有冷凝水", // 49
        "Occasional water on housing@軸承座偶爾沾水", // 50
        "Vibration@震動狀況", // 51
        "Peak below 0.2 ips@振動峰值低於 0.2 ips", // 52
        "Peak between 0.2 and 0.4 ips@振動峰值 0.2 ~ 0.4 ips", // 53
        "Peak above 0.4 ips@振動峰值高於 0.4 ips", // 54
        "Shaft orientation@轉軸方向", // 55
        "Horizontal bore centerline@水平", // 56
        "45 degree bore centerline@傾斜 45°", // 57
        "Vertical centerline@垂直", // 58
        "Parameter adjustment@參數調整", // 59
        "Adjusted K@調整 K 值", // 60
        "Bearing specification@軸承規格", // 61
        "62XX@62XX", // 62
        "72XX@72XX", // 63
        "NU2XX@NU2XX", // 64
        "222XX@222XX", // 65
        "63XX@63XX", // 66
        "73XX@73XX", // 67
        "NU3XX@NU3XX", // 68
        "232XX@232XX", // 69
        "10 ~ 12@10 ~ 12", // 70
        "13 ~ 14@13 ~ 14", // 71
        "15 ~ 16@15 ~ 16", // 72
        "17 ~ 18@17 ~ 18", // 73
        "19 ~ 20@19 ~ 20", // 74
        "21 ~ 24@21 ~ 24", // 75
        "25 ~ 28@25 ~ 28", // 76
        "29 ~ 30@29 ~ 30", // 77
        "31 ~ 32@31 ~ 32", // 78
        "33 ~ 34@33 ~ 34", // 79
        "35 ~ 36@35 ~ 36", // 80
        "37 ~ 38@37 ~ 38", // 81
        "39 ~ 40@39 ~ 40", // 82
        "41 ~ 44@41 ~ 44", // 83
        "45 ~ 48@45 ~ 48", // 84
    };
    // The function-local static gives one array for the program's whole run, so callers can hold
    // the reference it returns.
    return kTable;
}

std::string_view captionOf(std::string_view entry, Language language)
{
    // Only the first "@" splits the entry. Example: "rpm@rpm" has "@" at 3, giving substr(0, 3) =
    // "rpm" in English and substr(4) = "rpm" in Chinese.
    const std::size_t at = entry.find('@');
    if (at == std::string_view::npos)
        return entry;
    return language == Language::Chinese ? entry.substr(at + 1) : entry.substr(0, at);
}

std::string_view caption(std::size_t index, Language language)
{
    // at() throws std::out_of_range for an index of 85 or more rather than reading past the table.
    return captionOf(captionTable().at(index), language);
}

} // namespace quenra
