#pragma once

// Putting the parameter sheet on paper or into a PDF file: the picture as large as the page
// allows, its proportions kept, centred across the top of the page.

#include <QPageLayout>
#include <QRect>
#include <QSize>
#include <QString>

class QImage;
class QPainter;
class QPrinter;

namespace quenra::capture {

// Where a picture of pictureSize goes within area.
QRect sheetRect(const QSize &pictureSize, const QRect &area);

// Wide pictures go on landscape pages.
QPageLayout::Orientation sheetOrientation(const QImage &picture);

// Prints on a printer already set up (by the print dialog); false if it cannot be printed on.
bool printSheet(const QImage &picture, QPrinter *printer);

// Writes a one-page PDF at path, titled `title` (the sheet's heading, which a PDF reader shows
// as the document's name), replacing any file there only once the whole document is written;
// false with the reason otherwise.
bool writeSheetPdf(const QImage &picture, const QString &title, const QString &path,
                   QString *reason);

} // namespace quenra::capture
