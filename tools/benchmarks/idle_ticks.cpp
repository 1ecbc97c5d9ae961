// Counts the heap allocations of calculation ticks in which nothing changed, on the sample
// catalogue with a bearing and a speed entered. An idle tick should only compare.
//
// Usage: idle_ticks <folder with Lubricator.db, Bearingspec.db and device/>

#include "main_window/cycles/calculations.h"
#include "main_window/main_window.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

extern "C" void *__libc_malloc(std::size_t);

namespace {
long allocations = 0;
bool counting = false;
} // namespace

// Every allocation of the program, Qt's included, passes here.
extern "C" void *malloc(std::size_t size)
{
    if (counting)
        ++allocations;
    return __libc_malloc(size);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: idle_ticks <run folder>\n");
        return 2;
    }
    quenra::MainWindow window;
    for (QTimer *timer : window.findChildren<QTimer *>())
        timer->stop();
    window.findChild<QLineEdit *>("Text1")->setText("6204");
    window.findChild<QLineEdit *>("Text5")->setText("3000");
    window.findChild<QLineEdit *>("Text21")->setText("1800");
    window.findChild<QRadioButton *>("Option7(8)")->setChecked(true);
    quenra::Calculations &calculations = window.calculations();
    for (int i = 0; i < 5; ++i) {
        calculations.conditions().tick();
        calculations.general().tick();
        calculations.motor().tick();
    }

    constexpr int kTicks = 1000;
    const struct
    {
        const char *name;
        void (*tick)(quenra::Calculations &);
    } cycles[] = {
        {"General Bearing cycle", [](quenra::Calculations &c) { c.general().tick(); }},
        {"Electric Motor cycle", [](quenra::Calculations &c) { c.motor().tick(); }},
        {"condition factor update", [](quenra::Calculations &c) { c.conditions().tick(); }},
    };
    int failures = 0;
    for (const auto &cycle : cycles) {
        allocations = 0;
        counting = true;
        for (int i = 0; i < kTicks; ++i)
            cycle.tick(calculations);
        counting = false;
        std::printf("%-24s %ld allocations in %d idle ticks\n", cycle.name, allocations, kTicks);
        failures += allocations != 0;
    }
    return failures;
}
