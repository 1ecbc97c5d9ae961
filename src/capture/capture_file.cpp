#include "capture/capture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace quenra::capture {

namespace {

QString folderFromVariable(const char *name)
{
    return qEnvironmentVariableIsEmpty(name) ? QString() : qEnvironmentVariable(name);
}

void setReason(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
}

QString systemError(int code)
{
    return qt_error_string(code);
}

} // namespace

QString captureFolder()
{
    QString folder = folderFromVariable("temp");
    if (folder.isEmpty())
        folder = folderFromVariable("TMPDIR");
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir::cleanPath(folder);
}

// Joined as a path, so that the root folder gives "/form_capture.bmp", not "//form_capture.bmp".
QString captureFilePath()
{
    return QDir(captureFolder()).filePath(QLatin1String(CaptureFileName));
}

bool writeBitmapFile(const QImage &picture, const QString &path, QString *reason)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&buffer, "BMP")) {
        setReason(reason, QStringLiteral("the window picture could not be made"));
        return false;
    }

    // The new file is created beside the target (rename works only within one file system),
    // readable by its owner alone, and removed again on any failure below.
    const QFileInfo target(path);
    QTemporaryFile file(target.absolutePath() + QLatin1Char('/') + QLatin1Char('.')
                        + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!file.open()) {
        setReason(reason, file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        setReason(reason, file.errorString());
        return false;
    }
    if (::fsync(file.handle()) != 0) {
        setReason(reason, systemError(errno));
        return false;
    }
    // Asking the name also gives the file one where the system created it unnamed.
    const QByteArray from = QFile::encodeName(file.fileName());
    const QByteArray to = QFile::encodeName(target.absoluteFilePath());
    file.close();
    // rename(2) replaces the directory entry: a symbolic link at the name is replaced by the
    // new file and the file it pointed to is never opened.
    if (std::rename(from.constData(), to.constData()) != 0) {
        setReason(reason, systemError(errno));
        return false;
    }
    file.setAutoRemove(false);
    return true;
}

} // namespace quenra::capture
