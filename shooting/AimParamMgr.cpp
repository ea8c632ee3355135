/*
 * Hands out one shared aiming curve per type: getParam builds the object on the first request,
 * keeps it in a function-static map and returns the same reference on later calls.
 */
#include "shooting/AimParamMgr.h"

#include "shooting/InOutCubicAiming.h"
#include "shooting/LinearAiming.h"

std::map<AimParamType, std::unique_ptr<IAiming>>& AimParamMgr::params() {
    static std::map<AimParamType, std::unique_ptr<IAiming>> map;
    return map;
}

IAiming& AimParamMgr::getParam(AimParamType type) {
    auto& map = params();
    auto it = map.find(type);
    if (it != map.end()) return *it->second;
    std::unique_ptr<IAiming> made;
    // Only InOutCubic has a case of its own; a request for another type gets the linear curve,
    // stored under the type asked for.
    if (type == AimParamType::InOutCubic)
        made = std::make_unique<InOutCubicAiming>();
    else
        made = std::make_unique<LinearAiming>();
    return *map.emplace(type, std::move(made)).first->second;
}
