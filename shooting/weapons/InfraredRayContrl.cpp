/*
 * Places a weapon's launch point along its local z axis: SetIRLaunchPoint asks GetCurrIROffset for
 * the depth stored under the weapon id and the given name.
 */
#include "shooting/weapons/InfraredRayContrl.h"

#include "data/DataService.h"

using engine::Vector3;

float InfraredRayContrl::GetCurrIROffset(const std::string& name, int weaponId) {
    if (name.empty()) return 0;
    auto d = tarnix::DataService::instance()->gamePredata();
    if (!d) return 0;
    auto it = d->weaponsparameters().find(weaponId);
    if (it == d->weaponsparameters().end()) return 0;
    // Two names have an offset; a different name ends at 0, just as an unknown weapon id does.
    if (name == IR1) return it->second.ir1offset();
    if (name == IR2) return it->second.ir2offset();
    return 0;
}

void InfraredRayContrl::SetIRLaunchPoint(int weaponId, const std::string& name) {
    if (name.empty() || !launchingPoint) return;
    Vector3 p = launchingPoint->localPosition();
    // x and y are kept. A failed lookup yields 0, which still moves the point to z 0.
    launchingPoint->setLocalPosition(Vector3(p.x, p.y, GetCurrIROffset(name, weaponId)));
}
