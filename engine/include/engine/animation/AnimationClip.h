// An animation clip as data: name, length, frame rate, wrap mode and events. Clips are assets: register them
// with engine::Resources::Register and load them by path.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/animation/AnimationEvent.h"

namespace engine {

enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

class AnimationClip : public Object {
  public:
    AnimationClip() : Object("") {}
    AnimationClip(std::string name, float length, float frameRate = 60.0f, WrapMode wrap = WrapMode::Default)
        : Object(std::move(name)), length_(length), frameRate_(frameRate), wrapMode_(wrap) {}

    float length() const { return length_; }
    void setLength(float l) { length_ = l < 0 ? 0 : l; }
    float frameRate() const { return frameRate_; }
    void setFrameRate(float f) { frameRate_ = f > 0 ? f : 60.0f; }
    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode w) { wrapMode_ = w; }
    bool legacy() const { return legacy_; }
    void setLegacy(bool on) { legacy_ = on; }
    bool isLooping() const { return wrapMode_ == WrapMode::Loop || wrapMode_ == WrapMode::PingPong; }

    // Events stay ordered by time; equal times keep the order they were added in.
    void AddEvent(AnimationEvent e);
    const std::vector<AnimationEvent>& events() const { return events_; }
    void setEvents(std::vector<AnimationEvent> e);

    // A new clip from frame `firstFrame` to frame `lastFrame` of this one, with the events in that span
    // moved to the new start. Frames are clamped to the clip.
    std::shared_ptr<AnimationClip> Cut(const std::string& name, int firstFrame, int lastFrame) const;

  private:
    float length_ = 0;
    float frameRate_ = 60.0f;
    WrapMode wrapMode_ = WrapMode::Default;
    bool legacy_ = true;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
