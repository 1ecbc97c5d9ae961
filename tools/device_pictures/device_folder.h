#pragma once

// Fills a `device` picture folder: the dial pictures and one picture per lubricator of a
// lubricator catalogue, named as the program looks them up.

#include <QString>
#include <QStringList>

namespace quenra::device {

struct DeviceFolderReport
{
    QStringList written; // file names, in the order they were written
    QStringList notes; // one line per lubricator left out, per surplus or per failure
    bool ok = true; // false when the catalogue could not be read or a picture not written
};

// Why a lubricator name gets no picture file, or an empty text when it gets one. Names
// starting with "Oth" never show a picture; names that cannot be a file name in a folder
// (empty, with "/", "\" or a control character, too long) are left out.
QString pictureNameProblem(const QString &name);

// Writes the dial pictures and then, reading the catalogue at `cataloguePath`, <name>.jpg for
// every lubricator line whose name can have a picture, the first line of a repeated name
// only. Creates `folder` when needed; files already there are overwritten, others left alone.
DeviceFolderReport writeDeviceFolder(const QString &cataloguePath, const QString &folder);

} // namespace quenra::device
