/*
 * Shows a saved sheet picture full-screen in its own top-level window, with a bar holding the
 * heading and the Print, Save as PDF and Close buttons. showPicture loads the file and keeps the
 * picture, the heading and the suggested PDF name; the buttons then work from that stored state.
 * Printing and saving go through sheet_output. Failures there are reported with the texts of
 * sheet_texts in the language last set.
 */
#include "capture/sheet_preview.h"

#include "capture/sheet_output.h"
#include "capture/sheet_texts.h"
#include "toolkit/stop_message.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace quenra::capture {

namespace {

const QColor ScreenColour(32, 32, 32);
const QColor TextColour(230, 230, 230);
constexpr qreal kHeadingScale = 1.25;

// Falls back to the home folder when the platform names no documents folder or names one that does
// not exist.
QString documentsFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return folder;
}

QPushButton *barButton(const QString &text, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Turning off auto-default keeps a focused button from becoming the one Enter presses.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The picture at its natural size when the screen holds it, shrunk to fit when not; centred.
class SheetPicture : public QWidget
{
public:
    explicit SheetPicture(QWidget *parent) : QWidget(parent)
    {
        // The paint event fills its whole rectangle first, so Qt need not clear the background
        // beforehand.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void setPicture(const QImage &picture)
    {
        m_picture = picture;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), ScreenColour);
        if (m_picture.isNull())
            return;
        QSize shown = m_picture.size();
        // The picture is shrunk to fit, never enlarged. For example, a 3000x1500 picture in a
        // 1920x1000 view is drawn at 1920x960, at y = 20.
        if (shown.width() > width() || shown.height() > height())
            shown.scale(size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                           shown);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_picture);
    }

private:
    QImage m_picture;
};

// Qt::Window makes the preview a top-level window while it keeps its parent.
SheetPreview::SheetPreview(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QLatin1String(kObjectName));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ScreenColour);
    colours.setColor(QPalette::WindowText, TextColour);
    setPalette(colours);
    setAutoFillBackground(true);

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("sheet_heading"));
    // A typed bearing number is shown as typed, never read as markup; a long one is cut at
    // the buttons instead of widening the bar.
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont headingFont = m_heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * kHeadingScale);
    headingFont.setBold(true);
    m_heading->setFont(headingFont);
    // The buttons are made before setLanguage(), which writes their texts and would otherwise
    // dereference null pointers.
    auto *print = m_print = barButton(QString(), "sheet_print", this);
    auto *pdf = m_savePdf = barButton(QString(), "sheet_save_pdf", this);
    auto *close = m_close = barButton(QString(), "sheet_close", this);
    // These are the platform's standard print and save keys, typically Ctrl+P and Ctrl+S.
    print->setShortcut(QKeySequence::Print);
    pdf->setShortcut(QKeySequence::Save);
    setLanguage(m_language);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(8, 6, 8, 6);
    bar->addWidget(m_heading, 1);
    bar->addWidget(print);
    bar->addWidget(pdf);
    bar->addWidget(close);

    m_view = new SheetPicture(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(m_view, 1);

    connect(print, &QPushButton::clicked, this, &SheetPreview::askAndPrint);
    connect(pdf, &QPushButton::clicked, this, &SheetPreview::askAndSavePdf);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void SheetPreview::setLanguage(Language language)
{
    m_language = language;
    setWindowTitle(sheetText(SheetText::Title, language));
    m_print->setText(sheetText(SheetText::Print, language));
    m_savePdf->setText(sheetText(SheetText::SavePdf, language));
    m_close->setText(sheetText(SheetText::Close, language));
    m_close->setToolTip(sheetText(SheetText::CloseTip, language));
}

bool SheetPreview::showPicture(const QString &path, const QString &heading, const QString &pdfName,
                               QString *reason)
{
    QImageReader reader(path);
    // The format is taken from the bytes, so a file whose extension does not match is still read.
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        if (reason)
            *reason = reader.errorString();
        return false;
    }
    // Nothing is stored until the read has succeeded, which is how a failure leaves the preview
    // unchanged.
    m_path = path;
    m_picture = picture;
    m_pdfName = pdfName;
    m_heading->setText(heading);
    m_view->setPicture(picture);
    // Without a window manager the full-screen request alone changes nothing: cover the
    // screen of the window the preview belongs to ourselves.
    if (!isFullScreen()) {
        // A preview without a parent takes the screen it is on itself.
        const QWidget *owner = parentWidget() ? parentWidget() : this;
        if (const QScreen *screen = owner->screen())
            setGeometry(screen->geometry());
    }
    showFullScreen();
    raise();
    activateWindow();
    return true;
}

QString SheetPreview::heading() const
{
    return m_heading->text();
}

QString SheetPreview::suggestedPdfPath() const
{
    // Only the file name is stored; the folder is looked up again each time.
    return QDir(documentsFolder()).filePath(m_pdfName);
}

bool SheetPreview::printOn(QPrinter *printer) const
{
    return printSheet(m_picture, printer);
}

bool SheetPreview::saveAsPdf(const QString &path, QString *reason) const
{
    // The heading label's text becomes the PDF's title.
    return writeSheetPdf(m_picture, heading(), path, reason);
}

void SheetPreview::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Other keys go to the base class, so the button shortcuts keep working.
    QWidget::keyPressEvent(event);
}

void SheetPreview::askAndPrint()
{
    // Both buttons do nothing before a picture has been shown.
    if (m_picture.isNull())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(sheetText(SheetText::Title, m_language));
    // The orientation is set before the dialog opens, so the dialog starts with it and the user
    // can still change it.
    printer.setPageOrientation(sheetOrientation(m_picture));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (printOn(&printer))
        return;
    // When the dialog sent the job to a file, the message names that file in native form;
    // otherwise it names the printer.
    const QString device = printer.outputFileName().isEmpty()
        ? printer.printerName()
        : QDir::toNativeSeparators(printer.outputFileName());
    toolkit::stopMessage(this, sheetText(SheetText::NotPrinted, m_language).arg(device));
}

void SheetPreview::askAndSavePdf()
{
    if (m_picture.isNull())
        return;
    QString path = QFileDialog::getSaveFileName(
        this, sheetText(SheetText::SavePdfDialog, m_language), suggestedPdfPath(),
        sheetText(SheetText::PdfFilter, m_language));
    if (path.isEmpty())
        return;
    // A name typed without an extension gets ".pdf", so "sheet" becomes "sheet.pdf", while
    // "sheet.v2" stays as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    QString reason;
    if (!saveAsPdf(path, &reason))
        toolkit::stopMessage(
            this,
            sheetText(SheetText::NotSaved, m_language).arg(QDir::toNativeSeparators(path), reason));
}

} // namespace quenra::capture
