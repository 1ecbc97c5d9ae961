/*
 * Finds the named lubricator's capacity field and rewrites its leading number in the general
 * number form, or gives no value.
 */
#include "calculation/lubricator_capacity.h"

#include "calculation/number_rules.h"

namespace quenra {

std::optional<std::string> lubricatorCapacity(const LineStore &lubricators, std::string_view name)
{
    const std::optional<std::string_view> capacity = lubricatorCapacityField(lubricators, name);
    if (!capacity)
        return std::nullopt;
    return generalForm(leadingNumber(*capacity));
}

} // namespace quenra
