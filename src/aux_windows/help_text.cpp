#include "aux_windows/help_text.h"

namespace quenra {

QString helpText(int languageMode)
{
    if (languageMode == 1)
        return englishHelpText();
    if (languageMode == 2)
        return chineseHelpText();
    return QString();
}

QString helpTitle(int languageMode)
{
    return languageMode == 2 ? QStringLiteral("說明") : QStringLiteral("Information");
}

} // namespace quenra
