// The help window: its text and title in the language it is given, one window at a time, the
// text scrolling inside the design rectangle and following a language switch.

#include "aux_windows/help_window.h"
#include "support/screenshot.h"
#include "support/side_window_cleanup.h"
#include "toolkit/picture_box.h"

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

using quenra::HelpWindow;

using quenra::Language;

namespace {

// The one help window the tests load, as its owner in the program keeps it.
QPointer<HelpWindow> loadedHelp;

HelpWindow *showOrRaise(Language language)
{
    return HelpWindow::showOrRaise(loadedHelp, language);
}

QTextBrowser *label1(QWidget *window)
{
    return window->findChild<QTextBrowser *>(QStringLiteral("Label1"));
}

QString shownText(QWidget *window)
{
    return label1(window)->toPlainText();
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

// Phrases each language's text must hold: what the window answers about using it.
const QStringList EnglishPhrases = {
    "Bearing No.:",
    "v(n, d) = 24 × (14 000 000 / (n × √d) − 4 × d)",
    "t = (v / 10) × K × 10 / H hours, rounded down",
    "G = D × B × f ml, with f = 0.005",
    "0.002 when it goes directly into the annular groove",
    "need = V / T × 24 ml a day",
    "(C / M) / 30 ≥ need",
    "t = b × (10 / H) × (K / 10) hours",
    "amber",
    "The line at the bottom of the window says which input stops a result",
    "0.5 to below 1000 mm",
    "1 to 99 998 rpm",
    "Ctrl+Shift+C",
    "~/.local/share/quenra",
    "quenra --catalogue DIR",
    "number,type,D,d,B,duct",
    "Adjusted K",
    "Other",
};
const QStringList ChinesePhrases = {
    "軸承號碼:",
    "v(n, d) = 24 × (14 000 000 / (n × √d) − 4 × d)",
    "t = (v / 10) × K × 10 / H 小時，無條件捨去",
    "G = D × B × f ml",
    "直接注入環狀脂溝時 f = 0.002",
    "需求 = V / T × 24 ml／日",
    "(C / M) / 30 ≥ 需求",
    "t = b × (10 / H) × (K / 10) 小時",
    "琥珀色",
    "視窗底部的說明列",
    "0.5 至未滿 1000 mm",
    "1 至 99 998 rpm",
    "Ctrl+Shift+C",
    "~/.local/share/quenra",
    "quenra --catalogue DIR",
    "號碼,類型,D,d,B,注脂方式",
    "調整 K 值",
    "其他",
};

// The first run of Latin letters that is neither a unit nor a code nor a key name, an English
// word; empty when there is none.
QString englishWord(const QString &text)
{
    static const QStringList allowed = {
        "quenra", "Calculation", "ml",     "day",   "mth",   "rpm",       "ips",  "mm",
        "K",      "M",           "D",      "d",     "B",     "C",         "V",    "T",
        "H",      "G",           "f",      "v",     "n",     "t",         "b",    "XX",
        "NU",     "PDF",         "Tab",    "Shift", "Space", "Enter",     "Ctrl", "P",
        "S",      "E",           "Q",      "Esc",   "F",     "catalogue", "DIR",  "lang",
        "en",     "zh",          "local",  "share", "XDG",   "DATA",      "HOME", "Lubricator",
        "db",     "Bearingspec", "device", "jpg"};
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    auto words = word.globalMatch(text);
    while (words.hasNext()) {
        const QString found = words.next().captured();
        if (!allowed.contains(found))
            return found;
    }
    return QString();
}

} // namespace

class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void textInLanguageOfLoad_data();
    void textInLanguageOfLoad();
    void chineseTextHasNoEnglishWords();
    void secondOpenRaisesSameWindow();
    void openWindowFollowsLanguage();
    void reopenedWindowTakesNewLanguage();
    void designLayout();
    void textGrowsWithTheWindow();
};

void TestHelpWindow::cleanup()
{
    if (HelpWindow *window = quenra::test::shownWindow<HelpWindow>())
        unload(window);
}

void TestHelpWindow::textInLanguageOfLoad_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("phrases");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("screenshot");

    // clang-format off
    QTest::newRow("English") << false << EnglishPhrases << "Information" << "help_english";
    QTest::newRow("Chinese") << true << ChinesePhrases << "說明" << "help_chinese";
    // clang-format on
}

void TestHelpWindow::textInLanguageOfLoad()
{
    QFETCH(bool, chinese);
    QFETCH(QStringList, phrases);
    QFETCH(QString, title);
    QFETCH(QString, screenshot);

    HelpWindow *window = showOrRaise(chinese ? Language::Chinese : Language::English);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (!screenshot.isEmpty())
        saveScreenshot(window, screenshot);

    // The text as the reader sees it, line breaks of the source folded into blanks.
    const QString text = shownText(window).simplified();
    for (const QString &phrase : phrases)
        QVERIFY2(text.contains(phrase), qPrintable(phrase));
    QCOMPARE(window->windowTitle(), title);
    // Longer than the window: it scrolls from the top, and nothing runs off to the side.
    QTextBrowser *text1 = label1(window);
    QVERIFY(text1->verticalScrollBar()->maximum() > 0);
    QCOMPARE(text1->verticalScrollBar()->value(), 0);
    QCOMPARE(text1->horizontalScrollBar()->maximum(), 0);
    QVERIFY(text1->isReadOnly());
    // The keyboard scrolls it.
    text1->setFocus();
    QTest::keyClick(text1, Qt::Key_PageDown);
    QVERIFY(text1->verticalScrollBar()->value() > 0);
}

void TestHelpWindow::chineseTextHasNoEnglishWords()
{
    HelpWindow *window = showOrRaise(Language::Chinese);
    QCOMPARE(englishWord(shownText(window)), QString());
    QCOMPARE(englishWord(window->windowTitle()), QString());
    // The check itself sees English words.
    window->setLanguage(Language::English);
    QCOMPARE(englishWord(shownText(window)), QStringLiteral("What"));
}

void TestHelpWindow::secondOpenRaisesSameWindow()
{
    HelpWindow *first = showOrRaise(Language::English);
    QVERIFY(QTest::qWaitForWindowExposed(first));

    // Asked for again with another language: the open window is raised as it is.
    HelpWindow *second = showOrRaise(Language::Chinese);
    QCOMPARE(second, first);
    QCOMPARE(shownHelpWindows(), 1);
    QVERIFY(shownText(second).contains("How to use the window"));
    QCOMPARE(second->windowTitle(), QStringLiteral("Information"));
}

// A switch writes the new language into the open window and shows its text from the top.
void TestHelpWindow::openWindowFollowsLanguage()
{
    HelpWindow *window = showOrRaise(Language::English);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QScrollBar *scroll = label1(window)->verticalScrollBar();
    scroll->setValue(scroll->maximum());

    window->setLanguage(Language::Chinese);
    QVERIFY(shownText(window).contains("如何使用視窗"));
    QCOMPARE(window->windowTitle(), QStringLiteral("說明"));
    QCOMPARE(scroll->value(), 0);

    window->setLanguage(Language::English);
    QVERIFY(shownText(window).contains("How to use the window"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Information"));
}

void TestHelpWindow::reopenedWindowTakesNewLanguage()
{
    HelpWindow *first = showOrRaise(Language::English);
    // A window closed but not yet deleted counts as unloaded.
    first->close();
    QCOMPARE(quenra::test::shownWindow<HelpWindow>(), nullptr);

    HelpWindow *reopened = showOrRaise(Language::Chinese);
    QVERIFY(reopened != first);
    QCOMPARE(shownHelpWindows(), 1);
    QVERIFY(shownText(reopened).contains("如何使用視窗"));
}

void TestHelpWindow::designLayout()
{
    HelpWindow *window = showOrRaise(Language::English);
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
}

void TestHelpWindow::textGrowsWithTheWindow()
{
    HelpWindow *window = showOrRaise(Language::Chinese);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->resize(808, 621);
    QCOMPARE(label1(window)->geometry(), QRect(80, 20, 701, 581));
    QCOMPARE(label1(window)->horizontalScrollBar()->maximum(), 0);
    // The whole text at a glance, in both languages, when screenshots are asked for.
    for (const auto &[language, name] :
         {std::pair {Language::English, "en"}, std::pair {Language::Chinese, "zh"}}) {
        window->setLanguage(language);
        window->resize(608, 2652);
        saveScreenshot(window, QStringLiteral("help_whole_%1").arg(QLatin1String(name)));
    }
    window->resize(608, 221);
    QCOMPARE(label1(window)->geometry(), QRect(80, 20, 501, 181));
}

QTEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
