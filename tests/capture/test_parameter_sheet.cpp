// The print button's routine on a stand-in main window: where the working-conditions panel
// goes and how wide the window gets for the picture, the window given back exactly as it
// was, the picture file, and the message when the file cannot be written.

#include "capture/parameter_sheet.h"
#include "capture/sheet_layout.h"
#include "capture/sheet_preview.h"
#include "capture/window_capture.h"
#include "capture/window_frame.h"
#include "support/fake_main_window.h"
#include "toolkit/stop_message.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quenra::capture;
using namespace quenra::tests;
namespace tk = quenra::toolkit;

namespace {

// Everything of the window that the routine may touch.
struct WindowState
{
    QPoint position;
    QRect geometry;
    QRect twips;
    QList<bool> framesHidden;
    QList<QRect> frameTwips;
    QList<bool> timersActive;
    QStringList results;

    static WindowState of(FakeMainWindow &window)
    {
        WindowState state;
        state.position = window.pos();
        state.geometry = window.geometry();
        state.twips = QRect(tk::twipLeft(&window), tk::twipTop(&window), tk::twipWidth(&window),
                            tk::twipHeight(&window));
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

    bool operator==(const WindowState &) const = default;
};

char *toString(const WindowState &state)
{
    QString text;
    QDebug(&text) << state.position << state.geometry << state.twips << state.framesHidden
                  << state.frameTwips << state.timersActive << state.results;
    return qstrdup(qPrintable(text));
}

void selectState(FakeMainWindow &window, bool motor, bool conditionsShown)
{
    if (motor)
        window.selectElectricMotor(conditionsShown);
    else
        window.selectGeneralBearing(conditionsShown);
}

// The style shades a frame's inside a little; the panel colours lie far apart.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 6 && qAbs(a.green() - b.green()) <= 6
        && qAbs(a.blue() - b.blue()) <= 6;
}

int countColour(const QImage &picture, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            count += near(picture.pixelColor(x, y), colour);
    return count;
}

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
    void init()
    {
        QVERIFY(m_folder.isValid());
        m_oldTemp = qgetenv("temp");
        qputenv("temp", QFile::encodeName(m_folder.path()));
        m_window = std::make_unique<FakeMainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        m_window.reset();
        qputenv("temp", m_oldTemp);
        QFile::remove(m_folder.filePath("form_capture.bmp"));
    }

    void panelPlacedBesideTheRightColumn_data() { addStateRows(); }

    void panelPlacedBesideTheRightColumn()
    {
        QFETCH(bool, motor);
        QFETCH(bool, conditionsShown);
        selectState(*m_window, motor, conditionsShown);
        QWidget *panel = m_window->frame(motor ? 10 : 5);
        QWidget *other = m_window->frame(motor ? 5 : 10);
        const WindowState before = WindowState::of(*m_window);

        SheetLayout layout(m_window.get());
        layout.moveToScreenLeft();
        layout.stopTimers();
        layout.placeConditionsPanel();

        QCOMPARE(layout.shownPanel(), panel);
        // Frame1(1) at 4320 and 5652 wide, plus 120; the panel 5652 wide, plus 360.
        QCOMPARE(tk::twipLeft(panel), 10092);
        QCOMPARE(tk::twipTop(panel), 600);
        QCOMPARE(tk::twipWidth(m_window.get()), 16104);
        QCOMPARE(m_window->width(), 1342);
        QCOMPARE(tk::twipHeight(m_window.get()), WindowHeightTwips);
        QVERIFY(!panel->isHidden());
        QVERIFY(other->isHidden());
        QCOMPARE(m_window->pos().x(), m_window->screen()->geometry().left());
        QCOMPARE(m_window->pos().y(), before.position.y());
        for (const char *name : {"Timer1", "Timer2", "Timer3K"})
            QVERIFY(!m_window->timer(name)->isActive());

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

        QVERIFY(printParameterSheet(m_window.get()));

        QCOMPARE(WindowState::of(*m_window), before);
        // Only the current mode's cycle runs on, beside the condition factor.
        QCOMPARE(m_window->timer("Timer1")->isActive(), !motor);
        QCOMPARE(m_window->timer("Timer2")->isActive(), motor);
        QVERIFY(m_window->timer("Timer3K")->isActive());
    }

    void placeBetweenPixelsReadsBackTheSame()
    {
        // 100 and 430 twips lie between pixels; the window still reads back what it was given.
        tk::setTwipGeometry(m_window.get(), 100, 430, WindowWidthTwips, WindowHeightTwips);
        const WindowState before = WindowState::of(*m_window);
        QVERIFY(printParameterSheet(m_window.get()));
        QCOMPARE(WindowState::of(*m_window), before);
        QCOMPARE(tk::twipLeft(m_window.get()), 100);
        QCOMPARE(tk::twipTop(m_window.get()), 430);
    }

    void pictureShowsTheWideWindowWithTheModesPanel_data() { addStateRows(); }

    void pictureShowsTheWideWindowWithTheModesPanel()
    {
        QFETCH(bool, motor);
        QFETCH(bool, conditionsShown);
        selectState(*m_window, motor, conditionsShown);
        const QSize margins = outerWindowSize(m_window.get()) - m_window->size();
        const QPoint client = frameLayout(m_window.get()).clientOffset;

        QVERIFY(printParameterSheet(m_window.get()));

        const QString path = m_folder.filePath("form_capture.bmp");
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("bmp"));
        const QImage picture = reader.read();
        // 16104 x 6732 twips are 1342 x 561 pixels, with the frame and title bar around.
        QCOMPARE(picture.size(), QSize(1342, 561) + margins);

        const QColor shown = motor ? MotorConditionsColour : GeneralConditionsColour;
        const QColor hidden = motor ? GeneralConditionsColour : MotorConditionsColour;
        // The panel starts at 10092 twips (841 pixels) and spans 5652 x 5412 twips from top 600.
        const QRect panel(client + QPoint(841, 50), QSize(471, 451));
        QVERIFY(near(picture.pixelColor(panel.topLeft() + QPoint(20, 40)), shown));
        QVERIFY(near(picture.pixelColor(panel.bottomRight() - QPoint(20, 20)), shown));
        QVERIFY(near(picture.pixelColor(panel.topLeft() + QPoint(-4, 40)), WindowColour));
        QCOMPARE(countColour(picture, hidden), 0);
        // Over the right column nothing but what the mode shows without its panel.
        QCOMPARE(countColour(picture.copy(QRect(client + QPoint(360, 50), QSize(471, 451))), shown),
                 0);
    }

    void previewShowsTheSheetWithoutBlocking()
    {
        QVERIFY(printParameterSheet(m_window.get()));
        auto *preview = m_window->findChild<SheetPreview *>("sheet_preview");
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        QVERIFY(preview->isWindow());
        QVERIFY(preview->windowState() & Qt::WindowFullScreen);
        QVERIFY(!preview->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(preview->picturePath(), m_folder.filePath("form_capture.bmp"));
        QCOMPARE(preview->picture(), QImage(preview->picturePath()));
        QVERIFY(m_window->isEnabled());
    }

    void secondClickReplacesThePicture()
    {
        QVERIFY(printParameterSheet(m_window.get()));
        auto *preview = m_window->findChild<SheetPreview *>("sheet_preview");
        QVERIFY(preview);
        const QImage first = preview->picture();
        preview->close();

        m_window->selectElectricMotor(false);
        QVERIFY(printParameterSheet(m_window.get()));
        QCOMPARE(m_window->findChildren<SheetPreview *>().size(), 1);
        QCOMPARE(m_window->findChild<SheetPreview *>("sheet_preview"), preview);
        QVERIFY(preview->isVisible());
        QVERIFY(preview->picture() != first);
        QCOMPARE(preview->picture(), QImage(m_folder.filePath("form_capture.bmp")));
    }

    void unwritableFolderGivesAMessage_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("motor");
        QTest::newRow("missing folder") << "missing" << false;
        QTest::newRow("folder is a file") << "file" << true;
    }

    void unwritableFolderGivesAMessage()
    {
        QFETCH(QString, folder);
        QFETCH(bool, motor);
        selectState(*m_window, motor, false);
        QString capturePath;
        if (folder == "file") {
            const QString file = m_folder.filePath("not a folder");
            QFile blocker(file);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            capturePath = file;
        } else {
            capturePath = m_folder.filePath("no such folder");
        }
        qputenv("temp", QFile::encodeName(capturePath));
        const WindowState before = WindowState::of(*m_window);

        tk::StopMessageCapture messages;
        QVERIFY(!printParameterSheet(m_window.get()));

        QCOMPARE(WindowState::of(*m_window), before);
        QCOMPARE(messages.texts().size(), 1);
        const QString message = messages.texts().first();
        QVERIFY2(message.contains(capturePath + "/form_capture.bmp"), qPrintable(message));
        // The reason follows the file name.
        QVERIFY2(message.section(": ", -1).size() > 2, qPrintable(message));
        auto *preview = m_window->findChild<SheetPreview *>("sheet_preview");
        QVERIFY(!preview || !preview->isVisible());
    }

    void windowWithoutPanelsIsPicturedAsItIs()
    {
        QWidget bare;
        bare.setObjectName("main");
        bare.setWindowTitle("bare");
        bare.resize(300, 200);
        bare.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bare));
        const QRect geometry = bare.geometry();
        QVERIFY(printParameterSheet(&bare));
        QCOMPARE(bare.geometry(), geometry);
        QCOMPARE(QImage(m_folder.filePath("form_capture.bmp")).size(), outerWindowSize(&bare));
        QVERIFY(!printParameterSheet(nullptr));
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_oldTemp;
    std::unique_ptr<FakeMainWindow> m_window;
};

QTEST_MAIN(TestParameterSheet)
#include "test_parameter_sheet.moc"
