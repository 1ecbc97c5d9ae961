#pragma once

// The words of the parameter sheet and its preview in the main window's language (1 English,
// 2 Traditional Chinese; any other reads as English).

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

QString sheetText(SheetText text, int language);

} // namespace quenra::capture
