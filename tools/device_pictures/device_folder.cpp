/*
 * Fills a picture folder in two passes that share one report: first the 26 dial pictures (13
 * numbers in each of the two dial languages), then one JPEG per usable lubricator name read from a
 * catalogue. Each picture goes through writePicture, which records the file name on success, or a
 * note and ok = false on failure, without stopping the run. Lubricator names pass
 * pictureNameProblem first, then a seen-set so a repeated name keeps its first line's picture. A
 * folder that cannot be created stops before any picture; an unreadable catalogue stops after the
 * dial pictures are written.
 */
#include "device_folder.h"

#include "dial_picture.h"
#include "lubricator_picture.h"
#include "picture_canvas.h"

#include "calculation/lubricator_capacity.h"
#include "catalogues/catalogues.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QSet>

namespace quenra::device {

namespace {

// The longest file name (in bytes) common file systems accept.
constexpr qsizetype kLongestFileName = 255;

const QString kPictureSuffix = QStringLiteral(".jpg");

bool writePicture(const QImage &image, const QDir &dir, const QString &fileName,
                  DeviceFolderReport &report)
{
    QImageWriter writer(dir.filePath(fileName), "jpeg");
    writer.setQuality(kJpegQuality);
    // A null image is reported as "nothing drawn" and, by the short-circuit, never handed to the
    // writer.
    if (image.isNull() || !writer.write(image)) {
        report.notes << QStringLiteral("%1: not written (%2)")
                            .arg(fileName,
                                 image.isNull() ? QStringLiteral("nothing drawn")
                                                : writer.errorString());
        report.ok = false;
        return false;
    }
    report.written << fileName;
    return true;
}

} // namespace

QString pictureNameProblem(const QString &name)
{
    // Checked before emptiness, so an "Oth" name is always reported with this reason.
    if (name.startsWith(QStringLiteral("Oth")))
        return QStringLiteral("starts with \"Oth\", which never shows a picture");
    if (name.isEmpty())
        return QStringLiteral("is empty");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QStringLiteral("holds \"/\" or \"\\\", which a file name cannot");
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("holds a control character");
    }
    // The limit is on bytes of the encoded name with ".jpg" added: a name encoding to 251 bytes
    // gives 255 and passes, 252 bytes gives 256 and fails.
    if (QFile::encodeName(name + kPictureSuffix).size() > kLongestFileName)
        return QStringLiteral("is too long for a file name");
    return {};
}

DeviceFolderReport writeDeviceFolder(const QString &cataloguePath, const QString &folder)
{
    DeviceFolderReport report;
    QDir dir(folder);
    // mkpath(".") creates the folder with any missing parents and succeeds when it already exists.
    if (!dir.mkpath(QStringLiteral("."))) {
        report.notes << QStringLiteral("%1: the folder cannot be created").arg(folder);
        report.ok = false;
        return report;
    }

    for (DialLanguage language : kDialLanguages) {
        for (int number = kFirstDialPicture; number <= kLastDialPicture; ++number)
            writePicture(drawDialPicture(number, language), dir,
                         dialPictureFileName(number, language), report);
    }

    const CatalogueFile catalogue =
        readCatalogueFile(cataloguePath.toStdString(), kLubricatorCapacity);
    if (catalogue.readFailed) {
        report.notes << QStringLiteral("%1: cannot be read").arg(cataloguePath);
        report.ok = false;
        return report;
    }
    // Lines past kLubricatorCapacity are not in the store; only their count is noted.
    if (catalogue.store.surplusLines > 0)
        report.notes << QStringLiteral("%1: %2 lines beyond the first %3 left out")
                            .arg(cataloguePath)
                            .arg(catalogue.store.surplusLines)
                            .arg(kLubricatorCapacity);

    QSet<QString> seen;
    for (std::string_view line : catalogue.store.lines) {
        const std::string stdName = lubricatorName(line);
        const QString name = QString::fromStdString(stdName);
        const QString problem = pictureNameProblem(name);
        if (!problem.isEmpty()) {
            report.notes << QStringLiteral("\"%1\": no picture, the name %2").arg(name, problem);
            continue;
        }
        // The duplicate check follows the name check, so a rejected name never enters seen.
        if (seen.contains(name)) {
            report.notes << QStringLiteral("\"%1\": listed again, its first line's picture serves")
                                .arg(name);
            continue;
        }
        seen.insert(name);
        const std::optional<std::string> capacity = lubricatorCapacity(catalogue.store, stdName);
        if (!capacity)
            report.notes << QStringLiteral("\"%1\": no capacity, drawn without one").arg(name);
        // A missing capacity is drawn with an empty capacity text.
        writePicture(drawLubricatorPicture(name, QString::fromStdString(capacity.value_or(""))),
                     dir, name + kPictureSuffix, report);
    }
    return report;
}

} // namespace quenra::device
