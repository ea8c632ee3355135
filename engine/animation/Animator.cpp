/*
 * Runs a state machine from a controller: it keeps parameters, a current state and, during a fade,
 * a next state. Update, called by the animation system, enters the current state, takes at most
 * one transition, moves the playing states forward, finishes a fade that is due and then tells the
 * behaviours about the update. Play and the CrossFade calls change the same records from outside,
 * and both fades and transitions go through BeginTransition. Behaviours and event handlers may
 * call back into the animator or destroy it, so records are updated before callbacks run and a
 * reference to the component is checked after them.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationSystem.h"

namespace engine {

Animator::Animator() = default;
// Copies the settings alone. The current state stays empty, so the copy's Awake starts the
// controller from its defaults.
Animator::Animator(const Animator& o)
    : Component(o), controller_(o.controller_), speed_(o.speed_), applyRootMotion_(o.applyRootMotion_) {}
// Removes this pointer from the system's live list, so later frames do not reach a destroyed
// animator.
Animator::~Animator() {
    animation_detail::Unregister(this);
}

void Animator::Awake() {
    animation_detail::Register(this);
    // A controller set before the object first woke keeps the parameters and state given since.
    if (!current_.state) StartOver();
}

// Starts over even when the same controller is set again: parameters return to their defaults and
// the running state is dropped without exit callbacks.
void Animator::setRuntimeAnimatorController(RuntimeAnimatorController* c) {
    controller_ = c;
    StartOver();
}

void Animator::StartOver() {
    params_.clear();
    current_ = Playing{};
    next_ = Playing{};
    inTransition_ = false;
    RuntimeAnimatorController* c = controller_.get();
    if (!c) return;
    // Parameters, states and transitions come from source(), while clips are resolved through
    // controller_ itself in ClipOf. The two can therefore differ without the state machine
    // changing.
    const RuntimeAnimatorController* src = c->source();
    for (const auto& p : src->parameters())
        params_[p.name] = Param{p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
    // This may be null if the default state is not found; Update then looks for it again. Enter is
    // not called here but in the next Update.
    current_.state = src->FindState(src->defaultState());
}

// ---------------------------------------------------------------- parameters

Animator::Param* Animator::FindParam(const std::string& name, AnimatorControllerParameterType type,
                                     const char* what) {
    auto it = params_.find(name);
    // The type must match exactly, so SetBool on a trigger warns and changes nothing, although
    // GetBool can read one.
    if (it == params_.end() || it->second.type != type) {
        Debug::LogWarning(std::string("Animator.") + what + ": parameter '" + name + "' does not exist on '" +
                          gameObject().name() + "'.");
        return nullptr;
    }
    return &it->second;
}

// The quiet lookup, used by the getters and the evaluation code, where a missing name is handled
// by the caller.
const Animator::Param* Animator::FindParamConst(const std::string& name) const {
    auto it = params_.find(name);
    return it == params_.end() ? nullptr : &it->second;
}

void Animator::SetFloat(const std::string& n, float v) {
    if (Param* p = FindParam(n, AnimatorControllerParameterType::Float, "SetFloat")) p->f = v;
}
// An unknown name or another type gives zero without a warning, unlike SetFloat.
float Animator::GetFloat(const std::string& n) const {
    const Param* p = FindParamConst(n);
    return p && p->type == AnimatorControllerParameterType::Float ? p->f : 0.0f;
}
void Animator::SetInteger(const std::string& n, int v) {
    if (Param* p = FindParam(n, AnimatorControllerParameterType::Int, "SetInteger")) p->i = v;
}
int Animator::GetInteger(const std::string& n) const {
    const Param* p = FindParamConst(n);
    return p && p->type == AnimatorControllerParameterType::Int ? p->i : 0;
}
void Animator::SetBool(const std::string& n, bool v) {
    if (Param* p = FindParam(n, AnimatorControllerParameterType::Bool, "SetBool")) p->b = v;
}
// Reads triggers too, so a caller can see whether one is still waiting to be used.
bool Animator::GetBool(const std::string& n) const {
    const Param* p = FindParamConst(n);
    return p &&
           (p->type == AnimatorControllerParameterType::Bool ||
            p->type == AnimatorControllerParameterType::Trigger) &&
           p->b;
}
// The trigger stays set until a transition that names it is taken or ResetTrigger clears it,
// possibly many frames later.
void Animator::SetTrigger(const std::string& n) {
    if (Param* p = FindParam(n, AnimatorControllerParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(const std::string& n) {
    if (Param* p = FindParam(n, AnimatorControllerParameterType::Trigger, "ResetTrigger")) p->b = false;
}
bool Animator::HasParameter(const std::string& n) const {
    return params_.count(n) != 0;
}

// ---------------------------------------------------------------- states

const AnimatorStateDesc* Animator::FindStateOrWarn(const std::string& name, const char* what) {
    // Shared by Play and the CrossFade calls; on null they return with the running state
    // untouched.
    const AnimatorStateDesc* s = controller_ ? controller_->source()->FindState(name) : nullptr;
    if (!s) {
        std::string where =
            controller_ ? "'" + controller_->name() + "'" : "an animator without a controller";
        Debug::LogWarning(std::string("Animator.") + what + ": no state '" + name + "' in " + where + ".");
    }
    return s;
}

AnimationClip* Animator::ClipOf(const AnimatorStateDesc& s) const {
    return controller_ ? controller_->ResolveClip(s.clip) : s.clip;
}

// The state's own speed, multiplied by a float parameter if one is named: speed 2 with a parameter
// of 0.5 gives 1. A missing parameter or one of another type leaves the speed as it is. The
// animator's overall speed is not part of this; Update applies it to dt.
float Animator::StateSpeed(const AnimatorStateDesc& s) const {
    float k = s.speed;
    if (!s.speedParameter.empty()) {
        const Param* p = FindParamConst(s.speedParameter);
        if (p && p->type == AnimatorControllerParameterType::Float) k *= p->f;
    }
    return k;
}

AnimatorStateInfo Animator::InfoOf(const Playing& p) const {
    AnimatorStateInfo info;
    if (!p.state) return info;
    info.name = p.state->name;
    info.tag = p.state->tag;
    AnimationClip* clip = ClipOf(*p.state);
    float L = clip ? clip->length() : 0.0f;
    float k = StateSpeed(*p.state);
    info.speed = k;
    info.loop = clip && clip->isLooping();
    // Length is playing time at the state's speed, whereas normalizedTime compares clip time with
    // clip length. A 2 second clip at speed 4 has length 0.5, and at clip time 3 its normalized
    // time is 1.5. A speed of 0 falls back to the clip length to avoid dividing by zero.
    info.length = k != 0 ? L / std::fabs(k) : L;
    info.normalizedTime = L > 0 ? p.time / L : 0.0f;
    return info;
}

// Switches without a fade. The new state's enter callbacks wait for the next Update, while the old
// state's exit callbacks run here.
void Animator::Play(const std::string& name, int /*layer*/, float normalizedTime) {
    const AnimatorStateDesc* s = FindStateOrWarn(name, "Play");
    if (!s) return;
    AnimationClip* clip = ClipOf(*s);
    float L = clip ? clip->length() : 0.0f;
    // A running fade is settled first: its source is left and its target becomes current, so the
    // tests below compare against the state being faded to.
    if (inTransition_) {
        Exit(current_);
        inTransition_ = false;
        current_ = next_;
        next_ = Playing{};
    }
    // Asking for the state already playing, with no time given, lets it run on. An explicit time
    // makes it jump instead.
    if (current_.state == s && normalizedTime == kNoTime) return;
    if (current_.state && current_.state != s) Exit(current_);
    bool same = current_.state == s;
    current_.state = s;
    // From a fraction of the clip to clip seconds: 0.25 of a 2 second clip is 0.5.
    current_.time = normalizedTime == kNoTime ? 0.0f : normalizedTime * L;
    current_.fromBound = true;
    // A jump within the same state keeps the entered mark, so its behaviours do not get a second
    // enter callback.
    if (!same) current_.entered = false;
}

// Starts a fade to `to`, or switches at once when there is no time to fade or nothing to fade
// from. The start time is in clip seconds. Enter callbacks run before this returns, unlike with
// Play.
void Animator::BeginTransition(const AnimatorStateDesc& to, float seconds, float startTime) {
    if (seconds <= 0 || !current_.state) {
        if (current_.state) Exit(current_);
        current_ = Playing{&to, startTime, true, false};
        inTransition_ = false;
        Enter(current_);
        return;
    }
    if (inTransition_) {
        // A new fade replaces the running one: the state being faded to becomes the source.
        Exit(current_);
        current_ = next_;
    }
    // The new record starts at its bound and not yet entered: an event exactly at startTime will
    // fire, and Enter below will call the behaviours.
    next_ = Playing{&to, startTime, true, false};
    inTransition_ = true;
    transitionLength_ = seconds;
    transitionTime_ = 0;
    // Comes last, so that callbacks asking about the transition see it fully set up.
    Enter(next_);
}

// The duration is a fraction of the current state's length, speed included: 0.25 of a state
// lasting 2 seconds fades for 0.5. Without a current state the length is 0, and the switch is
// immediate. The offset is a fraction of the target clip.
void Animator::CrossFade(const std::string& name, float normalizedDuration, int, float offset) {
    const AnimatorStateDesc* s = FindStateOrWarn(name, "CrossFade");
    if (!s) return;
    float curLen = 0;
    if (current_.state) {
        AnimatorStateInfo i = InfoOf(current_);
        curLen = i.length;
    }
    AnimationClip* clip = ClipOf(*s);
    float L = clip ? clip->length() : 0.0f;
    BeginTransition(*s, normalizedDuration * curLen, offset == kNoTime ? 0.0f : offset * L);
}

// Here the duration is in seconds and the offset in clip seconds, so no lengths are looked up.
void Animator::CrossFadeInFixedTime(const std::string& name, float seconds, int, float offset) {
    const AnimatorStateDesc* s = FindStateOrWarn(name, "CrossFadeInFixedTime");
    if (!s) return;
    BeginTransition(*s, seconds, offset);
}

// During a fade this is still the state being left; the one being entered comes from
// GetNextAnimatorStateInfo.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    return InfoOf(current_);
}
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int) const {
    return inTransition_ ? InfoOf(next_) : AnimatorStateInfo{};
}
bool Animator::IsInTransition(int) const {
    return inTransition_;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int) const {
    std::vector<AnimatorClipInfo> out;
    // Lists the current state's clip, with a weight that falls as the fade goes on: 0.1 seconds
    // into a 0.4 second fade it is 0.75. The division is sound because BeginTransition sets
    // inTransition_ only for a length above zero.
    if (current_.state)
        if (AnimationClip* c = ClipOf(*current_.state))
            out.push_back({c, inTransition_ ? 1.0f - transitionTime_ / transitionLength_ : 1.0f});
    return out;
}

// ---------------------------------------------------------------- evaluation

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    // All conditions must hold, and an empty list counts as true. A condition on an unknown
    // parameter fails, which blocks the transition.
    for (const auto& c : t.conditions) {
        const Param* p = FindParamConst(c.parameter);
        if (!p) return false;
        // One number for the comparing modes: bools and triggers count as 1 or 0, so Greater with
        // a threshold of 0.5 works on them too.
        float v = p->type == AnimatorControllerParameterType::Float ? p->f
                  : p->type == AnimatorControllerParameterType::Int ? static_cast<float>(p->i)
                                                                    : (p->b ? 1.0f : 0.0f);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = p->b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !p->b;
                break;
            case AnimatorConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears just the triggers that the taken transition names; others stay set for later transitions.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const auto& c : t.conditions) {
        auto it = params_.find(c.parameter);
        if (it != params_.end() && it->second.type == AnimatorControllerParameterType::Trigger)
            it->second.b = false;
    }
}

void Animator::Enter(Playing& p) {
    if (p.entered || !p.state) return;
    // Marked before the callbacks, so a callback that leads back here for the same record does not
    // enter it twice.
    p.entered = true;
    AnimatorStateInfo info = InfoOf(p);
    auto behaviours = p.state->behaviours;  // a callback may change the controller
    for (auto& b : behaviours) {
        try {
            b->OnStateEnter(*this, info, 0);
        } catch (const std::exception& e) {
            // An exception is logged and the remaining behaviours still get their call.
            Debug::LogException(e);
        }
    }
}

void Animator::Exit(const Playing& p) {
    // A state that Play replaced before the next Update was never entered, so it gets no exit
    // callback: the two come in pairs.
    if (!p.entered || !p.state) return;
    AnimatorStateInfo info = InfoOf(p);
    auto behaviours = p.state->behaviours;
    for (auto& b : behaviours) {
        try {
            b->OnStateExit(*this, info, 0);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

// Moves one record by dt and fires the clip events it passes. Returns false only when the animator
// was destroyed while firing, after which no member may be used.
bool Animator::AdvancePlaying(Playing& p, float dt) {
    if (!p.state) return true;
    AnimationClip* clip = ClipOf(*p.state);
    float delta = dt * StateSpeed(*p.state);
    bool include = p.fromBound;
    // With no movement the step still goes on if the start bound is pending, so an event at the
    // start time fires even while the speed is zero.
    if (delta == 0 && !include) return true;
    float t0 = p.time, t1 = p.time + delta;
    p.fromBound = false;
    // Time and bound are stored before any event fires, so a handler that calls Play sets them
    // last and its values stand. `p` is not touched again for the same reason.
    p.time = t1;
    // A state without a usable clip still lets its time run, but has no events to fire.
    if (!clip || clip->length() <= 0) return true;
    float L = clip->length();
    Ref<Component> self(this);
    GameObject& go = gameObject();
    if (clip->isLooping()) {
        // One pass at a time, a bounded number per step.
        float a = t0;
        for (int guard = 0; guard < 64; ++guard) {
            // Time is not wrapped, so the pass number turns it into clip time. With length 1, a
            // step from 0.8 to 1.3 fires from 0.8 to 1, then from 0 to 0.3.
            float pass = std::floor(a / L);
            float edge = delta >= 0 ? (pass + 1) * L : pass * L;
            // Walking backwards from exactly an edge belongs to the pass below; without this the
            // first stretch would be empty.
            if (delta < 0 && a == edge) edge -= L, pass -= 1;
            bool last = delta >= 0 ? t1 <= edge : t1 >= edge;
            float b = last ? t1 : edge;
            if (!animation_detail::FireBetween(go, *clip, a - pass * L, b - pass * L, include) || !self)
                return false;
            if (last) break;
            a = edge;
            include = false;
        }
        return true;
    }
    // Only the event range is clamped. p.time itself runs past the end, so the normalized time of
    // a clip that does not loop can exceed 1 and reach an exit time such as 1.5.
    float lo = std::clamp(t0, 0.0f, L), hi = std::clamp(t1, 0.0f, L);
    if (lo == hi && !include) return true;
    return animation_detail::FireBetween(go, *clip, lo, hi, include) && self;
}

void Animator::Update(float dt) {
    if (!controller_) return;
    Ref<Component> self(this);
    // The overall speed scales everything below, the fade included. A negative value plays the
    // states backwards.
    dt *= speed_;
    const RuntimeAnimatorController* src = controller_->source();
    if (!current_.state) current_.state = src->FindState(src->defaultState());
    if (!current_.state) return;
    // Does nothing for a state already entered; this is where states set by StartOver or Play get
    // their enter callbacks.
    Enter(current_);
    if (!self) return;

    // No transition is looked for during a fade, so one started from here runs to its end unless
    // Play or a CrossFade call steps in.
    if (!inTransition_) {
        AnimatorStateInfo info = InfoOf(current_);
        for (const auto& t : src->transitions()) {
            // An empty `from` matches any current state, but leads back to the current one only if
            // canTransitionToSelf allows it. The first transition in list order that passes the
            // tests wins.
            bool fromHere = t.from.empty() ? (t.canTransitionToSelf || t.to != current_.state->name)
                                           : t.from == current_.state->name;
            if (!fromHere) continue;
            // The normalized time keeps growing over loops, so with an exit time of 0.75 the test
            // passes from three quarters of the first pass onwards, not just near that point of
            // each pass.
            if (t.hasExitTime && info.normalizedTime < t.exitTime) continue;
            // With neither a condition nor an exit time, nothing says when to leave, so such a
            // transition is not taken.
            if (t.conditions.empty() && !t.hasExitTime) continue;
            if (!ConditionsHold(t)) continue;
            const AnimatorStateDesc* to = src->FindState(t.to);
            if (!to) continue;
            // Triggers are used up once the target state is known to exist, and before the
            // callbacks in BeginTransition, so a trigger set again by a callback is kept.
            ConsumeTriggers(t);
            // A duration that is not fixed is a fraction of the current state's length: 0.25 of 2
            // seconds is 0.5.
            float seconds = t.hasFixedDuration ? t.duration : t.duration * info.length;
            BeginTransition(*to, seconds, 0.0f);
            // The loop ends right after the callbacks, so it does not go on through a list they
            // may have changed.
            break;
        }
        if (!self) return;
    }

    if (!AdvancePlaying(current_, dt)) return;
    if (inTransition_) {
        if (!AdvancePlaying(next_, dt)) return;
        // Fades go forward even when the speed is negative; the absolute value keeps the time
        // rising towards the length.
        transitionTime_ += std::fabs(dt);
        if (transitionTime_ >= transitionLength_) {
            // The records are swapped before Exit runs, so a callback already sees the new state
            // as current and no transition under way.
            Playing old = current_;
            current_ = next_;
            next_ = Playing{};
            inTransition_ = false;
            Exit(old);
            if (!self) return;
        }
    }
    // Taken after a finished fade has been settled, so the update callbacks go to the state that
    // is current now.
    AnimatorStateInfo info = InfoOf(current_);
    // Copied, as in Enter, so the loop survives a callback that changes the controller.
    auto behaviours = current_.state->behaviours;
    for (auto& b : behaviours) {
        try {
            b->OnStateUpdate(*this, info, 0);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
        if (!self) return;
    }
}

}  // namespace engine

ENGINE_COMPONENT_TYPES(Animator) {
    using namespace engine;
    ComponentTypes::Define<Animator>("Animator")
        .Base<Component>()
        .Prop("runtimeAnimatorController", &Animator::runtimeAnimatorController,
              &Animator::setRuntimeAnimatorController)
        .Prop("speed", &Animator::speed, &Animator::setSpeed)
        .Prop("applyRootMotion", &Animator::applyRootMotion, &Animator::setApplyRootMotion);
}
