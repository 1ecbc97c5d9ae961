#pragma once

// The three frames that both calculation modes have, laid out alike: working term (speed and
// daily hours), volume and interval results, lubricator setting. Each mode passes the names of
// its own controls; the controls are created inside the given frame.

#include <QString>

#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QScrollBar;

namespace quenra {

namespace toolkit {
class CaptionLabel;
class PictureBox;
} // namespace toolkit

struct WorkingTermControls
{
    // Speed caption, "rpm", hours caption, "hrs".
    std::array<toolkit::CaptionLabel *, 4> captions {};
    QLineEdit *speed = nullptr;
    QLineEdit *hours = nullptr;
    QScrollBar *hoursBar = nullptr;
};

// captionNames: the speed caption, "rpm", the hours caption, "hrs".
WorkingTermControls buildWorkingTerm(QGroupBox *frame, const std::array<QString, 4> &captionNames,
                                     const QString &speedName, const QString &hoursName,
                                     const QString &hoursBarName);

struct VolumeIntervalControls
{
    // Volume caption, "ml", interval caption, "hrs".
    std::array<toolkit::CaptionLabel *, 4> captions {};
    toolkit::CaptionLabel *volume = nullptr;
    toolkit::CaptionLabel *interval = nullptr;
};

VolumeIntervalControls buildVolumeInterval(QGroupBox *frame,
                                           const std::array<QString, 4> &captionNames,
                                           const QString &volumeName, const QString &intervalName);

struct LubricatorSettingControls
{
    // "Lubricator:", "ml", "Reference setting:", "M", "Feed rate:", "ml/day", "ml/mth".
    std::array<toolkit::CaptionLabel *, 7> captions {};
    QComboBox *lubricator = nullptr;
    QLineEdit *capacity = nullptr;
    toolkit::CaptionLabel *setting = nullptr;
    toolkit::CaptionLabel *perDay = nullptr;
    toolkit::CaptionLabel *perMonth = nullptr;
    toolkit::PictureBox *lubricatorPicture = nullptr;
    toolkit::PictureBox *dialPicture = nullptr;
};

struct LubricatorSettingNames
{
    std::array<QString, 7> captions;
    QString lubricator, capacity, setting, perDay, perMonth, lubricatorPicture, dialPicture;
};

LubricatorSettingControls buildLubricatorSetting(QGroupBox *frame,
                                                 const LubricatorSettingNames &names);

} // namespace quenra
