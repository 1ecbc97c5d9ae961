/*
 * Turns the plan window's bilingual entries into the text of one language. Each entry holds the
 * English, an '@', then the Chinese, and inLanguage splits it. The window's texts are indexed by
 * PlanText, list-column headers are looked up by plan::Column, and result headers are indexed by
 * ResultColumn. Option captions are read by position from the main window's caption table.
 * accessibleNameOf strips keyboard marks and trailing colons from any caption.
 */
#include "plan_window/plan_texts.h"

#include "wording/caption_table.h"

#include <QRegularExpression>

#include <array>
#include <iterator>

namespace quenra::planwindow {

namespace {

QString inLanguage(const char *entry, Language language)
{
    // The split is at the first '@', so the English half must not contain one; with no '@' at all,
    // indexOf gives -1, and both left(-1) and mid(0) return the whole entry in either language.
    const QString both = QString::fromUtf8(entry);
    const qsizetype at = both.indexOf(QLatin1Char('@'));
    // Any language other than Chinese takes the English half.
    return language == Language::Chinese ? both.mid(at + 1) : both.left(at);
}

// Entries are indexed by the PlanText value, so they must stay in the enum's order, including the
// unnamed entries ListFilter, UnsavedQuestion, FileGone and FileChanged; the static_assert below
// checks only their count, not their order.
constexpr const char *kTexts[] = {
    "Plant plan@廠區潤滑計畫", // WindowTitle
    "New list@新清單", // Untitled
    "&File@檔案(&F)", // FileMenu
    "&Point@測點(&P)", // PointMenu
    "&New list@新清單(&N)", // New
    "&Open list…@開啟清單(&O)…", // Open
    "&Save list@儲存清單(&S)", // Save
    "Save list &as…@另存清單(&A)…", // SaveAs
    "Export plan as &CSV…@匯出計畫為 &CSV…", // ExportCsv
    "Export plan as &workbook (.xlsx)…@匯出計畫為活頁簿 (.xlsx)(&W)…", // ExportXlsx
    "&Print plan to PDF…@列印計畫為 PDF(&P)…", // ExportPdf
    "&Close@關閉(&C)", // Close
    "&Add this point@加入此測點(&A)", // AddPoint
    "&Load into main window@載入主視窗(&L)", // LoadPoint
    "&Update point@更新測點(&U)", // UpdatePoint
    "&Delete points@刪除測點(&D)", // DeletePoints
    "Cancel@取消", // Cancel
    "A&rea:@區域(&R)：", // AreaFilter
    "All areas@全部區域", // AllAreas
    "(no area)@（無區域）", // NoArea
    "Stat&us:@狀態(&U)：", // StatusFilter
    "All points@全部測點", // AllStatuses
    "Errors@錯誤", // Errors
    "Warnings@警告", // Warnings
    "Errors and warnings@錯誤與警告", // ErrorsAndWarnings
    "OK@正常", // Ok
    "Cartridges &fitted on:@注油器安裝日期(&F)：", // StartGiven
    "Lube points@潤滑測點", // TableName
    "Progress@進度", // ProgressName
    "Opening %1…@正在開啟 %1…", // Opening
    "Computing the points…@正在計算測點…", // Computing
    "Writing %1…@正在寫入 %1…", // Writing
    "%1 shown@顯示 %1 個", // Shown
    "%1 is in the main window: change it there, then Update point writes it back.@"
    "%1 已載入主視窗：在主視窗修改後，按「更新測點」寫回清單。", // PointInPanel
    "No point of the list is in the main window: load one first.@"
    "主視窗中沒有清單的測點：請先載入一個測點。", // NoPointInPanel
    "Add this point@加入此測點", // PointNameTitle
    "&Point:@測點(&P)：", // PointNameLabel
    "&Area:@區域(&A)：", // PointAreaLabel
    "Lists of points (*.csv *.xlsx *.txt);;All files (*)@測點清單 (*.csv *.xlsx *.txt);;所有檔案 "
    "(*)",
    "Workbook (*.xlsx);;CSV (*.csv)@活頁簿 (*.xlsx);;CSV (*.csv)", // SaveFilter
    "CSV (*.csv)@CSV (*.csv)", // CsvFilter
    "Workbook (*.xlsx)@活頁簿 (*.xlsx)", // XlsxFilter
    "PDF (*.pdf)@PDF (*.pdf)", // PdfFilter
    "%1 has changes that are not saved. Save them?@%1 有尚未儲存的變更。要儲存嗎？",
    "%1 is no longer there: it was moved or deleted since the list was opened. Choose where to "
    "save the list.@%1 已不在原處：清單開啟後該檔案被移動或刪除。請選擇清單的儲存位置。",
    "%1 was changed by another program since the list was opened or saved. Replace it with the "
    "list shown here?@清單開啟或儲存後，%1 已被其他程式修改。要以此處的清單取代它嗎？",
    "Cannot write %1: %2. Nothing was changed there; the list here is kept as it is.@"
    "無法寫入 %1：%2。該處沒有任何變更；此處的清單保持不變。", // CannotWrite
    "Saved %1@已儲存 %1", // Saved
    "Exported %1@已匯出 %1", // Exported
    "The header is line %1; the lines above it were skipped and are not saved with the list.@"
    "標題列是第 %1 行；其上方的各行已略過，不會隨清單儲存。", // SkippedAbove
    "Line %1: a quoted field is not closed before the end of the file.@"
    "第 %1 行：引號欄位直到檔案結尾都沒有結束。", // UnclosedQuote
    "Export the plan@匯出計畫", // ExportTitle
    "Open a list of lube points@開啟測點清單", // OpenTitle
    "Save the list of lube points@儲存測點清單", // SaveTitle
};

static_assert(std::size(kTexts) == static_cast<std::size_t>(PlanText::SaveTitle) + 1,
              "one text for each entry of PlanText");

// Pairs a list column with its bilingual header; the pairs need not follow plan::Column's order.
struct ColumnCaption
{
    plan::Column column;
    const char *caption;
};

// columnCaption searches this linearly; a column with no entry gets an empty header.
constexpr ColumnCaption kColumnCaptions[] = {
    {plan::Column::Point, "Point@測點"},
    {plan::Column::Mode, "Mode@模式"},
    {plan::Column::Bearing, "Bearing@軸承"},
    {plan::Column::Type, "Type@型式"},
    {plan::Column::OutsideDiameter, "D (mm)@D (mm)"},
    {plan::Column::Bore, "d (mm)@d (mm)"},
    {plan::Column::Width, "B (mm)@B (mm)"},
    {plan::Column::Duct, "Duct@注油方式"},
    {plan::Column::Series, "Series@系列"},
    {plan::Column::Size, "Size@尺寸"},
    {plan::Column::Speed, "Speed (rpm)@轉速 (rpm)"},
    {plan::Column::Hours, "Hours/day@每日運轉時數"},
    {plan::Column::Temperature, "Temperature@溫度"},
    {plan::Column::Contamination, "Contamination@污染"},
    {plan::Column::Moisture, "Moisture@濕度"},
    {plan::Column::Vibration, "Vibration@振動"},
    {plan::Column::Shaft, "Shaft@轉軸方向"},
    {plan::Column::K, "Adjusted K@調整K值"},
    {plan::Column::Lubricator, "Lubricator@注油器"},
    {plan::Column::Capacity, "Capacity (ml)@容量 (ml)"},
    {plan::Column::Area, "Area@區域"},
    {plan::Column::Fitted, "Fitted@安裝日期"},
};

// Indexed by the ResultColumn value, so the order must follow the enum's.
constexpr std::array<const char *, kResultColumnCount> kResultCaptions = {
    "K@K",
    "Volume (ml)@補充量 (ml)",
    "Interval (h)@補充間隔 (h)",
    "Setting (M)@設定 (M)",
    "ml/day@ml/日",
    "ml/mth@ml/月",
    "Need (ml/day)@每日需求 (ml)",
    "Supply (%)@供給差 (%)",
    "Next change@下次更換",
    "Status@狀態",
};

} // namespace

QString planText(PlanText text, Language language)
{
    return inLanguage(kTexts[static_cast<int>(text)], language);
}

QString accessibleNameOf(const QString &caption)
{
    QString name = caption;
    // Example: "區域(&R)：" loses "(&R)" here, giving "區域：", and then its trailing "：" below, giving
    // "區域"; "&Area:" loses only the '&' and then ':' to give "Area".
    name.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    name.remove(QLatin1Char('&'));
    // ASCII or full-width colons and ellipses at the end are removed together, so "開啟清單…" becomes
    // "開啟清單".
    name.remove(QRegularExpression(QStringLiteral("[:：…]+$")));
    return name.trimmed();
}

QString columnCaption(plan::Column column, Language language)
{
    for (const ColumnCaption &entry : kColumnCaptions)
        if (entry.column == column)
            return inLanguage(entry.caption, language);
    return QString();
}

QString optionCaption(plan::Column column, const QString &cell, Language language)
{
    // The first caption of each group's options in the main window's table, and their number.
    struct Options
    {
        plan::Column column;
        std::size_t first;
        int count;
    };
    constexpr Options kOptions[] = {
        {plan::Column::Type, 3, 5},           {plan::Column::Temperature, 37, 4},
        {plan::Column::Contamination, 42, 4}, {plan::Column::Moisture, 47, 4},
        {plan::Column::Vibration, 52, 3},     {plan::Column::Shaft, 56, 3},
    };
    bool whole = false;
    // toInt fails on anything that is not a whole number, so a cell such as "2.5" or "x" gets an
    // empty caption; surrounding spaces are trimmed first.
    const int position = cell.trimmed().toInt(&whole);
    for (const Options &options : kOptions) {
        // Only the six listed columns have options, and a position counts from 1 up to the group's
        // count; anything else falls through to the empty text.
        if (options.column != column || !whole || position < 1 || position > options.count)
            continue;
        // Example: a Temperature cell "2" reads the caption table at 37 + (2 − 1) = 38.
        const std::string_view text = caption(options.first + std::size_t(position - 1), language);
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    return QString();
}

QString resultCaption(ResultColumn column, Language language)
{
    return inLanguage(kResultCaptions[static_cast<int>(column)], language);
}

} // namespace quenra::planwindow
