// The capture file: which folder it goes to, a valid Windows bitmap, written safely (a link
// planted at its name is replaced, never followed; a failure leaves nothing behind).

#include "capture/capture_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <optional>

using namespace quenra::capture;

namespace {

// Sets or clears an environment variable for a scope.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, const std::optional<QByteArray> &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedVariable()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

QImage testPicture(int width, int height, const QColor &colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(width - 1, height - 1, Qt::blue);
    return picture;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint32 le32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                  | QDir::NoDotAndDotDot);
}

} // namespace

class TestCaptureFile : public QObject
{
    Q_OBJECT

private slots:
    void folderFromTheEnvironment_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("temp");
        QTest::addColumn<std::optional<QByteArray>>("tmpdir");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        using Value = std::optional<QByteArray>;
        const QString system = QDir::cleanPath(QDir::tempPath());
        // clang-format off
        QTest::newRow("temp first")
            << Value("/srv/temp one") << Value("/var/tmp")
            << "/srv/temp one" << "/srv/temp one/form_capture.bmp";
        QTest::newRow("temp with trailing slash")
            << Value("/srv/t/") << Value() << "/srv/t" << "/srv/t/form_capture.bmp";
        QTest::newRow("temp is the root folder")
            << Value("/") << Value() << "/" << "/form_capture.bmp";
        QTest::newRow("empty temp falls to TMPDIR")
            << Value("") << Value("/var/tmp") << "/var/tmp" << "/var/tmp/form_capture.bmp";
        QTest::newRow("TMPDIR without temp")
            << Value() << Value("/var/tmp") << "/var/tmp" << "/var/tmp/form_capture.bmp";
        QTest::newRow("neither")
            << Value() << Value() << system << system + "/form_capture.bmp";
        // clang-format on
    }

    void folderFromTheEnvironment()
    {
        QFETCH(std::optional<QByteArray>, temp);
        QFETCH(std::optional<QByteArray>, tmpdir);
        QFETCH(QString, folder);
        QFETCH(QString, file);
        ScopedVariable setTemp("temp", temp);
        ScopedVariable setTmpdir("TMPDIR", tmpdir);
        QCOMPARE(captureFolder(), folder);
        QCOMPARE(captureFilePath(), file);
    }

    void writesAWindowsBitmap()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("form_capture.bmp");
        const QImage picture = testPicture(867, 593, QColor(169, 233, 105));
        QString reason;
        QVERIFY2(writeBitmapFile(picture, path, &reason), qPrintable(reason));

        const QByteArray bytes = contents(path);
        QVERIFY(bytes.size() > 54);
        QCOMPARE(bytes.left(2), QByteArray("BM"));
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
            QVERIFY(QDir().mkpath(folder + "/form_capture.bmp"));
        }
        const QStringList before = folderEntries(base.path());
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
        QVERIFY(!writeBitmapFile(QImage(), folder.filePath("form_capture.bmp"), &reason));
        QVERIFY(!reason.isEmpty());
        QVERIFY(folderEntries(folder.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCaptureFile)
#include "test_capture_file.moc"
