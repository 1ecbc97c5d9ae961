#pragma once

// The program's message boxes: modal, with an icon, the text, one OK button and an empty
// title, returning once the user has closed them. The stop message (the critical icon) says
// why something could not be done; the warning says what the program got over (a catalogue
// holding more lines than it keeps, a user's folder that could not be filled) and goes on.
//
// Tests divert them with a hook: while a hook is set, the messages hand it the parent, the kind
// and the text instead of showing a box, and return at once. MessageCapture does that for a
// scope.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace quenra::toolkit {

enum class MessageKind { Stop, Warning };

void stopMessage(QWidget *parent, const QString &text);
void warningMessage(QWidget *parent, const QString &text);

using MessageHook = std::function<void(QWidget *parent, MessageKind kind, const QString &text)>;
// Sets the hook (an empty function restores the real boxes) and returns the previous one.
MessageHook setMessageHook(MessageHook hook);

// Collects the texts of all messages while it lives, in order, stop messages and warnings
// apart; restores the previous hook when it goes out of scope.
class MessageCapture
{
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    const QStringList &texts() const { return m_stops; } // the stop messages
    const QStringList &warnings() const { return m_warnings; }

private:
    QStringList m_stops;
    QStringList m_warnings;
    MessageHook m_previous;
};

} // namespace quenra::toolkit
