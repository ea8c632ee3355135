// What the frame needs of a shot record, which the shooting subsystem owns: the surface normal of the
// shot's final hit, as part of FrameHooks. Without the reader no shot has a hit.
#pragma once

#include <functional>

#include "engine/Math.h"

class ShootData;

namespace ShootDataHooks {

// True with the normal filled when the shot has a final hit.
using FinalHitNormalReader = std::function<bool(const ShootData& shot, engine::Vector3& hitNormal)>;

struct Services {
    FinalHitNormalReader finalHitNormal;
};

bool FinalHitNormal(const ShootData* shot, engine::Vector3& hitNormal);

}  // namespace ShootDataHooks
