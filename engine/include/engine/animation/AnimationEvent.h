// Animation events and the components that receive them.
//
// When a playing clip passes an event's time, every live component on the animated object that derives from
// AnimationEventReceiver gets OnAnimationEvent, in the order of the object's components. The default
// OnAnimationEvent calls the handler registered under the event's function name (AddEventHandler), so a
// component lists its named methods once, in its constructor or Awake. An event nobody handles is logged.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

class AnimationClip;
class GameObject;

struct AnimationEvent {
    AnimationEvent() = default;
    AnimationEvent(float t, std::string function, std::string s = {}, int i = 0, float f = 0)
        : time(t),
          functionName(std::move(function)),
          stringParameter(std::move(s)),
          intParameter(i),
          floatParameter(f) {}

    float time = 0;
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;
    // The clip that fired it; set when it fires.
    const AnimationClip* clip = nullptr;
};

class AnimationEventReceiver {
  public:
    using Handler = std::function<void(const AnimationEvent&)>;
    virtual ~AnimationEventReceiver() = default;
    // True when the event was handled here.
    virtual bool OnAnimationEvent(const AnimationEvent& e);

  protected:
    void AddEventHandler(const std::string& functionName, Handler h) {
        handlers_[functionName] = std::move(h);
    }
    // Shorthands for handlers that take one argument of the event, or none.
    void AddEventHandler(const std::string& functionName, std::function<void()> h) {
        handlers_[functionName] = [h = std::move(h)](const AnimationEvent&) { h(); };
    }

  private:
    std::map<std::string, Handler> handlers_;
};

namespace animation_detail {
// Delivers one event to the object's receivers; logs when none takes it.
void Deliver(GameObject& target, const AnimationClip& clip, const AnimationEvent& e);
// Fires the clip's events whose times lie between `from` and `to` (clip seconds): (from, to] going forward,
// [to, from) going backward; with `includeFrom` the bound at `from` is included too. Stops early when the
// target is destroyed; returns false then.
bool FireBetween(GameObject& target, const AnimationClip& clip, float from, float to, bool includeFrom);
}  // namespace animation_detail

}  // namespace engine
