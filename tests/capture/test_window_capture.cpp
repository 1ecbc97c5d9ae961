// Pictures of a whole window: the outer size with frame and caption, the client area exactly
// as the window renders it, and rectangles that always have the size asked for.

#include "capture/window_capture.h"
#include "capture/window_frame.h"
#include "support/sheet_window.h"

#include <QPainter>
#include <QTest>

using namespace quenra::capture;
using quenra::tests::SheetWindow;

namespace {

QPoint clientOffset(const QWidget *window)
{
    return frameLayout(window).clientOffset;
}

// Grabs what the window itself paints and converts it to RGB32, so the comparison with the client
// part of a capture is not thrown off by a difference in pixel format alone.
QImage clientRendering(QWidget *window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestWindowCapture : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function: each test gets a fresh window, and waiting until it is
    // exposed means it has been laid out and can paint before anything is captured.
    void init()
    {
        m_window = std::make_unique<SheetWindow>();
        m_window->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window->window.get()));
    }
    // Runs after every test, so a resize or a cleared title in one test never reaches the next.
    void cleanup() { m_window.reset(); }

    void wholeWindowHasFrameAndClient()
    {
        const QImage picture = CaptureFormWindow(m_window->window.get());
        const QSize outer = outerWindowSize(m_window->window.get());
        QCOMPARE(picture.size(), outer);
        // 10308 x 6732 twips at 12 twips per pixel, with a frame and a title bar around.
        QCOMPARE(m_window->window->size(), QSize(859, 561));
        // The offset places the client area inside the outer picture, so the test does not assume
        // any frame or title bar size.
        const QPoint offset = clientOffset(m_window->window.get());
        // The client area lies inside, below a title bar with room for the caption.
        QVERIFY(QRect(QPoint(0, 0), outer).contains(QRect(offset, m_window->window->size())));
        // At least 16 pixels above the client area are left for the title bar.
        QVERIFY(offset.y() >= 16);
        // The frame must add width, so the outer picture is wider than the 859-pixel client.
        QVERIFY(outer.width() > 859);
        const QImage client = picture.copy(QRect(offset, m_window->window->size()));
        // Cutting the client rectangle out of the capture must give, pixel for pixel, what the
        // window renders itself.
        QCOMPARE(client, clientRendering(m_window->window.get()));
    }

    void captionIsDrawnInTheTitleBar()
    {
        const QPoint offset = clientOffset(m_window->window.get());
        // The band spans the full outer width, from the top edge down to where the client area
        // starts.
        const QRect titleBand(0, 0, outerWindowSize(m_window->window.get()).width(), offset.y());
        const QImage withCaption = CaptureFormWindow(m_window->window.get()).copy(titleBand);
        // The picture with the caption is taken first, because clearing the title changes the
        // window for the rest of this test.
        m_window->window->setWindowTitle(QString());
        const QImage withoutCaption = CaptureFormWindow(m_window->window.get()).copy(titleBand);
        QVERIFY(withCaption != withoutCaption);
    }

    void pictureFollowsTheWindowSize()
    {
        // The margins are taken before the resize. If they were 16 x 31, the resized picture would
        // have to be 1358 x 592, so the frame must keep its size as the client grows.
        const QSize margins = outerWindowSize(m_window->window.get()) - m_window->window->size();
        m_window->window->resize(1342, 561);
        const QImage picture = CaptureFormWindow(m_window->window.get());
        QCOMPARE(picture.size(), QSize(1342, 561) + margins);
    }

    void rectangleIsAlwaysTheSizeAsked_data()
    {
        // Rectangles are given in the coordinates of the whole-window picture, with the outer
        // top-left corner as the origin, and may reach beyond it in any direction.
        QTest::addColumn<QRect>("rect");
        QTest::newRow("inside") << QRect(20, 40, 300, 200);
        QTest::newRow("one pixel") << QRect(100, 100, 1, 1);
        QTest::newRow("reaching left and above") << QRect(-30, -20, 100, 80);
        QTest::newRow("reaching right and below") << QRect(800, 500, 400, 300);
        QTest::newRow("larger than the window") << QRect(-10, -10, 2000, 1500);
        QTest::newRow("wholly outside") << QRect(5000, 5000, 64, 48);
    }

    void rectangleIsAlwaysTheSizeAsked()
    {
        QFETCH(QRect, rect);
        const QImage whole = CaptureFormWindow(m_window->window.get());
        const QImage part = CaptureWindowRect(m_window->window.get(), rect.x(), rect.y(),
                                              rect.width(), rect.height());
        QCOMPARE(part.size(), rect.size());
        // Inside the window the pixels are the window's, outside they are black.
        const QRect wholeRect = whole.rect();
        // Testing every seventh pixel each way keeps the 2000 x 1500 row fast while still touching
        // both sides of every window edge.
        for (int y = 0; y < rect.height(); y += 7) {
            for (int x = 0; x < rect.width(); x += 7) {
                const QPoint source(rect.x() + x, rect.y() + y);
                // For the wholly outside row no source point lies in the picture, so every sample
                // must be black.
                const QRgb expected =
                    wholeRect.contains(source) ? whole.pixel(source) : qRgb(0, 0, 0);
                QCOMPARE(part.pixel(x, y), expected);
            }
        }
    }

    void unusableRectangleGivesNoPicture_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("zero width") << 0 << 10;
        QTest::newRow("zero height") << 10 << 0;
        QTest::newRow("negative") << -5 << -5;
        // One pixel wider than a 16384-pixel side is already unusable, even though the height
        // alone is within that limit.
        QTest::newRow("just past the largest picture") << 16385 << 16384;
        QTest::newRow("larger than any screen") << 1 << (1 << 30);
        // Here the area overflows any int, so the size check must reject it without the product
        // wrapping round to a usable value.
        QTest::newRow("largest int both ways") << 2147483647 << 2147483647;
    }

    void unusableRectangleGivesNoPicture()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        // The origin stays at 0,0, so only the size decides the result.
        QVERIFY(CaptureWindowRect(m_window->window.get(), 0, 0, width, height).isNull());
    }

    void noWindowGivesBlackRectangle()
    {
        // A missing window still yields a picture of the asked size, filled black, while a
        // whole-window capture of a missing window yields a null image.
        const QImage picture = CaptureWindowRect(nullptr, 0, 0, 8, 6);
        QCOMPARE(picture.size(), QSize(8, 6));
        QCOMPARE(picture.pixel(4, 3), qRgb(0, 0, 0));
        QVERIFY(CaptureFormWindow(nullptr).isNull());
    }

    void bitmapPictureOwnsItsPixels()
    {
        QImage bitmap(16, 8, QImage::Format_ARGB32);
        bitmap.fill(QColor(10, 20, 30));
        const QImage picture = MakeBitmapPicture(bitmap);
        QCOMPARE(picture.format(), QImage::Format_RGB32);
        QVERIFY(picture.colorTable().isEmpty());
        // Repainting the source after the call must leave the picture unchanged, so the picture
        // may not share pixels with the bitmap it was made from.
        bitmap.fill(Qt::white);
        QCOMPARE(picture.pixel(3, 3), qRgb(10, 20, 30));
        // 12 twips to a pixel is 120 dots per inch.
        QCOMPARE(qRound(picture.dotsPerMeterX() * 0.0254), 120);
    }

    void paletteOf256ColoursMakesAnIndexedPicture_data()
    {
        QTest::addColumn<int>("colours");
        QTest::addColumn<bool>("indexed");
        QTest::newRow("256 colours") << 256 << true;
        QTest::newRow("16 colours") << 16 << false;
        QTest::newRow("no palette") << 0 << false;
    }

    void paletteOf256ColoursMakesAnIndexedPicture()
    {
        QFETCH(int, colours);
        QFETCH(bool, indexed);
        QList<QRgb> palette;
        for (int i = 0; i < colours; ++i)
            palette.append(qRgb(i, 255 - i, i / 2));
        QImage bitmap(4, 4, QImage::Format_RGB32);
        bitmap.fill(qRgb(200, 55, 100));
        const QImage picture = MakeBitmapPicture(bitmap, palette);
        // Only a palette of exactly 256 entries gives an indexed picture; 16 entries or none give
        // the ordinary format.
        QCOMPARE(picture.format() == QImage::Format_Indexed8, indexed);
        if (indexed) {
            QCOMPARE(picture.colorTable(), palette);
            QCOMPARE(picture.pixel(1, 1), qRgb(200, 55, 100));
        }
    }

private:
    std::unique_ptr<SheetWindow> m_window;
};

QTEST_MAIN(TestWindowCapture)
#include "test_window_capture.moc"
