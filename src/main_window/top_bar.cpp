/*
 * Builds the top strip left to right at fixed twip rectangles directly on the window, storing each
 * control in the given MainWindowControls. The picture buttons come from look::picture with a
 * picture name and, apart from the logo, a caption. Check3 is created hidden, and the action is
 * added to the window without a control of its own.
 */
#include "main_window/top_bar.h"

#include "main_window/main_window_controls.h"
#include "main_window/window_look.h"
#include "resources/picture_names.h"
#include "toolkit/appearance.h"
#include "toolkit/twips.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace quenra {

using look::Twips;

void buildTopBar(QWidget *window, MainWindowControls &c)
{
    c.Image3 = look::picture(window, "Image3", Twips {0, 0, 1692, 492}, pictures::SmallLogo);
    c.lang1 = look::picture(window, "lang1", Twips {1800, 0, 480, 480}, pictures::EnglishButton,
                            "English");
    c.lang2 = look::picture(window, "lang2", Twips {2280, 0, 468, 480}, pictures::ChineseButton,
                            "Traditional Chinese");
    c.print_form = look::picture(window, "print_form", Twips {2760, 0, 480, 480},
                                 pictures::PrintButton, "Print Parameter");
    // Image4 is 360 twips square and 60 down, so it sits centred among its 480-twip neighbours.
    c.Image4 = look::picture(window, "Image4", Twips {3360, 60, 360, 360},
                             pictures::InformationButton, "Information");
    c.plan_button = look::picture(window, "plan_button", Twips {3780, 0, 480, 480},
                                  pictures::PlanButton, "Plant plan");
    c.Image1 = look::picture(window, "Image1", Twips {4320, 0, 480, 480}, pictures::BearingButton,
                             "Bearing");
    c.Image2 = look::picture(window, "Image2", Twips {4800, 0, 480, 480}, pictures::MotorButton,
                             "Electric Motor");

    c.modify_work_condition = new QPushButton("modify working condition", window);
    c.modify_work_condition->setObjectName("modify_work_condition");
    toolkit::setTwipGeometry(c.modify_work_condition, 5400, 0, 2412, 492);
    // The push button and Text6 both take the window colour, so they blend into the strip.
    toolkit::setFillColour(c.modify_work_condition, look::windowColour());

    c.Text6 = new QLineEdit("Text6", window);
    c.Text6->setObjectName("Text6");
    toolkit::setTwipGeometry(c.Text6, 7920, 120, 1332, 372);
    c.Text6->setFrame(false);
    toolkit::setFillColour(c.Text6, look::windowColour());
    // Cursor at 0 keeps the start of the text in view when it is longer than the box.
    c.Text6->setCursorPosition(0);

    c.Check3 = look::checkBox(window, "Check3", Twips {9360, 60, 2532, 372}, look::windowColour());
    c.Check3->setText("modify working condition");
    // Hidden: the box only holds the state, and toggleWorkingConditions flips it between 0 and 1.
    c.Check3->hide();

    c.add_point = new QAction("Add this point", window);
    c.add_point->setObjectName("add_point");
    // The action is only listed among the window's actions; no button shows it.
    window->addAction(c.add_point);
}

} // namespace quenra
