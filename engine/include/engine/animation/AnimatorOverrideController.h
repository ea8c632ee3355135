// A controller that runs another controller's states with some of its clips replaced, matched by the
// original clip's name.
#pragma once

#include <map>
#include <utility>

#include "engine/animation/RuntimeAnimatorController.h"

namespace engine {

class AnimatorOverrideController : public RuntimeAnimatorController {
  public:
    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(RuntimeAnimatorController* base) : base_(base) {}

    RuntimeAnimatorController* runtimeAnimatorController() const { return base_.get(); }
    void setRuntimeAnimatorController(RuntimeAnimatorController* c) { base_ = c; }

    // Replaces the clip named `originalName` (null restores it).
    void SetClip(const std::string& originalName, AnimationClip* replacement) {
        if (replacement)
            overrides_[originalName] = replacement;
        else
            overrides_.erase(originalName);
    }
    // The replacement of that clip, or the original (by name) when none is set.
    AnimationClip* GetClip(const std::string& originalName) const;
    int overridesCount() const { return static_cast<int>(overrides_.size()); }

    AnimationClip* ResolveClip(AnimationClip* original) const override;
    const RuntimeAnimatorController* source() const override {
        return base_ ? base_->source() : static_cast<const RuntimeAnimatorController*>(this);
    }

  private:
    Ref<RuntimeAnimatorController> base_;
    std::map<std::string, Ref<AnimationClip>> overrides_;
};

}  // namespace engine
