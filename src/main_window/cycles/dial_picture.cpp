#include "main_window/cycles/dial_picture.h"

#include "calculation/number_rules.h"
#include "main_window/cycles/lubricator_choice.h"
#include "toolkit/caption_label.h"
#include "toolkit/picture_box.h"

#include <QObject>

namespace quenra {

void showDialPicture(toolkit::PictureBox *dial, const QString &caption)
{
    if (caption == QLatin1String(kFailureText.data(), kFailureText.size())) {
        dial->clearPicture();
        return;
    }
    const double months = leadingNumber(caption.toStdString());
    if (months > 0.99 && months < 12.01)
        dial->loadFile(devicePicturePath(QStringLiteral("m") + caption + QStringLiteral(".jpg")));
    if (months == 0.5)
        dial->loadFile(devicePicturePath(QStringLiteral("m13.jpg")));
}

void followSetting(toolkit::CaptionLabel *setting, toolkit::PictureBox *dial)
{
    QObject::connect(setting, &toolkit::CaptionLabel::captionChanged, dial,
                     [dial](const QString &caption) { showDialPicture(dial, caption); });
}

} // namespace quenra
