#pragma once

// The print button of the main window: a picture of the window with the current mode's
// working conditions beside the right column, saved as form_capture.bmp in the temporary
// folder and shown full-screen in the sheet preview, from which it is printed or saved as PDF.

class QWidget;

namespace quenra::capture {

// The click of print_form. Leaves the window as it found it (position, width, panels, running
// timers); a file that cannot be written or shown gives a message naming the file and the
// reason. True when the preview shows the new sheet. The preview is a child window of
// mainWindow named "sheet_preview", made on the first click and reused after.
// The preview and the messages speak the main window's language (1 English, 2 Traditional
// Chinese).
bool printParameterSheet(QWidget *mainWindow, int language = 1);

} // namespace quenra::capture
