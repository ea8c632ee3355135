/*
 * Keeps a clip's events sorted by time, cuts frame ranges out of clips, and delivers events to the
 * components of a game object. The players call FireBetween with the stretch of clip time a step
 * covered, and it passes each event in that stretch to Deliver, which offers it to every receiver
 * on the object. Handlers may change the clip's events or destroy the target, so both functions
 * work on copies and watch the target.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace engine {

// Inserts after events of the same time, so equal times fire in the order they were added.
// FireBetween relies on this sorting for its firing order.
void AnimationClip::AddEvent(AnimationEvent e) {
    auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events_.insert(at, std::move(e));
}

void AnimationClip::setEvents(std::vector<AnimationEvent> e) {
    // The stable sort gives equal times the same rule as AddEvent: they keep the order given.
    std::stable_sort(e.begin(), e.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    events_ = std::move(e);
}

std::shared_ptr<AnimationClip> AnimationClip::Cut(const std::string& name, int firstFrame,
                                                  int lastFrame) const {
    // Rounded, because length times rate may land just below a whole number and truncation would
    // lose the last frame.
    int frames = static_cast<int>(std::lround(length_ * frameRate_));
    firstFrame = std::clamp(firstFrame, 0, frames);
    // firstFrame has to be clamped first, as it is the lower bound here. A reversed range
    // collapses to a clip of length zero.
    lastFrame = std::clamp(lastFrame, firstFrame, frames);
    float start = firstFrame / frameRate_, end = lastFrame / frameRate_;
    auto clip = std::make_shared<AnimationClip>(name, end - start, frameRate_, wrapMode_);
    clip->legacy_ = legacy_;
    for (const auto& e : events_) {
        // Both ends are included. Cutting frames 10 to 20 at 30 per second keeps times from about
        // 0.333 to 0.667, and an event at 0.5 moves to about 0.167.
        if (e.time < start || e.time > end) continue;
        AnimationEvent moved = e;
        moved.time -= start;
        clip->events_.push_back(moved);
    }
    return clip;
}

// ---------------------------------------------------------------- event delivery

bool AnimationEventReceiver::OnAnimationEvent(const AnimationEvent& e) {
    auto it = handlers_.find(e.functionName);
    if (it == handlers_.end()) return false;
    it->second(e);
    return true;
}

namespace animation_detail {

void Deliver(GameObject& target, const AnimationClip& clip, const AnimationEvent& e) {
    AnimationEvent fired = e;
    fired.clip = &clip;
    Ref<GameObject> alive(&target);
    std::vector<Ref<Component>> comps;
    // References are taken up front, since a handler may add or destroy components during
    // delivery.
    for (auto& c : target.components()) comps.emplace_back(c.get());
    bool handled = false;
    for (auto& ref : comps) {
        if (!alive) return;
        auto* r = dynamic_cast<AnimationEventReceiver*>(ref.get());
        if (!r) continue;
        try {
            // The call stands to the left of the `||`, so it is made even when an earlier
            // component has handled the event.
            handled = r->OnAnimationEvent(fired) || handled;
        } catch (const std::exception& ex) {
            Debug::LogException(ex);
            // A receiver that threw did exist, so the message about a missing receiver would
            // mislead.
            handled = true;
        }
    }
    if (!handled && alive)
        Debug::LogError("AnimationEvent '" + e.functionName + "' on clip '" + clip.name() + "' of '" +
                        target.name() + "' has no receiver.");
}

// Fires the events between two clip times, leaving out `from` unless asked and including `to`.
// Steps from 0 to 0.5 and 0.5 to 1 thus fire an event at 0.5 once, in the first. Returns false
// only when the target was destroyed.
bool FireBetween(GameObject& target, const AnimationClip& clip, float from, float to, bool includeFrom) {
    // Copied: a handler may change the clip's events.
    std::vector<AnimationEvent> events = clip.events();
    Ref<GameObject> alive(&target);
    if (from <= to) {
        for (const auto& e : events) {
            bool after = includeFrom ? e.time >= from : e.time > from;
            if (after && e.time <= to) {
                Deliver(target, clip, e);
                if (!alive) return false;
            }
        }
    } else {
        // Playing backwards meets the later events first, with the bounds mirrored.
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            bool before = includeFrom ? it->time <= from : it->time < from;
            if (before && it->time >= to) {
                Deliver(target, clip, *it);
                if (!alive) return false;
            }
        }
    }
    return true;
}

}  // namespace animation_detail

}  // namespace engine
