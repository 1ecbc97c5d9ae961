#pragma once

// The capture file: form_capture.bmp in the user's temporary folder, overwritten on every use.

#include <QString>

class QImage;

namespace quenra::capture {

inline constexpr char CaptureFileName[] = "form_capture.bmp";

// The folder named by the variable "temp" when set, else by TMPDIR, else the system's own.
QString captureFolder();
QString captureFilePath();

// Writes the picture as a Windows bitmap at path, replacing whatever has that name: the bytes
// go to a new file in the same folder that is then renamed into place, so the name never
// shows a half-written file, and a symbolic link planted at the name is replaced itself,
// never followed. On failure path is left as it was, reason says why, and false is returned.
bool writeBitmapFile(const QImage &picture, const QString &path, QString *reason);

} // namespace quenra::capture
