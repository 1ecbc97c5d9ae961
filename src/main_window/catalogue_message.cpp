#include "main_window/catalogue_message.h"

#include "main_window/caption_table.h"

#include <QDir>
#include <QFileInfo>

namespace quenra {

namespace {

// Each "English@Chinese", as the caption table holds its entries. The folder stands on a line
// of its own, so that a long path wraps at its own end and not inside the sentence.
constexpr const char *FolderLine =
    "The catalogue cannot be read from this folder:@無法從此資料夾讀取型錄：";
constexpr const char *MissingLine = "%1 is missing.@找不到 %1。";
constexpr const char *UnreadableLine = "%1 cannot be read.@無法讀取 %1。";
constexpr const char *OtherFolderLine =
    "To read the catalogue from another folder, start quenra with the option --catalogue DIR."
    "@若要讀取其他資料夾中的型錄，請以選項 --catalogue DIR 啟動 quenra。";

QString text(const char *entry, Language language)
{
    return captionOf(QString::fromUtf8(entry), language);
}

} // namespace

QString missingCatalogueMessage(const QString &folder, const QStringList &fileNames,
                                Language language)
{
    QStringList lines {text(FolderLine, language), QDir::toNativeSeparators(folder), QString()};
    for (const QString &name : fileNames) {
        // A broken link counts as there: it is something the user put in place.
        const QFileInfo file(QDir(folder).filePath(name));
        const bool there = file.exists() || file.isSymLink();
        lines.append(text(there ? UnreadableLine : MissingLine, language).arg(name));
    }
    lines.append(QString());
    lines.append(text(OtherFolderLine, language));
    return lines.join(QLatin1Char('\n'));
}

} // namespace quenra
