// The dial pictures through the real window: Image6 follows the caption of p1m and Image8 that
// of p2m, at the moment the caption changes.

#include "support/cycle_fixture.h"

#include <QtTest>

using namespace quenra;
using quenra::test::CycleFixture;

class TestDialPictures : public QObject
{
    Q_OBJECT

private slots:
    void followsSetting_data();
    void followsSetting();
    void missingDialPicture();
    void chineseDials_data();
    void chineseDials();
};

void TestDialPictures::followsSetting_data()
{
    QTest::addColumn<QStringList>("captions"); // written one after the other
    QTest::addColumn<QString>("picture");

    QTest::newRow("12") << QStringList {"12"} << "m12.jpg";
    QTest::newRow("1") << QStringList {"1"} << "m1.jpg";
    QTest::newRow("half a month") << QStringList {"0.5"} << "m13.jpg";
    QTest::newRow("0.50 by its value") << QStringList {"0.50"} << "m13.jpg";
    QTest::newRow("- clears") << QStringList {"12", "-"} << "";
    QTest::newRow("13 leaves the picture") << QStringList {"-", "3", "13"} << "m3.jpg";
    QTest::newRow("0.3 leaves the picture") << QStringList {"7", "0.3"} << "m7.jpg";
    QTest::newRow("0 leaves the picture") << QStringList {"7", "0"} << "m7.jpg";
    QTest::newRow("empty leaves the picture") << QStringList {"7", ""} << "m7.jpg";
    // The caption names the file verbatim: there is no m1.0.jpg.
    QTest::newRow("1.0 verbatim") << QStringList {"7", "1.0"} << "";
}

void TestDialPictures::followsSetting()
{
    QFETCH(QStringList, captions);
    QFETCH(QString, picture);

    for (const auto &[label, dial, other] :
         {std::tuple {"p1m", "Image6", "Image8"}, std::tuple {"p2m", "Image8", "Image6"}}) {
        CycleFixture f;
        auto *setting = f.control<toolkit::CaptionLabel>(label);
        for (const QString &caption : captions)
            setting->setCaption(caption);
        QCOMPARE(f.shownPicture(dial), picture);
        QCOMPARE(f.shownPicture(other), QString());
    }
}

// A dial picture that is not there clears the picture, and the tick that wrote the setting
// goes on to the feed rates.
void TestDialPictures::missingDialPicture()
{
    QStringList pictures = test::sampleDevicePictures();
    pictures.removeAll("m12.jpg");
    CycleFixture f(test::SampleLubricators, test::SampleBearings, pictures);
    f.settleGeneral();
    f.control<toolkit::CaptionLabel>("p1m")->setCaption("5");
    QCOMPARE(f.shownPicture("Image6"), QString("m5.jpg"));

    f.type("Text5", "1450");
    f.type("Text1", "6204");
    f.settleGeneral();
    QCOMPARE(f.caption("p1m"), QString("12"));
    QCOMPARE(f.shownPicture("Image6"), QString());
    QCOMPARE(f.caption("p1dv"), QString("0.33"));
    QCOMPARE(f.caption("p1mv"), QString("10.0"));
}

void TestDialPictures::chineseDials_data()
{
    QTest::addColumn<QStringList>("steps"); // captions, and the language buttons "lang1", "lang2"
    QTest::addColumn<QString>("picture");

    // clang-format off
    QTest::newRow("12 in Chinese") << QStringList {"lang2", "12"} << "m12.zh.jpg";
    QTest::newRow("a window opened in Chinese") << QStringList {"open in Chinese", "12"} << "m12.zh.jpg";
    QTest::newRow("half a month in Chinese") << QStringList {"lang2", "0.5"} << "m13.zh.jpg";
    QTest::newRow("the shown dial follows a switch") << QStringList {"7", "lang2"} << "m7.zh.jpg";
    QTest::newRow("and back") << QStringList {"7", "lang2", "lang1"} << "m7.jpg";
    // A caption that leaves the picture leaves the setting shown: its dial changes language.
    QTest::newRow("13 keeps the setting shown") << QStringList {"3", "13", "lang2"} << "m3.zh.jpg";
    QTest::newRow("- clears, the switch shows nothing") << QStringList {"3", "-", "lang2"} << "";
    // Without its Chinese picture a setting shows the English one.
    QTest::newRow("no m5.zh.jpg") << QStringList {"lang2", "5"} << "m5.jpg";
    // clang-format on
}

// The dials with Chinese month words follow the language, for both dials alike.
void TestDialPictures::chineseDials()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, picture);

    QStringList pictures = test::sampleDevicePictures();
    for (int months = 1; months <= 13; ++months) {
        if (months != 5)
            pictures.append(QStringLiteral("m%1.zh.jpg").arg(months));
    }
    for (const auto &[label, dial, other] :
         {std::tuple {"p1m", "Image6", "Image8"}, std::tuple {"p2m", "Image8", "Image6"}}) {
        CycleFixture f(test::SampleLubricators, test::SampleBearings, pictures);
        for (const QString &step : steps) {
            if (step == "open in Chinese") {
                f.window = std::make_unique<MainWindow>(nullptr, Language::Chinese);
                f.stopTimers();
            } else if (step.startsWith("lang")) {
                f.window->switchLanguage(step == "lang2" ? Language::Chinese : Language::English);
            } else {
                f.control<toolkit::CaptionLabel>(label)->setCaption(step);
            }
        }
        QCOMPARE(f.shownPicture(dial), picture);
        QCOMPARE(f.shownPicture(other), QString());
    }
}

QTEST_MAIN(TestDialPictures)
#include "test_dial_pictures.moc"
