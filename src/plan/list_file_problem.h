#pragma once

// Why a point list's file cannot be read, told the same way by quenra-plan and the plan window,
// in the language of each.

#include "wording/language.h"

#include <string>

namespace quenra::plan {

struct ListFileProblem
{
    enum Kind {
        CannotRead, // the file cannot be opened or read; detail: the system's reason
        Damaged, // a spreadsheet file whose archive or XML is broken; detail: where and why
        NotAWorkbook, // a zip archive without a workbook (a document, a presentation)
        PasswordProtected, // an encrypted workbook: a compound file, or encrypted zip parts
        OldWorkbook, // a workbook in the binary format before .xlsx
        NoWorksheet, // a workbook whose sheets are all charts
        TooLarge, // a part or a worksheet beyond what a point list can be
        NoHeader, // no line names the point column; detail: the first line read, or none
    };
    Kind kind;
    std::string detail;
};

// One sentence naming the file by `fileName`.
std::string listFileProblemText(const ListFileProblem &problem, const std::string &fileName,
                                Language language);

} // namespace quenra::plan
