#pragma once

// The folders the program's catalogue can come from: the user's own catalogue folder and the
// sample catalogue an installation ships, and the filling of the one from the other.
//
// A catalogue folder holds Lubricator.db, Bearingspec.db and the picture folder device/.

#include <QString>
#include <QStringList>

namespace quenra::app {

// $XDG_DATA_HOME/quenra, or ~/.local/share/quenra when XDG_DATA_HOME is unset, empty or not an
// absolute path (the XDG base directory rules ignore a relative one).
QString userCatalogueFolder();

// The sample catalogue of an installation: <prefix>/share/quenra for a program in <prefix>/bin
// (as the build's install layout says), so it is found under any prefix the program was
// installed to.
QString installedSampleFolder(const QString &programFolder);

// Whether the folder holds a lubricator catalogue, the file without which nothing can be
// calculated (whether it can be read is for the window to find out and tell).
bool holdsCatalogue(const QString &folder);

struct UserCatalogueReport
{
    QStringList copied; // the files copied, relative to the folder ("device/m1.jpg")
    QStringList problems; // one sentence for each thing that went wrong, in English
    bool folderReady = false; // the user's folder exists (whatever it holds)
};

// Copies into userFolder each file of the sample catalogue in sampleFolder that userFolder does
// not hold yet, making the folders it needs. A file already there is never replaced, so the
// user's edits survive a new installation, and a file the user lost comes back at the next start.
UserCatalogueReport fillUserCatalogue(const QString &sampleFolder, const QString &userFolder);

} // namespace quenra::app
