// A handle to a running tween. Handles are cheap to copy and safe to keep after the tween ended: every call
// on an ended (or empty) handle does nothing.
#pragma once

#include <functional>
#include <memory>

#include "engine/Ease.h"
#include "engine/detail/TweenCore.h"

namespace engine {

class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // Seconds to wait before the first step; the start value is read when the wait is over.
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // `count` -1 loops forever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // True: runs on real time, so a time scale of 0 does not stop it.
    Tween& SetUpdate(bool ignoreTimeScale);
    // Binds the tween to an object: it dies quietly when the object is destroyed, and Tweens::Kill(object)
    // ends it.
    Tween& SetTarget(Object* target);
    // False keeps a finished tween alive so it can be restarted.
    Tween& SetAutoKill(bool on);
    // The end value counts from the start value.
    Tween& SetRelative(bool on = true);

    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);  // after each loop
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // Ends the tween; with `complete` it first jumps to the end and runs its completion.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    void TogglePause();
    // Back to the start (delay included) and playing.
    void Restart();
    // Jumps to the end, runs the completion callback and (with auto-kill) ends.
    void Complete();

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration(bool includeLoops = true) const;
    float Elapsed() const;  // delay included
    Object* target() const;

    // Nested tweens belong to their sequence; their own controls do nothing.
    bool IsNested() const { return core_ && core_->parent; }
    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }
    explicit operator bool() const { return IsActive(); }

  protected:
    bool Controllable() const { return core_ && core_->active && !core_->parent; }
    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine
