#pragma once

// The program's command line, read before any window opens (a wrong option must not need a
// display). Options in the GNU style:
//
//   --catalogue DIR, --catalogue=DIR   read the catalogue files and device/ from DIR
//   --user-catalogue                   read them from the user's own catalogue folder
//   --lang en|zh, --lang=en|zh         open in English or Traditional Chinese this once
//   --plan                             open the plant plan window beside the main window
//   -h, --help                         print the usage and exit
//   --version                          print the version and exit
//
// Without a folder option the program reads its catalogue from the current folder when that
// holds Lubricator.db, else from the user's own catalogue folder (Folder::Current covers both;
// enterCatalogueFolder() decides).

#include "wording/language.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quenra::app {

struct CommandLine
{
    enum class Action { Run, Help, Version, Error };
    enum class Folder { Current, Named, User };

    Action action = Action::Run;
    Folder folder = Folder::Current;
    QString catalogueFolder; // the DIR of --catalogue, as given
    std::optional<Language> language; // of --lang
    bool openPlan = false; // --plan
    QString error; // for Action::Error: what was wrong, one line, without the program name
};

// Reads the arguments after the program name. --help and --version end the reading where they
// stand, as in the GNU tools; the first wrong argument gives Action::Error.
CommandLine parseCommandLine(const QStringList &arguments);

// The texts printed for --help and --version, each ending with a line end.
QString helpText();
QString versionText();

// The program's name on the command line and in its messages.
inline constexpr char kProgramName[] = "quenra";

} // namespace quenra::app
