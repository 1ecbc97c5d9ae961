// The built-in pictures on a screen scaled by 2: every window draws them with the screen's own
// pixels instead of enlarging a picture drawn for an unscaled screen, so they stay sharp. With
// QUENRA_SCREENSHOT_DIR set, the main window and the enlarged picture are saved as they look.

#include "support/main_window_driver.h"
#include "support/screenshot.h"
#include "support/side_window_cleanup.h"

#include "aux_windows/big_picture_window.h"
#include "aux_windows/help_window.h"
#include "aux_windows/splash_window.h"
#include "toolkit/picture_box.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

using namespace quenra;
using namespace quenra::test;
namespace tk = quenra::toolkit;

namespace {

constexpr qreal Scale = 2.0;

// The picture controls of a window that show a built-in picture (a ":/..." source).
QList<tk::PictureBox *> builtInPictures(QWidget *window)
{
    QList<tk::PictureBox *> found;
    for (tk::PictureBox *box : window->findChildren<tk::PictureBox *>()) {
        if (box->picturePath().startsWith(QLatin1String(":/")))
            found.append(box);
    }
    return found;
}

} // namespace

class ScaledScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void mainWindowAndEnlargedPicture();
    void helpAndSplash();
};

void ScaledScreen::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), Scale);
}

void ScaledScreen::cleanup()
{
    quenra::test::closeSideWindows();
}

void ScaledScreen::mainWindowAndEnlargedPicture()
{
    ProgramWindowFixture f;
    showWindow(f);
    if (QTest::currentTestFailed())
        return;
    saveScreenshot(f.window.get(), QStringLiteral("scaled_main"));

    // The top bar's eight pictures and the thirteen bearing pictures: each has two pixels for
    // every pixel of its control in each direction.
    const QList<tk::PictureBox *> pictures = builtInPictures(f.window.get());
    QCOMPARE(pictures.size(), 8 + 13);
    for (tk::PictureBox *box : pictures) {
        const QByteArray name = box->objectName().toUtf8();
        QVERIFY2(box->pixmap().devicePixelRatio() == Scale, name.constData());
        QVERIFY2(box->pixmap().size() == box->size() * 2, name.constData());
    }

    clickShownBearingPicture(f);
    BigPictureWindow *big = quenra::test::shownWindow<BigPictureWindow>();
    QVERIFY(big);
    QVERIFY(QTest::qWaitForWindowExposed(big));
    saveScreenshot(big, QStringLiteral("scaled_big_pic"));
    const QPixmap enlarged = image100(big, 0)->pixmap();
    QCOMPARE(enlarged.size(), QSize(940, 940));
    QCOMPARE(enlarged.devicePixelRatio(), Scale);
    QCOMPARE(BigPictureWindow::enlargedPicture(0).size(), QSize(940, 940));
}

void ScaledScreen::helpAndSplash()
{
    QPointer<HelpWindow> loaded;
    HelpWindow *help = HelpWindow::showOrRaise(loaded, Language::English);
    QVERIFY(help);
    const QPixmap symbol = help->findChild<tk::PictureBox *>(QStringLiteral("Image1"))->pixmap();
    QCOMPARE(symbol.size(), QSize(450, 450));
    QCOMPARE(symbol.devicePixelRatio(), Scale);

    SplashWindow splash;
    const QPixmap wordmark = splash.findChild<tk::PictureBox *>(QStringLiteral("Image1"))->pixmap();
    QCOMPARE(wordmark.size(), QSize(2044, 436));
    QCOMPARE(wordmark.devicePixelRatio(), Scale);
}

int main(int argc, char *argv[])
{
    // Read when the application sets up its screens, so set before it exists.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(Scale));
    QApplication app(argc, argv);
    ScaledScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_scaled_screen.moc"
