// The print button's routine on a stand-in main window: where the working-conditions panel
// goes and how wide the window gets for the picture, the window given back exactly as it
// was, the picture file in a folder of the user's own, what the preview's heading and its PDF
// name say, and the message when the file cannot be written.

#include "capture/parameter_sheet.h"
#include "capture/sheet_layout.h"
#include "capture/sheet_preview.h"
#include "capture/window_capture.h"
#include "capture/window_frame.h"
#include "support/environment_override.h"
#include "support/sheet_window.h"
#include "toolkit/stop_message.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace quenra::capture;
using namespace quenra::tests;
using quenra::Language;
using quenra::test::EnvironmentOverride;
namespace tk = quenra::toolkit;

namespace {

// Everything of the window that the routine may touch.
struct WindowState
{
    // pos() is the frame's corner and geometry() the client area's, so both are kept: a restore
    // that gets either one back wrong makes the two snapshots differ.
    QPoint position;
    QRect geometry;
    // The window's place and size as the toolkit reads them in twips. They are compared beside the
    // pixels because a twip position that lies between pixels could come back rounded while the
    // pixel geometry still matched.
    QRect twips;
    // One entry for each frame index from 0 to 10, in the order of() fills them. The defaulted
    // comparison matches the lists element by element, so the order must be the same on both
    // reads.
    QList<bool> framesHidden;
    QList<QRect> frameTwips;
    // Active flags of Timer1, Timer2 and Timer3K, in that order.
    QList<bool> timersActive;
    // Texts of the p1_oil, p1_time and p2_oil labels, so a print that changed a shown result would
    // make the snapshots differ.
    QStringList results;

    // Reads every field from the live window. Each test calls it once before the routine and once
    // after, and compares the two snapshots with ==.
    static WindowState of(SheetWindow &window)
    {
        WindowState state;
        QWidget *main = window.window.get();
        state.position = main->pos();
        state.geometry = main->geometry();
        state.twips =
            QRect(tk::twipLeft(main), tk::twipTop(main), tk::twipWidth(main), tk::twipHeight(main));
        // The fixture has eleven frames; the tests use index 5 and index 10 as the two conditions
        // panels.
        for (int i = 0; i < 11; ++i) {
            QWidget *frame = window.frame(i);
            state.framesHidden.append(frame->isHidden());
            state.frameTwips.append(QRect(tk::twipLeft(frame), tk::twipTop(frame),
                                          tk::twipWidth(frame), tk::twipHeight(frame)));
        }
        for (const char *name : {"Timer1", "Timer2", "Timer3K"})
            state.timersActive.append(window.timer(name)->isActive());
        for (const char *name : {"p1_oil", "p1_time", "p2_oil"})
            state.results.append(window.label(name)->text());
        return state;
    }

    // The defaulted comparison checks each member in declaration order, so one differing field
    // fails the QCOMPARE.
    bool operator==(const WindowState &) const = default;
};

// QCOMPARE finds this overload by argument-dependent lookup to print both sides of a failed
// comparison. QTest deletes the returned buffer, which is why it is allocated with qstrdup.
char *toString(const WindowState &state)
{
    QString text;
    QDebug(&text) << state.position << state.geometry << state.twips << state.framesHidden
                  << state.frameTwips << state.timersActive << state.results;
    return qstrdup(qPrintable(text));
}

// Selects the mode first, and then whether that mode's conditions panel is shown.
void selectState(SheetWindow &window, bool motor, bool conditionsShown)
{
    if (motor)
        window.selectElectricMotor(conditionsShown);
    else
        window.selectGeneralBearing(conditionsShown);
}

// The style shades a frame's inside a little; the panel colours lie far apart.
bool near(const QColor &a, const QColor &b)
{
    // A channel may differ by up to 6, which absorbs the style's shading while staying far below
    // the gap between the panel colours.
    return qAbs(a.red() - b.red()) <= 6 && qAbs(a.green() - b.green()) <= 6
        && qAbs(a.blue() - b.blue()) <= 6;
}

// Samples every second pixel in each direction, so about a quarter of the picture is counted. On a
// 1342 x 561 picture that is 671 x 281, about 188 000 points, against the threshold of 20.
int countColour(const QImage &picture, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            count += near(picture.pixelColor(x, y), colour);
    return count;
}

// The QVERIFY and QCOMPARE macros return only from this helper. A failure is still recorded, but
// the calling test carries on past the call.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// What a planted file is: its kind, owner, mode, content or link target.
struct FileState
{
    bool exists = false;
    bool link = false;
    uint owner = 0;
    QFile::Permissions permissions;
    QString target;
    QByteArray content;

    static FileState of(const QString &path)
    {
        const QFileInfo info(path);
        FileState state;
        // exists() follows links and is false for a link whose target is gone, so isSymLink()
        // keeps such a dangling link counted as present.
        state.exists = info.exists() || info.isSymLink();
        state.link = info.isSymLink();
        state.owner = info.ownerId();
        // Permissions read through a link would be those of its target; leaving them empty for a
        // link means a change to the target shows up only in the target's own state.
        state.permissions = state.link ? QFile::Permissions() : info.permissions();
        state.target = info.symLinkTarget();
        QFile file(path);
        // Content is read only for a regular file that is not a link, since reading a link would
        // read its target and a folder cannot be read.
        if (!state.link && info.isFile() && file.open(QIODevice::ReadOnly))
            state.content = file.readAll();
        return state;
    }

    bool operator==(const FileState &) const = default;
};

char *toString(const FileState &state)
{
    QString text;
    QDebug(&text) << state.exists << state.link << state.owner << state.permissions << state.target
                  << state.content;
    return qstrdup(qPrintable(text));
}

// Four rows, one for each pairing of mode with panel shown or hidden. Three data functions share
// these rows.
void addStateRows()
{
    QTest::addColumn<bool>("motor");
    QTest::addColumn<bool>("conditionsShown");
    QTest::newRow("general bearing, conditions hidden") << false << false;
    QTest::newRow("general bearing, conditions shown") << false << true;
    QTest::newRow("electric motor, conditions hidden") << true << false;
    QTest::newRow("electric motor, conditions shown") << true << true;
}

} // namespace

class TestParameterSheet : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every data row. The runtime variable is pointed at m_runtime
    // before the sheet exists, so every picture folder the sheet makes lands there.
    void init()
    {
        QVERIFY(m_runtime.isValid());
        m_runtimeVariable.emplace("XDG_RUNTIME_DIR", m_runtime.path());
        m_window = std::make_unique<SheetWindow>();
        // Not deleted here: per the member note it is a child of the window, so resetting m_window
        // in cleanup takes it too.
        m_sheet = new ParameterSheet(m_window->parts());
        m_window->window->show();
        // Waits until the window is mapped, so its geometry and any grab of it reflect a real
        // on-screen window.
        QVERIFY(QTest::qWaitForWindowExposed(m_window->window.get()));
    }

    // The window is reset before the variable is restored. Any file or folder a test leaves under
    // m_runtime then fails this check.
    void cleanup()
    {
        m_window.reset();
        m_runtimeVariable.reset();
        // The sheet went with the window, and its folder with it.
        QCOMPARE(QDir(m_runtime.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList {});
    }

    void panelPlacedBesideTheRightColumn_data() { addStateRows(); }

    // Drives the layout steps one by one, in the order moveToScreenLeft, stopTimers,
    // placeConditionsPanel, and then restore(), instead of going through print.
    void panelPlacedBesideTheRightColumn()
    {
        QFETCH(bool, motor);
        QFETCH(bool, conditionsShown);
        selectState(*m_window, motor, conditionsShown);
        // The motor mode's panel is frame 10 and the general bearing's is frame 5; whichever is
        // not the mode's must end up hidden.
        QWidget *panel = m_window->frame(motor ? 10 : 5);
        QWidget *other = m_window->frame(motor ? 5 : 10);
        const WindowState before = WindowState::of(*m_window);

        SheetLayout layout(m_window->parts());
        layout.moveToScreenLeft();
        layout.stopTimers();
        layout.placeConditionsPanel();

        QCOMPARE(layout.shownPanel(), panel);
        // Frame1(1) at 4320 and 5652 wide, plus 120; the panel 5652 wide, plus 360.
        QCOMPARE(tk::twipLeft(panel), 10092);
        QCOMPARE(tk::twipTop(panel), 600);
        QCOMPARE(tk::twipWidth(m_window->window.get()), 16104);
        // The pixel width follows from 12 twips to a pixel: 16104 / 12 = 1342.
        QCOMPARE(m_window->window->width(), 1342);
        QCOMPARE(tk::twipHeight(m_window->window.get()), WindowHeightTwips);
        QVERIFY(!panel->isHidden());
        QVERIFY(other->isHidden());
        // Only the horizontal position moves, to the left edge of the screen the window is on; the
        // vertical position is kept.
        QCOMPARE(m_window->window->pos().x(), m_window->window->screen()->geometry().left());
        QCOMPARE(m_window->window->pos().y(), before.position.y());
        for (const char *name : {"Timer1", "Timer2", "Timer3K"})
            QVERIFY(!m_window->timer(name)->isActive());

        // restore() must bring back every field of the snapshot, including the frames' hidden
        // flags and the timers' states.
        layout.restore();
        QCOMPARE(WindowState::of(*m_window), before);
    }

    void windowGivenBackAfterTheClick_data() { addStateRows(); }

    void windowGivenBackAfterTheClick()
    {
        QFETCH(bool, motor);
        QFETCH(bool, conditionsShown);
        selectState(*m_window, motor, conditionsShown);
        const WindowState before = WindowState::of(*m_window);

        // print takes the bearing and language; an empty brace leaves both at their defaults. It
        // returns false when the picture cannot be made.
        QVERIFY(m_sheet->print({}));

        QCOMPARE(WindowState::of(*m_window), before);
        // Only the current mode's cycle runs on, beside the condition factor.
        QCOMPARE(m_window->timer("Timer1")->isActive(), !motor);
        QCOMPARE(m_window->timer("Timer2")->isActive(), motor);
        QVERIFY(m_window->timer("Timer3K")->isActive());
    }

    void placeBetweenPixelsReadsBackTheSame()
    {
        // 100 and 430 twips lie between pixels; the window still reads back what it was given.
        tk::setTwipGeometry(m_window->window.get(), 100, 430, WindowWidthTwips, WindowHeightTwips);
        const WindowState before = WindowState::of(*m_window);
        QVERIFY(m_sheet->print({}));
        QCOMPARE(WindowState::of(*m_window), before);
        // The twip values read back exactly as given, not rounded to a whole number of pixels.
        QCOMPARE(tk::twipLeft(m_window->window.get()), 100);
        QCOMPARE(tk::twipTop(m_window->window.get()), 430);
    }

    void pictureShowsTheWideWindowWithTheModesPanel_data() { addStateRows(); }

    void pictureShowsTheWideWindowWithTheModesPanel()
    {
        QFETCH(bool, motor);
        QFETCH(bool, conditionsShown);
        selectState(*m_window, motor, conditionsShown);
        // The frame and title bar size, outer size minus client size, which the picture includes
        // around the client area.
        const QSize margins = outerWindowSize(m_window->window.get()) - m_window->window->size();
        // Where the client area starts inside the picture; the panel's pixel positions below are
        // offset by it.
        const QPoint client = frameLayout(m_window->window.get()).clientOffset;

        QVERIFY(m_sheet->print({}));

        const QString path = m_sheet->captureFilePath();
        // The parent of the picture's folder is m_runtime, so the file sits in a folder of its own
        // under the runtime folder.
        QCOMPARE(QFileInfo(QFileInfo(path).absolutePath()).absolutePath(), m_runtime.path());
        QImageReader reader(path);
        // The reader reports the format from the file's contents, so this checks that a BMP was
        // written.
        QCOMPARE(reader.format(), QByteArray("bmp"));
        const QImage picture = reader.read();
        // 16104 x 6732 twips are 1342 x 561 pixels, with the frame and title bar around.
        QCOMPARE(picture.size(), QSize(1342, 561) + margins);

        const QColor shown = motor ? MotorConditionsColour : GeneralConditionsColour;
        const QColor hidden = motor ? GeneralConditionsColour : MotorConditionsColour;
        // The panel starts at 10092 twips (841 pixels) and spans 5652 x 5412 twips from top 600.
        const QRect panel(client + QPoint(841, 50), QSize(471, 451));
        // Points 20 pixels in from the corners avoid the frame's shaded border. The point 4 pixels
        // left of the panel must be the window colour, which pins the panel's left edge.
        QVERIFY(near(picture.pixelColor(panel.topLeft() + QPoint(20, 40)), shown));
        QVERIFY(near(picture.pixelColor(panel.bottomRight() - QPoint(20, 20)), shown));
        QVERIFY(near(picture.pixelColor(panel.topLeft() + QPoint(-4, 40)), WindowColour));
        // The window's pictures hold a few pixels of nearly every shade; a panel would be tens of
        // thousands of the points counted.
        constexpr int kStrayPixels = 20;
        QVERIFY(countColour(picture, hidden) < kStrayPixels);
        // Over the right column nothing but what the mode shows without its panel.
        QVERIFY(countColour(picture.copy(QRect(client + QPoint(360, 50), QSize(471, 451))), shown)
                < kStrayPixels);
    }

    void previewShowsTheSheetWithoutBlocking()
    {
        QVERIFY(m_sheet->print({}));
        // The preview is found as a child of the main window by its object name, yet it must be a
        // top-level, full-screen window of its own.
        auto *preview = m_window->window->findChild<SheetPreview *>("sheet_preview");
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        QVERIFY(preview->isWindow());
        QVERIFY(preview->windowState() & Qt::WindowFullScreen);
        QVERIFY(!preview->isModal());
        // No modal widget anywhere, and the main window stays enabled, so the user can keep
        // working while the sheet is shown.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(preview, m_sheet->preview());
        QCOMPARE(preview->picturePath(), m_sheet->captureFilePath());
        // The shown image must equal the file read back from disk.
        QCOMPARE(preview->picture(), QImage(preview->picturePath()));
        QVERIFY(m_window->window->isEnabled());
    }

    void secondClickReplacesThePicture()
    {
        QVERIFY(m_sheet->print({}));
        auto *preview = m_window->window->findChild<SheetPreview *>("sheet_preview");
        QVERIFY(preview);
        const QImage first = preview->picture();
        // Closing only hides the preview; the second print must reuse this same object.
        preview->close();

        // A mode change gives the second picture different contents, so the comparison below can
        // tell the two pictures apart.
        m_window->selectElectricMotor(false);
        QVERIFY(m_sheet->print({}));
        // Exactly one preview after two prints, and it is the same object as before.
        QCOMPARE(m_window->window->findChildren<SheetPreview *>().size(), 1);
        QCOMPARE(m_window->window->findChild<SheetPreview *>("sheet_preview"), preview);
        QVERIFY(preview->isVisible());
        QVERIFY(preview->picture() != first);
        QCOMPARE(preview->picture(), QImage(m_sheet->captureFilePath()));
    }

    void unwritableFolderGivesAMessage_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("motor");
        // One row names a path that does not exist; the other names a regular file, so no folder
        // can be made inside it.
        QTest::newRow("missing folder") << "missing" << false;
        QTest::newRow("folder is a file") << "file" << true;
    }

    void unwritableFolderGivesAMessage()
    {
        QFETCH(QString, folder);
        QFETCH(bool, motor);
        selectState(*m_window, motor, false);
        QTemporaryDir base;
        QString capturePath;
        if (folder == "file") {
            const QString file = base.filePath("not a folder");
            QFile blocker(file);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            capturePath = file;
        } else {
            capturePath = base.filePath("no such folder");
        }
        // Both the runtime and the temporary variable point at the unusable path, so the routine
        // has no usable folder from either one.
        EnvironmentOverride runtime("XDG_RUNTIME_DIR", capturePath);
        EnvironmentOverride tmpdir("TMPDIR", capturePath);
        const WindowState before = WindowState::of(*m_window);

        // Messages are collected here and read back through texts(), so the test can check the
        // text of each one.
        tk::MessageCapture messages;
        QVERIFY(!m_sheet->print({}));

        // The window is given back in full even when the print fails.
        QCOMPARE(WindowState::of(*m_window), before);
        QCOMPARE(messages.texts().size(), 1);
        const QString message = messages.texts().first();
        // The message names the path that could not be written.
        QVERIFY2(message.contains(capturePath), qPrintable(message));
        // The reason follows the folder's name.
        QVERIFY2(message.section(": ", -1).size() > 2, qPrintable(message));
        // A failed print creates no preview at all.
        QVERIFY(!m_sheet->preview());
        QVERIFY(!m_window->window->findChild<SheetPreview *>("sheet_preview"));
    }

    // A plain window with no frames, timers or labels. It is pictured without being rearranged,
    // and the picture includes its frame.
    void windowWithoutPanelsIsPicturedAsItIs()
    {
        QWidget bare;
        bare.setObjectName("main");
        bare.setWindowTitle("bare");
        bare.resize(300, 200);
        bare.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bare));
        const QRect geometry = bare.geometry();
        auto *sheet = new ParameterSheet(SheetParts {&bare});
        QVERIFY(sheet->print({}));
        QCOMPARE(bare.geometry(), geometry);
        QCOMPARE(QImage(sheet->captureFilePath()).size(), outerWindowSize(&bare));
        // Parts with no window at all make print return false.
        ParameterSheet withoutWindow {SheetParts {}};
        QVERIFY(!withoutWindow.print({}));
    }

    // Another user's file or link where the sheet once went, in the shared temporary folder,
    // neither stops the sheet nor is touched by it.
    void filesOfAnotherUserChangeNothing_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("withRuntime");
        QTest::newRow("read-only file, no runtime folder") << "file" << false;
        QTest::newRow("link to another file, no runtime folder") << "link" << false;
        QTest::newRow("folder, no runtime folder") << "folder" << false;
        QTest::newRow("read-only file, runtime folder") << "file" << true;
    }

    void filesOfAnotherUserChangeNothing()
    {
        // oldName is form_capture.bmp in the folder TMPDIR will point to. A link planted there
        // points at the victim file in another folder.
        QFETCH(QString, planted);
        QFETCH(bool, withRuntime);
        QTemporaryDir shared;
        QTemporaryDir elsewhere;
        const QString oldName = shared.filePath("form_capture.bmp");
        const QString victim = elsewhere.filePath("their file");
        writeBytes(victim, "their sheet");
        if (planted == "file")
            writeBytes(oldName, "their sheet");
        else if (planted == "link")
            QVERIFY(QFile::link(victim, oldName));
        else
            QVERIFY(QDir().mkpath(oldName + "/inside"));
        // Theirs: another owner where the machine allows it, and never writable.
        for (const QString &path : {oldName, victim}) {
            // Only a root process may give a file to another owner. lchown changes a link itself
            // rather than its target.
            if (::geteuid() == 0)
                QVERIFY(::lchown(QFile::encodeName(path), 65534, 65534) == 0);
            // chmod would act through a link on its target, so links are left alone. A folder
            // keeps its execute bits so that it can still be entered.
            if (!QFileInfo(path).isSymLink())
                QVERIFY(::chmod(QFile::encodeName(path), planted == "folder" ? 0555 : 0444) == 0);
        }
        const QList<FileState> before = {FileState::of(oldName), FileState::of(victim)};

        EnvironmentOverride tmpdir("TMPDIR", shared.path());
        std::optional<EnvironmentOverride> runtime;
        // In the rows without a runtime folder, this variable is overridden with no value given,
        // and the expected folder then lies under TMPDIR.
        if (!withRuntime)
            runtime.emplace("XDG_RUNTIME_DIR");
        tk::MessageCapture messages;
        QVERIFY(m_sheet->print({}));
        // The print succeeded without any message, so the planted entry did not stop it.
        QCOMPARE(messages.texts(), QStringList {});

        const QString path = m_sheet->captureFilePath();
        QVERIFY(!QImage(path).isNull());
        QVERIFY(path != oldName);
        const QString folder = QFileInfo(path).absolutePath();
        // The sheet's folder sits directly under m_runtime when the runtime variable is in use,
        // and under the shared folder otherwise.
        QCOMPARE(QFileInfo(folder).absolutePath(), withRuntime ? m_runtime.path() : shared.path());
        QCOMPARE((QList<FileState> {FileState::of(oldName), FileState::of(victim)}), before);

        // The sheet's folder goes with the window; theirs stays.
        m_window.reset();
        // Resetting the window deletes the sheet, and with it the folder it made.
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE((QList<FileState> {FileState::of(oldName), FileState::of(victim)}), before);
        if (planted == "folder")
            QVERIFY(::chmod(QFile::encodeName(oldName), 0755) == 0); // so that it can be cleared
    }

    void headingAndPdfNameTellWhatAndWhen_data()
    {
        QTest::addColumn<QString>("bearing");
        // 1 stands for English and 2 for Chinese, mapped when print is called.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("pdfName");
        QTest::newRow("bearing, English")
            << "6204" << 1 << "Parameter sheet: 6204, 2026-12-13 14:05"
            << "parameter-sheet_6204_2026-12-13_14-05.pdf";
        QTest::newRow("motor, Chinese")
            << "62XX 10 ~ 12" << 2 << "參數表：62XX 10 ~ 12，2026-12-13 14:05"
            << "參數表_62XX-10-12_2026-12-13_14-05.pdf";
    }

    void headingAndPdfNameTellWhatAndWhen()
    {
        QFETCH(QString, bearing);
        QFETCH(int, language);
        QFETCH(QString, heading);
        QFETCH(QString, pdfName);
        QTemporaryDir home;
        const QString documents = home.filePath("Papers");
        QVERIFY(QDir().mkpath(documents));
        QVERIFY(QDir().mkpath(home.filePath("config")));
        // Qt reads the documents folder from this file under XDG_CONFIG_HOME on Unix, so the
        // suggested PDF path can be checked exactly.
        writeBytes(home.filePath("config/user-dirs.dirs"),
                   "XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents) + "\"\n");
        EnvironmentOverride config("XDG_CONFIG_HOME", home.filePath("config"));
        // The second ticks on while the window is laid out: the time is that of the picture.
        int asked = 0;
        // The injected clock counts its calls. Exactly one call means the heading and the PDF name
        // share one reading.
        m_sheet->setClock([&asked] {
            ++asked;
            return QDateTime(QDate(2026, 12, 13), QTime(14, 5, 59));
        });

        QVERIFY(m_sheet->print({bearing, language == 2 ? Language::Chinese : Language::English}));
        QCOMPARE(asked, 1);
        SheetPreview *preview = m_sheet->preview();
        QVERIFY(preview);
        QCOMPARE(preview->heading(), heading);
        // The suggested path is the documents folder joined to the PDF name.
        QCOMPARE(preview->suggestedPdfPath(), documents + "/" + pdfName);
    }

private:
    // Created once for the whole test object and shared by every test; cleanup checks it is empty
    // after each one.
    QTemporaryDir m_runtime;
    // Optional so that init can set the variable and cleanup can restore it before the next test.
    std::optional<EnvironmentOverride> m_runtimeVariable;
    std::unique_ptr<SheetWindow> m_window;
    ParameterSheet *m_sheet = nullptr; // a child of m_window
};

QTEST_MAIN(TestParameterSheet)
#include "test_parameter_sheet.moc"
