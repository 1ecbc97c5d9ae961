#pragma once

// Every control of the main window, by its control name. Control arrays keep their indexes:
// Label4[13] is the control named "Label4(13)". The panels fill in their own controls; the
// window, the caption table and the calculation cycles read them from here (or find them by
// object name, which is the same name).

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace quenra {

namespace toolkit {
class CaptionLabel;
class PictureBox;
} // namespace toolkit

struct MainWindowControls
{
    using CaptionLabel = toolkit::CaptionLabel;
    using PictureBox = toolkit::PictureBox;

    // Top bar, placed directly on the window.
    PictureBox *Image3 = nullptr; // small logo
    PictureBox *lang1 = nullptr;
    PictureBox *lang2 = nullptr;
    PictureBox *print_form = nullptr;
    PictureBox *Image4 = nullptr; // help
    PictureBox *plan_button = nullptr; // the plant plan
    PictureBox *Image1 = nullptr; // General Bearing panel
    PictureBox *Image2 = nullptr; // Electric Motor panel
    QPushButton *modify_work_condition = nullptr;
    QLineEdit *Text6 = nullptr; // "K=" read-out
    QCheckBox *Check3 = nullptr; // hidden: whether the working conditions are shown
    // The window's action that adds the shown panel's point to the plant plan (Ctrl+D).
    QAction *add_point = nullptr;

    // Bearing pictures: 0 to 4 the bearing types, 5 to 12 the motor series.
    std::array<PictureBox *, 13> Image50 {};

    // Panels. 0 to 5 General Bearing, 6 to 10 Electric Motor.
    std::array<QGroupBox *, 11> Frame1 {};
    // Condition groups: 0 to 5 in Frame1(5), 6 to 11 in Frame1(10) (in reverse order).
    std::array<QGroupBox *, 12> Frame2 {};
    QGroupBox *Frame3 = nullptr; // borderless, the motor size options

    // General Bearing: bearing number, type and dimensions, Frame1(0).
    std::array<CaptionLabel *, 8> Label1 {};
    QLineEdit *Text1 = nullptr; // bearing number
    QComboBox *Combo1 = nullptr; // bearing type
    QLineEdit *Text2 = nullptr; // D
    QLineEdit *Text3 = nullptr; // d
    QLineEdit *Text4 = nullptr; // B

    // Lubrication duct, Frame1(1).
    std::array<QRadioButton *, 2> Option1 {};

    // Working term: Label2(0..3) in Frame1(2), Label2(4..7) in Frame1(8).
    std::array<CaptionLabel *, 8> Label2 {};
    QLineEdit *Text5 = nullptr; // speed
    QLineEdit *Text51 = nullptr; // hours per day
    QScrollBar *VScroll1 = nullptr;
    QLineEdit *Text21 = nullptr; // motor speed
    QLineEdit *Text20 = nullptr; // motor hours per day
    QScrollBar *VScroll2 = nullptr;

    // Volume and interval: Label3(0..3) in Frame1(3), Label3(4..7) in Frame1(7).
    std::array<CaptionLabel *, 8> Label3 {};
    CaptionLabel *p1_oil = nullptr;
    CaptionLabel *p1_time = nullptr;
    CaptionLabel *p2_oil = nullptr;
    CaptionLabel *p2_time = nullptr;

    // Lubricator setting: Label4(0..6) in Frame1(4), Label4(7..13) in Frame1(6).
    std::array<CaptionLabel *, 14> Label4 {};
    QComboBox *Combo2 = nullptr;
    QLineEdit *Text8 = nullptr; // capacity
    CaptionLabel *p1m = nullptr;
    CaptionLabel *p1dv = nullptr;
    CaptionLabel *p1mv = nullptr;
    PictureBox *Image5 = nullptr; // lubricator picture
    PictureBox *Image6 = nullptr; // dial picture
    QComboBox *Combo3 = nullptr;
    QLineEdit *Text17 = nullptr;
    CaptionLabel *p2m = nullptr;
    CaptionLabel *p2dv = nullptr;
    CaptionLabel *p2mv = nullptr;
    PictureBox *Image7 = nullptr;
    PictureBox *Image8 = nullptr;

    // Working conditions: the general set holds the lower indexes of each array.
    std::array<QRadioButton *, 8> Option2 {}; // temperature
    std::array<QRadioButton *, 8> Option3 {}; // contamination
    std::array<QRadioButton *, 8> Option4 {}; // moisture
    std::array<QRadioButton *, 6> Option5 {}; // vibration
    std::array<QRadioButton *, 6> Option6 {}; // shaft orientation
    CaptionLabel *Label5 = nullptr; // "K:"
    CaptionLabel *labelk1 = nullptr;
    QCheckBox *Check1 = nullptr;
    QLineEdit *Text13 = nullptr;
    CaptionLabel *Label6 = nullptr;
    CaptionLabel *labelk2 = nullptr;
    QCheckBox *Check2 = nullptr;
    QLineEdit *Text22 = nullptr;

    // Motor series (0 to 7) and sizes (8 to 22, in Frame3).
    std::array<QRadioButton *, 23> Option7 {};

    // The band at the bottom of the window: why the shown panel's results are "-".
    CaptionLabel *reason_line = nullptr;

    QTimer *Timer1 = nullptr; // General Bearing cycle
    QTimer *Timer2 = nullptr; // Electric Motor cycle
    QTimer *Timer3K = nullptr; // condition factor K
};

} // namespace quenra
