// The capture file: the folder private to the user it goes to, made for the run and removed
// with it; a valid Windows bitmap, written safely (a link planted at its name is replaced,
// never followed; a failure leaves nothing behind).

#include "capture/capture_file.h"

#include "support/environment_override.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace quenra::capture;
using quenra::test::EnvironmentOverride;

namespace {

// A filled picture with a red top-left pixel and a blue bottom-right pixel. A read-back that flips
// rows or columns then finds the wrong colours in the corners.
QImage testPicture(int width, int height, const QColor &colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(width - 1, height - 1, Qt::blue);
    return picture;
}

// Gives empty bytes when the file cannot be opened, so a missing file never matches expected
// content.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads 4 bytes at the offset, least significant first. The caller makes sure they exist:
// writesAWindowsBitmap checks that the file is larger than the 54-byte header before reading.
quint32 le32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Includes hidden and system entries and drops . and .., so any leftover file, even a dot file,
// changes the listing.
QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                  | QDir::NoDotAndDotDot);
}

} // namespace

// Tests choosing the capture folder's base, the private per-run folder and writing the bitmap.
// Writing covers replacing a planted link and leaving nothing behind on failure.
class TestCaptureFile : public QObject
{
    Q_OBJECT

private slots:
    // runtimeUsed is true just for a private runtime folder and a link to one. An open folder,
    // another owner, a missing path, a file, a relative or empty path and an unset variable all
    // fall back to TMPDIR.
    void folderBase_data()
    {
        QTest::addColumn<QString>("runtime"); // what XDG_RUNTIME_DIR names, made as it says
        QTest::addColumn<bool>("runtimeUsed");
        // clang-format off
        QTest::newRow("private runtime folder") << "private" << true;
        QTest::newRow("link to a private runtime folder") << "link" << true;
        QTest::newRow("runtime folder open to others") << "open" << false;
        QTest::newRow("runtime folder of another user") << "other owner" << false;
        QTest::newRow("runtime folder missing") << "missing" << false;
        QTest::newRow("runtime is a file") << "file" << false;
        QTest::newRow("runtime relative") << "relative" << false;
        QTest::newRow("runtime empty") << "empty" << false;
        QTest::newRow("runtime unset") << "unset" << false;
        // clang-format on
    }

    void folderBase()
    {
        QFETCH(QString, runtime);
        QFETCH(bool, runtimeUsed);
        QTemporaryDir base;
        const QString tmp = base.filePath("tmp");
        QVERIFY(QDir().mkpath(tmp));
        QString runtimePath = base.filePath("run");
        if (runtime == "private" || runtime == "link" || runtime == "open"
            || runtime == "other owner") {
            QVERIFY(QDir().mkpath(runtimePath));
            // 0755 gives others read and search rights for the "open" row; the other rows get
            // 0700.
            QVERIFY(::chmod(QFile::encodeName(runtimePath), runtime == "open" ? 0755 : 0700) == 0);
        }
        if (runtime == "other owner") {
            // Only root may chown. Root's uid is 0, so giving the folder to 65534 makes its owner
            // differ from the caller's.
            if (::geteuid() != 0)
                QSKIP("only the superuser can give a folder to another user");
            QVERIFY(::chown(QFile::encodeName(runtimePath), 65534, 65534) == 0);
        }
        if (runtime == "link") {
            QVERIFY(QFile::link(runtimePath, base.filePath("run-link")));
            runtimePath = base.filePath("run-link");
        }
        if (runtime == "file")
            QVERIFY(QFile(runtimePath).open(QIODevice::WriteOnly));
        if (runtime == "relative") {
            QVERIFY(QDir().mkpath(runtimePath));
            QVERIFY(::chmod(QFile::encodeName(runtimePath), 0700) == 0);
            // The relative path still names a private folder, so only being relative makes it
            // refused.
            runtimePath = QDir::current().relativeFilePath(runtimePath);
        }
        if (runtime == "empty")
            runtimePath.clear();

        // TMPDIR names the made folder so the fallback result is known. The std::optional lets the
        // runtime variable be either unset or set, under one object alive through the call.
        EnvironmentOverride tmpdir("TMPDIR", tmp);
        std::optional<EnvironmentOverride> variable;
        if (runtime == "unset")
            variable.emplace("XDG_RUNTIME_DIR");
        else
            variable.emplace("XDG_RUNTIME_DIR", runtimePath);
        // A used runtime path is expected exactly as given; a link is not resolved.
        QCOMPARE(captureFolderBase(), runtimeUsed ? runtimePath : tmp);
    }

    // With no runtime folder, an absolute TMPDIR is the base with its trailing slash removed. An
    // unset, empty or relative TMPDIR gives /tmp.
    void temporaryFolderWithoutRuntime_data()
    {
        QTest::addColumn<std::optional<QString>>("tmpdir");
        QTest::addColumn<QString>("base");
        using Value = std::optional<QString>;
        QTest::newRow("TMPDIR unset") << Value() << "/tmp";
        QTest::newRow("TMPDIR empty") << Value("") << "/tmp";
        QTest::newRow("TMPDIR relative") << Value("tmp") << "/tmp";
        QTest::newRow("TMPDIR with trailing slash") << Value("/srv/t/") << "/srv/t";
        // Taken as named, to be reported when it cannot be used; never the root folder.
        QTest::newRow("TMPDIR missing") << Value("/no/such/folder") << "/no/such/folder";
    }

    void temporaryFolderWithoutRuntime()
    {
        QFETCH(std::optional<QString>, tmpdir);
        QFETCH(QString, base);
        // The one-argument form is the one these tests use for an unset variable.
        EnvironmentOverride runtime("XDG_RUNTIME_DIR");
        std::optional<EnvironmentOverride> variable;
        if (tmpdir)
            variable.emplace("TMPDIR", *tmpdir);
        else
            variable.emplace("TMPDIR");
        QCOMPARE(captureFolderBase(), base);
    }

    // A new folder of the user's alone, kept through the run and gone, with the sheet, after it;
    // a second run beside it gets a folder of its own.
    void folderIsPrivateAndGoesWithTheRun()
    {
        QTemporaryDir runtime;
        EnvironmentOverride variable("XDG_RUNTIME_DIR", runtime.path());
        const QStringList before = folderEntries(runtime.path());
        QString firstFolder;
        {
            CaptureFolder folder;
            // path() stays empty until filePath is first asked for, so the folder is only made on
            // demand.
            QCOMPARE(folder.path(), QString());
            QString reason;
            const QString path = folder.filePath(&reason);
            QVERIFY2(!path.isEmpty(), qPrintable(reason));
            const QFileInfo file(path);
            QCOMPARE(file.fileName(), QStringLiteral("form_capture.bmp"));
            firstFolder = file.absolutePath();
            QCOMPARE(firstFolder, folder.path());
            QCOMPARE(QFileInfo(firstFolder).absolutePath(), runtime.path());
            QVERIFY(QFileInfo(firstFolder).fileName().startsWith("quenra-"));

            struct ::stat status = {};
            QCOMPARE(::stat(QFile::encodeName(firstFolder), &status), 0);
            QCOMPARE(status.st_uid, ::geteuid());
            // Masking with 07777 keeps the special bits too, so setuid, setgid or sticky bits
            // would also fail this check.
            QCOMPARE(int(status.st_mode & 07777), 0700);

            QVERIFY(writeBitmapFile(testPicture(20, 10, Qt::cyan), path, &reason));
            // 0x0077 covers the group and other permission flags in QFile::Permissions, and none
            // of them may be set on the written picture.
            QCOMPARE(QFile::permissions(path) & 0x0077, QFile::Permissions());
            // Asking again returns the same path and makes no new folder.
            QCOMPARE(folder.filePath(&reason), path);

            CaptureFolder second;
            const QString other = second.filePath(&reason);
            QVERIFY2(!other.isEmpty(), qPrintable(reason));
            QVERIFY(QFileInfo(other).absolutePath() != firstFolder);
        }
        // Both CaptureFolder objects are destroyed at the brace. The first folder, picture and
        // all, is gone, and the listing matching the one from before shows the second folder went
        // too.
        QVERIFY(!QFileInfo::exists(firstFolder));
        QCOMPARE(folderEntries(runtime.path()), before);
    }

    void folderRemovedMeanwhileIsMadeAgain()
    {
        QTemporaryDir runtime;
        EnvironmentOverride variable("XDG_RUNTIME_DIR", runtime.path());
        CaptureFolder folder;
        QString reason;
        const QString path = folder.filePath(&reason);
        // The folder is removed from under the object; the next filePath must make a folder there
        // again.
        QVERIFY(QDir(folder.path()).removeRecursively());
        const QString again = folder.filePath(&reason);
        QVERIFY2(!again.isEmpty(), qPrintable(reason));
        QVERIFY(QFileInfo(QFileInfo(again).absolutePath()).isDir());
        QVERIFY(writeBitmapFile(testPicture(20, 10, Qt::cyan), again, &reason));
    }

    // With no runtime folder and TMPDIR naming a missing folder, filePath gives an empty path and
    // a reason that names the folder. path() stays empty and nothing is created in base.
    void folderThatCannotBeMadeGivesTheReason()
    {
        QTemporaryDir base;
        const QString missing = base.filePath("no such folder");
        EnvironmentOverride runtime("XDG_RUNTIME_DIR");
        EnvironmentOverride tmpdir("TMPDIR", missing);
        CaptureFolder folder;
        QString reason;
        QCOMPARE(folder.filePath(&reason), QString());
        QVERIFY2(reason.contains(missing), qPrintable(reason));
        QCOMPARE(folder.path(), QString());
        QVERIFY(folderEntries(base.path()).isEmpty());
    }

    void writesAWindowsBitmap()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("form_capture.bmp");
        // A width of 867 at 24 bits is 2601 bytes a row, not a multiple of 4, so each row of the
        // bitmap needs padding to 2604.
        const QImage picture = testPicture(867, 593, QColor(169, 233, 105));
        QString reason;
        QVERIFY2(writeBitmapFile(picture, path, &reason), qPrintable(reason));

        const QByteArray bytes = contents(path);
        QVERIFY(bytes.size() > 54);
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        // BMP header fields: the file size at offset 2, the width at 18 and the height at 22,
        // taken as an absolute value since a negative height means top-down rows. Bits per pixel
        // at 28 must be 24.
        QCOMPARE(le32(bytes, 2), quint32(bytes.size()));
        QCOMPARE(qint32(le32(bytes, 18)), 867);
        QCOMPARE(qAbs(qint32(le32(bytes, 22))), 593);
        QCOMPARE(le16(bytes, 28), quint16(24));

        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("bmp"));
        const QImage back = reader.read();
        QCOMPARE(back.size(), picture.size());
        QCOMPARE(back.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(back.pixelColor(866, 592), QColor(Qt::blue));
        QCOMPARE(back.pixelColor(400, 300), QColor(169, 233, 105));
        // Nothing else is left in the folder.
        QCOMPARE(folderEntries(folder.path()), QStringList {"form_capture.bmp"});
    }

    void secondWriteReplacesTheFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("form_capture.bmp");
        // The second write is of a different size and colour. Only one file may remain afterwards,
        // with no temporary left beside it.
        QVERIFY(writeBitmapFile(testPicture(40, 30, Qt::green), path, nullptr));
        QVERIFY(writeBitmapFile(testPicture(64, 20, Qt::yellow), path, nullptr));
        const QImage back(path);
        QCOMPARE(back.size(), QSize(64, 20));
        QCOMPARE(back.pixelColor(10, 10), QColor(Qt::yellow));
        QCOMPARE(folderEntries(folder.path()), QStringList {"form_capture.bmp"});
    }

    void plantedLinkIsNotFollowed_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("link to another file") << true;
        QTest::newRow("dangling link") << false;
    }

    void plantedLinkIsNotFollowed()
    {
        QFETCH(bool, targetExists);
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("victim.txt");
        if (targetExists) {
            QFile victim(target);
            QVERIFY(victim.open(QIODevice::WriteOnly));
            victim.write("precious");
        }
        const QString path = folder.filePath("form_capture.bmp");
        // Plants a symbolic link at the picture's name, pointing at the target whether or not the
        // target exists.
        QVERIFY(QFile::link(target, path));

        QString reason;
        QVERIFY2(writeBitmapFile(testPicture(20, 10, Qt::cyan), path, &reason), qPrintable(reason));

        // The link itself was replaced by the picture; what it pointed to is as it was.
        const QFileInfo written(path);
        QVERIFY(!written.isSymLink());
        QVERIFY(written.isFile());
        QCOMPARE(QImage(path).size(), QSize(20, 10));
        if (targetExists)
            QCOMPARE(contents(target), QByteArray("precious"));
        else
            QVERIFY(!QFileInfo::exists(target));
    }

    // Each obstacle makes the write fail: a missing parent folder, a file in place of that folder,
    // or a folder at the picture's own name.
    void failureLeavesNothingBehind_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("folder is a file") << "file";
        QTest::newRow("folder in place of the file") << "directory";
    }

    void failureLeavesNothingBehind()
    {
        QFETCH(QString, obstacle);
        QTemporaryDir base;
        QString folder = base.filePath("capture");
        if (obstacle == "file") {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (obstacle == "directory") {
            // mkpath makes both the capture folder and a folder named form_capture.bmp inside it.
            QVERIFY(QDir().mkpath(folder + "/form_capture.bmp"));
        }
        const QStringList before = folderEntries(base.path());
        // For the missing folder and the file, folderEntries lists nothing, so inside starts
        // empty.
        const QStringList inside = folderEntries(folder);

        QString reason;
        QVERIFY(
            !writeBitmapFile(testPicture(20, 10, Qt::cyan), folder + "/form_capture.bmp", &reason));
        QVERIFY(!reason.isEmpty());
        QCOMPARE(folderEntries(base.path()), before);
        QCOMPARE(folderEntries(folder), inside);
    }

    void emptyPictureIsNotWritten()
    {
        QTemporaryDir folder;
        QString reason;
        // A null QImage is refused with a reason, and nothing is created in the folder.
        QVERIFY(!writeBitmapFile(QImage(), folder.filePath("form_capture.bmp"), &reason));
        QVERIFY(!reason.isEmpty());
        QVERIFY(folderEntries(folder.path()).isEmpty());
    }
};

// Runs the slots under a QCoreApplication, without a GUI application object.
QTEST_GUILESS_MAIN(TestCaptureFile)
#include "test_capture_file.moc"
