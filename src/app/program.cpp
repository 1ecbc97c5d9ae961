#include "app/program.h"

#include "app/catalogue_folder.h"
#include "app/command_line.h"
#include "app/language_memory.h"
#include "app/plan_window_host.h"
#include "app/qt_texts.h"
#include "app/quit_on_signal.h"
#include "app/side_windows.h"
#include "aux_windows/splash_window.h"
#include "main_window/main_window.h"
#include "quenra/version.h"
#include "resources/picture_names.h"
#include "toolkit/stop_message.h"
#include "toolkit/svg_picture.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStyleFactory>

#include <cstdio>

namespace quenra::app {

namespace {

void printTo(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

void printProblem(const QString &text)
{
    printTo(stderr, QStringLiteral("%1: %2\n").arg(QLatin1String(kProgramName), text));
}

// What keeps a named catalogue folder from being read, or nothing.
QString namedFolderProblem(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return QStringLiteral("cannot read the catalogue from '%1': no such folder").arg(folder);
    if (!info.isDir())
        return QStringLiteral("cannot read the catalogue from '%1': not a folder").arg(folder);
    return QString();
}

// The window icon at the sizes the desktop draws it, from the same drawing as the installed
// icon files.
QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(QPixmap::fromImage(toolkit::renderSvgPicture(
            QString::fromLatin1(pictures::WindowIcon), QSize(size, size), Qt::transparent, 1.0)));
    }
    return icon;
}

bool enter(const QString &folder)
{
    if (QDir::setCurrent(folder))
        return true;
    printProblem(QStringLiteral("cannot read the catalogue from '%1': the folder cannot be entered")
                     .arg(folder));
    return false;
}

} // namespace

bool enterCatalogueFolder(const CommandLine &options, const QString &sampleFolder)
{
    const QString userFolder = userCatalogueFolder();
    switch (options.folder) {
    case CommandLine::Folder::Current:
        // The current folder when it has a catalogue; else the user's, where an installed
        // sample fills it; with neither, the window says what is missing here.
        if (holdsCatalogue(QDir::currentPath()))
            return true;
        if (!holdsCatalogue(userFolder) && !QFileInfo(sampleFolder).isDir())
            return true;
        break;
    case CommandLine::Folder::Named: {
        const QString problem = namedFolderProblem(options.catalogueFolder);
        if (!problem.isEmpty()) {
            printProblem(problem);
            return false;
        }
        return enter(QFileInfo(options.catalogueFolder).absoluteFilePath());
    }
    case CommandLine::Folder::User:
        break;
    }

    const UserCatalogueReport report = fillUserCatalogue(sampleFolder, userFolder);
    // Without a folder of its own the user can still look things up in the sample, read-only.
    const bool useSample = !report.folderReady && QFileInfo(sampleFolder).isDir();
    QStringList problems = report.problems;
    if (useSample)
        problems.append(QStringLiteral("The sample catalogue in %1 is read instead; changes to "
                                       "it need a catalogue folder of your own.")
                            .arg(sampleFolder));
    else if (!report.folderReady)
        problems.append(QStringLiteral("There is no catalogue to read: the program stops."));
    if (!problems.isEmpty()) {
        for (const QString &problem : problems)
            printProblem(problem);
        toolkit::warningMessage(nullptr, problems.join(QLatin1Char('\n')));
    }
    if (report.folderReady)
        return enter(userFolder);
    return useSample && enter(sampleFolder);
}

ProgramWindows::ProgramWindows(MainWindowShown shown, std::optional<Language> language)
    : m_splash(std::make_unique<SplashWindow>())
{
    QObject::connect(m_splash.get(), &SplashWindow::finished, m_splash.get(),
                     [this, shown = std::move(shown), language] {
                         m_window = std::make_unique<MainWindow>(
                             nullptr,
                             startLanguage(language, *userSettings(), systemLanguageLocale()));
                         rememberLanguageSwitches(*m_window);
                         followLanguageWithQtTexts(*m_window);
                         connectSideWindows(*m_window);
                         m_window->show();
                         if (shown)
                             shown(*m_window);
                     });
    m_splash->show();
}

ProgramWindows::~ProgramWindows() = default;

int runProgram(int argc, char *argv[], const MainWindowShown &shown)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine options = parseCommandLine(arguments);
    switch (options.action) {
    case CommandLine::Action::Help:
        printTo(stdout, helpText());
        return 0;
    case CommandLine::Action::Version:
        printTo(stdout, versionText());
        return 0;
    case CommandLine::Action::Error:
        printProblem(options.error);
        printTo(stderr,
                QStringLiteral("Try '%1 --help' for more information.\n")
                    .arg(QLatin1String(kProgramName)));
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    // Told before a display is needed.
    if (options.folder == CommandLine::Folder::Named) {
        const QString problem = namedFolderProblem(options.catalogueFolder);
        if (!problem.isEmpty()) {
            printProblem(problem);
            return 1;
        }
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QLatin1String(kProgramName));
    QApplication::setApplicationVersion(QLatin1String(Version));
    // Desktops match the windows to the installed menu entry by this name.
    QGuiApplication::setDesktopFileName(QLatin1String(AppId));
    QApplication::setWindowIcon(programIcon());
    // One look on every desktop: the layout is drawn to this style's control sizes.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);

    // From here on an interrupt or termination takes the windows down in order.
    const QuitOnSignal signalQuit;
    if (!enterCatalogueFolder(options,
                              installedSampleFolder(QCoreApplication::applicationDirPath())))
        return 1;

    // The plant plan, when asked for, beside the main window as soon as it shows.
    const MainWindowShown shownThen = [&shown, openPlan = options.openPlan](MainWindow &window) {
        if (openPlan)
            planWindowHost(window).showPlan();
        if (shown)
            shown(window);
    };
    int status = 0;
    {
        ProgramWindows windows(shownThen, options.language);
        if (signalQuit.signalNumber() == 0)
            status = QApplication::exec();
    }
    // Ended by a signal: the status a shell expects of a program the signal stopped.
    return signalQuit.signalNumber() != 0 ? 128 + signalQuit.signalNumber() : status;
}

} // namespace quenra::app
