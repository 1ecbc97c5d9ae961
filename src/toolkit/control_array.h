#pragma once

// Elements of a control array carry their index in their object name, "Option7(14)", so that
// code and tests find them with findChild<T *>(controlArrayName("Option7", 14)).

#include <QString>

namespace quenra::toolkit {

inline QString controlArrayName(const QString &name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

} // namespace quenra::toolkit
