// The sheet preview and the sheet on paper: a picture file shown full-screen and closed with
// Esc or Close, a file that is no picture refused, the sheet printed and saved as PDF on a
// page that suits its shape.

#include "capture/sheet_output.h"
#include "capture/sheet_preview.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

using namespace quenra::capture;

namespace {

// A solid picture of one colour and size, enough to test its size, shape and the PDF output.
QImage sheetPicture(const QSize &size, const QColor &colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // An empty array when the file cannot be opened, so a missing file compares equal to an empty
    // one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Width and height of the first page of a PDF document, in points.
QSizeF pageSize(const QByteArray &document)
{
    // Matches the first MediaBox with its origin at 0 0.
    static const QRegularExpression mediaBox(
        QStringLiteral("/MediaBox \\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
    // Latin-1 maps every byte to one character, so the binary streams in the document cannot break
    // the match.
    const QRegularExpressionMatch match = mediaBox.match(QString::fromLatin1(document));
    // An empty size when no MediaBox is found, which the isEmpty checks then reject.
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble())
                            : QSizeF();
}

const QString Heading = QStringLiteral("Parameter sheet: 6204, 2026-12-13 14:05");
const QString PdfName = QStringLiteral("parameter-sheet_6204_2026-12-13_14-05.pdf");

bool isPdf(const QByteArray &document)
{
    // The trailer is checked after trimming, so a final newline after %%EOF is allowed.
    return document.startsWith("%PDF-") && document.trimmed().endsWith("%%EOF");
}

} // namespace

class TestSheetPreview : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and rewrites the 1350 x 593 sheet in the folder that all tests share.
    void init()
    {
        QVERIFY(m_folder.isValid());
        m_sheet = m_folder.filePath("form_capture.bmp");
        QVERIFY(sheetPicture(QSize(1350, 593), QColor(169, 233, 105)).save(m_sheet, "BMP"));
    }

    void showsThePictureFullScreen()
    {
        SheetPreview preview;
        QString reason;
        QVERIFY2(preview.showPicture(m_sheet, Heading, PdfName, &reason), qPrintable(reason));
        QCOMPARE(preview.objectName(), QString("sheet_preview"));
        QVERIFY(preview.isVisible());
        QVERIFY(preview.windowState() & Qt::WindowFullScreen);
        // Full screen means the preview covers the whole screen it is on.
        QCOMPARE(preview.geometry(), preview.screen()->geometry());
        QVERIFY(!preview.isModal());
        QCOMPARE(preview.picturePath(), m_sheet);
        QCOMPARE(preview.picture().size(), QSize(1350, 593));
        QCOMPARE(preview.heading(), Heading);
        QCOMPARE(preview.findChild<QLabel *>("sheet_heading")->text(), Heading);
    }

    // A bearing number is shown as typed, never as markup.
    void headingIsPlainText()
    {
        SheetPreview preview;
        const QString heading =
            QStringLiteral("Parameter sheet: <b>6204</b> &amp;, 2026-12-13 14:05");
        QVERIFY(preview.showPicture(m_sheet, heading, PdfName, nullptr));
        auto *label = preview.findChild<QLabel *>("sheet_heading");
        // Plain text format, so "<b>" and "&amp;" are shown as typed.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), heading);
    }

    void fileThatIsNoPictureIsRefused()
    {
        SheetPreview preview;
        QVERIFY(preview.showPicture(m_sheet, Heading, PdfName, nullptr));
        const QString broken = m_folder.filePath("broken.bmp");
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Starts like a BMP but holds nothing more, so it is refused for its contents rather than
        // for its name.
        file.write("BM but nothing after it");
        file.close();

        QString reason;
        QVERIFY(!preview.showPicture(broken, "another heading", "another.pdf", &reason));
        QVERIFY(!reason.isEmpty());
        QVERIFY(!preview.showPicture(m_folder.filePath("missing.bmp"), Heading, PdfName, &reason));
        QVERIFY(!reason.isEmpty());
        // What was shown stays.
        QCOMPARE(preview.picturePath(), m_sheet);
        QCOMPARE(preview.heading(), Heading);
        QCOMPARE(preview.picture().size(), QSize(1350, 593));
    }

    void escapeAndCloseButtonClose_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Esc") << true;
        QTest::newRow("Close button") << false;
    }

    void escapeAndCloseButtonClose()
    {
        QFETCH(bool, byEscape);
        SheetPreview preview;
        QVERIFY(preview.showPicture(m_sheet, Heading, PdfName, nullptr));
        if (byEscape)
            QTest::keyClick(&preview, Qt::Key_Escape);
        else
            QTest::mouseClick(preview.findChild<QPushButton *>("sheet_close"), Qt::LeftButton);
        // Both ways only hide the preview.
        QVERIFY(!preview.isVisible());
        // Closing keeps the preview for the next sheet.
        QVERIFY(preview.showPicture(m_sheet, Heading, PdfName, nullptr));
        QVERIFY(preview.isVisible());
    }

    void savedAsPdfOnAPageOfItsShape_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("wide sheet") << QSize(1350, 593) << true;
        QTest::newRow("tall picture") << QSize(300, 500) << false;
    }

    void savedAsPdfOnAPageOfItsShape()
    {
        QFETCH(QSize, size);
        QFETCH(bool, landscape);
        const QString picturePath = m_folder.filePath("picture.bmp");
        QVERIFY(sheetPicture(size, Qt::darkGreen).save(picturePath, "BMP"));
        SheetPreview preview;
        QVERIFY(preview.showPicture(picturePath, Heading, PdfName, nullptr));

        const QString pdf = m_folder.filePath("sheet.pdf");
        QString reason;
        QVERIFY2(preview.saveAsPdf(pdf, &reason), qPrintable(reason));
        const QByteArray document = contents(pdf);
        QVERIFY(isPdf(document));
        // The picture is embedded in the PDF as an image.
        QVERIFY(document.contains("/Subtype /Image"));
        const QSizeF page = pageSize(document);
        QVERIFY(!page.isEmpty());
        // The page is landscape exactly when the row expects it: wider than tall for the 1350 x
        // 593 sheet, taller than wide for the 300 x 500 picture.
        QCOMPARE(page.width() > page.height(), landscape);
    }

    // A PDF reader names the document by the sheet's heading, in the window's language.
    void pdfTitledByTheHeading_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::newRow("English") << Heading;
        QTest::newRow("Chinese") << QStringLiteral("參數表：6204，2026-12-13 14:05");
    }

    void pdfTitledByTheHeading()
    {
        QFETCH(QString, heading);
        SheetPreview preview;
        QVERIFY(preview.showPicture(m_sheet, heading, PdfName, nullptr));
        const QString pdf = m_folder.filePath("titled.pdf");
        QString reason;
        QVERIFY2(preview.saveAsPdf(pdf, &reason), qPrintable(reason));

        QProcess info;
        // pdfinfo, from poppler-utils, must be installed for this test. Its first output line is
        // the title line.
        info.start(QStringLiteral("pdfinfo"),
                   {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf});
        QVERIFY2(info.waitForFinished() && info.exitCode() == 0, "pdfinfo (poppler-utils) failed");
        // Everything after the first colon is taken, so a heading that itself holds a colon stays
        // whole.
        const QString title = QString::fromUtf8(info.readAllStandardOutput())
                                  .section(QLatin1Char('\n'), 0, 0)
                                  .section(QLatin1Char(':'), 1)
                                  .trimmed();
        QCOMPARE(title, heading);
    }

    void pdfThatCannotBeWrittenGivesTheReason()
    {
        SheetPreview preview;
        QVERIFY(preview.showPicture(m_sheet, Heading, PdfName, nullptr));
        const QString pdf = m_folder.filePath("no such folder/sheet.pdf");
        QString reason;
        QVERIFY(!preview.saveAsPdf(pdf, &reason));
        QVERIFY(!reason.isEmpty());
        // No file is left at the path that could not be written.
        QVERIFY(!QFile::exists(pdf));
    }

    // A disk that fills up halfway: the sheet saved before stays whole, and nothing is left
    // beside it.
    void pdfCutShortLeavesTheEarlierFile()
    {
        SheetPreview preview;
        QVERIFY(preview.showPicture(m_sheet, Heading, PdfName, nullptr));
        QTemporaryDir folder;
        const QString pdf = folder.filePath("sheet.pdf");
        QString reason;
        QVERIFY2(preview.saveAsPdf(pdf, &reason), qPrintable(reason));
        const QByteArray earlier = contents(pdf);
        // The earlier file is over 1024 bytes, so a second save cannot fit under the 512-byte cap
        // set below.
        QVERIFY(earlier.size() > 1024);

        rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Caps file size at 512 bytes and keeps the hard limit, so the old cap can be put back
        // afterwards.
        const rlimit small {512, limit.rlim_max};
        // With SIGXFSZ ignored, a write past the cap fails with an error instead of ending the
        // process.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        const bool saved = preview.saveAsPdf(pdf, &reason);
        // The limit and the signal are restored at once, so later tests write normally.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previous);

        QVERIFY(!saved);
        QVERIFY(!reason.isEmpty());
        QCOMPARE(contents(pdf), earlier);
        // Hidden files are listed too, so a dot-named leftover file would be seen.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList {"sheet.pdf"});
    }

    void printsOnThePrinter()
    {
        SheetPreview preview;
        QVERIFY(preview.showPicture(m_sheet, Heading, PdfName, nullptr));
        // A printer writing to a file stands in for the one the print dialog chooses.
        QPrinter printer(QPrinter::HighResolution);
        const QString output = m_folder.filePath("printed.pdf");
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        // The page orientation is chosen from the picture's shape.
        printer.setPageOrientation(sheetOrientation(preview.picture()));
        QVERIFY(preview.printOn(&printer));
        const QByteArray document = contents(output);
        QVERIFY(isPdf(document));
        QVERIFY(pageSize(document).width() > pageSize(document).height());
    }

    void sheetFillsThePageWidthOrHeight_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("placed");
        // Scaled to the area's width by 2, giving 2700 x 1186, and placed at the area's top-left.
        QTest::newRow("wide picture, top of the page")
            << QSize(1350, 593) << QRect(100, 50, 2700, 2000) << QRect(100, 50, 2700, 1186);
        // Scaled to the height by 800 / 600, giving a width of 400, and centred across: (1000 -
        // 400) / 2 = 300.
        QTest::newRow("tall picture, centred across")
            << QSize(300, 600) << QRect(0, 0, 1000, 800) << QRect(300, 0, 400, 800);
        // Enlarged to the width by 5, giving 50 x 50, and placed at the top.
        QTest::newRow("small picture enlarged")
            << QSize(10, 10) << QRect(0, 0, 50, 80) << QRect(0, 0, 50, 50);
        // A null size gives a null rectangle.
        QTest::newRow("no picture") << QSize() << QRect(0, 0, 50, 80) << QRect();
    }

    void sheetFillsThePageWidthOrHeight()
    {
        QFETCH(QSize, picture);
        QFETCH(QRect, area);
        QFETCH(QRect, placed);
        QCOMPARE(sheetRect(picture, area), placed);
    }

private:
    // One folder for the whole test object, holding the sheet that init writes before each test.
    QTemporaryDir m_folder;
    QString m_sheet;
};

QTEST_MAIN(TestSheetPreview)
#include "test_sheet_preview.moc"
