#include "calculation/calculation_data.h"

namespace quenra {

CalculationData loadCalculationData(const std::string &folder)
{
    CalculationData data;
    data.catalogues = loadCatalogues(folder);
    if (!data.catalogues.ok())
        return data;
    data.intervalTable.build();
    data.motorTable.build();
    return data;
}

} // namespace quenra
