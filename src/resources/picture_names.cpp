/*
 * Maps a bearing picture's index to its resource path, and gives an empty string outside the
 * range.
 */
#include "resources/picture_names.h"

namespace quenra::pictures {

QString bearingPicture(int index)
{
    if (index < 0 || index >= kBearingPictureCount)
        return QString();
    return QStringLiteral(":/pictures/bearing_%1.svg").arg(index);
}

} // namespace quenra::pictures
