#include "app/qt_texts.h"

#include "main_window/main_window.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quenra::app {

namespace {

// The translation installed for the window: its child, which leaves the program with it.
QTranslator *installedFor(const MainWindow &window)
{
    return window.findChild<QTranslator *>(QString(), Qt::FindDirectChildrenOnly);
}

void useLanguage(MainWindow &window, Language language)
{
    QTranslator *installed = installedFor(window);
    if ((language == Language::Chinese) == (installed != nullptr))
        return;
    // Deleting a translation takes it out of the program's translations.
    delete installed;
    if (language != Language::Chinese)
        return;
    auto *translation = new QTranslator(&window);
    if (!translation->load(QStringLiteral("qtbase_zh_TW"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translation;
        return;
    }
    QCoreApplication::installTranslator(translation);
}

} // namespace

void followLanguageWithQtTexts(MainWindow &window)
{
    useLanguage(window, window.language());
    QObject::connect(&window, &MainWindow::languageChanged, &window,
                     [&window](Language language) { useLanguage(window, language); });
}

bool qtTextsInChinese(const MainWindow &window)
{
    return installedFor(window) != nullptr;
}

} // namespace quenra::app
