/*
 * Gives plan tests a temporary folder holding catalogue files built from kPlanLubricators and
 * kPlanBearings, plus the CalculationData loaded from that folder. Tests can use the data directly
 * or pass folder() to quenra-plan's --catalogue.
 */
#pragma once

// A small pair of catalogue files in a temporary folder, loaded as quenra-plan loads them.

#include "calculation/calculation_data.h"
#include "window_plan_table.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace quenra::plan::test {

inline const QByteArray PlanLubricators(kPlanLubricators.data(),
                                        qsizetype(kPlanLubricators.size()));
inline const QByteArray PlanBearings(kPlanBearings.data(), qsizetype(kPlanBearings.size()));

class PlanCatalogueFixture
{
public:
    PlanCatalogueFixture()
    {
        write("Lubricator.db", PlanLubricators);
        write("Bearingspec.db", PlanBearings);
        // Loaded only after both files are written. The folder lives as long as the fixture.
        data = loadCalculationData(folder());
    }

    std::string folder() const { return m_folder.path().toStdString(); }

    CalculationData data;

private:
    void write(const QString &name, const QByteArray &content)
    {
        QFile file(m_folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

    QTemporaryDir m_folder;
};

} // namespace quenra::plan::test
