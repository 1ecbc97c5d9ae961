#pragma once

// The stop message: a modal box with the stop (critical) icon, the text, one OK button and an
// empty title, returning once the user has closed it.
//
// Tests divert it with a hook: while a hook is set, stopMessage() hands it the parent and the
// text instead of showing a box, and returns at once. StopMessageCapture does that for a scope.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace quenra::toolkit {

void stopMessage(QWidget *parent, const QString &text);

using StopMessageHook = std::function<void(QWidget *parent, const QString &text)>;
// Sets the hook (an empty function restores the real box) and returns the previous one.
StopMessageHook setStopMessageHook(StopMessageHook hook);

// Collects the texts of all stop messages while it lives, in order; restores the previous hook
// when it goes out of scope.
class StopMessageCapture
{
public:
    StopMessageCapture();
    ~StopMessageCapture();
    StopMessageCapture(const StopMessageCapture &) = delete;
    StopMessageCapture &operator=(const StopMessageCapture &) = delete;

    const QStringList &texts() const { return m_texts; }

private:
    QStringList m_texts;
    StopMessageHook m_previous;
};

} // namespace quenra::toolkit
