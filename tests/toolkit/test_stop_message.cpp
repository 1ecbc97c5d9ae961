// The stop message: stop icon, one OK button, empty title, modal until closed; and the hook
// through which tests receive it instead.

#include "toolkit/stop_message.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

using namespace quenra::toolkit;

namespace {

// Closes whatever modal window is open after a while, so that a test never hangs on a box.
class ModalWatchdog
{
public:
    ModalWatchdog()
    {
        // After five seconds, any modal window still open is closed, so a box nobody answers ends
        // the test instead of hanging it.
        m_timer.setInterval(5000);
        m_timer.setSingleShot(true);
        // The timer is the connection's context, so the slot and its captured this go away with
        // the watchdog.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                fired = true;
                modal->close();
            }
        });
        m_timer.start();
    }
    // Set only when a modal window was still open at the timeout, so tests check it is false to
    // show that no box waited for the watchdog.
    bool fired = false;

private:
    QTimer m_timer;
};

} // namespace

class TestStopMessage : public QObject
{
    Q_OBJECT

private slots:
    void realBox();
    void hookReceivesText();
    void captureCollectsAndRestores();
};

void TestStopMessage::realBox()
{
    QWidget owner;
    struct Seen
    {
        bool found = false;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        QMessageBox::StandardButtons standard;
        // Starts as a non-empty text, so the final comparison with an empty title shows the box's
        // title was actually read.
        QString title = "not read";
        QString text;
        bool modal = false;
        QWidget *parent = nullptr;
    } seen;

    QTimer poll;
    // stopMessage blocks inside the box's modal event loop, and this timer runs within that loop,
    // looking every 10 ms for the box to appear.
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the click so the box is inspected and closed only once.
        poll.stop();
        seen.found = true;
        seen.icon = box->icon();
        seen.buttons = int(box->buttons().size());
        seen.standard = box->standardButtons();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.modal = box->isModal();
        seen.parent = box->parentWidget();
        // Pressing OK ends the modal loop, and only then does stopMessage return.
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    ModalWatchdog watchdog;

    stopMessage(&owner, "Lubricator.db not exist!");
    // Returns only once the box is closed, here by its OK button.
    QVERIFY(seen.found);
    QVERIFY(!watchdog.fired);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, 1);
    QCOMPARE(seen.standard, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.title, QString());
    QCOMPARE(seen.text, QString("Lubricator.db not exist!"));
    QVERIFY(seen.modal);
    QCOMPARE(seen.parent, &owner);
    // No modal window is left open once the call has returned.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestStopMessage::hookReceivesText()
{
    QWidget owner;
    QList<QPair<QWidget *, QString>> received;
    // setMessageHook returns the hook it replaces, and none is installed before this test.
    const MessageHook previous =
        setMessageHook([&](QWidget *parent, MessageKind kind, const QString &text) {
            // The hook sees every message, so this also checks that stopMessage reports the Stop
            // kind.
            QCOMPARE(kind, MessageKind::Stop);
            received.append({parent, text});
        });
    QVERIFY(!previous);

    ModalWatchdog watchdog;
    stopMessage(&owner, "Bearingspec.db not exist!");
    stopMessage(nullptr, "Lubricator.db not exist!");
    // With the hook in place no box opens, so the watchdog finds nothing to close.
    QVERIFY(!watchdog.fired);
    QCOMPARE(received.size(), 2);
    QCOMPARE(received[0].first, &owner);
    QCOMPARE(received[0].second, QString("Bearingspec.db not exist!"));
    QCOMPARE(received[1].first, nullptr);

    // Clearing the hook hands back the one installed above, which is not empty.
    const MessageHook mine = setMessageHook({});
    QVERIFY(mine);
}

void TestStopMessage::captureCollectsAndRestores()
{
    QStringList outer;
    setMessageHook([&](QWidget *, MessageKind, const QString &text) { outer << text; });
    {
        // While the capture lives, messages reach it and not the outer hook, and it keeps stop
        // texts and warnings in separate lists.
        MessageCapture capture;
        stopMessage(nullptr, "Lubricator.db not exist!");
        warningMessage(nullptr, "Bearingspec.db holds 100001 bearing lines");
        stopMessage(nullptr, "Bearingspec.db not exist!");
        QCOMPARE(capture.texts(),
                 QStringList({"Lubricator.db not exist!", "Bearingspec.db not exist!"}));
        QCOMPARE(capture.warnings(), QStringList {"Bearingspec.db holds 100001 bearing lines"});
    }
    QVERIFY(outer.isEmpty());
    stopMessage(nullptr, "after");
    // Once the capture is destroyed, the outer hook receives messages again.
    QCOMPARE(outer, QStringList {"after"});
    setMessageHook({});
}

QTEST_MAIN(TestStopMessage)
#include "test_stop_message.moc"
