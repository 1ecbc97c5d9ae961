#pragma once

// The print button of the main window: a picture of the window with the current mode's
// working conditions beside the right column, saved as form_capture.bmp in a folder private to
// the user and shown full-screen in the sheet preview, from which it is printed or saved as
// PDF.

#include "capture/capture_file.h"
#include "capture/sheet_heading.h"
#include "capture/sheet_layout.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace quenra::capture {

class SheetPreview;

// The parameter sheets of one main window: a child of it, which keeps the capture folder and
// the preview while the window lives and removes the folder when it goes.
class ParameterSheet : public QObject
{
    Q_OBJECT

public:
    // A child of the parts' window.
    explicit ParameterSheet(const SheetParts &parts);
    ~ParameterSheet() override;

    // The click of print_form, for the bearing and in the language the subject gives. Leaves
    // the window as it found it (position, width, panels, running timers); a file that cannot
    // be written or shown gives a message naming the file and the reason. True when the
    // preview shows the new sheet. The preview is a child window of the main window named
    // "sheet_preview", made on the first click and reused after.
    bool print(const SheetSubject &subject);

    // The preview, once a sheet was shown; the capture file of this run, once one was written.
    SheetPreview *preview() const;
    QString captureFilePath() const { return m_filePath; }

    // The time a sheet is taken at; tests set their own.
    using Clock = std::function<QDateTime()>;
    void setClock(Clock clock);

private:
    QPointer<QWidget> m_window;
    SheetParts m_parts;
    QPointer<SheetPreview> m_preview;
    CaptureFolder m_folder;
    QString m_filePath;
    Clock m_clock;
    // Events run while the capture waits for the window manager; nothing they start may begin
    // a second sheet inside this one.
    bool m_running = false;
};

} // namespace quenra::capture
