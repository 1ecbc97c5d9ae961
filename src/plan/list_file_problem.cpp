/*
 * Turns a ListFileProblem into one sentence, in Chinese for Language::Chinese and in English for
 * any other language. Each language has its own switch over the same kinds, with the file name
 * placed where its sentence needs it. The detail string is put in the sentence as it stands: the
 * system's reason, where and why an archive broke, a size, or a line number.
 */
#include "plan/list_file_problem.h"

namespace quenra::plan {

namespace {

std::string english(const ListFileProblem &p, const std::string &file)
{
    switch (p.kind) {
    case ListFileProblem::CannotRead:
        return "cannot read " + file + ": " + p.detail;
    case ListFileProblem::Damaged:
        return file + " is a damaged spreadsheet file and cannot be read (" + p.detail
            + "). Open it in the spreadsheet program and save it again, or save it as CSV.";
    case ListFileProblem::NotAWorkbook:
        return file + " is a zip archive but no spreadsheet workbook.";
    case ListFileProblem::PasswordProtected:
        return file
            + " is protected by a password, so its contents are encrypted. Open it in "
              "the spreadsheet program, remove the password and save it again.";
    case ListFileProblem::OldWorkbook:
        return file
            + " is a workbook in the old .xls format. Save it as .xlsx or as CSV in the "
              "spreadsheet program.";
    case ListFileProblem::NoWorksheet:
        return file + " holds no worksheet, only charts.";
    case ListFileProblem::TooLarge:
        return file + " is too large to be a list of lube points (" + p.detail + ").";
    case ListFileProblem::NoHeader:
        // For NoHeader an empty detail means no line was read at all. Otherwise the detail is the
        // number of the first line read, and it ends the sentence.
        if (p.detail.empty())
            return file + " holds no list: it has no line at all.";
        return file
            + " has no header: no line names the point column (\"point\", \"tag\", "
              "\"測點\"). The first line read is line "
            + p.detail + ".";
    }
    // A kind outside the switch falls through to the bare file name.
    return file;
}

std::string chinese(const ListFileProblem &p, const std::string &file)
{
    switch (p.kind) {
    case ListFileProblem::CannotRead:
        // Unlike its English counterpart, this sentence ends in a full stop.
        return "無法讀取 " + file + "：" + p.detail + "。";
    case ListFileProblem::Damaged:
        return file + " 是損壞的試算表檔案，無法讀取（" + p.detail
            + "）。請以試算表程式開啟後重新儲存，或另存為 CSV。";
    case ListFileProblem::NotAWorkbook:
        return file + " 是 zip 壓縮檔，但不是試算表活頁簿。";
    case ListFileProblem::PasswordProtected:
        return file + " 設有密碼，內容已加密。請以試算表程式開啟，移除密碼後重新儲存。";
    case ListFileProblem::OldWorkbook:
        return file + " 是舊式 .xls 格式的活頁簿。請在試算表程式中另存為 .xlsx 或 CSV。";
    case ListFileProblem::NoWorksheet:
        return file + " 沒有工作表，只有圖表。";
    case ListFileProblem::TooLarge:
        return file + " 太大，不可能是潤滑點清單（" + p.detail + "）。";
    case ListFileProblem::NoHeader:
        // Same test as in the English text. The two switches cover the same kinds with the same
        // cases, so a new kind needs a sentence in each.
        if (p.detail.empty())
            return file + " 沒有清單：檔案中一行也沒有。";
        return file
            + " 沒有標題列：沒有一行含測點欄（\"point\"、\"tag\"、\"測點\"）。讀到的第一行是第 "
            + p.detail + " 行。";
    }
    return file;
}

} // namespace

std::string listFileProblemText(const ListFileProblem &problem, const std::string &fileName,
                                Language language)
{
    return language == Language::Chinese ? chinese(problem, fileName) : english(problem, fileName);
}

} // namespace quenra::plan
