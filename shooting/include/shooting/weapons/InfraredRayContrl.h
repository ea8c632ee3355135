// The launch point of a gun part's laser sight, pushed forward by the weapon's offset for that sight.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

class InfraredRayContrl : public engine::Component {
  public:
    static inline const std::string IR1 = "LaserSight_01";
    static inline const std::string IR2 = "LaserSight_02";
    engine::Ref<engine::Transform> launchingPoint;

    // The weapon parameters' offset of the sight; 0 for another name or a weapon without parameters.
    static float GetCurrIROffset(const std::string& name, int weaponId);
    void SetIRLaunchPoint(int weaponId, const std::string& name);
};
