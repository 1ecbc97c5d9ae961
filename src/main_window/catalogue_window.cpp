/*
 * Builds a window showing what loading the catalogues from the current folder gave: counts or the
 * failure message, then each warning, then lubricator entries and bearing lines in two lists.
 */
#include "main_window/catalogue_window.h"

#include "catalogues/catalogues.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CatalogueWindow::CatalogueWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName("main");
    setWindowTitle("quenra Calculation 1.5");
    // Read once here, from the process's current folder; the window never reloads.
    const quenra::CatalogueLoad load = quenra::loadCatalogues(QDir::currentPath().toStdString());

    auto *layout = new QVBoxLayout(this);
    QString summary;
    if (!load.ok())
        summary = QString::fromStdString(*load.failureMessage);
    else
        summary = tr("%1 lubricators and %2 bearings in %3")
                      .arg(load.lubricators.lines.size())
                      .arg(load.bearings.lines.size())
                      .arg(QDir::currentPath());
    // Warnings follow whichever summary was chosen, failure included.
    for (const std::string &warning : load.warnings)
        summary += "\n" + QString::fromStdString(warning);
    layout->addWidget(new QLabel(summary, this));

    auto *lubricators = new QListWidget(this);
    for (const std::string &entry : load.lubricatorEntries)
        lubricators->addItem(QString::fromStdString(entry));
    layout->addWidget(lubricators);

    auto *bearings = new QListWidget(this);
    for (const std::string &line : load.bearings.lines)
        bearings->addItem(QString::fromStdString(line));
    // Stretch 1 gives the bearing list the window's extra height.
    layout->addWidget(bearings, 1);
    resize(640, 480);
}
