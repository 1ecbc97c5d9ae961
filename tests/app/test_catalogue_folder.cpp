// The user's own catalogue folder: where it is, and how it is filled from the installed sample
// without ever replacing what the user has there.

#include "app/catalogue_folder.h"

#include "support/main_window_driver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace quenra::app;
using quenra::test::EnvironmentOverride;

namespace {

// In the order they are copied: the catalogues, then the pictures by name.
const QStringList SampleFiles = {"Lubricator.db", "Bearingspec.db", "device/LUB-A.jpg",
                                 "device/m1.jpg", "device/m13.jpg"};

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void write(const QString &path, const QByteArray &content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// An installed sample: every file read-only, as a package installs them for the user.
void writeSample(const QString &folder)
{
    for (const QString &name : SampleFiles) {
        write(folder + '/' + name, "sample " + name.toUtf8());
        QVERIFY(QFile::setPermissions(folder + '/' + name, QFile::ReadOwner | QFile::ReadOther));
    }
    // Nothing but the catalogue is copied: not what lies beside it, nor hidden stamps.
    write(folder + "/README", "not a catalogue file");
    write(folder + "/device/.drawn.stamp", "");
}

QStringList filesBelow(const QString &folder)
{
    QStringList found;
    const QDir root(folder);
    for (const QString &name : root.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        found.append(name);
    for (const QString &name : QDir(folder + "/device").entryList(QDir::Files | QDir::Hidden))
        found.append("device/" + name);
    found.sort();
    return found;
}

} // namespace

class CatalogueFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void userFolder_data();
    void userFolder();
    void sampleBesideProgram();
    void firstUseCopiesSecondKeeps();
    void userFilesNeverReplaced();
    void withoutSample();
    void folderCannotBeMade_data();
    void folderCannotBeMade();
};

void CatalogueFolderTest::userFolder_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("expected");

    const QString home = "/home/engineer";
    QTest::newRow("XDG_DATA_HOME set") << true << "/data/eng/"
                                       << "/data/eng/quenra";
    QTest::newRow("XDG_DATA_HOME not set") << false << "" << home + "/.local/share/quenra";
    QTest::newRow("XDG_DATA_HOME empty") << true << "" << home + "/.local/share/quenra";
    QTest::newRow("XDG_DATA_HOME relative") << true << "data" << home + "/.local/share/quenra";
}

void CatalogueFolderTest::userFolder()
{
    QFETCH(bool, set);
    QFETCH(QString, dataHome);
    QFETCH(QString, expected);

    EnvironmentOverride home("HOME", "/home/engineer");
    EnvironmentOverride variable("XDG_DATA_HOME", dataHome);
    if (!set)
        qunsetenv("XDG_DATA_HOME");
    QCOMPARE(userCatalogueFolder(), expected);
}

void CatalogueFolderTest::sampleBesideProgram()
{
    QCOMPARE(installedSampleFolder("/usr/bin"), QString("/usr/share/quenra"));
    QCOMPARE(installedSampleFolder("/opt/plant tools/bin/"),
             QString("/opt/plant tools/share/quenra"));
}

void CatalogueFolderTest::firstUseCopiesSecondKeeps()
{
    QTemporaryDir temp;
    const QString sample = temp.filePath("usr/share/quenra");
    const QString user = temp.filePath("home/.local/share/quenra");
    writeSample(sample);

    const UserCatalogueReport first = fillUserCatalogue(sample, user);
    QVERIFY(first.folderReady);
    QCOMPARE(first.problems, QStringList {});
    QCOMPARE(first.copied, SampleFiles);
    QStringList sorted = SampleFiles;
    sorted.sort();
    QCOMPARE(filesBelow(user), sorted);
    for (const QString &name : SampleFiles) {
        QCOMPARE(contentOf(user + '/' + name), contentOf(sample + '/' + name));
        // Read-only when installed, the user's copy is the user's to edit.
        QVERIFY2(QFileInfo(user + '/' + name).permissions() & QFile::WriteOwner, qPrintable(name));
    }

    write(user + "/Lubricator.db", "# our plant\nPLANT-60,60\n");
    const UserCatalogueReport second = fillUserCatalogue(sample, user);
    QVERIFY(second.folderReady);
    QCOMPARE(second.problems, QStringList {});
    QCOMPARE(second.copied, QStringList {});
    QCOMPARE(contentOf(user + "/Lubricator.db"), QByteArray("# our plant\nPLANT-60,60\n"));

    // A file the user lost comes back; the others stay as they are.
    QVERIFY(QFile::remove(user + "/device/m13.jpg"));
    const UserCatalogueReport third = fillUserCatalogue(sample, user);
    QCOMPARE(third.copied, QStringList {"device/m13.jpg"});
    QCOMPARE(contentOf(user + "/Lubricator.db"), QByteArray("# our plant\nPLANT-60,60\n"));
}

void CatalogueFolderTest::userFilesNeverReplaced()
{
    QTemporaryDir temp;
    const QString sample = temp.filePath("sample");
    const QString user = temp.filePath("user");
    writeSample(sample);
    // An empty file, a read-only file, a link to elsewhere and a broken link: all the user's.
    write(user + "/Bearingspec.db", "");
    write(user + "/device/m1.jpg", "own dial");
    QVERIFY(QFile::setPermissions(user + "/device/m1.jpg", QFile::ReadOwner));
    write(temp.filePath("elsewhere.db"), "PLANT-1,1\n");
    QVERIFY(QFile::link(temp.filePath("elsewhere.db"), user + "/Lubricator.db"));
    QVERIFY(QFile::link(temp.filePath("gone.jpg"), user + "/device/LUB-A.jpg"));

    const UserCatalogueReport report = fillUserCatalogue(sample, user);
    QCOMPARE(report.problems, QStringList {});
    QCOMPARE(report.copied, QStringList {"device/m13.jpg"});
    QCOMPARE(contentOf(user + "/Bearingspec.db"), QByteArray());
    QCOMPARE(contentOf(user + "/device/m1.jpg"), QByteArray("own dial"));
    QCOMPARE(contentOf(temp.filePath("elsewhere.db")), QByteArray("PLANT-1,1\n"));
    QVERIFY(QFileInfo(user + "/Lubricator.db").isSymLink());
    QVERIFY(QFileInfo(user + "/device/LUB-A.jpg").isSymLink());
    QVERIFY(!QFileInfo::exists(temp.filePath("gone.jpg")));
}

void CatalogueFolderTest::withoutSample()
{
    QTemporaryDir temp;
    const QString user = temp.filePath("user");

    // Nothing to copy into an empty folder: said, and the folder is still there to read from.
    const UserCatalogueReport empty = fillUserCatalogue(temp.filePath("no-sample"), user);
    QVERIFY(empty.folderReady);
    QCOMPARE(empty.copied, QStringList {});
    QCOMPARE(empty.problems.size(), 1);
    QVERIFY(empty.problems.first().contains(temp.filePath("no-sample")));
    QVERIFY(QFileInfo(user).isDir());

    // A folder with both catalogues needs no sample.
    write(user + "/Lubricator.db", "A,1\n");
    write(user + "/Bearingspec.db", "6204,1,47,20,14,1\n");
    const UserCatalogueReport complete = fillUserCatalogue(temp.filePath("no-sample"), user);
    QVERIFY(complete.folderReady);
    QCOMPARE(complete.problems, QStringList {});
}

void CatalogueFolderTest::folderCannotBeMade_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("folderReady");
    QTest::addColumn<QStringList>("copied");
    QTest::addColumn<QString>("problem");

    // A file where a folder must go stops even the superuser, whom permissions do not.
    QTest::newRow("the user's folder")
        << "user"
        << "user" << false << QStringList {}
        << "The catalogue folder %1/user could not be created: Not a directory.";
    QTest::newRow("a folder above it")
        << "data"
        << "data/quenra" << false << QStringList {}
        << "The catalogue folder %1/data/quenra could not be created: Not a directory.";
    // One sentence for the folder, not one for each picture that could not go into it.
    QTest::newRow("the picture folder")
        << "user/device"
        << "user" << true << QStringList {"Lubricator.db", "Bearingspec.db"}
        << "The folder %1/user/device could not be created: Not a directory.";
}

void CatalogueFolderTest::folderCannotBeMade()
{
    QFETCH(QString, blocked);
    QFETCH(QString, user);
    QFETCH(bool, folderReady);
    QFETCH(QStringList, copied);
    QFETCH(QString, problem);

    QTemporaryDir temp;
    writeSample(temp.filePath("sample"));
    write(temp.filePath(blocked), "a file");

    const UserCatalogueReport report =
        fillUserCatalogue(temp.filePath("sample"), temp.filePath(user));
    QCOMPARE(report.folderReady, folderReady);
    QCOMPARE(report.copied, copied);
    QCOMPARE(report.problems, QStringList {problem.arg(temp.path())});
}

QTEST_GUILESS_MAIN(CatalogueFolderTest)
#include "test_catalogue_folder.moc"
