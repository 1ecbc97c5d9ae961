/*
 * Loads the catalogues and indexes their bearings even when loading fails; the interval and motor
 * tables are built only after a successful load.
 */
#include "plan/plan_data.h"

namespace quenra::plan {

void loadPlanData(const std::string &folder, PlanData &data)
{
    data.catalogues = loadCatalogues(folder);
    data.bearingIndex = BearingIndex(data.catalogues.bearings.lines);
    if (!data.catalogues.ok())
        return;
    data.intervalTable.build();
    data.motorTable.build();
}

} // namespace quenra::plan
