#include "main_window/cycles/dial_picture.h"

#include "calculation/number_rules.h"
#include "main_window/cycles/lubricator_choice.h"
#include "toolkit/caption_label.h"
#include "toolkit/picture_box.h"

#include <QObject>

#include <optional>

namespace quenra {

namespace {

bool isFailure(const QString &caption)
{
    return caption == QLatin1String(kFailureText.data(), kFailureText.size());
}

// The file name, without ".jpg", of the dial a setting caption shows; none for a caption that
// leaves the dial as it is. The caption goes into the name verbatim.
std::optional<QString> dialStem(const QString &caption)
{
    const double months = leadingNumber(caption.toStdString());
    if (months > 0.99 && months < 12.01)
        return QStringLiteral("m") + caption;
    if (months == 0.5)
        return QStringLiteral("m13");
    return std::nullopt;
}

void loadDial(toolkit::PictureBox *dial, const QString &stem, Language language)
{
    if (language == Language::Chinese
        && dial->loadFile(devicePicturePath(stem + QStringLiteral(".zh.jpg"))))
        return;
    dial->loadFile(devicePicturePath(stem + QStringLiteral(".jpg")));
}

} // namespace

// Lives as a child of its dial, so the dial's language goes with the dial. Remembers the
// caption whose picture the dial shows: a caption that leaves the picture as it is does not
// change which setting is shown.
class DialFollower : public QObject
{
    Q_OBJECT

public:
    DialFollower(toolkit::CaptionLabel *setting, toolkit::PictureBox *dial)
        : QObject(dial), m_dial(dial)
    {
        connect(setting, &toolkit::CaptionLabel::captionChanged, this,
                [this](const QString &caption) { show(caption); });
    }

    void setLanguage(Language language)
    {
        m_language = language;
        if (!m_shownCaption.isEmpty())
            showDialPicture(m_dial, m_shownCaption, m_language);
    }

private:
    void show(const QString &caption)
    {
        showDialPicture(m_dial, caption, m_language);
        if (isFailure(caption))
            m_shownCaption.clear();
        else if (dialStem(caption))
            m_shownCaption = caption;
    }

    toolkit::PictureBox *m_dial;
    QString m_shownCaption;
    Language m_language = Language::English;
};

void showDialPicture(toolkit::PictureBox *dial, const QString &caption, Language language)
{
    if (isFailure(caption)) {
        dial->clearPicture();
        return;
    }
    if (const std::optional<QString> stem = dialStem(caption))
        loadDial(dial, *stem, language);
}

void followSetting(toolkit::CaptionLabel *setting, toolkit::PictureBox *dial)
{
    new DialFollower(setting, dial);
}

void setDialLanguage(toolkit::PictureBox *dial, Language language)
{
    if (auto *follower =
            dial ? dial->findChild<DialFollower *>(QString(), Qt::FindDirectChildrenOnly) : nullptr)
        follower->setLanguage(language);
}

} // namespace quenra

#include "dial_picture.moc"
