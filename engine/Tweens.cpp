/*
 * Builds tweens over transforms, colours and plain numbers, and drives the live ones from a frame
 * system. The factory functions fill a core with a getter, a setter, an end value and a duration,
 * then hand it to RegisterTween, which installs the frame step on first use and adds the core to
 * one shared registry. StepAll advances the cores in that registry, and the bulk calls such as
 * Kill and PauseAll pick from it through Select. Cores are held by shared_ptr, so copied lists
 * keep them alive while callbacks change the registry. Nothing here locks, so callers must stay on
 * one thread.
 */
#include "engine/Tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Application.h"

namespace engine {

namespace detail {
namespace {
struct Registry {
    std::vector<std::shared_ptr<TweenCore>> tweens;
    // The frame's copy of `tweens`, kept between frames so that stepping allocates nothing.
    std::vector<std::shared_ptr<TweenCore>> stepping;
    // True while the outermost StepAll runs. It tells a step started from inside a callback that
    // `stepping` is in use and must not be overwritten.
    bool inStep = false;
    Ease defaultEase = Ease::OutQuad;
    // Set once and not cleared by a reset, so the frame system and the reset hook are added a
    // single time.
    bool installed = false;
};
// Built on first use, so a tween made during static initialisation elsewhere still finds a
// constructed registry.
Registry& R() {
    static Registry r;
    return r;
}

void StepAll() {
    auto& r = R();
    // Callbacks may make or kill tweens while this runs: walk a copy, kept between frames so that stepping
    // allocates nothing. A step from inside a callback walks one of its own.
    std::vector<std::shared_ptr<TweenCore>> nested;
    // This must be chosen before inStep is set below; otherwise the outermost step would take the
    // nested list and allocate on every frame.
    auto& current = r.inStep ? nested : r.stepping;
    // Cleans up in its destructor, so an exception leaving Advance cannot leave inStep stuck at
    // true. A nested step has `outer` false and leaves the flag to the step that set it.
    struct Walk {
        Registry& r;
        std::vector<std::shared_ptr<TweenCore>>& list;
        bool outer;
        ~Walk() {
            list.clear();  // the tweens that ended go now, not at the next frame
            if (outer) r.inStep = false;
        }
    } walk{r, current, !r.inStep};
    current.assign(r.tweens.begin(), r.tweens.end());
    r.inStep = true;
    int frame = Time::frameCount();
    double scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    for (auto& t : current) {
        // Tweens with a parent are not advanced from here, and the sweep below drops them from the
        // registry. The bornFrame test makes a tween wait for the next frame: one made during this
        // frame's update would otherwise be charged a delta that began before it existed.
        if (!t->active || t->parent || t->bornFrame == frame) continue;
        t->Advance(t->unscaled ? unscaled : scaled);
    }
    auto& all = r.tweens;
    // The sweep runs after the walk and on the registry itself, so it also catches tweens that
    // callbacks killed and keeps those that callbacks added.
    all.erase(std::remove_if(all.begin(), all.end(),
                             [](const std::shared_ptr<TweenCore>& t) { return !t->active || t->parent; }),
              all.end());
}

// Called by RegisterTween and SetDefaultEase, whichever comes first, so later calls return at the
// flag.
void Install() {
    auto& r = R();
    if (r.installed) return;
    r.installed = true;
    Application::AddSystem(FramePhase::AfterUpdate, StepAll);
    // A reset drops every tween without running its callbacks.
    Application::AddResetHook([] {
        auto& reg = R();
        // The list is moved out first, so the loop does not depend on the registry staying
        // unchanged. The clear() that follows gives the moved-from vector a definite empty state.
        auto all = std::move(reg.tweens);
        reg.tweens.clear();
        for (auto& t : all) t->Die(true);
        reg.defaultEase = Ease::OutQuad;
    });
}

// The top-level tweens matching `pick`, copied so that callbacks may change the list.
template <class Pick>
std::vector<std::shared_ptr<TweenCore>> Select(Pick pick) {
    std::vector<std::shared_ptr<TweenCore>> out;
    // Tweens owned by a parent are left out, so the bulk calls reach them only by way of that
    // parent. The copied shared_ptrs also keep every hit alive until the caller's loop ends.
    for (auto& t : R().tweens)
        if (t->active && !t->parent && pick(*t)) out.push_back(t);
    return out;
}
}  // namespace

void RegisterTween(const std::shared_ptr<TweenCore>& core) {
    Install();
    // Stamped before the tween joins the list, since StepAll compares it with the current frame to
    // hold back the first advance.
    core->bornFrame = Time::frameCount();
    R().tweens.push_back(core);
}

Ease DefaultEase() {
    return R().defaultEase;
}

}  // namespace detail

namespace {
// Common path of the factories that animate a property. No start value is stored here: the core
// gets `get` to read one with. An empty `adjust` leaves the end points as given; otherwise it may
// rewrite them, as the shortest-turn rotations do.
template <class T>
Tween Make(std::function<T()> get, std::function<void(T)> set, T end, float duration, Object* target,
           std::function<void(T&, T&)> adjust = nullptr) {
    auto core = std::make_shared<detail::ValueTween<T>>();
    core->get = std::move(get);
    core->set = std::move(set);
    core->end = end;
    core->duration = duration;
    core->adjust = std::move(adjust);
    // The default ease is copied now, so a later SetDefaultEase does not alter tweens that already
    // exist.
    core->ease = detail::DefaultEase();
    core->SetTarget(target);
    detail::RegisterTween(core);
    return Tween(core);
}

// Moves the end angle by whole turns so that the path from `from` is at most half a turn. From 350
// to 10, d is -340, becomes 20, and the end is 370; from 10 to 350 the end is -10. The result may
// therefore lie outside 0 to 360. A difference of a full turn gives d = 0 and no motion.
float ShortestEnd(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return from + d;
}

std::function<void(Vector3&, Vector3&)> EulerAdjust(RotateMode mode) {
    // An empty function means the end angles stay as given, so in the other modes an end of 720
    // from 0 is two full turns.
    if (mode != RotateMode::Fast) return nullptr;
    return [](Vector3& from, Vector3& to) {
        to = {ShortestEnd(from.x, to.x), ShortestEnd(from.y, to.y), ShortestEnd(from.z, to.z)};
    };
}

// Returns a reference into `v`, so the same helper serves reading and writing. Any value other
// than X or Y selects z.
float& AxisOf(Vector3& v, Axis a) {
    return a == Axis::X ? v.x : (a == Axis::Y ? v.y : v.z);
}
}  // namespace

Tween Tweens::Fade(Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                   float endAlpha, float duration) {
    // The setter reads the colour again at every step and replaces just the alpha, so changes that
    // other code makes to red, green or blue during the fade survive.
    return Make<float>([getter] { return getter().a; },
                       [getter, setter](float a) {
                           Color c = getter();
                           c.a = a;
                           setter(c);
                       },
                       endAlpha, duration, target);
}

Tween Tweens::ColorTo(Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                      Color endValue, float duration) {
    return Make<Color>(std::move(getter), std::move(setter), endValue, duration, target);
}

// Transform tweens hold the transform by reference: the target check stops them once it is destroyed.
Tween Tweens::Move(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return Make<Vector3>([p] { return p->position(); }, [p](Vector3 v) { p->setPosition(v); }, end, duration,
                         p);
}
namespace {
// Animates one coordinate in local or world space. The setter rereads the whole vector each time,
// so tweens on different axes of the same transform can run together without undoing one another.
Tween MoveAxis(Transform& t, Axis a, float end, float duration, bool local) {
    Transform* p = &t;
    return Make<float>(
        [p, a, local] {
            Vector3 v = local ? p->localPosition() : p->position();
            return AxisOf(v, a);
        },
        [p, a, local](float x) {
            Vector3 v = local ? p->localPosition() : p->position();
            // `v` is a copy of the position, so the write takes effect only through the setter
            // call that follows.
            AxisOf(v, a) = x;
            local ? p->setLocalPosition(v) : p->setPosition(v);
        },
        end, duration, p);
}
// Same scheme as MoveAxis: the two other scale factors are read afresh at every step and written
// back unchanged.
Tween ScaleAxis(Transform& t, Axis a, float end, float duration) {
    Transform* p = &t;
    return Make<float>(
        [p, a] {
            Vector3 v = p->localScale();
            return AxisOf(v, a);
        },
        [p, a](float x) {
            Vector3 v = p->localScale();
            AxisOf(v, a) = x;
            p->setLocalScale(v);
        },
        end, duration, p);
}
}  // namespace
Tween Tweens::MoveX(Transform& t, float end, float duration) {
    return MoveAxis(t, Axis::X, end, duration, false);
}
Tween Tweens::MoveY(Transform& t, float end, float duration) {
    return MoveAxis(t, Axis::Y, end, duration, false);
}
Tween Tweens::MoveZ(Transform& t, float end, float duration) {
    return MoveAxis(t, Axis::Z, end, duration, false);
}
Tween Tweens::LocalMove(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return Make<Vector3>([p] { return p->localPosition(); }, [p](Vector3 v) { p->setLocalPosition(v); }, end,
                         duration, p);
}
Tween Tweens::LocalMoveX(Transform& t, float end, float duration) {
    return MoveAxis(t, Axis::X, end, duration, true);
}
Tween Tweens::LocalMoveY(Transform& t, float end, float duration) {
    return MoveAxis(t, Axis::Y, end, duration, true);
}
Tween Tweens::LocalMoveZ(Transform& t, float end, float duration) {
    return MoveAxis(t, Axis::Z, end, duration, true);
}
Tween Tweens::Scale(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return Make<Vector3>([p] { return p->localScale(); }, [p](Vector3 v) { p->setLocalScale(v); }, end,
                         duration, p);
}
Tween Tweens::Scale(Transform& t, float end, float duration) {
    // Uniform scale: the one number becomes the end value of all three axes, whatever the
    // proportions were at the start.
    return Scale(t, Vector3{end, end, end}, duration);
}
Tween Tweens::ScaleX(Transform& t, float end, float duration) {
    return ScaleAxis(t, Axis::X, end, duration);
}
Tween Tweens::ScaleY(Transform& t, float end, float duration) {
    return ScaleAxis(t, Axis::Y, end, duration);
}
Tween Tweens::ScaleZ(Transform& t, float end, float duration) {
    return ScaleAxis(t, Axis::Z, end, duration);
}

// Tweens the three angles as separate numbers. In Fast mode each angle takes its own shortest way
// round.
Tween Tweens::Rotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode) {
    Transform* p = &t;
    return Make<Vector3>([p] { return p->eulerAngles(); }, [p](Vector3 e) { p->setEulerAngles(e); }, endEuler,
                         duration, p, EulerAdjust(mode));
}
Tween Tweens::LocalRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode) {
    Transform* p = &t;
    return Make<Vector3>([p] { return p->localEulerAngles(); }, [p](Vector3 e) { p->setLocalEulerAngles(e); },
                         endEuler, duration, p, EulerAdjust(mode));
}
Tween Tweens::LocalRotateAxis(Transform& t, Axis axis, float endAngle, float duration, RotateMode mode) {
    Transform* p = &t;
    // The other two angles are read once at the start, so reading Euler angles back (which may come out in
    // another equivalent form) cannot disturb them during the tween.
    auto base = std::make_shared<Vector3>();
    std::function<void(float&, float&)> adjust;
    if (mode == RotateMode::Fast) adjust = [](float& from, float& to) { to = ShortestEnd(from, to); };
    return Make<float>(
        [p, base, axis] {
            *base = p->localEulerAngles();
            return AxisOf(*base, axis);
        },
        [p, base, axis](float a) {
            Vector3 e = *base;
            AxisOf(e, axis) = a;
            p->setLocalEulerAngles(e);
        },
        endAngle, duration, p, adjust);
}

// The start is given, so hasFrom is set and no getter is needed. No target is attached either, so
// this tween is not tied to the life of an object.
Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onStep) {
    auto core = std::make_shared<detail::ValueTween<float>>();
    core->hasFrom = true;
    core->from = from;
    core->end = to;
    core->set = [onStep = std::move(onStep)](float v) {
        // An empty callback is allowed; Timer relies on that.
        if (onStep) onStep(v);
    };
    core->duration = duration;
    core->ease = detail::DefaultEase();
    detail::RegisterTween(core);
    return Tween(core);
}

Tween Tweens::Timer(float seconds) {
    // Linear replaces the default ease that Float applied, so the value equals the elapsed
    // seconds: halfway through a 3 second timer it is 1.5.
    return Float(0, seconds, seconds, nullptr).SetEase(Ease::Linear);
}

// A tween without a value, whose completion callback does the work. A negative delay counts as
// zero. Even then StepAll does not advance it in the frame that made it, so the call waits for a
// later frame.
Tween Tweens::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    auto core = std::make_shared<detail::EmptyTween>();
    core->duration = delay < 0 ? 0 : delay;
    core->ease = Ease::Linear;
    // Makes StepAll pass the unscaled delta, so the delay keeps counting while the time scale is
    // zero.
    core->unscaled = ignoreTimeScale;
    core->onComplete = std::move(fn);
    detail::RegisterTween(core);
    return Tween(core);
}

Sequence Tweens::NewSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    // Linear instead of the current default ease that the value tweens take, so changing the
    // default does not bend a sequence's own time.
    core->ease = Ease::Linear;
    detail::RegisterTween(core);
    return Sequence(core);
}

int Tweens::Kill(Object* target, bool complete) {
    // A null target kills nothing, so it cannot act as a wildcard; KillAll is the call for that.
    if (!target) return 0;
    auto hit = detail::Select([&](const detail::TweenCore& t) { return t.Matches(target); });
    for (auto& t : hit) t->Kill(complete);
    // Counts the tweens matched before the loop, including one that another tween's callback
    // killed in the meantime.
    return static_cast<int>(hit.size());
}
int Tweens::Pause(Object* target) {
    auto hit = detail::Select([&](const detail::TweenCore& t) { return t.Matches(target); });
    // Just the flag changes: the tween stays registered and keeps its progress until Play sets the
    // flag again. Tweens already paused are counted too.
    for (auto& t : hit) t->playing = false;
    return static_cast<int>(hit.size());
}
int Tweens::Play(Object* target) {
    auto hit = detail::Select([&](const detail::TweenCore& t) { return t.Matches(target); });
    for (auto& t : hit) t->playing = true;
    return static_cast<int>(hit.size());
}
int Tweens::KillAll(bool complete) {
    auto hit = detail::Select([](const detail::TweenCore&) { return true; });
    for (auto& t : hit) t->Kill(complete);
    return static_cast<int>(hit.size());
}
int Tweens::PauseAll() {
    auto hit = detail::Select([](const detail::TweenCore&) { return true; });
    for (auto& t : hit) t->playing = false;
    return static_cast<int>(hit.size());
}
int Tweens::PlayAll() {
    auto hit = detail::Select([](const detail::TweenCore&) { return true; });
    for (auto& t : hit) t->playing = true;
    return static_cast<int>(hit.size());
}
// Paused tweens still count as tweening. Completed ones that remain registered do not, nor do
// those whose target is gone.
bool Tweens::IsTweening(Object* target) {
    return target && !detail::Select([&](const detail::TweenCore& t) {
                          return t.Matches(target) && !t.TargetLost() && !t.completed;
                      }).empty();
}
// Counts top-level tweens, so a sequence is one however many it holds. Paused and completed tweens
// are included while they stay active.
int Tweens::ActiveCount() {
    return static_cast<int>(
        detail::Select([](const detail::TweenCore& t) { return !t.TargetLost(); }).size());
}
void Tweens::SetDefaultEase(Ease ease) {
    // Installs the reset hook even when no tween exists yet, so that a reset restores the default
    // ease in that case as well.
    detail::Install();
    detail::R().defaultEase = ease;
}

}  // namespace engine
