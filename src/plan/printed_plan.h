#pragma once

// The printed plan: an A4 landscape table of the points with what a technician on a round
// needs, a heading on every page (plant file, catalogue folder, date of printing, page "1 / 3"),
// the table header repeated, and rows with an error highlighted. Needs a QGuiApplication.

#include "plan/plan_language.h"
#include "plan/plan_point.h"

#include <QDataStream>
#include <QDate>
#include <QString>
#include <QTemporaryFile>

namespace quenra::plan {

class PrintedPlan
{
public:
    struct Heading
    {
        QString plantFile; // the list's file name
        QString catalogueFolder;
        QDate printed;
        Language language = Language::English;
    };

    explicit PrintedPlan(Heading heading);

    // Keeps the row's printed cells aside (in a temporary file, so that memory does not grow
    // with the plan) until finish() lays out the pages; finish() tells when they could not be.
    void addRow(const PlanRow &row);

    // Writes the PDF. False, with the reason in error(), when it cannot be written.
    bool finish(const QString &path, long points, long withProblems);
    const QString &error() const { return m_error; }

private:
    Heading m_heading;
    QTemporaryFile m_spool;
    QDataStream m_rows;
    qint64 m_rowCount = 0;
    QString m_error;
};

} // namespace quenra::plan
