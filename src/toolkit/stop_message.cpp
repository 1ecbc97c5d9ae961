/*
 * Routes stop and warning messages through one function. That function either hands the message to
 * a process-wide hook or shows a blocking Qt message box. MessageCapture installs a collecting
 * hook for its lifetime and puts the earlier hook back when it ends.
 */
#include "toolkit/stop_message.h"

#include <QMessageBox>

#include <utility>

namespace quenra::toolkit {

namespace {

MessageHook &currentHook()
{
    static MessageHook hook;
    return hook;
}

void showMessage(QWidget *parent, MessageKind kind, const QString &text)
{
    // The hook is copied before it is called. A hook that calls setMessageHook while running
    // therefore keeps its own target alive until it returns.
    if (const MessageHook hook = currentHook()) {
        hook(parent, kind, text);
        return;
    }
    const QMessageBox::Icon icon =
        kind == MessageKind::Stop ? QMessageBox::Critical : QMessageBox::Warning;
    QMessageBox box(icon, QString(), text, QMessageBox::Ok, parent);
    // Messages name files and folders, whose names may hold "<": never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

void stopMessage(QWidget *parent, const QString &text)
{
    showMessage(parent, MessageKind::Stop, text);
}

void warningMessage(QWidget *parent, const QString &text)
{
    showMessage(parent, MessageKind::Warning, text);
}

MessageHook setMessageHook(MessageHook hook)
{
    // std::exchange hands back the old hook so the caller can reinstall it. Nested MessageCapture
    // scopes each restore the hook that was set before them.
    return std::exchange(currentHook(), std::move(hook));
}

MessageCapture::MessageCapture()
{
    m_previous = setMessageHook([this](QWidget *, MessageKind kind, const QString &text) {
        (kind == MessageKind::Stop ? m_stops : m_warnings).append(text);
    });
}

MessageCapture::~MessageCapture()
{
    setMessageHook(std::move(m_previous));
}

} // namespace quenra::toolkit
