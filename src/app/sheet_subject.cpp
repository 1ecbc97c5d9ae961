#include "app/sheet_subject.h"

#include "main_window/main_window.h"
#include "toolkit/option_buttons.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace quenra::app {

namespace {

constexpr int kSeriesCount = 8; // Option7(0) to Option7(7); the sizes follow

// The caption of the selected option among options, or empty.
QString selectedCaption(const QList<QRadioButton *> &options)
{
    const int index = toolkit::firstSelectedOption(options);
    return index < 0 ? QString() : options.at(index)->text();
}

} // namespace

capture::SheetSubject sheetSubjectOf(const MainWindow &window)
{
    const MainWindowControls &c = window.controls();
    capture::SheetSubject subject;
    subject.language = window.language();
    // Frame1(1), the duct panel, is shown only with the General Bearing panel.
    if (!c.Frame1[1]->isHidden()) {
        subject.bearing = c.Text1->text().trimmed();
        return subject;
    }
    const QList<QRadioButton *> series(c.Option7.begin(), c.Option7.begin() + kSeriesCount);
    const QList<QRadioButton *> sizes(c.Option7.begin() + kSeriesCount, c.Option7.end());
    QString size;
    const int sizeIndex = toolkit::firstSelectedOption(sizes);
    // A size the series does not have is greyed out and not part of the choice.
    if (sizeIndex >= 0 && sizes.at(sizeIndex)->isEnabled())
        size = sizes.at(sizeIndex)->text();
    subject.bearing = QStringList {selectedCaption(series), size}.join(QLatin1Char(' ')).trimmed();
    return subject;
}

capture::SheetParts sheetPartsOf(MainWindow &window)
{
    const MainWindowControls &c = window.controls();
    return {&window, c.Frame1[1], c.Frame1[5], c.Frame1[10], {c.Timer1, c.Timer2, c.Timer3K}};
}

} // namespace quenra::app
