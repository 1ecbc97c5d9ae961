/*
 * Picks the help text and title by language; other modes get a null text and the English title.
 */
#include "aux_windows/help_text.h"

namespace quenra {

QString helpText(Language language)
{
    if (language == Language::English)
        return englishHelpText();
    if (language == Language::Chinese)
        return chineseHelpText();
    return QString();
}

QString helpTitle(Language language)
{
    return language == Language::Chinese ? QStringLiteral("說明") : QStringLiteral("Information");
}

} // namespace quenra
