// The legacy clip player: named states over clips, played, cross-faded, stopped and sampled by name. Time
// advances after the frame's updates by the scaled frame time; events fire as their times are passed, each
// once per pass even when a frame skips over several.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"

namespace engine {

enum class PlayMode { StopSameLayer = 0, StopAll = 4 };

class Animation : public Component {
  public:
    Animation();
    Animation(const Animation& other);
    ~Animation() override;

    // The default clip, played by Play() and on start when playAutomatically is set.
    AnimationClip* clip() const { return clip_.get(); }
    void setClip(AnimationClip* c) { clip_ = c; }
    bool playAutomatically() const { return playAutomatically_; }
    void setPlayAutomatically(bool on) { playAutomatically_ = on; }
    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode w) { wrapMode_ = w; }

    // Adds (or replaces) the state `name` over the clip. A null clip is refused with a log line.
    void AddClip(AnimationClip* clip, const std::string& name);
    // Adds a state over the part of the clip from `firstFrame` to `lastFrame`.
    void AddClip(AnimationClip* clip, const std::string& name, int firstFrame, int lastFrame,
                 bool addLoopFrame = false);
    void RemoveClip(const std::string& name);
    void RemoveClip(const AnimationClip* clip);
    // The clip of the state `name`, or null.
    AnimationClip* GetClip(const std::string& name) const;
    AnimationState* GetState(const std::string& name) const;
    AnimationState* operator[](const std::string& name) const { return GetState(name); }
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // States in the order they were added.
    std::vector<AnimationState*> states() const;

    // Plays the default clip; false (with a log line) when there is none.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    // Plays a state from its current time, stopping the others of its layer. False (with a log line) for a
    // missing state.
    bool Play(const std::string& name, PlayMode mode = PlayMode::StopSameLayer);
    // Fades the state in over `fadeLength` seconds while the others of its layer fade out and stop.
    void CrossFade(const std::string& name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    void Blend(const std::string& name, float targetWeight = 1.0f, float fadeLength = 0.3f);
    // Stopping rewinds.
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;
    void Rewind();
    void Rewind(const std::string& name);
    // Applies the current times at once (nothing is drawn; counted for tests).
    void Sample() { ++sampleCount_; }
    int sampleCount() const { return sampleCount_; }

    // Advances the playing states by `dt` seconds: the frame loop calls it with the scaled frame time.
    void Advance(float dt);

    void Awake() override;
    void Start() override;

  private:
    std::unique_ptr<AnimationState>* Find(const std::string& name);
    const std::unique_ptr<AnimationState>* Find(const std::string& name) const;
    WrapMode EffectiveWrap(const AnimationState& s) const;
    void StopOthers(AnimationState& keep, PlayMode mode);
    // Returns false when the object was destroyed by an event.
    bool AdvanceState(AnimationState& s, float dt);
    void RemoveWhere(const std::function<bool(const AnimationState&)>& pred);

    Ref<AnimationClip> clip_;
    bool playAutomatically_ = true;
    WrapMode wrapMode_ = WrapMode::Default;
    std::vector<std::unique_ptr<AnimationState>> states_;
    std::vector<std::unique_ptr<AnimationState>> removed_;
    int sampleCount_ = 0;
};

}  // namespace engine
