// One clip slot of a legacy Animation: its play settings and time.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/animation/AnimationClip.h"

namespace engine {

class Animation;

class AnimationState {
  public:
    AnimationState(std::string name, AnimationClip* clip) : name_(std::move(name)), clip_(clip) {}

    const std::string& name() const { return name_; }
    // Renames the slot; lookups by name use the new one.
    void setName(std::string n) { name_ = std::move(n); }
    AnimationClip* clip() const { return clip_.get(); }
    float length() const { return clip_ ? clip_->length() : 0.0f; }
    // Negative speeds play backward; zero holds the current time.
    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }
    float time() const { return time_; }
    void setTime(float t) {
        time_ = t;
        fromBound_ = true;
    }
    float normalizedTime() const { return length() > 0 ? time_ / length() : 0.0f; }
    void setNormalizedTime(float n) { setTime(n * length()); }
    // Default takes the Animation's wrap mode, then the clip's.
    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode w) { wrapMode_ = w; }
    // True while the state plays.
    bool enabled() const { return playing_; }
    void setEnabled(bool on) {
        playing_ = on;
        if (on) fromBound_ = true;
    }
    float weight() const { return weight_; }
    void setWeight(float w) { weight_ = w; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

  private:
    friend class Animation;
    std::string name_;
    Ref<AnimationClip> clip_;
    std::shared_ptr<AnimationClip> owned_;  // a clip cut for this state
    float speed_ = 1.0f;
    float time_ = 0.0f;
    WrapMode wrapMode_ = WrapMode::Default;
    bool playing_ = false;
    bool fromBound_ = true;  // the next advance includes events at the current time
    float weight_ = 1.0f;
    int layer_ = 0;
    float fadeFrom_ = 0, fadeTo_ = 0, fadeLength_ = 0, fadeTime_ = 0;
    bool fading_ = false;
    bool stopAfterFade_ = false;
};

}  // namespace engine
