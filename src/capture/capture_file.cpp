#include "capture/capture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace quenra::capture {

namespace {

void setReason(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
}

QString systemError(int code)
{
    return qt_error_string(code);
}

// The runtime folder counts only as the user's own: a folder (a link to one is followed)
// owned by the user and closed to everyone else.
bool isPrivateFolder(const QString &path)
{
    struct ::stat status = {};
    if (path.isEmpty() || QDir::isRelativePath(path)
        || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid()
        && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

} // namespace

QString captureFolderBase()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime))
        return QDir::cleanPath(runtime);
    // Taken as named: a TMPDIR that is no folder is reported, not passed over. (QDir::tempPath()
    // would give an empty path for it, and the folder would be made in the root folder.)
    const QString temporary = qEnvironmentVariable("TMPDIR");
    if (temporary.isEmpty() || QDir::isRelativePath(temporary))
        return QStringLiteral("/tmp");
    return QDir::cleanPath(temporary);
}

CaptureFolder::CaptureFolder() = default;
CaptureFolder::~CaptureFolder() = default; // removes the folder with its content

QString CaptureFolder::filePath(QString *reason)
{
    // Made again when it went meanwhile, say by a cleaner of the temporary folder.
    if (m_folder && !QFileInfo(m_folder->path()).isDir())
        m_folder.reset();
    if (!m_folder) {
        // Made as mkdtemp(3) makes it: a new name, and only its owner may enter it.
        auto folder =
            std::make_unique<QTemporaryDir>(captureFolderBase() + QStringLiteral("/quenra-XXXXXX"));
        if (!folder->isValid()) {
            setReason(
                reason,
                QStringLiteral("no folder of its own could be made in %1: %2")
                    .arg(QDir::toNativeSeparators(captureFolderBase()), folder->errorString()));
            return QString();
        }
        m_folder = std::move(folder);
    }
    return m_folder->filePath(QLatin1String(kCaptureFileName));
}

QString CaptureFolder::path() const
{
    return m_folder ? m_folder->path() : QString();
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
