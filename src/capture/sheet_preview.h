#pragma once

// The full-screen preview of the parameter sheet: the saved picture file on a dark screen,
// with Print (the system's print dialog), Save as PDF and Close; Esc closes it too. It does
// not block the window it belongs to, and showing another file replaces the picture.

#include "wording/language.h"
#include <QImage>
#include <QString>
#include <QWidget>

class QLabel;
class QPrinter;
class QPushButton;

namespace quenra::capture {

class SheetPicture;

class SheetPreview : public QWidget
{
    Q_OBJECT

public:
    static constexpr char kObjectName[] = "sheet_preview";

    // A window of its own that closes with its parent.
    explicit SheetPreview(QWidget *parent = nullptr);

    // The title, the buttons, the dialogs and the messages in the main window's language; English
    // until set.
    void setLanguage(Language language);

    // Reads the picture file and shows it full-screen in front, under the heading; pdfName is
    // the file name Save as PDF suggests, in the user's documents folder. A file that cannot
    // be read as a picture leaves the preview as it was and gives false with the reason.
    bool showPicture(const QString &path, const QString &heading, const QString &pdfName,
                     QString *reason);

    QString picturePath() const { return m_path; }
    QImage picture() const { return m_picture; }
    QString heading() const;
    // Where Save as PDF proposes to save the sheet shown.
    QString suggestedPdfPath() const;

    // The Print and Save as PDF buttons: the dialogs first, then these.
    bool printOn(QPrinter *printer) const;
    bool saveAsPdf(const QString &path, QString *reason) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void askAndPrint();
    void askAndSavePdf();

    SheetPicture *m_view = nullptr;
    QLabel *m_heading = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_savePdf = nullptr;
    QPushButton *m_close = nullptr;
    Language m_language = Language::English;
    QString m_path;
    QString m_pdfName;
    QImage m_picture;
};

} // namespace quenra::capture
