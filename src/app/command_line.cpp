/*
 * Turns the program's arguments into one CommandLine and supplies the help and version texts.
 * parseCommandLine walks the arguments once, from left to right, filling in the folder choice, the
 * language and the plan flag as it meets them. Help, version and any error end the walk at once
 * and return a fresh result, so later arguments are never looked at and earlier settings are
 * dropped. --catalogue and --lang take their value after "=" in the same argument or from the next
 * argument, while --user-catalogue and --plan refuse a value.
 */
#include "app/command_line.h"

#include "quenra/version.h"

namespace quenra::app {

namespace {

const QString kCatalogueOption = QStringLiteral("--catalogue");
const QString kUserCatalogueOption = QStringLiteral("--user-catalogue");
const QString kLanguageOption = QStringLiteral("--lang");
const QString kPlanOption = QStringLiteral("--plan");

// An Error result carries only its message, and every other field keeps its default, so nothing
// parsed before the error survives.
CommandLine failure(const QString &error)
{
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.error = error;
    return line;
}

// Help and version likewise start from a default result, discarding any options already read.
CommandLine ending(CommandLine::Action action)
{
    CommandLine line;
    line.action = action;
    return line;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    CommandLine line;
    // Set by "--", after which every further argument is refused, since the program takes no
    // operands.
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // A word without a leading dash, or a lone "-", is an operand, which the program does not
        // accept: "quenra foo" fails with "unexpected argument 'foo'".
        if (optionsEnded || !argument.startsWith(QLatin1Char('-'))
            || argument == QLatin1String("-"))
            return failure(QStringLiteral("unexpected argument '%1'").arg(argument));
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // These end the walk wherever they stand, so "--help --lang=xx" shows help, while
        // "--lang=xx --help" fails on the language first.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return ending(CommandLine::Action::Help);
        if (argument == QLatin1String("--version"))
            return ending(CommandLine::Action::Version);

        // The option's name, and its value when written in one argument with "=".
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        // For "--lang=zh" the name is "--lang" and the value "zh"; an argument without "=" is all
        // name, so "--help=x" falls through to the unrecognized case.
        const QString name = equals < 0 ? argument : argument.left(equals);
        if (name == kCatalogueOption) {
            QString folder;
            // The next argument is taken as the folder whatever it looks like, so "--catalogue
            // --plan" names a folder called "--plan".
            if (equals >= 0)
                folder = argument.mid(equals + 1);
            else if (i + 1 < arguments.size())
                folder = arguments.at(++i);
            else
                return failure(QStringLiteral("option '--catalogue' requires a folder"));
            // "--catalogue=" yields an empty folder and is refused with the same message as a
            // missing one.
            if (folder.isEmpty())
                return failure(QStringLiteral("option '--catalogue' requires a folder"));
            // The two folder choices exclude each other in either order, while repeating
            // --catalogue simply replaces the folder with the later one.
            if (line.folder == CommandLine::Folder::User)
                return failure(QStringLiteral(
                    "options '--catalogue' and '--user-catalogue' exclude each other"));
            line.folder = CommandLine::Folder::Named;
            line.catalogueFolder = folder;
        } else if (name == kUserCatalogueOption) {
            if (equals >= 0)
                return failure(
                    QStringLiteral("option '--user-catalogue' doesn't allow an argument"));
            if (line.folder == CommandLine::Folder::Named)
                return failure(QStringLiteral(
                    "options '--catalogue' and '--user-catalogue' exclude each other"));
            line.folder = CommandLine::Folder::User;
        } else if (name == kLanguageOption) {
            // Checked before the ++i below, so at() is never asked for an index past the end.
            if (equals < 0 && i + 1 >= arguments.size())
                return failure(QStringLiteral("option '--lang' requires en or zh"));
            const QString value = equals >= 0 ? argument.mid(equals + 1) : arguments.at(++i);
            if (value == QLatin1String("en"))
                line.language = Language::English;
            else if (value == QLatin1String("zh"))
                line.language = Language::Chinese;
            else
                return failure(
                    QStringLiteral("option '--lang' requires en or zh, not '%1'").arg(value));
        } else if (name == kPlanOption) {
            if (equals >= 0)
                return failure(QStringLiteral("option '--plan' doesn't allow an argument"));
            line.openPlan = true;
        } else {
            // The whole argument, value included, is quoted in the message.
            return failure(QStringLiteral("unrecognized option '%1'").arg(argument));
        }
    }
    // Reached only when every argument was accepted.
    return line;
}

// Fixed English text; --lang does not change it.
QString helpText()
{
    return QStringLiteral(
        "Usage: quenra [OPTION]...\n"
        "Work out the grease volume, the relubrication interval and the setting of an\n"
        "automatic single-point lubricator for a rolling bearing, in a window in English\n"
        "and Traditional Chinese.\n"
        "\n"
        "The catalogue is the lubricator list Lubricator.db, the bearing list\n"
        "Bearingspec.db and the picture folder device/. Without options it is read\n"
        "from, in this order:\n"
        "  1. the current folder, when it holds Lubricator.db;\n"
        "  2. the user's own folder, as with --user-catalogue, when it holds\n"
        "     Lubricator.db or a sample catalogue is installed to fill it;\n"
        "  3. else the current folder, and the window names the files missing there.\n"
        "\n"
        "      --catalogue=DIR    read the catalogue from DIR instead\n"
        "      --user-catalogue   read the catalogue from the user's own folder,\n"
        "                           $XDG_DATA_HOME/quenra (~/.local/share/quenra when\n"
        "                           XDG_DATA_HOME is not set); files missing there are\n"
        "                           copied from the installed sample catalogue, files\n"
        "                           already there are never replaced\n"
        "      --lang=en|zh       open in English or Traditional Chinese this once;\n"
        "                           otherwise in the language last used\n"
        "      --plan             open the plant plan window too, for a plant's list\n"
        "                           of lube points (Ctrl+L in the window)\n"
        "  -h, --help             display this help and exit\n"
        "      --version          output version information and exit\n"
        "\n"
        "Environment:\n"
        "  XDG_DATA_HOME    the user's own catalogue folder is $XDG_DATA_HOME/quenra\n"
        "  XDG_RUNTIME_DIR  while the program runs, the parameter sheet is kept in a\n"
        "                   folder of its own made here, private to the user\n"
        "  TMPDIR           where that folder is made when XDG_RUNTIME_DIR is unset or\n"
        "                   not the user's alone; /tmp when TMPDIR is unset\n"
        "\n"
        "Exit status:\n"
        " 0      the window was closed, or help or version was shown\n"
        " 1      the catalogue folder cannot be used\n"
        " 2      wrong options\n"
        " 128+N  ended by signal N (130 for Ctrl+C), after closing the windows\n"
        "\n"
        "See the manual page quenra(1) for the catalogue files' line formats.\n");
}

QString versionText()
{
    return QStringLiteral("quenra (quenra Calculation) %1\n").arg(QLatin1String(Version));
}

} // namespace quenra::app
