// Twips and the window font: the layout was drawn at 12 twips per pixel (120 dpi).

#include "toolkit/fonts.h"
#include "toolkit/twips.h"

#include <QFontInfo>
#include <QTextLayout>
#include <QWidget>
#include <QtTest>

using namespace quenra::toolkit;

class TestLayoutUnits : public QObject
{
    Q_OBJECT

private slots:
    void twipsToPixels_data();
    void twipsToPixels();
    void geometryInTwips();
    void remembersWrittenTwipsUntilMovedElsewhere();
    void singleEdgeSettersKeepTheRest();
    void fontPixelSizes_data();
    void fontPixelSizes();
    void fontFamiliesAndChineseFallback();
};

// Each row divides by 12 and rounds half away from zero: 6/12 = 0.5 gives 1, -6 gives -1, 9472/12
// = 789.33 gives 789, 8972/12 = 747.67 gives 748, and 9972, 10308 and -8400 divide exactly into
// 831, 859 and -700.
void TestLayoutUnits::twipsToPixels_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");

    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("one pixel") << 12 << 1;
    QTest::newRow("below half") << 5 << 0;
    QTest::newRow("half rounds away from zero") << 6 << 1;
    QTest::newRow("above half") << 11 << 1;
    QTest::newRow("negative below half") << -5 << 0;
    QTest::newRow("negative half") << -6 << -1;
    QTest::newRow("negative above half") << -11 << -1;
    QTest::newRow("negative whole") << -8400 << -700;
    QTest::newRow("slide start") << 9972 << 831;
    QTest::newRow("slide step down") << 9472 << 789;
    QTest::newRow("slide step up") << 8972 << 748;
    QTest::newRow("window width") << 10308 << 859;
}

void TestLayoutUnits::twipsToPixels()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(quenra::toolkit::twipsToPixels(twips), pixels);
    // Every row is also checked negated, so the conversion must be symmetric about zero.
    QCOMPARE(quenra::toolkit::twipsToPixels(-twips), -pixels);
    // The reverse conversion is an exact multiplication by 12 with no rounding.
    QCOMPARE(pixelsToTwips(pixels), pixels * 12);
}

void TestLayoutUnits::geometryInTwips()
{
    QWidget window;
    auto *frame = new QWidget(&window);
    // 4320, 600, 5652 and 5412 twips divide by 12 into 360, 50, 471 and 451 pixels.
    setTwipGeometry(frame, 4320, 600, 5652, 5412);
    QCOMPARE(frame->geometry(), QRect(360, 50, 471, 451));
    QCOMPARE(twipLeft(frame), 4320);
    QCOMPARE(twipTop(frame), 600);
    QCOMPARE(twipWidth(frame), 5652);
    QCOMPARE(twipHeight(frame), 5412);

    // Placed by plain Qt code: read back from the pixels.
    auto *other = new QWidget(&window);
    // Geometry set in pixels has no twips of its own, so the getters return pixels times 12: 10
    // gives 120 and -2 gives -24.
    other->setGeometry(10, -2, 30, 40);
    QCOMPARE(twipLeft(other), 120);
    QCOMPARE(twipTop(other), -24);
    QCOMPARE(twipWidth(other), 360);
    QCOMPARE(twipHeight(other), 480);
}

void TestLayoutUnits::remembersWrittenTwipsUntilMovedElsewhere()
{
    QWidget window;
    auto *panel = new QWidget(&window);
    setTwipGeometry(panel, 9972, 600, 5652, 5412);
    // Steps of 500 from 9972 run down to 4472, since 3972 is below 4320; a step such as 9472 maps
    // to 789 px, which times 12 is 9468, so reading back exactly 9472 proves the written twips are
    // remembered.
    for (int left = 9972; left >= 4320; left -= 500) {
        setTwipLeft(panel, left);
        QCOMPARE(twipLeft(panel), left);
        QCOMPARE(panel->x(), quenra::toolkit::twipsToPixels(left));
    }
    QCOMPARE(twipLeft(panel), 4472);

    // A plain Qt move to another x drops the remembered left, so the getter falls back to 100 px
    // times 12, which is 1200.
    panel->move(100, 50);
    QCOMPARE(twipLeft(panel), 1200);
    QCOMPARE(twipTop(panel), 600); // still the pixel its twips map to
}

void TestLayoutUnits::singleEdgeSettersKeepTheRest()
{
    QWidget window;
    auto *w = new QWidget(&window);
    setTwipGeometry(w, 720, 480, 2820, 2820);

    setTwipTop(w, 8040);
    QCOMPARE(QRect(twipLeft(w), twipTop(w), twipWidth(w), twipHeight(w)),
             QRect(720, 8040, 2820, 2820));
    // A top of 6 twips is 0.5 px and rounds to 1 px, yet twipTop reads back 6 because the written
    // value is kept.
    setTwipPosition(w, -1200, 6);
    QCOMPARE(QRect(twipLeft(w), twipTop(w), twipWidth(w), twipHeight(w)),
             QRect(-1200, 6, 2820, 2820));
    QCOMPARE(w->pos(), QPoint(-100, 1));
    setTwipWidth(w, 1200);
    // 474 twips is 39.5 px and rounds to 40, while twipHeight still reads back 474.
    setTwipHeight(w, 474);
    QCOMPARE(QRect(twipLeft(w), twipTop(w), twipWidth(w), twipHeight(w)),
             QRect(-1200, 6, 1200, 474));
    QCOMPARE(w->size(), QSize(100, 40));
    // Changing only the size keeps the pixel position -100, 1; 480 twips is 40 px on each side.
    setTwipSize(w, 480, 480);
    QCOMPARE(w->geometry(), QRect(-100, 1, 40, 40));

    setTwipLeft(nullptr, 10); // no widget, nothing to do
    // With no widget the getter returns 0.
    QCOMPARE(twipLeft(nullptr), 0);
}

void TestLayoutUnits::fontPixelSizes_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("pixels");

    // Pixel sizes are points times 120 / 72: 10.2 pt gives 17, 9 pt gives 15 and 12 pt gives 20.
    QTest::newRow("captions 10.2 pt") << kCaptionPoints << 17;
    QTest::newRow("lists 9 pt") << kListPoints << 15;
    QTest::newRow("12 pt") << 12.0 << 20;
}

void TestLayoutUnits::fontPixelSizes()
{
    QFETCH(double, points);
    QFETCH(int, pixels);
    QCOMPARE(pointsToLayoutPixels(points), pixels);
    const QFont font = windowFont(points);
    QCOMPARE(font.pixelSize(), pixels);
    // Checking the resolved QFontInfo as well as the request shows the pixel size survives font
    // matching.
    QCOMPARE(QFontInfo(font).pixelSize(), pixels);
}

void TestLayoutUnits::fontFamiliesAndChineseFallback()
{
    const QFont font = windowFont();
    // Carlito is the first family and the CJK face the fallback; QFontInfo shows Carlito is the
    // face actually matched, so the test depends on both fonts being installed.
    QCOMPARE(font.families(), QStringList({"Carlito", "Noto Sans CJK TC"}));
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Carlito"));
    QCOMPARE(font.weight(), QFont::Normal);

    // Chinese captions are drawn with the CJK face, Latin ones with Carlito.
    QTextLayout layout(QStringLiteral("Bearing 軸承規格"), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    // Glyph runs split where the face changes, so finding both family names shows the Latin and
    // Chinese parts of the mixed string used different faces.
    for (const QGlyphRun &run : layout.glyphRuns())
        faces << run.rawFont().familyName();
    QVERIFY2(faces.contains("Carlito"), qPrintable(faces.join(", ")));
    QVERIFY2(faces.contains("Noto Sans CJK TC"), qPrintable(faces.join(", ")));
}

QTEST_MAIN(TestLayoutUnits)
#include "test_layout_units.moc"
