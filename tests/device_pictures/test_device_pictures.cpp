// The device picture folder: which files are written under which names, that they load as
// pictures of the expected size, and that each dial picture shows its own setting.

#include "device_folder.h"
#include "dial_picture.h"
#include "lubricator_picture.h"
#include "picture_canvas.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace quenra::device;

// Registering the enum lets QTest::addColumn and QFETCH carry DialLanguage values through the data
// rows of dialNamesAndTexts.
Q_DECLARE_METATYPE(DialLanguage)

namespace {

// QUENRA_TEST_FIXTURES_DIR is a string literal joined to the file name at compile time, so the
// fixture path is fixed when the test is built.
const QString kFixtureCatalogue = QStringLiteral(QUENRA_TEST_FIXTURES_DIR "/Lubricator.db");

// Builds the dial names language by language: every number from kFirstDialPicture to
// kLastDialPicture for the first language, then again for the next.
// unreadableCatalogueStillGivesTheDials compares against this list unsorted, so the writer must
// report its dials in this same order.
QStringList dialFileNames()
{
    QStringList names;
    for (DialLanguage language : kDialLanguages) {
        for (int number = kFirstDialPicture; number <= kLastDialPicture; ++number)
            names << dialPictureFileName(number, language);
    }
    return names;
}

// JPEG shifts colours a little; the accent stays far from the dial's whites and greys.
bool isAccent(QRgb pixel)
{
    // The test sums the distances of the three channels instead of requiring an exact match. For
    // example, a pixel that is 20 off in each channel scores 60 and still counts as accent.
    const QColor c(pixel);
    const QColor a = colour::accent;
    return std::abs(c.red() - a.red()) + std::abs(c.green() - a.green())
        + std::abs(c.blue() - a.blue())
        < 90;
}

// A file that is not a JPEG gives a null image here, so the isNull checks below fail for it
// instead of passing on another format.
QImage readJpeg(const QString &path)
{
    QImageReader reader(path);
    if (reader.format() != "jpeg")
        return {};
    return reader.read();
}

} // namespace

// initTestCase writes the folder once into m_dir, and the slots that follow read that shared
// folder and m_report. Slots that need a failing write make their own QTemporaryDir, so the shared
// folder stays as initTestCase left it.
class TestDevicePictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void onePicturePerUsableName();
    void leftOutNamesAreReported();
    void picturesLoadAtTheirSize();
    void dialPicturesShowTheirOwnSetting();
    void dialNamesAndTexts_data();
    void dialNamesAndTexts();
    void lubricatorPicturesFollowTheCapacity();
    void pictureNameProblem_data();
    void pictureNameProblem();
    void unreadableCatalogueStillGivesTheDials();
    void folderThatCannotBeCreated();

private:
    // The temporary directory lives as long as the test object and is removed with it, so every
    // slot sees the same written folder.
    QTemporaryDir m_dir;
    DeviceFolderReport m_report;
};

void TestDevicePictures::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Writes into a subfolder that does not exist yet, so the writer also has to create it.
    m_report = writeDeviceFolder(kFixtureCatalogue, m_dir.filePath("device"));
}

void TestDevicePictures::onePicturePerUsableName()
{
    // The notes are printed on failure, so a failing run shows why the write was not ok.
    QVERIFY2(m_report.ok, qPrintable(m_report.notes.join('\n')));
    // The expected list is the full dial set plus the five lubricator pictures that the fixture
    // catalogue should yield.
    QStringList expected = dialFileNames();
    expected << QStringLiteral("QL-60.jpg") << QStringLiteral("潤滑器 250.jpg")
             << QStringLiteral("Grease Unit 120.jpg") << QStringLiteral("NoCapacity.jpg")
             << QStringLiteral("Big Unit.jpg");

    // Directory order is not fixed, so both lists are sorted before they are compared.
    QStringList onDisk = QDir(m_dir.filePath("device")).entryList(QDir::Files);
    onDisk.sort();
    expected.sort();
    QCOMPARE(onDisk, expected);

    // The report must list exactly what is on disk. A name that is reported but never written, or
    // written but not reported, fails here.
    QStringList written = m_report.written;
    written.sort();
    QCOMPARE(written, expected);

    // The name as the program builds the path: folder, name, ".jpg", in UTF-8 bytes.
    const QByteArray path = QFile::encodeName(m_dir.filePath("device")) + "/"
        + QByteArray("\xe6\xbd\xa4\xe6\xbb\x91\xe5\x99\xa8 250.jpg");
    // The path is built from raw bytes and turned back with decodeName, so the check holds for the
    // stored byte form of the name and not only for its QString form.
    QVERIFY(QFile::exists(QFile::decodeName(path)));
}

void TestDevicePictures::leftOutNamesAreReported()
{
    const QString notes = m_report.notes.join('\n');
    // Each name appears in quotes in the notes. QVERIFY2 prints the name that is missing.
    for (const char *name : {"\"Other\"", "\"OthX\"", "\"bad/name\"", "\"back\\slash\""})
        QVERIFY2(notes.contains(QLatin1String(name)), name);
    // The second QL-60 line is left out (its first line's picture serves) and said so.
    QCOMPARE(m_report.written.count(QStringLiteral("QL-60.jpg")), 1);
    QVERIFY(notes.contains(QStringLiteral("\"QL-60\": listed again")));
    QVERIFY(notes.contains(QStringLiteral("\"NoCapacity\": no capacity")));
}

void TestDevicePictures::picturesLoadAtTheirSize()
{
    const QDir dir(m_dir.filePath("device"));
    for (const QString &name : dir.entryList(QDir::Files)) {
        const QImage image = readJpeg(dir.filePath(name));
        QVERIFY2(!image.isNull(), qPrintable(name));
        QCOMPARE(image.size(), kPictureSize);
        // Checks a 5 to 2 width-to-height ratio. For example, 500 by 200 passes because 1000
        // equals 1000.
        QCOMPARE(image.width() * 2, image.height() * 5);
        // Something is drawn on the light ground: the picture is not one flat colour.
        QVERIFY2(image.pixel(0, 0) != image.pixel(image.width() / 5, image.height() / 2),
                 qPrintable(name));
    }
}

void TestDevicePictures::dialPicturesShowTheirOwnSetting()
{
    const QDir dir(m_dir.filePath("device"));
    // Same order as dialFileNames, so an index maps back to its number and language.
    QList<QImage> dials; // English, then Chinese
    for (DialLanguage language : kDialLanguages) {
        for (int number = kFirstDialPicture; number <= kLastDialPicture; ++number)
            dials << readJpeg(dir.filePath(dialPictureFileName(number, language)));
    }

    // i % count restarts the numbering for each language. With numbers 1 to 13, count is 13, and
    // index 14 (the second language) shows setting 2.
    const int count = kLastDialPicture - kFirstDialPicture + 1;
    for (int i = 0; i < dials.size(); ++i) {
        const QImage &image = dials.at(i);
        const int shown = kFirstDialPicture + i % count;
        for (int mark = kFirstDialPicture; mark <= kLastDialPicture; ++mark) {
            // Every mark is probed on every picture. Only the mark of the shown setting may carry
            // the accent, so a picture that highlights two marks or none fails.
            const QPoint probe = dialMarkProbe(mark).toPoint();
            QVERIFY(image.rect().contains(probe));
            QVERIFY2(isAccent(image.pixel(probe)) == (mark == shown),
                     qPrintable(QStringLiteral("picture %1, mark of m%2.jpg").arg(i).arg(mark)));
        }
        // Every picture differs from every other, the two languages of one setting included.
        for (int other = i + 1; other < dials.size(); ++other)
            QVERIFY(image != dials.at(other));
    }
}

void TestDevicePictures::dialNamesAndTexts_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<DialLanguage>("language");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("months");

    const auto english = DialLanguage::English;
    const auto chinese = DialLanguage::Chinese;
    // clang-format off
    QTest::newRow("1 month") << 1 << english << "m1.jpg" << "1" << "1 month";
    QTest::newRow("7 months") << 7 << english << "m7.jpg" << "7" << "7 months";
    QTest::newRow("12 months") << 12 << english << "m12.jpg" << "12" << "12 months";
    QTest::newRow("half a month") << 13 << english << "m13.jpg" << "0.5" << "half a month";
    QTest::newRow("1 month, Chinese") << 1 << chinese << "m1.zh.jpg" << "1" << "1 個月";
    QTest::newRow("12 months, Chinese") << 12 << chinese << "m12.zh.jpg" << "12" << "12 個月";
    QTest::newRow("half a month, Chinese") << 13 << chinese << "m13.zh.jpg" << "0.5" << "半個月";
    // Number 14 is past the last dial. Its file name is still formed, but its texts are empty and
    // no picture is drawn.
    QTest::newRow("no picture 14") << 14 << chinese << "m14.zh.jpg" << "" << "";
    // clang-format on
}

void TestDevicePictures::dialNamesAndTexts()
{
    QFETCH(int, number);
    QFETCH(DialLanguage, language);
    QFETCH(QString, fileName);
    QFETCH(QString, setting);
    QFETCH(QString, months);
    QCOMPARE(dialPictureFileName(number, language), fileName);
    QCOMPARE(dialSettingText(number), setting);
    QCOMPARE(dialMonthsText(number, language), months);
    const QImage picture = drawDialPicture(number, language);
    // A picture is drawn exactly when the number has a setting text.
    QCOMPARE(picture.isNull(), setting.isEmpty());
    if (!picture.isNull())
        QCOMPARE(picture.size(), kPictureSize);
}

void TestDevicePictures::lubricatorPicturesFollowTheCapacity()
{
    // Numbers outside the dial range draw nothing, here with the default language.
    QVERIFY(drawDialPicture(0).isNull());
    QVERIFY(drawDialPicture(14).isNull());
    QVERIFY(dialSettingText(0).isEmpty());

    // Cartridge length grows with capacity. The lines below check that 0 and negative capacities,
    // huge and infinite capacities, and NaN and 0 each give the same length.
    QVERIFY(cartridgeLength(60) < cartridgeLength(120));
    QVERIFY(cartridgeLength(120) < cartridgeLength(250));
    QVERIFY(cartridgeLength(250) < cartridgeLength(500));
    QCOMPARE(cartridgeLength(0), cartridgeLength(-5));
    QCOMPARE(cartridgeLength(1e9), cartridgeLength(std::numeric_limits<double>::infinity()));
    QCOMPARE(cartridgeLength(std::numeric_limits<double>::quiet_NaN()), cartridgeLength(0));

    const QDir dir(m_dir.filePath("device"));
    QVERIFY(readJpeg(dir.filePath("QL-60.jpg")) != readJpeg(dir.filePath("Big Unit.jpg")));

    // The capacity is written on the cartridge; without one the cartridge stays blank.
    QVERIFY(drawLubricatorPicture("A", "120") != drawLubricatorPicture("A", ""));
    // Capacities the catalogue may hold that are odd still give a whole picture.
    for (const char *capacity : {"0", "-3", "0.5", "1.5E+15", "1E+309", "abc"})
        QCOMPARE(drawLubricatorPicture("A", capacity).size(), kPictureSize);
    // A 300-character name must still give a picture of full size.
    QCOMPARE(drawLubricatorPicture(QString(300, QChar('W')), "120").size(), kPictureSize);
}

void TestDevicePictures::pictureNameProblem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("leftOut");

    // Names starting with "Oth" are left out, case-sensitively; a leading blank or lower case
    // escapes the rule. Empty names and names with a slash, backslash or tab are also left out.
    QTest::newRow("plain") << "QL-120" << false;
    QTest::newRow("blanks inside") << "Grease Unit 120" << false;
    QTest::newRow("Chinese") << "潤滑器" << false;
    QTest::newRow("lower-case other") << "other" << false;
    QTest::newRow("blank before Oth") << " Other" << false;
    QTest::newRow("dots only") << ".." << false; // "...jpg" is an ordinary file name
    QTest::newRow("Other") << "Other" << true;
    QTest::newRow("Oth alone") << "Oth" << true;
    QTest::newRow("Othello") << "Othello" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("slash") << "a/b" << true;
    QTest::newRow("backslash") << "a\\b" << true;
    QTest::newRow("tab") << "a\tb" << true;
    // The limit counts UTF-8 bytes. 251 bytes plus the four of ".jpg" make 255 and pass. 84
    // characters of three bytes each make 252 and fail.
    QTest::newRow("251 bytes") << QString(251, QChar('x')) << false;
    QTest::newRow("252 bytes") << QString(252, QChar('x')) << true;
    QTest::newRow("84 Chinese characters") << QString(84, QChar(0x6f64)) << true;
}

void TestDevicePictures::pictureNameProblem()
{
    QFETCH(QString, name);
    QFETCH(bool, leftOut);
    // A non-empty problem text means the name is left out.
    QCOMPARE(!quenra::device::pictureNameProblem(name).isEmpty(), leftOut);
}

void TestDevicePictures::unreadableCatalogueStillGivesTheDials()
{
    // A separate directory keeps the failing write away from the shared folder.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const DeviceFolderReport report =
        writeDeviceFolder(dir.filePath("missing.db"), dir.filePath("device"));
    QVERIFY(!report.ok);
    // The dials need no catalogue, so they are still written, compared here in dialFileNames
    // order.
    QCOMPARE(report.written, dialFileNames());
    QVERIFY(report.notes.join('\n').contains("cannot be read"));
}

void TestDevicePictures::folderThatCannotBeCreated()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A plain file named "device" stands where the parent folder must go, so "device/inner" cannot
    // be created.
    QFile blocker(dir.filePath("device"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const DeviceFolderReport report =
        writeDeviceFolder(kFixtureCatalogue, dir.filePath("device/inner"));
    QVERIFY(!report.ok);
    // When the folder cannot be made, not even the dials are written.
    QVERIFY(report.written.isEmpty());
}

QTEST_MAIN(TestDevicePictures)
#include "test_device_pictures.moc"
