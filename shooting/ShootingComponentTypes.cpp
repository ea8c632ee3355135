#include "shooting/ShootingComponentTypes.h"

#define SKARNWELL_SHOOTING_TYPES(X)                                                       \
    X(ArmView)                                                                            \
    X(ArmController)                                                                      \
    X(GunShellController) X(Crosshairs) X(ArrowObject) X(ArrowEffects) X(LocalMoveCamera) \
        X(CameraShakeEffect) X(BulletController) X(Bow) X(ShotEffects) X(TargetController)

#define SKARNWELL_DECLARE(id) int skarnwell_types_##id();
SKARNWELL_SHOOTING_TYPES(SKARNWELL_DECLARE)
#undef SKARNWELL_DECLARE

namespace shooting {

int LinkComponentTypes() {
    int n = 0;
#define SKARNWELL_CALL(id) n += skarnwell_types_##id();
    SKARNWELL_SHOOTING_TYPES(SKARNWELL_CALL)
#undef SKARNWELL_CALL
    return n;
}

}  // namespace shooting
