// What screen readers learn of the picture buttons and the caption labels: role, name, value,
// description, the press action and the shortcut key.

#include "toolkit/caption_label.h"
#include "toolkit/picture_box.h"

#include <QAccessible>
#include <QtTest>

using namespace quenra::toolkit;

namespace {

// Returns Qt's accessible interface for the object, or ends the whole run with qFatal when there
// is none, since every check after it dereferences the result.
QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *found = QAccessible::queryAccessibleInterface(object);
    if (!found)
        qFatal("No accessible interface");
    return found;
}

} // namespace

class TestAccessibleControls : public QObject
{
    Q_OBJECT

private slots:
    void pictureButton();
    void plainPicture();
    void namedCaptionLabel();
    void plainCaptionLabel();
};

// With keyboard activation and a shortcut, a PictureBox reports as a focusable button. Its press
// action raises clicked. Once the box is disabled, the press action is no longer offered, and
// doAction leaves the click count at 1.
void TestAccessibleControls::pictureButton()
{
    QWidget window;
    auto *picture = new PictureBox(&window);
    picture->setToolTip(QStringLiteral("Print Parameter"));
    picture->setAccessibleName(QStringLiteral("Print Parameter"));
    picture->setKeyboardActivation(true);
    picture->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    int clicks = 0;
    connect(picture, &PictureBox::clicked, this, [&] { ++clicks; });

    QAccessibleInterface *button = accessible(picture);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Print Parameter"));
    // The tooltip is the name already; it is not said twice.
    QCOMPARE(button->text(QAccessible::Description), QString());
    // Compared with the sequence's native text, so the check holds whatever modifier names the
    // platform uses.
    QCOMPARE(button->text(QAccessible::Accelerator),
             QKeySequence(Qt::CTRL | Qt::Key_P).toString(QKeySequence::NativeText));
    QVERIFY(button->state().focusable);

    QAccessibleActionInterface *actions = button->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The press action's only key binding is the same text the Accelerator query gives.
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             QStringList {button->text(QAccessible::Accelerator)});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks, 1);

    picture->setEnabled(false);
    QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks, 1);
}

// Left at its defaults, with no keyboard activation set, the same control is only a graphic: not
// focusable, and with no press action.
void TestAccessibleControls::plainPicture()
{
    PictureBox picture;
    QAccessibleInterface *graphic = accessible(&picture);
    QCOMPARE(graphic->role(), QAccessible::Graphic);
    QVERIFY(!graphic->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    QVERIFY(!graphic->state().focusable);
}

// A Result-look label with an accessible name keeps that name while its caption changes. The
// caption is read out as the value, and the accessible description is given as the description.
void TestAccessibleControls::namedCaptionLabel()
{
    CaptionLabel result(QStringLiteral("-"), nullptr, CaptionLabel::Look::Result);
    result.setAccessibleName(QStringLiteral("Replenishing volume"));
    result.setAccessibleDescription(QStringLiteral("ml"));
    QAccessibleInterface *label = accessible(&result);
    QCOMPARE(label->role(), QAccessible::StaticText);
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Replenishing volume"));
    QCOMPARE(label->text(QAccessible::Description), QStringLiteral("ml"));
    QCOMPARE(label->text(QAccessible::Value), QStringLiteral("-"));

    result.setCaption(QStringLiteral("12.5"));
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Replenishing volume"));
    QCOMPARE(label->text(QAccessible::Value), QStringLiteral("12.5"));
    QAccessibleTextInterface *text = label->textInterface();
    QVERIFY(text);
    // The text interface works over the caption "12.5", which is 4 characters. An end of -1 means
    // to the end. Offsets are clipped to 0..4, so (3, 99) gives "5" and (-5, 2) gives "12".
    QCOMPARE(text->characterCount(), 4);
    QCOMPARE(text->text(0, -1), QStringLiteral("12.5"));
    QCOMPARE(text->text(1, 3), QStringLiteral("2."));
    QCOMPARE(text->text(3, 99), QStringLiteral("5"));
    QCOMPARE(text->text(-5, 2), QStringLiteral("12"));
}

// Without an accessible name, the caption itself is the name and the value stays empty. The name
// follows setCaption, non-ASCII text included.
void TestAccessibleControls::plainCaptionLabel()
{
    CaptionLabel caption(QStringLiteral("Rotation speed:"));
    QAccessibleInterface *label = accessible(&caption);
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Rotation speed:"));
    // The caption is said once, as the name.
    QCOMPARE(label->text(QAccessible::Value), QString());
    caption.setCaption(QStringLiteral("操作轉速:"));
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("操作轉速:"));
}

QTEST_MAIN(TestAccessibleControls)
#include "test_accessible_controls.moc"
