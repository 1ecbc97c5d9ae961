#include "toolkit/stop_message.h"

#include <QMessageBox>

#include <utility>

namespace quenra::toolkit {

namespace {

StopMessageHook &currentHook()
{
    static StopMessageHook hook;
    return hook;
}

} // namespace

void stopMessage(QWidget *parent, const QString &text)
{
    if (const StopMessageHook hook = currentHook()) {
        hook(parent, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString(), text, QMessageBox::Ok, parent);
    // Messages name files and folders, whose names may hold "<": never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

StopMessageHook setStopMessageHook(StopMessageHook hook)
{
    return std::exchange(currentHook(), std::move(hook));
}

StopMessageCapture::StopMessageCapture()
{
    m_previous =
        setStopMessageHook([this](QWidget *, const QString &text) { m_texts.append(text); });
}

StopMessageCapture::~StopMessageCapture()
{
    setStopMessageHook(std::move(m_previous));
}

} // namespace quenra::toolkit
