// The shared state behind tween handles, and the driver of a value between two ends. Internal to the
// engine layer; game code uses engine::Tween, engine::Sequence and engine::Tweens.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {

class TweenCore {
  public:
    virtual ~TweenCore() = default;

    // Settings.
    float duration = 0;
    float delay = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    Ref<Object> target;
    Object* targetRaw = nullptr;
    Object* targetOwner = nullptr;  // the game object of a component target
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    bool active = true;
    bool playing = true;
    bool started = false;
    bool completed = false;
    TweenCore* parent = nullptr;  // the sequence that owns this one
    double elapsed = 0;           // delay included
    int lastLoop = -1;
    int bornFrame = 0;

    void SetTarget(Object* o);
    bool TargetLost() const { return target.WasSet() && !target; }
    bool Matches(const Object* o) const { return o && (o == targetRaw || o == targetOwner); }
    // Delay plus every loop; infinite for endless loops.
    double FullSpan() const;

    // Advances by `dt` when playing.
    void Advance(double dt);
    // Moves to time `t` (delay included), firing the callbacks that moving there passes.
    void Goto(double t);
    void Complete();
    void Kill(bool complete);
    void Restart();
    // Ends the tween; the kill callback runs unless `quiet`.
    void Die(bool quiet);

  protected:
    // Reads the start value when the delay has passed.
    virtual void Startup() {}
    // Shows progress `eased` of loop `loopIndex`; `increments` counts the loops an incremental tween has
    // added.
    virtual void Apply(float eased, int increments, int loopIndex) = 0;
    // Back to the start values (for a restart).
    virtual void Rewind();
    void Call(const std::function<void()>& fn);
    bool Alive();
};

// Arithmetic of the values a tween can drive.
inline float TweenDiff(float a, float b) {
    return a - b;
}
inline Vector2 TweenDiff(Vector2 a, Vector2 b) {
    return a - b;
}
inline Vector3 TweenDiff(Vector3 a, Vector3 b) {
    return a - b;
}
inline Color TweenDiff(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

template <class T>
class ValueTween : public TweenCore {
  public:
    std::function<T()> get;
    std::function<void(T)> set;
    T end{};
    std::function<void(T& from, T& to)> adjust;  // e.g. the shortest way round for rotations
    bool hasFrom = false;
    T from{};
    T to{};

  protected:
    void Startup() override {
        if (!hasFrom) from = get();
        to = relative ? from + end : end;
        if (adjust && !relative) adjust(from, to);
    }
    void Apply(float eased, int increments, int) override {
        if (set) set(from + TweenDiff(to, from) * (static_cast<float>(increments) + eased));
    }
};

// A tween that drives nothing: timers and delayed calls.
class EmptyTween : public TweenCore {
  protected:
    void Apply(float, int, int) override {}
};

class SequenceCore : public TweenCore {
  public:
    struct Item {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
    };
    std::vector<Item> items;  // kept ordered by start time, stable
    double lastJoinAt = 0;    // where a Join places its tween
    double end = 0;           // the end of the last appended item or interval

    void Add(double at, std::shared_ptr<TweenCore> tween, std::function<void()> callback);
    void Shift(double by);

  protected:
    void Apply(float eased, int increments, int loopIndex) override;
    void Rewind() override;

  private:
    void Drive(double from, double to);
    double lastS_ = -1;  // sequence time shown last; below zero before the first step
    int shownLoop_ = -1;
};

// Every tween the frame advances. Registers the frame system on first use.
void RegisterTween(const std::shared_ptr<TweenCore>& core);
Ease DefaultEase();

}  // namespace detail
}  // namespace engine
