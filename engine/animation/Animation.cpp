/*
 * Plays named clip states on a game object by moving their times and weights forward and firing
 * the clip events passed on the way. Play, CrossFade and Blend only set flags and fade data on the
 * states; the work happens in Advance, which the animation system calls once Awake has registered
 * the component. Advance settles each playing state's fade, then AdvanceState moves its time under
 * the wrap mode in force. Event handlers may add, remove or stop states, or destroy the component,
 * so these paths recheck what is still there after firing.
 */
#include "engine/animation/Animation.h"

#include <cmath>

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationSystem.h"

namespace engine {

Animation::Animation() = default;
// States are held by unique_ptr, so each is cloned, then stopped and rewound: a copy does not go
// on playing where the original was. The copy is not registered here; its own Awake does that.
Animation::Animation(const Animation& o)
    : Component(o), clip_(o.clip_), playAutomatically_(o.playAutomatically_), wrapMode_(o.wrapMode_) {
    for (const auto& s : o.states_) {
        auto copy = std::make_unique<AnimationState>(*s);
        copy->playing_ = false;
        copy->time_ = 0;
        states_.push_back(std::move(copy));
    }
}
// Takes the raw pointer out of the system's live list. Unregister ignores a component that never
// woke.
Animation::~Animation() {
    animation_detail::Unregister(this);
}

void Animation::Awake() {
    animation_detail::Register(this);
    // The default clip is a state of its own unless one was added for it.
    if (clip_ && !Find(clip_->name())) AddClip(clip_.get(), clip_->name());
}

void Animation::Start() {
    // Plays through the default clip, so a component that merely has extra states stays silent
    // until told to play.
    if (playAutomatically_ && clip_) Play();
}

// Returns the address of the slot inside states_, or null. Adding or erasing a state can
// invalidate it, so use it at once and do not store it.
std::unique_ptr<AnimationState>* Animation::Find(const std::string& name) {
    for (auto& s : states_)
        if (s->name() == name) return &s;
    return nullptr;
}
const std::unique_ptr<AnimationState>* Animation::Find(const std::string& name) const {
    for (auto& s : states_)
        if (s->name() == name) return &s;
    return nullptr;
}

// Names are unique: a known name has its clip replaced in place, so the state keeps its time,
// weight and playing flag. Dropping owned_ frees a clip that an earlier ranged AddClip had cut for
// it.
void Animation::AddClip(AnimationClip* clip, const std::string& name) {
    if (!clip) {
        Debug::LogError("Animation.AddClip: the clip for state '" + name + "' is null.");
        return;
    }
    if (auto* s = Find(name)) {
        (*s)->clip_ = clip;
        (*s)->owned_.reset();
        return;
    }
    states_.push_back(std::make_unique<AnimationState>(name, clip));
}

void Animation::AddClip(AnimationClip* clip, const std::string& name, int firstFrame, int lastFrame,
                        bool addLoopFrame) {
    if (!clip) {
        Debug::LogError("Animation.AddClip: the clip for state '" + name + "' is null.");
        return;
    }
    // The loop frame widens the range by one: frames 10 to 20 become 10 to 21. Cut clamps to the
    // clip's own frames, so nothing is added past its end.
    auto cut = clip->Cut(name, firstFrame, lastFrame + (addLoopFrame ? 1 : 0));
    // The order matters: AddClip clears owned_ on an existing state, so ownership of the cut is
    // handed over afterwards. Until then the local `cut` keeps the clip alive.
    AddClip(cut.get(), name);
    (*Find(name))->owned_ = std::move(cut);
}

void Animation::RemoveClip(const std::string& name) {
    RemoveWhere([&](const AnimationState& s) { return s.name() == name; });
}

// Removes every state that plays this clip, under whatever name.
void Animation::RemoveClip(const AnimationClip* clip) {
    RemoveWhere([&](const AnimationState& s) { return s.clip() == clip; });
}

// Pointers from GetState or states() to a removed state stay valid until the next Advance, which
// frees the removed ones. That is what lets the state being advanced be removed by its own event.
void Animation::RemoveWhere(const std::function<bool(const AnimationState&)>& pred) {
    for (auto it = states_.begin(); it != states_.end();) {
        if (pred(**it)) {
            // Kept until the next advance: an event handler may remove the state that is firing.
            removed_.push_back(std::move(*it));
            it = states_.erase(it);
        } else {
            ++it;
        }
    }
}

AnimationClip* Animation::GetClip(const std::string& name) const {
    auto* s = Find(name);
    return s ? (*s)->clip() : nullptr;
}

AnimationState* Animation::GetState(const std::string& name) const {
    auto* s = Find(name);
    return s ? s->get() : nullptr;
}

// The pointers are not owned by the caller. Their order is that of adding, which is also the order
// in which Advance visits the states.
std::vector<AnimationState*> Animation::states() const {
    std::vector<AnimationState*> out;
    for (auto& s : states_) out.push_back(s.get());
    return out;
}

// The first setting that is not Default wins: the state, then the component, then the clip, and
// Once if none says otherwise. With a state at Default, a component at Loop and a clip at
// PingPong, the result is Loop.
WrapMode Animation::EffectiveWrap(const AnimationState& s) const {
    if (s.wrapMode_ != WrapMode::Default) return s.wrapMode_;
    if (wrapMode_ != WrapMode::Default) return wrapMode_;
    if (s.clip() && s.clip()->wrapMode() != WrapMode::Default) return s.clip()->wrapMode();
    return WrapMode::Once;
}

// Stopped states also rewind, so they start from the beginning when next played. With a mode other
// than StopSameLayer, states on every layer are stopped.
void Animation::StopOthers(AnimationState& keep, PlayMode mode) {
    for (auto& s : states_) {
        if (s.get() == &keep) continue;
        if (mode == PlayMode::StopSameLayer && s->layer_ != keep.layer_) continue;
        s->playing_ = false;
        s->fading_ = false;
        s->time_ = 0;
    }
}

bool Animation::Play(PlayMode mode) {
    if (!clip_) {
        Debug::LogError("Animation.Play: '" + gameObject().name() + "' has no default clip.");
        return false;
    }
    // The state made in Awake may have been removed, or the default clip changed since, so it is
    // added again when absent.
    if (!Find(clip_->name())) AddClip(clip_.get(), clip_->name());
    return Play(clip_->name(), mode);
}

// Calling this on a state that is already playing does not restart it: the time is kept, while any
// fade is dropped and the weight returns to full.
bool Animation::Play(const std::string& name, PlayMode mode) {
    auto* found = Find(name);
    if (!found) {
        Debug::LogError("Animation.Play: no state named '" + name + "' on '" + gameObject().name() + "'.");
        return false;
    }
    AnimationState& s = **found;
    StopOthers(s, mode);
    // fromBound_ lets an event lying exactly at the start time fire in the first step. A state
    // already running has passed that point, and setting it again could fire the event twice.
    if (!s.playing_) s.fromBound_ = true;
    s.playing_ = true;
    s.fading_ = false;
    s.weight_ = 1.0f;
    return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength, PlayMode mode) {
    auto* found = Find(name);
    if (!found) {
        Debug::LogError("Animation.CrossFade: no state named '" + name + "' on '" + gameObject().name() +
                        "'.");
        return;
    }
    AnimationState& target = **found;
    if (fadeLength <= 0) {
        Play(name, mode);
        return;
    }
    for (auto& s : states_) {
        if (s.get() == &target || !s->playing_) continue;
        if (mode == PlayMode::StopSameLayer && s->layer_ != target.layer_) continue;
        s->fading_ = true;
        s->fadeFrom_ = s->weight_;
        s->fadeTo_ = 0;
        s->fadeLength_ = fadeLength;
        s->fadeTime_ = 0;
        // Advance stops and rewinds the state once its weight reaches zero. Without this it would
        // keep running, and firing events, at no weight.
        s->stopAfterFade_ = true;
    }
    // A stopped target starts at weight zero; one that is still playing, perhaps fading out, rises
    // from where it is.
    if (!target.playing_) {
        target.fromBound_ = true;
        target.weight_ = 0;
    }
    target.playing_ = true;
    target.fading_ = true;
    target.fadeFrom_ = target.weight_;
    target.fadeTo_ = 1;
    target.fadeLength_ = fadeLength;
    target.fadeTime_ = 0;
    target.stopAfterFade_ = false;
}

// Leaves the other states alone, unlike CrossFade. A target weight of 0 does not stop the state
// either: it runs on and fires its events until stopped.
void Animation::Blend(const std::string& name, float targetWeight, float fadeLength) {
    auto* found = Find(name);
    if (!found) {
        Debug::LogError("Animation.Blend: no state named '" + name + "' on '" + gameObject().name() + "'.");
        return;
    }
    AnimationState& s = **found;
    if (!s.playing_) {
        s.fromBound_ = true;
        s.weight_ = 0;
    }
    s.playing_ = true;
    s.fading_ = fadeLength > 0;
    s.fadeFrom_ = s.weight_;
    s.fadeTo_ = targetWeight;
    s.fadeLength_ = fadeLength;
    s.fadeTime_ = 0;
    s.stopAfterFade_ = false;
    // With no fade length the weight applies now, not at the next Advance.
    if (!s.fading_) s.weight_ = targetWeight;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s->playing_ = false;
        s->fading_ = false;
        s->time_ = 0;
    }
}

void Animation::Stop(const std::string& name) {
    if (auto* s = Find(name)) {
        (*s)->playing_ = false;
        (*s)->fading_ = false;
        (*s)->time_ = 0;
    }
}

bool Animation::IsPlaying(const std::string& name) const {
    auto* s = Find(name);
    return s && (*s)->playing_;
}

bool Animation::isPlaying() const {
    for (auto& s : states_)
        if (s->playing_) return true;
    return false;
}

void Animation::Rewind() {
    for (auto& s : states_) s->setTime(0);
}

void Animation::Rewind(const std::string& name) {
    if (auto* s = Find(name)) (*s)->setTime(0);
}

void Animation::Advance(float dt) {
    // No state from an earlier advance is in use any more, so the ones removed since can be freed
    // here.
    removed_.clear();
    // By index: an event may add or remove states.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        // The states live on the heap, so this pointer survives a handler that adds states and
        // makes the vector grow.
        AnimationState* s = states_[i].get();
        if (!s->playing_) continue;
        if (s->fading_) {
            s->fadeTime_ += dt;
            // Fade progress, capped at 1 so a long frame cannot overshoot. With a length of 0.5
            // and 0.1 seconds gone, k is 0.2, and a fade from 0 to 1 gives weight 0.2.
            float k = s->fadeLength_ > 0 ? std::min(1.0f, s->fadeTime_ / s->fadeLength_) : 1.0f;
            s->weight_ = s->fadeFrom_ + (s->fadeTo_ - s->fadeFrom_) * k;
            if (k >= 1.0f) {
                s->fading_ = false;
                if (s->stopAfterFade_) {
                    s->playing_ = false;
                    s->time_ = 0;
                    // A state that has just faded out does not move this frame, so it fires no
                    // further events.
                    continue;
                }
            }
        }
        Ref<Component> self(this);
        // After a handler destroyed the component, states_ is gone as well, so the loop must end
        // without touching any member.
        if (!AdvanceState(*s, dt) || !self) return;
    }
}

// Moves one state by dt and fires the events it passes. Returns false only if the component was
// destroyed meanwhile; then neither `s` nor `this` may be used.
bool Animation::AdvanceState(AnimationState& s, float dt) {
    const float delta = dt * s.speed_;
    // Leaves before fromBound_ is cleared, so a state started while time stands still keeps its
    // event at the start for the first real step.
    if (delta == 0.0f) return true;
    AnimationClip* clip = s.clip();
    GameObject& go = gameObject();
    const float L = s.length();
    const float t0 = s.time_;
    float t1 = t0 + delta;
    const bool include = s.fromBound_;
    s.fromBound_ = false;
    WrapMode wrap = EffectiveWrap(s);
    // Handlers can destroy the clip or this component, so both are watched through references and
    // checked after firing.
    Ref<AnimationClip> clipRef(clip);
    Ref<Component> self(this);
    auto FireBetween = [&](GameObject& g, const AnimationClip& c, float from, float to, bool inc) {
        return animation_detail::FireBetween(g, c, from, to, inc) && self;
    };

    if (L <= 0.0f || !clip) {
        // An empty clip ends at once unless it repeats.
        if (wrap == WrapMode::Once) {
            s.playing_ = false;
            s.time_ = 0;
        }
        return true;
    }

    if (wrap == WrapMode::Loop || wrap == WrapMode::PingPong) {
        // Walk the passes the step covers; a very fast state fires at most a bounded number of passes.
        constexpr int kMaxPasses = 64;
        // time_ keeps growing over the passes and is cut to clip time here. With length 2, a step
        // from 1.5 to 2.5 fires from 1.5 to 2 in pass 0, then from 0 to 0.5 in pass 1.
        float a = t0;
        bool inc = include;
        int passes = 0;
        const float dir = delta > 0 ? 1.0f : -1.0f;
        while (passes++ < kMaxPasses) {
            float pass = std::floor(a / L);
            // The edge of the current pass in the walking direction.
            float edge = dir > 0 ? (pass + 1) * L : pass * L;
            // Going backwards from exactly an edge, floor picks the pass above it, which would
            // give an empty stretch. With length 2 and a = 2, the walk moves to pass 0 and its
            // lower edge 0.
            if (dir < 0 && a == edge) edge -= L, pass -= 1;
            bool last = dir > 0 ? t1 <= edge : t1 >= edge;
            float b = last ? t1 : edge;
            // Odd passes of PingPong run the clip in reverse. With length 2, going from 2.5 to 3
            // is pass 1, local 0.5 to 1, mirrored to 1.5 down to 1; FireBetween then walks the
            // events backwards.
            bool mirrored = wrap == WrapMode::PingPong && (static_cast<long long>(pass) & 1);
            float la = a - pass * L, lb = b - pass * L;
            if (mirrored) {
                la = L - la;
                lb = L - lb;
            }
            if (!FireBetween(go, *clip, la, lb, inc)) return false;
            // A handler stopped the state or destroyed the clip. Returning before time_ is written
            // keeps the rewind that Stop made.
            if (!clipRef || !s.playing_) return true;
            if (last) break;
            a = edge;
            inc = false;
        }
        // The full step is taken even when the pass limit ended the walk, so time stays right and
        // only the events of the surplus passes are lost.
        s.time_ = t1;
        return true;
    }

    // The time runs on past the end while the range for events is clamped. With length 1, a step
    // from 0.9 to 1.1 fires up to 1; the next goes from 1 to 1 and fires nothing, yet the state
    // still counts as playing.
    if (wrap == WrapMode::ClampForever) {
        float lo = std::clamp(t0, 0.0f, L), hi = std::clamp(t1, 0.0f, L);
        if (lo != hi || include) {
            if (!FireBetween(go, *clip, lo, hi, include)) return false;
        }
        s.time_ = t1;
        return true;
    }

    // Once: the state stops at the end it plays towards, and rewinds.
    if (delta > 0 && t1 >= L) {
        if (!FireBetween(go, *clip, t0, L, include)) return false;
        s.playing_ = false;
        s.time_ = 0;
        return true;
    }
    // A state played backwards from time 0 gets here in its first step and ends at once, so set
    // its time first if it should run through the clip.
    if (delta < 0 && t1 <= 0) {
        if (!FireBetween(go, *clip, t0, 0, include)) return false;
        s.playing_ = false;
        s.time_ = 0;
        return true;
    }
    if (!FireBetween(go, *clip, t0, t1, include)) return false;
    s.time_ = t1;
    return true;
}

}  // namespace engine

ENGINE_COMPONENT_TYPES(Animation) {
    using namespace engine;
    // "Clamp" is read as "Once", its other name.
    ComponentTypes::DefineEnum<WrapMode>({{"Default", WrapMode::Default},
                                          {"Once", WrapMode::Once},
                                          {"Clamp", WrapMode::Clamp},
                                          {"Loop", WrapMode::Loop},
                                          {"PingPong", WrapMode::PingPong},
                                          {"ClampForever", WrapMode::ClampForever}});
    ComponentTypes::Define<Animation>("Animation")
        .Base<Component>()
        .Prop("clip", &Animation::clip, &Animation::setClip)
        // The states named after their clips; a state under another name is made at run time.
        .Prop(
            "clips",
            [](const Animation& a) {
                // States under names other than their clip's are left out, since the setter
                // derives each name from the clip and could not rebuild them.
                std::vector<AnimationClip*> out;
                for (AnimationState* s : a.states())
                    if (s->clip() && s->name() == s->clip()->name()) out.push_back(s->clip());
                return out;
            },
            [](Animation& a, std::vector<AnimationClip*> clips) {
                // Adds or replaces by name; states missing from the given list are kept.
                for (AnimationClip* c : clips)
                    if (c) a.AddClip(c, c->name());
            })
        .Prop("playAutomatically", &Animation::playAutomatically, &Animation::setPlayAutomatically)
        .Prop("wrapMode", &Animation::wrapMode, &Animation::setWrapMode);
}
