#include "main_window/cycles/lubricator_choice.h"

#include "toolkit/picture_box.h"

#include <QDir>

namespace quenra {

QString devicePicturePath(const QString &fileName)
{
    return QDir::currentPath() + QLatin1Char('/') + QStringLiteral("device") + QLatin1Char('/')
        + fileName;
}

void showLubricatorPicture(toolkit::PictureBox *picture, const QString &name)
{
    if (name.left(3) == QStringLiteral("Oth"))
        picture->clearPicture();
    else
        picture->loadFile(devicePicturePath(name + QStringLiteral(".jpg")));
}

} // namespace quenra
