/*
 * Calls one function for each listed component type and returns the sum of their results, starting
 * from the frame's own. Naming these functions makes the linker bring in the object files that
 * define them, even from a static library.
 */
#include "shooting/ShootingComponentTypes.h"

#include "frame/FrameComponentTypes.h"

// These stand at global scope because a declaration inside the namespace would name a different
// function. A new type needs a declaration here and a matching call below.
int skarnwell_types_ArmView();
int skarnwell_types_ArmController();
int skarnwell_types_GunShellController();
int skarnwell_types_Crosshairs();
int skarnwell_types_ArrowObject();
int skarnwell_types_ArrowEffects();
int skarnwell_types_LocalMoveCamera();
int skarnwell_types_CameraShakeEffect();
int skarnwell_types_BulletController();
int skarnwell_types_Bow();
int skarnwell_types_ShotEffects();
int skarnwell_types_TargetController();
int skarnwell_types_AimController();
int skarnwell_types_CancelShootCtrl();
int skarnwell_types_UIWind_Indicator();

namespace shooting {

int LinkComponentTypes() {
    // Weapon and arrow files name the frame's render components too.
    int n = Zt::Framework::LinkComponentTypes();
    n += skarnwell_types_ArmView();
    n += skarnwell_types_ArmController();
    n += skarnwell_types_GunShellController();
    n += skarnwell_types_Crosshairs();
    n += skarnwell_types_ArrowObject();
    n += skarnwell_types_ArrowEffects();
    n += skarnwell_types_LocalMoveCamera();
    n += skarnwell_types_CameraShakeEffect();
    n += skarnwell_types_BulletController();
    n += skarnwell_types_Bow();
    n += skarnwell_types_ShotEffects();
    n += skarnwell_types_TargetController();
    n += skarnwell_types_AimController();
    n += skarnwell_types_CancelShootCtrl();
    n += skarnwell_types_UIWind_Indicator();
    return n;
}

}  // namespace shooting
