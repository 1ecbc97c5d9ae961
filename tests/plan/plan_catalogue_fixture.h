#pragma once

// A small pair of catalogue files in a temporary folder, loaded as quenra-plan loads them.

#include "calculation/calculation_data.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace quenra::plan::test {

inline const QByteArray PlanLubricators =
    "# test lubricators\r\nLUB-A,120\r\nLUB-B,250\r\nLUB-C,60\r\n";
// ODD has no bearing type (0); BADD has a D that is not a number.
inline const QByteArray PlanBearings = "6204,1,47,20,14,1\r\nNU205,3,52,25,15,2\r\n"
                                       "22216,5,140,80,33,2\r\nODD,0,47,20,14,1\r\n"
                                       "BADD,1,47x,20,14,1\r\n";

class PlanCatalogueFixture
{
public:
    PlanCatalogueFixture()
    {
        write("Lubricator.db", PlanLubricators);
        write("Bearingspec.db", PlanBearings);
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
