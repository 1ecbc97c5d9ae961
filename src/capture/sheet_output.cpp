/*
 * Puts a sheet picture onto a printer or into a PDF file. Both routes paint through paintSheet,
 * which places the picture with sheetRect inside the painter's viewport. The PDF is built in
 * memory on an A4 page at 300 dots per inch with 10 mm margins. Only then is it written through
 * QSaveFile.
 */
#include "capture/sheet_output.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace quenra::capture {

namespace {

constexpr int kPdfResolution = 300;
constexpr qreal kPageMarginMm = 10.0;

// Lets callers pass a null reason when they don't need one.
void setReason(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
}

void paintSheet(QPainter &painter, const QRect &area, const QImage &picture)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(sheetRect(picture.size(), area), picture);
}

} // namespace

QPageLayout::Orientation sheetOrientation(const QImage &picture)
{
    // A square picture counts as portrait.
    return picture.width() > picture.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QRect sheetRect(const QSize &pictureSize, const QRect &area)
{
    if (pictureSize.isEmpty() || area.isEmpty())
        return QRect();
    const QSize fitted = pictureSize.scaled(area.size(), Qt::KeepAspectRatio);
    // The picture is centred across the width but held at the top. For example, an 800x1200
    // picture in a 2000x2000 area is fitted to 1333x2000 and placed at x = 333.
    return QRect(area.left() + (area.width() - fitted.width()) / 2, area.top(), fitted.width(),
                 fitted.height());
}

bool printSheet(const QImage &picture, QPrinter *printer)
{
    if (picture.isNull() || !printer)
        return false;
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    // The viewport is the painter's whole device area, in device pixels, inside the margins the
    // printer is set to.
    paintSheet(painter, painter.viewport(), picture);
    // end() reports whether the output could be finished, so the result tells a failed job from a
    // good one.
    return painter.end();
}

bool writeSheetPdf(const QImage &picture, const QString &title, const QString &path,
                   QString *reason)
{
    if (picture.isNull()) {
        setReason(reason, QStringLiteral("there is no picture to save"));
        return false;
    }
    // The document is made in memory first, so that a failure leaves no broken file behind.
    QByteArray document;
    {
        // The buffer and the writer live only in this block, so they are gone before the bytes in
        // document are used.
        QBuffer buffer(&document);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("quenra Calculation"));
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), sheetOrientation(picture),
                        QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                        QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer)) {
            setReason(reason, QStringLiteral("the PDF document could not be made"));
            return false;
        }
        paintSheet(painter, painter.viewport(), picture);
        // Ending the painter completes the PDF into the buffer.
        painter.end();
    }
    // Flushed and checked before the commit: Qt 6.4's commit does not notice a flush the disk
    // cut short, and would put the cut file in place of the sheet saved before.
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it at path only on commit; any failure along
    // the chain leaves the earlier file untouched, with the file's error text as the reason.
    if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size() || !file.flush()
        || !file.commit()) {
        setReason(reason, file.errorString());
        return false;
    }
    return true;
}

} // namespace quenra::capture
