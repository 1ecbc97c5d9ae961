// The help window: its paragraph in the language of its load, one window at a time.

#include "aux_windows/help_window.h"
#include "main_window/program_state.h"
#include "main_window/toolkit/picture_box.h"
#include "screenshot.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

using quenra::HelpWindow;
using quenra::programState;

namespace {

const QString English = QStringLiteral(
    "The minimum lubrication quantity (MQL) will be conducted base on general bearing recommend "
    "statistic volume and interval with 99 % of reliability. Fill the instruction information if "
    "available for each equipment operating condition. If instruction is not available or the "
    "equipment is lubricated inadequately. Follow below standard equation to determine the "
    "correct lubricant volume and interval.");

const QString Chinese = QStringLiteral(
    "本潤滑計算器之潤滑週期設定的基準是根據一般軸承潤滑規則的統計結果，運用專業格式化，以簡單的"
    "概念操作，即可適足推算出可靠地注脂頻率及潤滑品質。 假如機械設備已提供潤滑方法說明，請跟隨它"
    "的指示，再根據軸承實際裝置的環境及操作條件校調注脂頻率；假如沒有或猜疑潤滑量或注脂頻率不能勝"
    "任的話 , 即可利用本潤滑計算器所提供之專業方程式，決定正確地注脂頻率及潤滑量。");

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
    programState().languageMode = 1;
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

    programState().languageMode = languageMode;
    HelpWindow *window = HelpWindow::showOrRaise();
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
    programState().languageMode = 1;
    HelpWindow *first = HelpWindow::showOrRaise();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    programState().languageMode = 2;

    HelpWindow *second = HelpWindow::showOrRaise();
    QCOMPARE(second, first);
    QCOMPARE(shownHelpWindows(), 1);
    QCOMPARE(label1(second)->text(), English);
    QCOMPARE(second->windowTitle(), QStringLiteral("Information"));
}

void TestHelpWindow::reopenedWindowTakesNewLanguage()
{
    programState().languageMode = 1;
    HelpWindow *first = HelpWindow::showOrRaise();
    programState().languageMode = 2;
    // A window closed but not yet deleted counts as unloaded.
    first->close();
    QCOMPARE(HelpWindow::loadedWindow(), nullptr);

    HelpWindow *reopened = HelpWindow::showOrRaise();
    QVERIFY(reopened != first);
    QCOMPARE(shownHelpWindows(), 1);
    QCOMPARE(label1(reopened)->text(), Chinese);
    QCOMPARE(reopened->windowTitle(), QStringLiteral("Information"));
}

void TestHelpWindow::designLayout()
{
    HelpWindow *window = HelpWindow::showOrRaise();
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
