/*
 * Makes one sheet per print call: SheetLayout arranges the window, the bitmap goes into this run's
 * CaptureFolder, and the picture is then shown in a SheetPreview that is made once and reused. The
 * layout is restored before any message appears, and m_running stops a second print while
 * repainting and capture let events run.
 */
#include "capture/parameter_sheet.h"

#include "capture/sheet_layout.h"
#include "capture/sheet_preview.h"
#include "capture/sheet_texts.h"
#include "capture/window_capture.h"
#include "toolkit/event_pump.h"
#include "toolkit/stop_message.h"

#include <QDir>
#include <QImage>
#include <QWidget>

namespace quenra::capture {

namespace {

QString shownName(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QDateTime now()
{
    return QDateTime::currentDateTime();
}

} // namespace

// Parented to the window, so the sheet, its folder and its preview go with it; the clock starts as
// the current time.
ParameterSheet::ParameterSheet(const SheetParts &parts)
    : QObject(parts.window), m_window(parts.window), m_parts(parts), m_clock(&now)
{
}

ParameterSheet::~ParameterSheet() = default;

SheetPreview *ParameterSheet::preview() const
{
    return m_preview;
}

void ParameterSheet::setClock(Clock clock)
{
    // An empty clock falls back to the current time, so print can always call m_clock.
    m_clock = clock ? std::move(clock) : Clock(&now);
}

bool ParameterSheet::print(const SheetSubject &subject)
{
    QWidget *mainWindow = m_window;
    // m_window is a QPointer and becomes null once the window has gone.
    if (!mainWindow || m_running)
        return false;
    m_running = true;
    const Language language = subject.language;

    QString path;
    QString reason;
    QDateTime taken;
    bool saved = false;
    {
        SheetLayout layout(m_parts);
        layout.moveToScreenLeft();
        // When the folder cannot be made, the window is only moved and then restored.
        path = m_folder.filePath(&reason);
        if (!path.isEmpty()) {
            // No tick may change a result while the window is laid out, painted and captured.
            layout.stopTimers();
            layout.placeConditionsPanel();
            toolkit::repaintNow(mainWindow);
            // The time taken just before the capture feeds both the heading and the PDF name.
            taken = m_clock();
            saved = writeBitmapFile(CaptureFormWindow(mainWindow), path, &reason);
        }
        // Runs whether or not the write succeeded, so messages appear over the restored window.
        layout.restore();
    }
    m_running = false;

    if (path.isEmpty()) {
        toolkit::stopMessage(mainWindow, sheetText(SheetText::NoFolder, language).arg(reason));
        return false;
    }
    if (!saved) {
        toolkit::stopMessage(mainWindow,
                             sheetText(SheetText::NotSaved, language).arg(shownName(path), reason));
        return false;
    }
    // Recorded after a successful write, even if showing the picture then fails.
    m_filePath = path;
    if (!m_preview)
        m_preview = new SheetPreview(mainWindow);
    m_preview->setLanguage(language);
    if (!m_preview->showPicture(path, sheetHeading(subject, taken), sheetPdfName(subject, taken),
                                &reason)) {
        toolkit::stopMessage(mainWindow,
                             sheetText(SheetText::NotShown, language).arg(shownName(path), reason));
        return false;
    }
    return true;
}

} // namespace quenra::capture
