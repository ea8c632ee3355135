/*
 * Holds a state machine's description as plain lists of states, parameters and transitions, and
 * looks clips up in it. States are found by name with a linear scan, and transitions refer to them
 * by name too. An override controller layers replacement clips over a base: animationClips reads
 * the source's states but passes each clip through ResolveClip, where replacements take effect.
 */
#include "engine/animation/RuntimeAnimatorController.h"

#include <algorithm>

#include "engine/animation/AnimatorOverrideController.h"

namespace engine {

AnimatorStateDesc& RuntimeAnimatorController::AddState(const std::string& name, AnimationClip* clip,
                                                       float speed) {
    AnimatorStateDesc d;
    d.name = name;
    d.clip = clip;
    d.speed = speed;
    states_.push_back(std::move(d));
    return states_.back();
}

void RuntimeAnimatorController::AddParameter(const std::string& name, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = name;
    p.type = type;
    parameters_.push_back(std::move(p));
}

AnimatorTransition& RuntimeAnimatorController::AddTransition(const std::string& from, const std::string& to) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    transitions_.push_back(std::move(t));
    return transitions_.back();
}

const std::string& RuntimeAnimatorController::defaultState() const {
    // The result is a reference, so the empty case needs a string that outlives the call.
    static const std::string none;
    if (!defaultState_.empty()) return defaultState_;
    return states_.empty() ? none : states_.front().name;
}

const AnimatorStateDesc* RuntimeAnimatorController::FindState(const std::string& name) const {
    for (const auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

std::vector<AnimationClip*> RuntimeAnimatorController::animationClips() const {
    std::vector<AnimationClip*> out;
    const RuntimeAnimatorController* src = source();
    for (const auto& s : src->states_) {
        AnimationClip* c = ResolveClip(s.clip);
        // Duplicates are checked after resolving, so two originals replaced by one clip are listed
        // once.
        if (c && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    return out;
}

AnimationClip* AnimatorOverrideController::GetClip(const std::string& originalName) const {
    auto it = overrides_.find(originalName);
    // An entry that holds null counts as no override, and the lookup falls through to the base.
    if (it != overrides_.end() && it->second) return it->second.get();
    if (!base_) return nullptr;
    for (const auto& s : base_->source()->states())
        if (s.clip && s.clip->name() == originalName) return s.clip;
    return nullptr;
}

AnimationClip* AnimatorOverrideController::ResolveClip(AnimationClip* original) const {
    if (!original) return nullptr;
    auto it = overrides_.find(original->name());
    if (it != overrides_.end() && it->second) return it->second.get();
    // The outermost override wins. If this controller replaces "Run" and its base replaces "Run"
    // and "Walk", "Run" resolves here and "Walk" in the base.
    return base_ ? base_->ResolveClip(original) : original;
}

}  // namespace engine
