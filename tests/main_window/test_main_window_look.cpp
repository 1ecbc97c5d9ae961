// Every caption of the main window fits its control, and no two controls of a frame overlap,
// in both languages and in every panel state. With QUENRA_SCREENSHOT_DIR set, the states are
// also written there as pictures to look at.

#include "support/window_fixture.h"

#include "main_window/panel_frame.h"
#include "toolkit/caption_label.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

using namespace quenra;
using quenra::test::WindowFixture;

namespace {

bool shownInWindow(const QWidget *widget, const QWidget *window)
{
    return widget->isVisibleTo(window);
}

QString describe(const QWidget *widget)
{
    return widget->objectName();
}

// Captions that do not fit their control, as "name: text".
QStringList cutCaptions(const QWidget *window)
{
    QStringList cut;
    for (const auto *label : window->findChildren<toolkit::CaptionLabel *>()) {
        if (!shownInWindow(label, window) || label->caption().isEmpty())
            continue;
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        if (metrics.horizontalAdvance(label->caption()) > room.width()
            || metrics.height() > room.height())
            cut << describe(label) + ": " + label->caption();
    }
    for (const auto *button : window->findChildren<QAbstractButton *>()) {
        if (!shownInWindow(button, window))
            continue;
        // The style's size hint also reserves room for a focus frame around the caption.
        const QSize needed = button->sizeHint();
        if (needed.width() > button->width()
            || QFontMetrics(button->font()).height() > button->height())
            cut << QString("%1: %2 (needs %3 x %4, has %5 x %6)")
                       .arg(describe(button), button->text())
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(button->width())
                       .arg(button->height());
    }
    for (const auto *frame : window->findChildren<QGroupBox *>()) {
        if (!shownInWindow(frame, window) || frame->title().isEmpty())
            continue;
        const QFontMetrics metrics(frame->font());
        if (metrics.horizontalAdvance(frame->title()) + 24 > frame->width())
            cut << describe(frame) + ": " + frame->title();
    }
    for (const auto *list : window->findChildren<QComboBox *>()) {
        if (!shownInWindow(list, window))
            continue;
        const QFontMetrics metrics(list->font());
        for (int i = 0; i < list->count(); ++i) {
            // The text field, less the arrow button and the frames.
            if (metrics.horizontalAdvance(list->itemText(i)) + 32 > list->width())
                cut << describe(list) + ": " + list->itemText(i);
        }
        if (metrics.height() + 4 > list->height())
            cut << describe(list) + ": too low";
    }
    for (const auto *box : window->findChildren<QLineEdit *>()) {
        if (shownInWindow(box, window) && QFontMetrics(box->font()).height() + 4 > box->height())
            cut << describe(box) + ": too low";
    }
    return cut;
}

// Controls of a frame that overlap each other, stick out of the frame or into its caption.
QStringList crowdedControls(const QWidget *window)
{
    QStringList crowded;
    for (const auto *frame : window->findChildren<QGroupBox *>()) {
        if (!shownInWindow(frame, window))
            continue;
        QList<QWidget *> children;
        for (QObject *object : frame->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isHidden())
                children << child;
        }
        // Frames inside frames stand where the layout stores them (the condition groups
        // share their edges); the controls placed in a frame must keep clear of each other,
        // of its caption and of its border.
        const int titleBottom = frame->title().isEmpty() ? 0 : QFontMetrics(frame->font()).height();
        const auto *panel = qobject_cast<const PanelFrame *>(frame);
        const int edge = panel && !panel->hasBorder() ? 0 : 2;
        for (int i = 0; i < children.size(); ++i) {
            const bool nested = qobject_cast<QGroupBox *>(children[i]) != nullptr;
            const QRect place = children[i]->geometry();
            if (!nested
                && (place.top() < titleBottom || place.left() < edge
                    || place.right() >= frame->width() - edge
                    || place.bottom() >= frame->height() - edge))
                crowded << describe(children[i]) + " leaves " + describe(frame);
            for (int j = i + 1; j < children.size(); ++j) {
                if (nested && qobject_cast<QGroupBox *>(children[j]))
                    continue;
                if (place.intersects(children[j]->geometry()))
                    crowded << describe(children[i]) + " overlaps " + describe(children[j]);
            }
        }
    }
    return crowded;
}

} // namespace

class MainWindowLook : public QObject
{
    Q_OBJECT

private slots:
    void everyStateIsTidy_data();
    void everyStateIsTidy();
};

void MainWindowLook::everyStateIsTidy_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("motor");
    QTest::addColumn<bool>("conditions");
    for (int language : {1, 2}) {
        for (bool motor : {false, true}) {
            for (bool conditions : {false, true}) {
                const QByteArray name = QByteArray(language == 1 ? "english" : "chinese")
                    + (motor ? "_motor" : "_bearing") + (conditions ? "_conditions" : "");
                QTest::newRow(name.constData()) << language << motor << conditions;
            }
        }
    }
}

void MainWindowLook::everyStateIsTidy()
{
    QFETCH(int, language);
    QFETCH(bool, motor);
    QFETCH(bool, conditions);

    WindowFixture fixture;
    MainWindow &window = *fixture.window;
    window.switchLanguage(language == 2 ? Language::Chinese : Language::English);
    if (motor)
        window.SelectElectricMotor();
    if (conditions)
        window.toggleWorkingConditions();

    const QString folder = qEnvironmentVariable("QUENRA_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString file =
            QDir(folder).filePath(QString("main_%1.png").arg(QTest::currentDataTag()));
        QVERIFY(window.grab().save(file));
    }

    const QStringList cut = cutCaptions(&window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
    const QStringList crowded = crowdedControls(&window);
    QVERIFY2(crowded.isEmpty(), qPrintable(crowded.join("\n")));
}

QTEST_MAIN(MainWindowLook)
#include "test_main_window_look.moc"
