#pragma once

#include <string>

namespace engine {
class AnimationClip;
}
class TargetManager;

// One clip of a target from the target clip bundles: "bundle#clip".
class TargetEventAnimClip {
  public:
    static constexpr const char* Eff_Base = "TargetsEtc";
    virtual ~TargetEventAnimClip() = default;
    // Null for an empty name, a name without one '#', a missing object or one that is no clip: the
    // target then plays without that clip.
    virtual engine::AnimationClip* load(TargetManager& targetMgr, const std::string& SpecOne);
};
