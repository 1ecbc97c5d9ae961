#pragma once

// The help window's paragraph in each language.

#include <QString>

namespace quenra {

// The paragraph for a language mode (1 English, 2 Traditional Chinese); a null string for any
// other mode, so that the label keeps its design caption.
QString helpParagraph(int languageMode);

} // namespace quenra
