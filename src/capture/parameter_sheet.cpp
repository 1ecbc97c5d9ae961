#include "capture/parameter_sheet.h"

#include "capture/capture_file.h"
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

SheetPreview *sheetPreview(QWidget *mainWindow)
{
    auto *preview = mainWindow->findChild<SheetPreview *>(QLatin1String(SheetPreview::ObjectName),
                                                          Qt::FindDirectChildrenOnly);
    return preview ? preview : new SheetPreview(mainWindow);
}

} // namespace

bool printParameterSheet(QWidget *mainWindow, int language)
{
    // Events run while the capture waits for the window manager; nothing they start may
    // begin a second sheet inside this one.
    static bool running = false;
    if (!mainWindow || running)
        return false;
    running = true;

    QString path;
    QString reason;
    bool saved = false;
    {
        SheetLayout layout(mainWindow);
        layout.moveToScreenLeft();
        path = captureFilePath();
        // No tick may change a result while the window is laid out, painted and captured.
        layout.stopTimers();
        layout.placeConditionsPanel();
        toolkit::repaintNow(mainWindow);
        saved = writeBitmapFile(CaptureFormWindow(mainWindow), path, &reason);
        layout.restore();
    }
    running = false;

    if (!saved) {
        toolkit::stopMessage(mainWindow,
                             sheetText(SheetText::NotSaved, language).arg(shownName(path), reason));
        return false;
    }
    SheetPreview *preview = sheetPreview(mainWindow);
    preview->setLanguage(language);
    if (!preview->showPicture(path, &reason)) {
        toolkit::stopMessage(mainWindow,
                             sheetText(SheetText::NotShown, language).arg(shownName(path), reason));
        return false;
    }
    return true;
}

} // namespace quenra::capture
