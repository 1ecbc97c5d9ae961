// The main window without a mouse: the Tab walk in reading order, passing over what a shown
// working-conditions panel covers; the picture buttons pressed with Space and Enter; the
// shortcut keys in both languages; and that a mouse user sees none of it.

#include "support/window_fixture.h"

#include "toolkit/check_boxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace quenra;
using quenra::test::WindowFixture;

namespace {

const QStringList TopBar = {"lang1",       "lang2",  "print_form", "Image4",
                            "plan_button", "Image1", "Image2",     "modify_work_condition",
                            "Text6"};

// The control holding the focus by its control name; the text field of a drop-down list
// answers for its list.
QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    while (focus && focus->objectName().isEmpty())
        focus = focus->parentWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// A key as the user presses it: to the control holding the focus, or to the window.
void press(const WindowFixture &f, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : f.window.get(), key, modifiers);
}

QStringList walk(const WindowFixture &f, int steps, bool backwards)
{
    QStringList visited;
    for (int i = 0; i < steps; ++i) {
        if (backwards)
            press(f, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            press(f, Qt::Key_Tab);
        visited.append(focusName());
    }
    return visited;
}

// Tabs to the named control, as a user would; fails when a whole round does not reach it.
bool tabTo(const WindowFixture &f, const QString &name)
{
    for (int i = 0; i < 60; ++i) {
        if (focusName() == name)
            return true;
        press(f, Qt::Key_Tab);
    }
    return false;
}

bool showActive(const WindowFixture &f)
{
    f.window->show();
    return QTest::qWaitForWindowActive(f.window.get());
}

int check3(const WindowFixture &f)
{
    return toolkit::checkValue(f.control<QCheckBox>("Check3"));
}

} // namespace

class KeyboardAccess : public QObject
{
    Q_OBJECT

private slots:
    void tabWalkFollowsReadingOrder_data();
    void tabWalkFollowsReadingOrder();
    void focusLeavesControlsThePanelCovers();
    void tabWalkAfterStartUpCutShort();
    void windowOpensWithoutFocusOnAControl();

    void pictureButtonsPressedWithKeys_data();
    void pictureButtonsPressedWithKeys();
    void mouseClickLeavesFocusWhereItWas();

    void shortcutKeys_data();
    void shortcutKeys();
    void ctrlQClosesTheWindow();
};

void KeyboardAccess::tabWalkFollowsReadingOrder_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("stops");

    const QStringList general = {"Image50(0)", "Text1", "Combo1", "Text2", "Text3", "Text4"};
    const QStringList generalRight = {"Option1(0)", "Text5", "Text51", "Combo2", "Text8"};
    const QStringList generalConditions = {"Option2(0)", "Option3(0)", "Option4(0)",
                                           "Option5(0)", "Option6(0)", "Check1"};
    // The series chosen, then the first size, none being chosen yet.
    const QStringList motor = {"Image50(5)", "Option7(0)", "Option7(8)"};
    const QStringList motorRight = {"Text21", "Text20", "Combo3", "Text17"};
    const QStringList motorConditions = {"Option2(4)", "Option3(4)", "Option4(4)",
                                         "Option5(3)", "Option6(3)", "Check2"};
    QTest::newRow("general bearing") << QStringList {} << TopBar + general + generalRight;
    QTest::newRow("general bearing, working conditions shown")
        << QStringList {"conditions"} << TopBar + general + generalConditions;
    QTest::newRow("general bearing, working conditions shown and hidden again")
        << QStringList {"conditions", "conditions"} << TopBar + general + generalRight;
    QTest::newRow("general bearing, adjusted K ticked")
        << QStringList {"conditions", "adjust"}
        << TopBar + general + generalConditions + QStringList {"Text13"};
    QTest::newRow("electric motor") << QStringList {"motor"} << TopBar + motor + motorRight;
    QTest::newRow("electric motor, working conditions shown")
        << QStringList {"motor", "conditions"} << TopBar + motor + motorConditions;
    QTest::newRow("working conditions shown, then electric motor")
        << QStringList {"conditions", "motor"} << TopBar + motor + motorConditions;
    QTest::newRow("electric motor and back, working conditions shown")
        << QStringList {"motor", "conditions", "general"} << TopBar + general + generalConditions;
}

// Tab visits every stop once in reading order and comes back to the first; Shift+Tab goes the
// same way back.
void KeyboardAccess::tabWalkFollowsReadingOrder()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, stops);
    WindowFixture f;
    QVERIFY(showActive(f));
    for (const QString &step : steps) {
        if (step == QLatin1String("motor")) {
            press(f, Qt::Key_2, Qt::ControlModifier);
        } else if (step == QLatin1String("general")) {
            press(f, Qt::Key_1, Qt::ControlModifier);
        } else if (step == QLatin1String("conditions")) {
            QVERIFY(tabTo(f, "modify_work_condition"));
            press(f, Qt::Key_Space);
            f.finishSlide();
        } else if (step == QLatin1String("adjust")) {
            QVERIFY(tabTo(f, "Check1"));
            press(f, Qt::Key_Space);
        }
    }
    f.window->setFocus(Qt::OtherFocusReason);

    QCOMPARE(walk(f, int(stops.size()) + 1, false), stops + QStringList {stops.first()});
    QStringList back = stops;
    std::reverse(back.begin(), back.end());
    QCOMPARE(walk(f, int(stops.size()), true), back);
}

// A panel shown over the control holding the focus takes the focus on to a control in sight:
// here the switch to the other mode hides the left column first and, for a moment, shows the
// other mode's right column before its working conditions cover it.
void KeyboardAccess::focusLeavesControlsThePanelCovers()
{
    WindowFixture f;
    QVERIFY(showActive(f));
    f.control<QLineEdit>("Text5")->setFocus(Qt::TabFocusReason);
    f.window->toggleWorkingConditions(); // shown in code: the user could not leave it there
    f.finishSlide();
    QCOMPARE(check3(f), 1);
    QVERIFY(focusName() != QLatin1String("Text5"));
    QVERIFY(!f.control("Frame1", 2)->isAncestorOf(QApplication::focusWidget()));

    for (const int key : {Qt::Key_2, Qt::Key_1, Qt::Key_2}) {
        QVERIFY(tabTo(f, "Text1") || tabTo(f, "Option7(0)"));
        press(f, Qt::Key(key), Qt::ControlModifier);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QVERIFY2(focus->isVisible(), qPrintable(focusName()));
        for (int i : {1, 2, 3, 4, 6, 7, 8})
            QVERIFY2(!f.control("Frame1", i)->isAncestorOf(focus), qPrintable(focusName()));
    }
}

// A missing catalogue leaves the window as a normal start does: Tab visits the General Bearing
// panel alone, as it is seen.
void KeyboardAccess::tabWalkAfterStartUpCutShort()
{
    WindowFixture f(std::nullopt);
    QVERIFY(!f.window->startUpCompleted());
    QVERIFY(showActive(f));
    QVERIFY(f.control("Frame1", 0)->isVisible());
    for (int i : {6, 7, 8, 9})
        QVERIFY(!f.control("Frame1", i)->isVisible());

    const QStringList stops =
        TopBar + QStringList {"Image50(0)", "Text1", "Combo1", "Text2",  "Text3", "Text4",
                              "Option1(0)", "Text5", "Text51", "Combo2", "Text8"};
    QCOMPARE(walk(f, int(stops.size()) + 1, false), stops + QStringList {stops.first()});
}

// As before the controls could be reached with Tab: no caret, no focus ring at first.
void KeyboardAccess::windowOpensWithoutFocusOnAControl()
{
    WindowFixture f;
    QVERIFY(showActive(f));
    QCOMPARE(QApplication::focusWidget(), f.window.get());
    press(f, Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("lang1"));
}

void KeyboardAccess::pictureButtonsPressedWithKeys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");

    for (const auto &[name, key] :
         {std::pair {"Space", Qt::Key_Space}, std::pair {"Enter", Qt::Key_Return}}) {
        QTest::addRow("lang2, %s", name) << "lang2" << int(key);
        QTest::addRow("lang1, %s", name) << "lang1" << int(key);
        QTest::addRow("Image2, %s", name) << "Image2" << int(key);
        QTest::addRow("Image1, %s", name) << "Image1" << int(key);
        QTest::addRow("modify_work_condition, %s", name) << "modify_work_condition" << int(key);
    }
}

// A key on the focused button does what its click does, and the focus stays on the button.
void KeyboardAccess::pictureButtonsPressedWithKeys()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    WindowFixture f;
    QVERIFY(showActive(f));
    // Start from the other language and mode, so that each press shows.
    if (button == QLatin1String("lang1"))
        QTest::mouseClick(f.control("lang2"), Qt::LeftButton);
    if (button == QLatin1String("Image1"))
        QTest::mouseClick(f.control("Image2"), Qt::LeftButton);

    QVERIFY(tabTo(f, button));
    press(f, Qt::Key(key));
    QCOMPARE(focusName(), button);

    const auto *frame0 = f.control<QGroupBox>("Frame1", 0);
    if (button == QLatin1String("lang2")) {
        QCOMPARE(f.window->language(), Language::Chinese);
        QCOMPARE(frame0->title(), QStringLiteral("軸承規格"));
    } else if (button == QLatin1String("lang1")) {
        QCOMPARE(f.window->language(), Language::English);
        QCOMPARE(frame0->title(), QStringLiteral("Bearing specification"));
        QCOMPARE(f.control<QPushButton>("modify_work_condition")->text(),
                 QStringLiteral("Modify working condition"));
    } else if (button == QLatin1String("Image2")) {
        QVERIFY(f.control("Frame1", 9)->isVisible());
        QVERIFY(!frame0->isVisible());
        QVERIFY(f.window->timer2()->isActive());
        QVERIFY(!f.window->timer1()->isActive());
    } else if (button == QLatin1String("Image1")) {
        QVERIFY(frame0->isVisible());
        QVERIFY(!f.control("Frame1", 9)->isVisible());
        QVERIFY(f.window->timer1()->isActive());
    } else {
        QCOMPARE(check3(f), 1);
        QVERIFY(f.control("Frame1", 5)->isVisible());
        press(f, Qt::Key(key));
        QCOMPARE(check3(f), 0);
        QVERIFY(!f.control("Frame1", 5)->isVisible());
    }
}

// The picture buttons do not take the focus from a click: the mouse user's caret stays in its
// box, and no focus ring appears.
void KeyboardAccess::mouseClickLeavesFocusWhereItWas()
{
    WindowFixture f;
    QVERIFY(showActive(f));
    auto *number = f.control<QLineEdit>("Text1");
    QTest::mouseClick(number, Qt::LeftButton);
    QVERIFY(number->hasFocus());
    for (const char *button : {"lang2", "lang1"}) {
        QTest::mouseClick(f.control(button), Qt::LeftButton);
        QVERIFY2(number->hasFocus(), button);
    }
    QTest::keyClicks(number, "6204");
    QCOMPARE(number->text(), QStringLiteral("6204"));

    // A mode switch hides the box with the caret; the focus moves on, but not to the button.
    QTest::mouseClick(f.control("Image2"), Qt::LeftButton);
    QVERIFY(focusName() != QLatin1String("Image2"));
    QTest::mouseClick(f.control("Text21"), Qt::LeftButton);
    QTest::mouseClick(f.control("Image1"), Qt::LeftButton);
    QVERIFY(focusName() != QLatin1String("Image1"));
}

void KeyboardAccess::shortcutKeys_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("focus"); // where the focus is when the key is pressed

    for (bool chinese : {false, true}) {
        const char *language = chinese ? "Traditional Chinese" : "English";
        QTest::addRow("%s, focus on no control", language) << chinese << QString();
        QTest::addRow("%s, typing the bearing number", language) << chinese << "Text1";
        QTest::addRow("%s, in the bearing-type list", language) << chinese << "Combo1";
    }
}

// The panel and language keys work the same in both languages and wherever the focus is, and
// type nothing into the box holding it.
void KeyboardAccess::shortcutKeys()
{
    QFETCH(bool, chinese);
    QFETCH(QString, focus);
    WindowFixture f;
    QVERIFY(showActive(f));
    if (chinese)
        press(f, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.window->language(), chinese ? Language::Chinese : Language::English);
    if (!focus.isEmpty())
        QVERIFY(tabTo(f, focus));
    auto *number = f.control<QLineEdit>("Text1");

    press(f, Qt::Key_2, Qt::ControlModifier);
    QVERIFY(f.control("Frame1", 9)->isVisible());
    QVERIFY(!f.control("Frame1", 0)->isVisible());
    QVERIFY(f.window->timer2()->isActive());
    QCOMPARE(f.window->pictureIndex(), 5);

    press(f, Qt::Key_1, Qt::ControlModifier);
    QVERIFY(f.control("Frame1", 0)->isVisible());
    QVERIFY(!f.control("Frame1", 9)->isVisible());
    QVERIFY(f.window->timer1()->isActive());
    QCOMPARE(f.window->pictureIndex(), 0);

    press(f, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.window->language(), Language::English);
    QCOMPARE(f.control<QGroupBox>("Frame1", 2)->title(), QStringLiteral("Working term"));
    press(f, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.window->language(), Language::Chinese);
    QCOMPARE(f.control<QGroupBox>("Frame1", 2)->title(), QStringLiteral("運轉參數"));
    QCOMPARE(f.control<QPushButton>("modify_work_condition")->text(),
             QStringLiteral("調整操作條件"));

    QCOMPARE(number->text(), QString());
    QCOMPARE(f.control<QComboBox>("Combo1")->currentText(), QStringLiteral("深溝滾珠軸承"));
}

// Ctrl+Q ends the program as closing the window does: timers stopped, window gone.
void KeyboardAccess::ctrlQClosesTheWindow()
{
    WindowFixture f;
    QVERIFY(showActive(f));
    QVERIFY(tabTo(f, "Text5"));
    press(f, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!f.window->isVisible());
    QVERIFY(!f.window->timer1()->isActive());
    QVERIFY(!f.window->timer3K()->isActive());
    QCOMPARE(f.control<QLineEdit>("Text5")->text(), QStringLiteral("-"));
}

QTEST_MAIN(KeyboardAccess)
#include "test_keyboard_access.moc"
