// The hooks left empty after the host's wiring.
#pragma once

#include <string>
#include <vector>

#include "reach/Table.h"

namespace reach {

// One finding for each name of a hook set's Unfilled list.
inline std::vector<Finding> HookFindings(const std::vector<std::string>& unfilled) {
    std::vector<Finding> out;
    for (const auto& name : unfilled)
        out.push_back({'d', name, "empty after the host's wiring", "nothing fills it yet", false});
    return out;
}

}  // namespace reach
