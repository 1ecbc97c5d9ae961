#pragma once

// The capture file: form_capture.bmp in a folder private to the user, made for the run and
// removed with what it holds when the run ends; overwritten on every use within the run.

#include <QString>

#include <memory>

class QImage;
class QTemporaryDir;

namespace quenra::capture {

inline constexpr char kCaptureFileName[] = "form_capture.bmp";

// Where the private folder is made: the user's runtime folder ($XDG_RUNTIME_DIR) when it is a
// folder of the user's that no one else may enter, else the temporary folder (TMPDIR when it
// is an absolute path, else /tmp). Both only hold the new folder, so whatever others put there
// changes nothing.
QString captureFolderBase();

// The folder of one run's capture file: a new folder beneath captureFolderBase() with a name
// no one else can take, that only its owner may enter, made at the first use and removed, with
// its content, when this object goes.
class CaptureFolder
{
public:
    CaptureFolder();
    ~CaptureFolder();
    CaptureFolder(const CaptureFolder &) = delete;
    CaptureFolder &operator=(const CaptureFolder &) = delete;

    // The capture file's path, making the folder when it is not there yet. Empty, with the
    // reason, when the folder cannot be made.
    QString filePath(QString *reason);
    // The folder, or empty while it has not been made.
    QString path() const;

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};

// Writes the picture as a Windows bitmap at path, replacing whatever has that name: the bytes
// go to a new file in the same folder that is then renamed into place, so the name never
// shows a half-written file, and a symbolic link planted at the name is replaced itself,
// never followed. On failure path is left as it was, reason says why, and false is returned.
bool writeBitmapFile(const QImage &picture, const QString &path, QString *reason);

} // namespace quenra::capture
