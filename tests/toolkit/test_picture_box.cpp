// The picture control: JPEG files and built-in pictures, no picture, stretching, border, click;
// as a button for the keyboard: Tab, the focus ring, Space and Enter, a shortcut key.

#include "toolkit/picture_box.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace quenra::toolkit;

namespace {

bool isNear(QColor a, QColor b)
{
    // Each channel may differ by up to 39, since JPEG compression and scaling shift pixel colours
    // away from pure red.
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40
        && qAbs(a.blue() - b.blue()) < 40;
}

} // namespace

class TestPictureBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadFile_data();
    void loadFile();
    void memoryPictures();
    void drawing_data();
    void drawing();
    void click_data();
    void click();
    void keyboardPress_data();
    void keyboardPress();
    void focusRingOnlyWithKeyboardFocus();
    void shortcutKey();

private:
    // All fixture files live in this temporary directory, which QTemporaryDir removes when the
    // test object is destroyed.
    QTemporaryDir m_dir;
    // An empty name yields the directory itself, which the folder row relies on.
    QString path(const QString &name) const { return m_dir.filePath(name); }
};

void TestPictureBox::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QImage red(8, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    // red.jpg is a real 8 x 4 JPEG; m1.0.jpg is the same picture under a name with an extra point,
    // and "png inside.jpg" holds PNG data under a .jpg name.
    QVERIFY(red.save(path("red.jpg"), "JPEG"));
    QVERIFY(red.save(path("m1.0.jpg"), "JPEG"));
    QVERIFY(red.save(path("png inside.jpg"), "PNG"));
    QFile text(path("not a picture.jpg"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Lubricator.db\n");
    text.close();
    QFile truncated(path("truncated.jpg"));
    QFile whole(path("red.jpg"));
    QVERIFY(whole.open(QIODevice::ReadOnly) && truncated.open(QIODevice::WriteOnly));
    // The truncated file is the first 20 bytes of red.jpg; both files close and flush when their
    // QFile objects leave scope at the end of this function.
    truncated.write(whole.read(20));
}

void TestPictureBox::loadFile_data()
{
    QTest::addColumn<QString>("name");
    // loads tells whether loadFile must succeed for that row.
    QTest::addColumn<bool>("loads");

    QTest::newRow("jpeg") << "red.jpg" << true;
    QTest::newRow("name with extra point") << "m1.0.jpg" << true;
    QTest::newRow("content decides the format") << "png inside.jpg" << true;
    QTest::newRow("missing file") << "m13.jpg" << false;
    QTest::newRow("missing folder") << "device/m1.jpg" << false;
    QTest::newRow("text file") << "not a picture.jpg" << false;
    QTest::newRow("truncated jpeg") << "truncated.jpg" << false;
    QTest::newRow("folder") << "" << false;
}

void TestPictureBox::loadFile()
{
    QFETCH(QString, name);
    QFETCH(bool, loads);

    PictureBox box;
    // A picture is loaded first so that a failing load is seen to clear it: hasPicture turns false
    // and picturePath empties, while lastRequestedPath still records the failed path.
    QVERIFY(box.loadFile(path("red.jpg"))); // a picture shown before
    const QString file = path(name);

    QCOMPARE(box.loadFile(file), loads);
    QCOMPARE(box.hasPicture(), loads);
    QCOMPARE(box.picturePath(), loads ? file : QString());
    QCOMPARE(box.lastRequestedPath(), file);
    if (loads)
        QCOMPARE(box.pixmap().size(), QSize(8, 4));
}

void TestPictureBox::memoryPictures()
{
    PictureBox box;
    QVERIFY(!box.hasPicture());
    // An empty path fails and leaves the control without a picture.
    QVERIFY(!box.loadFile(QString()));

    QPixmap blue(4, 4);
    blue.fill(Qt::blue);
    // The second argument is only recorded as the picture path; the pixmap comes from memory.
    box.setPicture(blue, ":/pictures/bearing0.jpg");
    QVERIFY(box.hasPicture());
    QCOMPARE(box.picturePath(), QString(":/pictures/bearing0.jpg"));

    // A null pixmap clears both the picture and its path.
    box.setPicture(QPixmap());
    QVERIFY(!box.hasPicture());
    QCOMPARE(box.picturePath(), QString());

    box.setPicture(blue);
    box.clearPicture();
    QVERIFY(!box.hasPicture());
    QVERIFY(box.pixmap().isNull());
}

void TestPictureBox::drawing_data()
{
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<bool>("border");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<bool>("red");

    // The box is 100 x 40 and the picture 8 x 4: stretched, it covers every pixel, including (98,
    // 38); at natural size it covers only 8 x 4 from the top-left, so (2, 2) is red and (98, 38)
    // is not; with a border, (0, 0) is the border line and (1, 1) is already picture, so the
    // border is one pixel wide.
    QTest::newRow("stretched: far corner") << true << false << QPoint(98, 38) << true;
    QTest::newRow("stretched: near corner") << true << false << QPoint(0, 0) << true;
    QTest::newRow("natural size: far corner") << false << false << QPoint(98, 38) << false;
    QTest::newRow("natural size: from top-left") << false << false << QPoint(2, 2) << true;
    QTest::newRow("border: edge") << true << true << QPoint(0, 0) << false;
    QTest::newRow("border: inside") << true << true << QPoint(1, 1) << true;
    QTest::newRow("border: far inside") << true << true << QPoint(98, 38) << true;
}

void TestPictureBox::drawing()
{
    QFETCH(bool, stretch);
    QFETCH(bool, border);
    QFETCH(QPoint, probe);
    QFETCH(bool, red);

    PictureBox box;
    box.resize(100, 40);
    box.setStretch(stretch);
    box.setBorder(border);
    QCOMPARE(box.stretch(), stretch);
    QCOMPARE(box.hasBorder(), border);
    QVERIFY(box.loadFile(path("red.jpg")));

    // grab renders the widget without showing it, so the image is exactly the widget's size.
    const QImage shown = box.grab().toImage();
    QCOMPARE(shown.size(), QSize(100, 40));
    const QColor colour = shown.pixelColor(probe);
    QVERIFY2(isNear(colour, Qt::red) == red, qPrintable(colour.name()));
    // Where the border is probed, the pixel must be the palette's WindowText colour.
    if (border && !red)
        QVERIFY2(isNear(colour, box.palette().color(QPalette::WindowText)),
                 qPrintable(colour.name()));
}

void TestPictureBox::click_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");

    // The press is always at (20, 20); only a left button released inside the 100-pixel-wide
    // control counts as a click.
    QTest::newRow("left click") << int(Qt::LeftButton) << QPoint(20, 20) << 1;
    QTest::newRow("right click") << int(Qt::RightButton) << QPoint(20, 20) << 0;
    QTest::newRow("released outside") << int(Qt::LeftButton) << QPoint(150, 20) << 0;
}

void TestPictureBox::click()
{
    QFETCH(int, button);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);

    PictureBox box;
    box.resize(100, 40);
    box.setToolTip("Information");
    int clicked = 0;
    connect(&box, &PictureBox::clicked, &box, [&] { ++clicked; });
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    const auto mouseButton = Qt::MouseButton(button);
    QTest::mousePress(&box, mouseButton, {}, QPoint(20, 20));
    QTest::mouseRelease(&box, mouseButton, {}, releaseAt);
    QCOMPARE(clicked, clicks);
    // A picture-less control is clickable as well; a second click is counted again.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(50, 20));
    QCOMPARE(clicked, clicks + 1);
}

namespace {

// A window with a text box and a red picture after it, the text box holding the focus.
struct KeyboardHost
{
    // Members initialise in declaration order, so the window must stay declared first: the text
    // box and picture are created with it as their parent, which owns them.
    QWidget window;
    QLineEdit *box = new QLineEdit(&window);
    PictureBox *picture = new PictureBox(&window);
    int clicks = 0;

    explicit KeyboardHost(bool keyboardActivation = true)
    {
        box->setGeometry(0, 0, 100, 24);
        // The picture sits below the text box, and the stretched 8 x 8 red pixmap fills its 60 x
        // 40, so any pixel not drawn by the focus ring is red.
        picture->setGeometry(0, 40, 60, 40);
        picture->setStretch(true);
        QPixmap red(8, 8);
        red.fill(Qt::red);
        picture->setPicture(red);
        picture->setKeyboardActivation(keyboardActivation);
        // The window is the connection's context, so the counter connection ends when the window
        // is destroyed.
        QObject::connect(picture, &PictureBox::clicked, &window, [this] { ++clicks; });
        window.resize(120, 100);
    }

    // Returns false unless the window became active and the text box took the focus, so key events
    // in the tests reach an active window.
    bool show()
    {
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        box->setFocus(Qt::OtherFocusReason);
        return box->hasFocus();
    }
};

// The outer band of the ring is dark, the line inside it white.
bool showsFocusRing(PictureBox *picture)
{
    // Samples the corner (0, 0) and the pixel two in from the left at half height; without a ring
    // both are red, and pure red's HSL lightness of about 127 is not below 80 and red is not
    // white, so the result is false.
    const QImage shown = picture->grab().toImage();
    const QColor edge = shown.pixelColor(0, 0);
    const QColor inner = shown.pixelColor(2, shown.height() / 2);
    return edge.lightness() < 80 && inner == QColor(Qt::white);
}

} // namespace

void TestPictureBox::keyboardPress_data()
{
    QTest::addColumn<bool>("activation");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Each repeat is a release and press pair flagged as auto-repeat between the first press and
    // the final release; a held key still counts as one click.
    QTest::addColumn<int>("repeats"); // auto-repeated presses while the key is held
    QTest::addColumn<int>("clicks");

    QTest::newRow("Space") << true << int(Qt::Key_Space) << 0 << 0 << 1;
    QTest::newRow("Return") << true << int(Qt::Key_Return) << 0 << 0 << 1;
    QTest::newRow("keypad Enter") << true << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 0
                                  << 1;
    QTest::newRow("held Space") << true << int(Qt::Key_Space) << 0 << 5 << 1;
    QTest::newRow("held Return") << true << int(Qt::Key_Return) << 0 << 5 << 1;
    // Ctrl or Shift with Space or Return must not click, while Enter carrying KeypadModifier must.
    QTest::newRow("Ctrl+Space") << true << int(Qt::Key_Space) << int(Qt::ControlModifier) << 0 << 0;
    QTest::newRow("Shift+Return") << true << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 0
                                  << 0;
    QTest::newRow("a letter") << true << int(Qt::Key_A) << 0 << 0 << 0;
    QTest::newRow("Space, keyboard activation off") << false << int(Qt::Key_Space) << 0 << 0 << 0;
}

void TestPictureBox::keyboardPress()
{
    QFETCH(bool, activation);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, repeats);
    QFETCH(int, clicks);

    KeyboardHost host(activation);
    QVERIFY(host.show());
    // Reached with Tab from the text box, or not at all.
    QTest::keyClick(host.box, Qt::Key_Tab);
    QCOMPARE(host.picture->hasFocus(), activation);
    // With activation on, the policy is Tab-only, so Tab from the text box reaches the picture;
    // with it off, the picture is left out of the Tab chain.
    QCOMPARE(host.picture->focusPolicy(), activation ? Qt::TabFocus : Qt::NoFocus);
    if (!activation)
        host.picture->setFocus(Qt::OtherFocusReason); // keys sent to it all the same

    const auto k = Qt::Key(key);
    const auto m = Qt::KeyboardModifiers(modifiers);
    QTest::keyPress(host.picture, k, m);
    // The pairs are sent at once, without the event loop, as the platform delivers a held key.
    for (int i = 0; i < repeats; ++i) {
        QKeyEvent release(QEvent::KeyRelease, k, m, QString(), true);
        QKeyEvent press(QEvent::KeyPress, k, m, QString(), true);
        QApplication::sendEvent(host.picture, &release);
        QApplication::sendEvent(host.picture, &press);
    }
    QTest::keyRelease(host.picture, k, m);
    QCOMPARE(host.clicks, clicks);
}

void TestPictureBox::focusRingOnlyWithKeyboardFocus()
{
    KeyboardHost host;
    QVERIFY(host.show());
    QVERIFY(!showsFocusRing(host.picture));

    // A mouse click presses the picture but leaves the focus where it was.
    QTest::mouseClick(host.picture, Qt::LeftButton);
    QCOMPARE(host.clicks, 1);
    QVERIFY(host.box->hasFocus());
    QVERIFY(!showsFocusRing(host.picture));

    QTest::keyClick(host.box, Qt::Key_Tab);
    QVERIFY(host.picture->hasFocus());
    QVERIFY(showsFocusRing(host.picture));
    // The centre pixel (30, 20) stays red, so the ring is drawn only along the edges and does not
    // cover the picture.
    QCOMPARE(host.picture->grab().toImage().pixelColor(30, 20), QColor(Qt::red));

    // Shift+Backtab returns focus to the text box, and the ring must disappear with it.
    QTest::keyClick(host.picture, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(host.box->hasFocus());
    QVERIFY(!showsFocusRing(host.picture));
}

void TestPictureBox::shortcutKey()
{
    KeyboardHost host;
    QVERIFY(host.show());
    const QKeySequence key(Qt::CTRL | Qt::Key_P);
    host.picture->setShortcut(key);
    QCOMPARE(host.picture->shortcut(), key);

    // From the text box, without typing into it.
    QTest::keyClick(host.box, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(host.clicks, 1);
    QCOMPARE(host.box->text(), QString());

    // A hidden picture's key does nothing, as a hidden button's.
    host.picture->hide();
    QTest::keyClick(host.box, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(host.clicks, 1);
    host.picture->show();

    // An empty key sequence removes the shortcut, so Ctrl+P no longer clicks.
    host.picture->setShortcut(QKeySequence());
    QCOMPARE(host.picture->shortcut(), QKeySequence());
    QTest::keyClick(host.box, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(host.clicks, 1);
}

QTEST_MAIN(TestPictureBox)
#include "test_picture_box.moc"
