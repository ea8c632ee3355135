/*
 * Answers false when the shot or the reader hook is missing; otherwise the reader's own result
 * decides.
 */
#include "frame/ShootDataHooks.h"

#include "frame/FrameHooks.h"

namespace ShootDataHooks {

bool FinalHitNormal(const ShootData* shot, engine::Vector3& hitNormal) {
    const FinalHitNormalReader& reader = FrameHooks::Get().shootData.finalHitNormal;
    return shot && reader && reader(*shot, hitNormal);
}

}  // namespace ShootDataHooks
