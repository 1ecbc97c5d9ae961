#pragma once

// What a parameter sheet says it is: the heading of its preview and the name suggested for
// its PDF, both made of the bearing it is for and the time it was taken, in the window's
// language.

#include "wording/language.h"
#include <QString>

class QDateTime;

namespace quenra::capture {

struct SheetSubject
{
    // The bearing number, or the motor series and size ("62XX 10 ~ 12"), as the window shows
    // them; empty when the window names none.
    QString bearing;
    Language language = Language::English;
};

// "Parameter sheet: 6204, 2026-12-13 14:05", "參數表：6204，2026-12-13 14:05"; without a
// bearing, the time alone follows the colon.
QString sheetHeading(const SheetSubject &subject, const QDateTime &taken);

// "parameter-sheet_6204_2026-12-13_14-05.pdf", "參數表_6204_2026-12-13_14-05.pdf": the same
// parts, each cut down to letters, digits, "-" and "." (any other run of characters, a "/"
// or a blank, becomes one "-"), so that the name holds no folder and no character a shell or
// another system would trip on.
QString sheetPdfName(const SheetSubject &subject, const QDateTime &taken);

} // namespace quenra::capture
