// Rendering the built-in SVG drawings: stretched over the size asked for, at the device-pixel
// ratio asked for (so that a scaled screen gets its own pixels instead of an enlarged picture),
// on the background asked for, and nothing for a source that is not a drawing.

#include "toolkit/svg_picture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace quenra::toolkit;

namespace {

// A 2 x 1 drawing whose left half is black and whose right half is left empty.
const QByteArray HalfBlack = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 2 1'>"
                             "<rect x='0' y='0' width='1' height='1' fill='#000000'/></svg>";

} // namespace

class TestSvgPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rendersAtPixelRatio_data();
    void rendersAtPixelRatio();
    void backgroundFillsTheGaps();
    void nothingToRender_data();
    void nothingToRender();
    void followsTheApplicationsRatio();

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
};

void TestSvgPicture::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const auto &[name, content] : {std::pair {"half.svg", HalfBlack},
                                        std::pair {"text.svg", QByteArray("Lubricator.db\n")}}) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
}

void TestSvgPicture::rendersAtPixelRatio_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");

    QTest::newRow("ratio 1") << QSize(40, 20) << 1.0 << QSize(40, 20);
    QTest::newRow("ratio 2") << QSize(40, 20) << 2.0 << QSize(80, 40);
    QTest::newRow("ratio 1.5") << QSize(40, 20) << 1.5 << QSize(60, 30);
    // Stretched, not fitted: a square target still has the black half on its left.
    QTest::newRow("other proportions, ratio 2") << QSize(30, 40) << 2.0 << QSize(60, 80);
}

void TestSvgPicture::rendersAtPixelRatio()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);

    const QImage picture = renderSvgPicture(path("half.svg"), size, Qt::white, ratio);
    QCOMPARE(picture.size(), pixels);
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(picture.deviceIndependentSize().toSize(), size);
    QVERIFY(!picture.hasAlphaChannel());

    // The edge falls between two pixels of the picture's own resolution: a picture drawn at
    // the smaller size and enlarged would blur it.
    const int edge = pixels.width() / 2;
    for (int y : {0, pixels.height() / 2, pixels.height() - 1}) {
        QCOMPARE(QColor(picture.pixel(0, y)), QColor(Qt::black));
        QCOMPARE(QColor(picture.pixel(edge - 1, y)), QColor(Qt::black));
        QCOMPARE(QColor(picture.pixel(edge, y)), QColor(Qt::white));
        QCOMPARE(QColor(picture.pixel(pixels.width() - 1, y)), QColor(Qt::white));
    }
}

void TestSvgPicture::backgroundFillsTheGaps()
{
    const QColor face(169, 233, 105);
    const QImage opaque = renderSvgPicture(path("half.svg"), QSize(20, 10), face, 1.0);
    QVERIFY(!opaque.hasAlphaChannel());
    QCOMPARE(QColor(opaque.pixel(15, 5)), face);

    const QImage clear = renderSvgPicture(path("half.svg"), QSize(20, 10), Qt::transparent, 1.0);
    QVERIFY(clear.hasAlphaChannel());
    QCOMPARE(qAlpha(clear.pixel(15, 5)), 0);
    QCOMPARE(QColor::fromRgba(clear.pixel(5, 5)), QColor(Qt::black));
}

void TestSvgPicture::nothingToRender_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");

    QTest::newRow("missing file") << "missing.svg" << QSize(20, 10) << 1.0;
    QTest::newRow("not a drawing") << "text.svg" << QSize(20, 10) << 1.0;
    QTest::newRow("no path") << "" << QSize(20, 10) << 1.0;
    QTest::newRow("empty size") << "half.svg" << QSize(0, 10) << 1.0;
    QTest::newRow("no ratio") << "half.svg" << QSize(20, 10) << 0.0;
}

void TestSvgPicture::nothingToRender()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    const QString file = name.isEmpty() ? QString() : path(name);
    QVERIFY(renderSvgPicture(file, size, Qt::white, ratio).isNull());
}

void TestSvgPicture::followsTheApplicationsRatio()
{
    QCOMPARE(screenPixelRatio(), qApp->devicePixelRatio());
    const QImage picture = renderSvgPicture(path("half.svg"), QSize(20, 10));
    QCOMPARE(picture.devicePixelRatio(), qApp->devicePixelRatio());
}

QTEST_MAIN(TestSvgPicture)
#include "test_svg_picture.moc"
