// The enlarged bearing picture: the picture chosen on the main window, over the whole client
// area, following the choice and the window's size within one tick of 400 ms.

#include "aux_windows/big_picture_window.h"
#include "support/screenshot.h"
#include "support/side_window_cleanup.h"
#include "toolkit/control_array.h"
#include "toolkit/picture_box.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using quenra::BigPictureWindow;
using quenra::toolkit::PictureBox;

namespace {

// The one enlarged-picture window the tests load, as its owner in the program keeps it.
QPointer<BigPictureWindow> loadedBigPicture;

// The choice on the main window, which the enlarged picture follows.
int chosenPicture = 0;

// The lambda reads chosenPicture each time it is called, so changing chosenPicture later changes
// what the open window is given, without opening it again.
BigPictureWindow *openBigPicture()
{
    return BigPictureWindow::open(loadedBigPicture, [] { return chosenPicture; });
}

// Every loop below walks the Image100 elements as indexes 0 to Count - 1.
constexpr int Count = BigPictureWindow::kPictureCount;
// A tick is due within 400 ms; allow a busy machine a little more.
constexpr int FollowTimeoutMs = BigPictureWindow::kFollowIntervalMs + 150;

// The element's object name comes from controlArrayName, so the lookup finds it only if the window
// names its children the same way; callers dereference the result unchecked, so each index below
// Count must exist.
PictureBox *image100(QWidget *window, int k)
{
    return window->findChild<PictureBox *>(quenra::toolkit::controlArrayName("Image100", k));
}

// Indexes of the Image100 elements shown in the window.
QList<int> shownPictures(QWidget *window)
{
    // isVisibleTo(window) asks whether the child would be shown inside the window, whatever the
    // window's own visibility, so hidden siblings stay out of the list.
    QList<int> shown;
    for (int k = 0; k < Count; ++k) {
        if (image100(window, k)->isVisibleTo(window))
            shown.append(k);
    }
    return shown;
}

// Counts top-level widgets by object name with no visibility check, so a window that is closed but
// not yet deleted still counts.
int bigPictureWindows()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("big_pic"))
            ++count;
    }
    return count;
}

} // namespace

class TestBigPictureWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void opensOnChosenPicture_data();
    void opensOnChosenPicture();
    void followsPictureIndexWithOnePictureShown();
    void followsWindowSize();
    void noRelayoutWhileNothingChanged();
    void reopeningGivesFreshWindowAtDesignSize();
    void indexOutsidePicturesShowsNone();
    void enlargedPicturesAreTwiceTheMainWindowsSize();
};

// Flushing DeferredDelete runs any pending deleteLater now, so a closed window is gone before the
// next test opens one and finds it through shownWindow.
void TestBigPictureWindow::cleanup()
{
    if (QWidget *window = quenra::test::shownWindow<BigPictureWindow>())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    chosenPicture = 0;
}

// The rows take both ends of the two groups of pictures named in the rows, 0 to 4 and 5 to 12.
void TestBigPictureWindow::opensOnChosenPicture_data()
{
    QTest::addColumn<int>("pictureIndex");

    QTest::newRow("first bearing type") << 0;
    QTest::newRow("last bearing type") << 4;
    QTest::newRow("first motor series") << 5;
    QTest::newRow("last motor series") << 12;
}

void TestBigPictureWindow::opensOnChosenPicture()
{
    QFETCH(int, pictureIndex);

    chosenPicture = pictureIndex;
    BigPictureWindow *window = openBigPicture();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    saveScreenshot(window, QStringLiteral("big_pic_%1").arg(pictureIndex));

    QCOMPARE(window->objectName(), QStringLiteral("big_pic"));
    QCOMPARE(window->windowTitle(), QString());
    QVERIFY(window->windowFlags().testFlag(Qt::Tool));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // Client area 108, 432 twips from the screen's corner, 5640 x 5628 twips.
    QCOMPARE(window->geometry(), QRect(9, 36, 470, 469));

    // Exactly one element is shown, and it fills the client rect; with stretch on, the 470 x 470
    // pixmap is drawn into 470 x 469, one pixel shorter.
    QCOMPARE(shownPictures(window), QList<int> {pictureIndex});
    PictureBox *shown = image100(window, pictureIndex);
    QCOMPARE(shown->geometry(), window->rect());
    QVERIFY(shown->stretch());
    QCOMPARE(shown->pixmap().size(), QSize(470, 470));
}

void TestBigPictureWindow::followsPictureIndexWithOnePictureShown()
{
    chosenPicture = 0;
    BigPictureWindow *window = openBigPicture();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // Checked after every tick of the window's own timer.
    auto *timer1 = window->findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer1);
    QCOMPARE(timer1->interval(), 400);
    QList<QList<int>> shownAtTicks;
    // Records which pictures are shown at each timeout of Timer1, so a tick that caught zero or
    // two pictures during a switch would be caught below.
    connect(timer1, &QTimer::timeout, this, [&] { shownAtTicks.append(shownPictures(window)); });

    // The choices jump between both groups and end back on the first, each one waited for before
    // the next.
    for (int next : {2, 9, 8, 12, 0}) {
        chosenPicture = next;
        QTRY_COMPARE_WITH_TIMEOUT(shownPictures(window), QList<int> {next}, FollowTimeoutMs);
        QCOMPARE(image100(window, next)->geometry(), window->rect());
    }
    // Without at least one recorded tick, the per-tick check below would pass with nothing
    // checked.
    QVERIFY(!shownAtTicks.isEmpty());
    for (const QList<int> &shown : shownAtTicks)
        QCOMPARE(shown.size(), 1);
}

void TestBigPictureWindow::followsWindowSize()
{
    chosenPicture = 3;
    BigPictureWindow *window = openBigPicture();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // Not square: the picture is stretched, its aspect ratio given up.
    window->resize(700, 300);
    // QTRY polls until the geometry matches or FollowTimeoutMs runs out, so a single tick must be
    // enough to pick up the new size.
    QTRY_COMPARE_WITH_TIMEOUT(image100(window, 3)->geometry(), QRect(0, 0, 700, 300),
                              FollowTimeoutMs);
    saveScreenshot(window, QStringLiteral("big_pic_resized"));

    // A new choice made after the resize fills the resized window too.
    chosenPicture = 10;
    // Checks that the width and height after the resize, not the design size, are used for a newly
    // chosen picture.
    QTRY_COMPARE_WITH_TIMEOUT(shownPictures(window), QList<int> {10}, FollowTimeoutMs);
    QCOMPARE(image100(window, 10)->geometry(), QRect(0, 0, 700, 300));
}

void TestBigPictureWindow::noRelayoutWhileNothingChanged()
{
    chosenPicture = 6;
    BigPictureWindow *window = openBigPicture();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *timer1 = window->findChild<QTimer *>(QStringLiteral("Timer1"));
    QSignalSpy ticks(timer1, &QTimer::timeout);
    // The first tick lets the layout after opening settle before the geometry is moved by hand.
    QVERIFY(ticks.wait(1000));

    // Moved by hand: the ticks leave it, since neither the outer size nor the index changed.
    const QRect elsewhere(20, 30, 100, 50);
    image100(window, 6)->setGeometry(elsewhere);
    // Two more ticks with the index and size unchanged must leave the hand-set geometry as it is.
    QVERIFY(ticks.wait(1000));
    QVERIFY(ticks.wait(1000));
    QCOMPARE(image100(window, 6)->geometry(), elsewhere);
    QCOMPARE(shownPictures(window), QList<int> {6});
}

void TestBigPictureWindow::reopeningGivesFreshWindowAtDesignSize()
{
    chosenPicture = 1;
    // A QPointer goes null when its window is deleted, which is how the check on it after the
    // second open tells that the old window is gone.
    QPointer<BigPictureWindow> first = openBigPicture();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    first->resize(640, 200);
    QTRY_COMPARE_WITH_TIMEOUT(image100(first, 1)->geometry(), QRect(0, 0, 640, 200),
                              FollowTimeoutMs);

    chosenPicture = 11;
    BigPictureWindow *second = openBigPicture();
    QVERIFY(!first);
    QCOMPARE(bigPictureWindows(), 1);
    QCOMPARE(quenra::test::shownWindow<BigPictureWindow>(), second);
    // The design geometry again, not 640 x 200, so the resize did not carry over to the new
    // window.
    QCOMPARE(second->geometry(), QRect(9, 36, 470, 469));
    QCOMPARE(shownPictures(second), QList<int> {11});
    QCOMPARE(image100(second, 11)->geometry(), second->rect());

    // The close button unloads it.
    second->close();
    QCOMPARE(quenra::test::shownWindow<BigPictureWindow>(), nullptr);
}

void TestBigPictureWindow::indexOutsidePicturesShowsNone()
{
    // 13 and -1 both lie outside the pictures, so no element is shown.
    chosenPicture = 13;
    BigPictureWindow *window = openBigPicture();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(shownPictures(window).isEmpty());

    chosenPicture = -1;
    auto *timer1 = window->findChild<QTimer *>(QStringLiteral("Timer1"));
    QSignalSpy ticks(timer1, &QTimer::timeout);
    QVERIFY(ticks.wait(1000));
    QVERIFY(shownPictures(window).isEmpty());

    chosenPicture = 7;
    // Going back to a valid index must show that picture again, so the out-of-range choices left
    // nothing behind.
    QTRY_COMPARE_WITH_TIMEOUT(shownPictures(window), QList<int> {7}, FollowTimeoutMs);
    QCOMPARE(image100(window, 7)->geometry(), window->rect());
}

void TestBigPictureWindow::enlargedPicturesAreTwiceTheMainWindowsSize()
{
    // Every index 0 to Count - 1 must give an opaque 470 x 470 image, and an index just outside
    // either end must give a null image.
    for (int k = 0; k < Count; ++k) {
        const QImage picture = BigPictureWindow::enlargedPicture(k);
        QVERIFY2(!picture.isNull(), qPrintable(QString::number(k)));
        QCOMPARE(picture.size(), QSize(470, 470));
        QVERIFY(!picture.hasAlphaChannel());
    }
    QVERIFY(BigPictureWindow::enlargedPicture(-1).isNull());
    QVERIFY(BigPictureWindow::enlargedPicture(Count).isNull());
}

QTEST_MAIN(TestBigPictureWindow)
#include "test_big_picture_window.moc"
