// The help window: its paragraph in the language of its load, one window at a time.

#include "aux_windows/help_window.h"
#include "support/expected_help_text.h"
#include "support/screenshot.h"
#include "toolkit/picture_box.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

using quenra::HelpWindow;

namespace {

using quenra::test::Chinese;
using quenra::test::English;

QLabel *label1(QWidget *window)
{
    return window->findChild<QLabel *>(QStringLiteral("Label1"));
}

// Closes the loaded window and lets its deletion happen, as the event loop would.
void unload(QWidget *window)
{
    QPointer<QWidget> guard(window);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
}

int shownHelpWindows()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("help") && widget->isVisible())
            ++count;
    }
    return count;
}

} // namespace

class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void paragraphInLanguageOfLoad_data();
    void paragraphInLanguageOfLoad();
    void secondOpenRaisesSameWindow();
    void reopenedWindowTakesNewLanguage();
    void designLayout();
};

void TestHelpWindow::cleanup()
{
    if (HelpWindow *window = HelpWindow::loadedWindow())
        unload(window);
}

void TestHelpWindow::paragraphInLanguageOfLoad_data()
{
    QTest::addColumn<int>("languageMode");
    QTest::addColumn<QString>("paragraph");
    QTest::addColumn<QString>("screenshot");

    // clang-format off
    QTest::newRow("English: one blank at each join") << 1 << English << "help_english";
    QTest::newRow("Chinese: nothing at the joins") << 2 << Chinese << "help_chinese";
    QTest::newRow("unknown mode keeps the design caption") << 0 << "..." << "";
    // clang-format on
}

void TestHelpWindow::paragraphInLanguageOfLoad()
{
    QFETCH(int, languageMode);
    QFETCH(QString, paragraph);
    QFETCH(QString, screenshot);

    HelpWindow *window = HelpWindow::showOrRaise(languageMode);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (!screenshot.isEmpty())
        saveScreenshot(window, screenshot);

    QCOMPARE(label1(window)->text(), paragraph);
    QCOMPARE(window->windowTitle(), QStringLiteral("Information"));
    // Wrapped inside the label, nothing cut off at its bottom.
    QVERIFY(label1(window)->wordWrap());
    QVERIFY2(label1(window)->heightForWidth(label1(window)->width()) <= label1(window)->height(),
             "the paragraph does not fit its label");
}

void TestHelpWindow::secondOpenRaisesSameWindow()
{
    HelpWindow *first = HelpWindow::showOrRaise(1);
    QVERIFY(QTest::qWaitForWindowExposed(first));

    // Opened again while the language is 2: the window keeps its English paragraph.
    HelpWindow *second = HelpWindow::showOrRaise(2);
    QCOMPARE(second, first);
    QCOMPARE(shownHelpWindows(), 1);
    QCOMPARE(label1(second)->text(), English);
    QCOMPARE(second->windowTitle(), QStringLiteral("Information"));
}

void TestHelpWindow::reopenedWindowTakesNewLanguage()
{
    HelpWindow *first = HelpWindow::showOrRaise(1);
    // A window closed but not yet deleted counts as unloaded.
    first->close();
    QCOMPARE(HelpWindow::loadedWindow(), nullptr);

    HelpWindow *reopened = HelpWindow::showOrRaise(2);
    QVERIFY(reopened != first);
    QCOMPARE(shownHelpWindows(), 1);
    QCOMPARE(label1(reopened)->text(), Chinese);
    QCOMPARE(reopened->windowTitle(), QStringLiteral("Information"));
}

void TestHelpWindow::designLayout()
{
    HelpWindow *window = HelpWindow::showOrRaise(1);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->objectName(), QStringLiteral("help"));
    // 7296 x 2652 twips at 12 twips per pixel; sizable, without minimise or maximise.
    QCOMPARE(window->size(), QSize(608, 221));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!window->windowFlags().testFlag(Qt::Tool));

    auto *image1 = window->findChild<quenra::toolkit::PictureBox *>(QStringLiteral("Image1"));
    QVERIFY(image1);
    QCOMPARE(image1->geometry(), QRect(10, 20, 61, 61));
    QVERIFY(image1->stretch());
    QCOMPARE(image1->pixmap().size(), QSize(225, 225));
    QCOMPARE(label1(window)->geometry(), QRect(80, 20, 501, 181));
    QVERIFY(label1(window)->alignment().testFlag(Qt::AlignLeft));
}

QTEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
