// Making tweens: values through a getter and setter, transforms, fades and colours, timers, delayed calls and
// sequences; and controlling them by target. Tweens advance once per frame after Update, on scaled game time
// unless told otherwise. A tween made during a frame takes its first step in the next frame.
#pragma once

#include <functional>
#include <memory>

#include "engine/Sequence.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

namespace engine {

enum class Axis { X, Y, Z };

// How a rotation reaches its end angles: the short way round each axis, or through every degree between
// (a spinner going to -36000).
enum class RotateMode { Fast, FastBeyond360 };

class Tweens {
  public:
    // Any float, Vector2, Vector3 or Color reached through a getter and setter. With a target, the tween dies
    // with it.
    template <class T>
    static Tween To(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration,
                    Object* target = nullptr) {
        auto core = std::make_shared<detail::ValueTween<T>>();
        core->get = std::move(getter);
        core->set = std::move(setter);
        core->end = endValue;
        core->ease = detail::DefaultEase();
        core->duration = duration;
        core->SetTarget(target);
        detail::RegisterTween(core);
        return Tween(core);
    }
    // The alpha of a colour, and the whole colour: UI widgets wrap these for their own Fade / Color helpers.
    static Tween Fade(Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                      float endAlpha, float duration);
    static Tween ColorTo(Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                         Color endValue, float duration);

    static Tween Move(Transform& t, Vector3 end, float duration);
    static Tween MoveX(Transform& t, float end, float duration);
    static Tween MoveY(Transform& t, float end, float duration);
    static Tween MoveZ(Transform& t, float end, float duration);
    static Tween LocalMove(Transform& t, Vector3 end, float duration);
    static Tween LocalMoveX(Transform& t, float end, float duration);
    static Tween LocalMoveY(Transform& t, float end, float duration);
    static Tween LocalMoveZ(Transform& t, float end, float duration);
    static Tween Scale(Transform& t, Vector3 end, float duration);
    static Tween Scale(Transform& t, float end, float duration);
    static Tween ScaleX(Transform& t, float end, float duration);
    static Tween ScaleY(Transform& t, float end, float duration);
    static Tween ScaleZ(Transform& t, float end, float duration);
    // World and local Euler angles, and one local Euler axis.
    static Tween Rotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& t, Vector3 endEuler, float duration,
                             RotateMode mode = RotateMode::Fast);
    static Tween LocalRotateAxis(Transform& t, Axis axis, float endAngle, float duration,
                                 RotateMode mode = RotateMode::Fast);

    // A float from `from` to `to`, handed to `onStep` at every step.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onStep);
    // A linear 0 → `seconds` count, for waiting with callbacks.
    static Tween Timer(float seconds);
    // Calls `fn` after `delay` seconds of game time (real time when `ignoreTimeScale`).
    static Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = false);
    static Sequence NewSequence();

    // Controls every top-level tween bound to `target` (or to a component of the game object `target`).
    // They return how many tweens they touched.
    static int Kill(Object* target, bool complete = false);
    static int Pause(Object* target);
    static int Play(Object* target);
    static int KillAll(bool complete = false);
    static int PauseAll();
    static int PlayAll();
    static bool IsTweening(Object* target);
    // Tweens alive and not nested in a sequence.
    static int ActiveCount();

    // The ease new tweens get (OutQuad unless changed); sequences start Linear.
    static void SetDefaultEase(Ease ease);
};

}  // namespace engine
