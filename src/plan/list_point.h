#pragma once

// A list point and the main window's panel: the panel's inputs of a point's cells, to load it
// into the window, and the cells of the panel's inputs, to add a point or update one. A point
// added from the window and loaded back shows the same figures there; the plan computes it
// with the same figures too.

#include "calculation/calculation_data.h"
#include "calculation/panel_inputs.h"
#include "plan/point_list.h"

namespace quenra::plan {

// The inputs as the point is typed into the panel: its bearing number looked up and its own
// values typed over it; a lubricator found as the catalogue spells it; what the point leaves
// out as the panel starts (speed "-", 24 hours, the first option of each condition).
PanelInputs panelInputsOf(const ListPoint &point, const CalculationData &data);

// Writes the panel's inputs into the point's cells from mode to capacity; its name, area,
// fitted date and extra cells stay. A bearing found in the catalogue keeps what its line gives
// out of the cells that had nothing, so the list follows the catalogue as the window does; a
// motor bearing keeps its designation while it still names the panel's series and size.
void putPanelInputs(ListPoint &point, const PanelInputs &inputs, const CalculationData &data);

} // namespace quenra::plan
