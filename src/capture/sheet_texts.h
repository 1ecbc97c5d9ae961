#pragma once

// The words of the parameter sheet and its preview in the main window's language.

#include "wording/language.h"
#include <QString>

namespace quenra::capture {

enum class SheetText {
    Title, // the preview's window title and the print job's name
    Print, // the buttons
    SavePdf,
    Close,
    CloseTip,
    SavePdfDialog, // the save dialog's title and its file filter
    PdfFilter,
    NotPrinted, // messages: %1 the printer
    NotSaved, // %1 the file, %2 the reason
    NotShown, // %1 the file, %2 the reason
    NoFolder, // %1 why no folder could be made for it
};

QString sheetText(SheetText text, Language language);

} // namespace quenra::capture
