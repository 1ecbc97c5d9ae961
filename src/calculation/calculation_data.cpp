/*
 * Wraps a catalogue load, from a folder or from two byte buffers, into calculation data, and
 * builds both tables only after a successful load.
 */
#include "calculation/calculation_data.h"

namespace quenra {

namespace {

CalculationData withTables(CatalogueLoad catalogues)
{
    CalculationData data;
    data.catalogues = std::move(catalogues);
    // Leaving the tables unbuilt makes each of their lookups fail, so a failed load shows up
    // downstream.
    if (!data.catalogues.ok())
        return data;
    data.intervalTable.build();
    data.motorTable.build();
    return data;
}

} // namespace

CalculationData loadCalculationData(const std::string &folder)
{
    return withTables(loadCatalogues(folder));
}

CalculationData loadCalculationDataFromBytes(std::optional<std::string> lubricatorBytes,
                                             std::optional<std::string> bearingBytes)
{
    return withTables(loadCatalogueBytes(std::move(lubricatorBytes), std::move(bearingBytes)));
}

} // namespace quenra
