// Takes the screenshots of the README and the AppStream data through the program's own start:
//   quenra_screenshots <output folder> [program options...]
// runs the program as `quenra [program options...]` and, once the main window shows, fills in
// a bearing as a user would and saves main-en.png, main-zh.png and motor-en.png, then opens the
// example plan in the plan window and saves plan-en.png and plan-zh.png. The exit code is 0
// when all were saved.

#include "app/plan_window_host.h"
#include "app/program.h"
#include "main_window/main_window.h"
#include "plan_window/plan_model.h"
#include "plan_window/plan_window.h"
#include "toolkit/control_array.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using quenra::MainWindow;

// Results appear within a few ticks of the calculation cycles; pictures load at the tick after.
constexpr int ResultTimeoutMs = 5000;
constexpr int SettleMs = 900;

// Steps run one after the other from the event loop; a step that waits polls its condition.
class Script
{
public:
    Script(MainWindow &window, QString folder) : m_window(&window), m_folder(std::move(folder)) { }

    void run()
    {
        const QString bearing = QStringLiteral("6204");
        then([this, bearing] {
            text("Text1")->setText(bearing);
            text("Text5")->setText(QStringLiteral("3000"));
        });
        waitForResults({"p1_oil", "p1_time", "p1m", "p1dv", "p1mv"});
        save(QStringLiteral("main-en.png"));
        then([this] { click("lang2"); });
        save(QStringLiteral("main-zh.png"));
        then([this] {
            click("lang1");
            click("Image2");
            click(quenra::toolkit::controlArrayName(QStringLiteral("Option7"), 10));
            text("Text21")->setText(QStringLiteral("1500"));
        });
        waitForResults({"p2_oil", "p2_time", "p2m", "p2dv", "p2mv"});
        save(QStringLiteral("motor-en.png"));
        // A speed typed into the "-" the box starts with, and a bearing number as printed.
        then([this] {
            click("Image1");
            text("Text1")->setText(QStringLiteral("6204-2RS"));
            text("Text5")->setText(QStringLiteral("-1450"));
        });
        save(QStringLiteral("reason-en.png"));
        then([this] { click("lang2"); });
        save(QStringLiteral("reason-zh.png"));
        // The example plan, with its warnings and its error, in both languages.
        then([this] {
            click("lang1");
            click("plan_button");
            plan().resize(1400, 540);
            plan().openList(QString::fromUtf8(QUENRA_PLAN_EXAMPLE));
        });
        m_steps.push_back([this] { waitForPlan(ResultTimeoutMs); });
        save(QStringLiteral("plan-en.png"), true);
        then([this] { click("lang2"); });
        save(QStringLiteral("plan-zh.png"), true);
        then([this] { m_window->close(); });
        next();
    }

private:
    void then(std::function<void()> step)
    {
        m_steps.push_back([this, step = std::move(step)] {
            step();
            QTimer::singleShot(SettleMs, [this] { next(); });
        });
    }

    void waitForResults(QStringList names)
    {
        m_steps.push_back([this, names] { poll(names, ResultTimeoutMs); });
    }

    void poll(const QStringList &names, int msLeft)
    {
        if (!m_window)
            return;
        bool ready = true;
        for (const QString &name : names) {
            const auto *label = m_window->findChild<QLabel *>(name);
            ready = ready && label && label->text() != QLatin1String("-");
        }
        if (ready) {
            QTimer::singleShot(SettleMs, [this] { next(); });
        } else if (msLeft <= 0) {
            fail(QStringLiteral("no results in %1").arg(names.join(QLatin1String(", "))));
        } else {
            QTimer::singleShot(100, [this, names, msLeft] { poll(names, msLeft - 100); });
        }
    }

    quenra::planwindow::PlanWindow &plan() const
    {
        return quenra::app::planWindowHost(*m_window).planWindow();
    }

    void waitForPlan(int msLeft)
    {
        if (!m_window)
            return;
        if (!plan().isBusy() && plan().model().rowCount() > 0)
            QTimer::singleShot(SettleMs, [this] { next(); });
        else if (msLeft <= 0)
            fail(QStringLiteral("the example plan did not open"));
        else
            QTimer::singleShot(100, [this, msLeft] { waitForPlan(msLeft - 100); });
    }

    // The main window, or the plan window.
    void save(const QString &name, bool planWindow = false)
    {
        m_steps.push_back([this, name, planWindow] {
            const QString path = QDir(m_folder).filePath(name);
            QWidget *window = planWindow ? static_cast<QWidget *>(&plan()) : m_window.data();
            if (!window->grab().save(path, "PNG")) {
                fail(QStringLiteral("cannot write ") + path);
                return;
            }
            std::printf("screenshots: %s\n", qPrintable(path));
            next();
        });
    }

    void next()
    {
        if (!m_window || m_next >= m_steps.size())
            return;
        m_steps[m_next++]();
    }

    void fail(const QString &why)
    {
        std::fprintf(stderr, "screenshots: %s\n", qPrintable(why));
        QCoreApplication::exit(1);
    }

    QLineEdit *text(const char *name) const
    {
        return m_window->findChild<QLineEdit *>(QLatin1String(name));
    }

    void click(const QString &name) const
    {
        if (auto *control = m_window->findChild<QWidget *>(name))
            QTest::mouseClick(control, Qt::LeftButton);
    }

    QPointer<MainWindow> m_window;
    QString m_folder;
    std::vector<std::function<void()>> m_steps;
    std::size_t m_next = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder> [program options...]\n", argv[0]);
        return 2;
    }
    // Absolute: the program's start may change the current folder.
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "screenshots: cannot make %s\n", argv[1]);
        return 1;
    }
    // The program sees its own name and the options after the folder. It starts in English
    // and keeps its language in a settings folder of its own, so the user's stays as it was.
    std::vector<char *> programArguments {const_cast<char *>("quenra"),
                                          const_cast<char *>("--lang=en")};
    programArguments.insert(programArguments.end(), argv + 2, argv + argc);
    programArguments.push_back(nullptr);
    int programArgc = argc;
    const QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());

    std::unique_ptr<Script> script;
    return quenra::app::runProgram(programArgc, programArguments.data(),
                                   [&script, folder](MainWindow &window) {
                                       script = std::make_unique<Script>(window, folder);
                                       script->run();
                                   });
}
