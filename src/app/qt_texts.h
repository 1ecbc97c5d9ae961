#pragma once

// Qt's own words in the program's windows follow the main window's language: the text boxes'
// context menu (Undo, Copy, Paste, ...), the buttons of message boxes and the print and save
// dialogs. While the window is in Traditional Chinese, Qt's Traditional Chinese translation is
// installed, where the system has it (Debian's qt6-translations-l10n); otherwise they stay in
// English.

namespace quenra {
class MainWindow;
}

namespace quenra::app {

// Installs the translation for the window's language now and on every switch; the translation
// lives as long as the window.
void followLanguageWithQtTexts(MainWindow &window);

// Whether Qt's words are in Traditional Chinese for the window at the moment.
bool qtTextsInChinese(const MainWindow &window);

} // namespace quenra::app
