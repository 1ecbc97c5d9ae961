#include "app/catalogue_folder.h"

#include "quenra/version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <filesystem>
#include <system_error>

namespace quenra::app {

namespace {

const QString kLubricatorFile = QStringLiteral("Lubricator.db");
const QString kBearingFile = QStringLiteral("Bearingspec.db");
const QString kPictureFolder = QStringLiteral("device");

// The sample's files, relative to its folder: both catalogues, then the pictures by name.
QStringList sampleFiles(const QString &sampleFolder)
{
    QStringList files;
    for (const QString &name : {kLubricatorFile, kBearingFile}) {
        if (QFileInfo(QDir(sampleFolder).filePath(name)).isFile())
            files.append(name);
    }
    const QDir pictures(QDir(sampleFolder).filePath(kPictureFolder));
    const QStringList names = pictures.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        if (!name.startsWith(QLatin1Char('.')))
            files.append(kPictureFolder + QLatin1Char('/') + name);
    }
    return files;
}

// The copy belongs to the user and is theirs to edit, whatever the installed file allows.
constexpr QFile::Permissions CopyPermissions =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

// Makes the folder and those above it; on failure, why, as the system says it.
bool makeFolder(const QString &folder, QString *reason)
{
    std::error_code error;
    const std::filesystem::path path(folder.toStdU16String());
    std::filesystem::create_directories(path, error);
    if (!error && !std::filesystem::is_directory(path, error))
        error = std::make_error_code(std::errc::not_a_directory);
    if (error)
        *reason = QString::fromLocal8Bit(error.message());
    return !error;
}

} // namespace

QString userCatalogueFolder()
{
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(dataHome + QStringLiteral("/quenra"));
}

QString installedSampleFolder(const QString &programFolder)
{
    return QDir::cleanPath(programFolder + QLatin1Char('/')
                           + QLatin1String(SampleFolderFromProgram));
}

bool holdsCatalogue(const QString &folder)
{
    const QFileInfo file(QDir(folder).filePath(kLubricatorFile));
    return file.exists() || file.isSymLink();
}

UserCatalogueReport fillUserCatalogue(const QString &sampleFolder, const QString &userFolder)
{
    UserCatalogueReport report;
    const QDir user(userFolder);
    QString reason;
    if (!makeFolder(userFolder, &reason)) {
        report.problems.append(QStringLiteral("The catalogue folder %1 could not be created: %2.")
                                   .arg(userFolder, reason));
        return report;
    }
    report.folderReady = true;

    if (!QFileInfo(sampleFolder).isDir()) {
        // Nothing to copy; a user folder that has both catalogues needs nothing.
        if (!QFileInfo::exists(user.filePath(kLubricatorFile))
            || !QFileInfo::exists(user.filePath(kBearingFile)))
            report.problems.append(
                QStringLiteral("No sample catalogue is installed in %1, so none could be copied "
                               "into %2.")
                    .arg(sampleFolder, userFolder));
        return report;
    }

    const QDir sample(sampleFolder);
    QSet<QString> failedFolders; // each told once, not once for every picture
    for (const QString &file : sampleFiles(sampleFolder)) {
        const QString target = user.filePath(file);
        // A broken link counts as there: it is the user's, not ours to replace.
        if (QFileInfo(target).exists() || QFileInfo(target).isSymLink())
            continue;
        const QString folder = QFileInfo(target).absolutePath();
        if (failedFolders.contains(folder))
            continue;
        if (!makeFolder(folder, &reason)) {
            failedFolders.insert(folder);
            report.problems.append(
                QStringLiteral("The folder %1 could not be created: %2.").arg(folder, reason));
            continue;
        }
        QFile source(sample.filePath(file));
        if (!source.copy(target)) {
            report.problems.append(QStringLiteral("%1 could not be copied into %2: %3.")
                                       .arg(file, userFolder, source.errorString()));
            continue;
        }
        QFile::setPermissions(target, CopyPermissions);
        report.copied.append(file);
    }
    return report;
}

} // namespace quenra::app
