/*
 * Runs tweens and sequences of tweens from one absolute clock. Advance adds frame time and Goto
 * turns the total into a loop index and an eased fraction, hands them to Apply and then calls the
 * callbacks. A SequenceCore is itself a TweenCore: its Apply calls Drive, which sends its children
 * to their own local times through Goto. User code may kill a tween or destroy its target, so Goto
 * asks Alive again after Apply and after callbacks before going on. Die ends a tween and clears
 * its callbacks.
 */
#include "engine/detail/TweenCore.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace engine::detail {

namespace {
// Frame times are summed in double; this absorbs the rounding of float frame lengths at a tween's end.
constexpr double kEndSlack = 1e-6;
}  // namespace

void TweenCore::SetTarget(Object* o) {
    target = Ref<Object>(o);
    targetRaw = o;
    targetOwner = nullptr;
    // Stays null when the target is null or not a component.
    if (auto* c = dynamic_cast<Component*>(o)) targetOwner = &c->gameObject();
}

double TweenCore::FullSpan() const {
    if (loops < 0) return INFINITY;
    // The delay counts once, not per loop, and zero loops count as one: delay 0.5, duration 2 and
    // 3 loops give 6.5.
    return delay + static_cast<double>(duration) * std::max(loops, 1);
}

void TweenCore::Call(const std::function<void()>& fn) {
    if (!fn) return;
    // A copy: the callback may kill this tween, which lets go of the callbacks while one still runs.
    auto copy = fn;
    try {
        copy();
    } catch (const std::exception& e) {
        // A throwing callback is logged and the tween goes on.
        Debug::LogException(e);
    }
}

// A callback may destroy the target: check again before anything touches it.
bool TweenCore::Alive() {
    if (!active) return false;
    if (TargetLost()) {
        // Quiet, so onKill is not called for a target that is gone.
        Die(true);
        return false;
    }
    return true;
}

void TweenCore::Advance(double dt) {
    if (!active || !playing || completed) return;
    Goto(elapsed + dt);
}

void TweenCore::Goto(double t) {
    if (!Alive()) return;
    // Stored even while the delay runs, since Advance adds the next frame to it.
    elapsed = t;
    if (!started) {
        if (t + kEndSlack < delay) return;
        // Stays set through Restart, so Startup and onStart run once per tween.
        started = true;
        Startup();
        Call(onStart);
        if (!Alive()) return;
    }
    // A sequence moving backwards can send a started tween to a time inside its delay; it is then
    // held at its start.
    double p = std::max(0.0, t - delay);
    bool endless = loops < 0;
    int count = endless ? INT_MAX : std::max(loops, 1);
    bool done = false;
    int loopIndex = 0;
    double local = 0;
    if (duration <= 0) {
        // Nothing to wait for: an endless zero-length tween would never yield, so it ends too.
        done = true;
        loopIndex = endless ? 0 : count - 1;
        local = 0;
    } else if (!endless && p + kEndSlack >= static_cast<double>(duration) * count) {
        // The end needs its own case: with duration 2 and 3 loops, p = 6 would otherwise give loop
        // 3 at 0 instead of loop 2 at its full length.
        done = true;
        loopIndex = count - 1;
        local = duration;
    } else {
        // With duration 2, p = 5 is loop 2 with 1 s played, so norm is 0.5.
        double loopsDone = std::floor(p / duration);
        loopIndex = loopsDone >= INT_MAX ? INT_MAX - 1 : static_cast<int>(loopsDone);
        local = p - loopsDone * duration;
    }
    float norm = duration > 0 ? static_cast<float>(local / duration) : 1.0f;
    // Odd loops run backwards: 0.25 of the way through loop 1 shows 0.75.
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) norm = 1 - norm;
    int increments = loopType == LoopType::Incremental ? loopIndex : 0;

    // A long frame can cross several loops: from loop 0 to loop 3 calls onStepComplete three
    // times. Nothing is counted on the first pass, when lastLoop is -1, or when moving back.
    int passedLoops = lastLoop >= 0 && loopIndex > lastLoop ? loopIndex - lastLoop : 0;
    Apply(EaseValue(ease, norm), increments, loopIndex);
    if (!Alive()) return;
    lastLoop = loopIndex;
    for (int i = 0; i < passedLoops && onStepComplete && Alive(); ++i) Call(onStepComplete);
    if (!Alive()) return;
    Call(onUpdate);
    if (!Alive()) return;
    if (!done) {
        // Moving back from the end reopens the tween, so it can complete again.
        completed = false;
        return;
    }
    if (completed) return;
    // Set before the callbacks, so a Complete or Kill(true) made inside one doesn't finish the
    // tween a second time.
    completed = true;
    // The last loop's own step; the loop above covers only the loops before it.
    Call(onStepComplete);
    if (!Alive()) return;
    Call(onComplete);
    // A tween inside a sequence stays active, because the sequence may rewind and replay it.
    if (active && !parent && autoKill) Die(false);
}

void TweenCore::Complete() {
    if (!active || completed) return;
    if (TargetLost()) return Die(true);
    if (loops < 0) loops = std::max(lastLoop + 1, 1);  // an endless tween ends with the loop it is in
    Goto(FullSpan());
}

void TweenCore::Kill(bool complete) {
    if (!active) return;
    if (complete) Complete();
    if (active) Die(false);
}

void TweenCore::Restart() {
    if (!active) return;
    if (TargetLost()) return Die(true);
    // A tween that has not started has applied nothing, so there is nothing to wind back.
    if (started) Rewind();
    elapsed = 0;
    // Otherwise the jump from a later loop to loop 0 would leave onStepComplete silent until that
    // loop was passed again.
    lastLoop = -1;
    completed = false;
    playing = true;
    Goto(0);
}

void TweenCore::Rewind() {
    Apply(EaseValue(ease, 0), 0, 0);
}

void TweenCore::Die(bool quiet) {
    if (!active) return;
    // Cleared before onKill runs, so a Kill from inside that callback returns at once.
    active = false;
    playing = false;
    if (!quiet && !TargetLost()) Call(onKill);
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;  // let go of what they hold
    // Children end with their sequence, quietly: their own onKill is not called.
    if (auto* seq = dynamic_cast<SequenceCore*>(this))
        for (auto& item : seq->items)
            if (item.tween) item.tween->Die(true);
}

void SequenceCore::Add(double at, std::shared_ptr<TweenCore> tween, std::function<void()> callback) {
    Item item{at, std::move(tween), std::move(callback)};
    double span = 0;
    if (item.tween) {
        if (item.tween->loops < 0) {
            Debug::LogWarning("An endless tween placed in a sequence plays its loop once.");
            // Must come before FullSpan, which is infinite for an endless tween and would make the
            // sequence's duration infinite.
            item.tween->loops = 1;
        }
        item.tween->parent = this;
        span = item.tween->FullSpan();
    }
    // upper_bound puts an item after those with the same time, so ties run in the order they were
    // added.
    auto pos =
        std::upper_bound(items.begin(), items.end(), at, [](double a, const Item& i) { return a < i.at; });
    items.insert(pos, std::move(item));
    duration = static_cast<float>(std::max<double>(duration, at + span));
}

void SequenceCore::Shift(double by) {
    for (auto& i : items) i.at += by;
    lastJoinAt += by;
    end += by;
    duration = static_cast<float>(duration + by);
}

void SequenceCore::Drive(double from, double to) {
    if (to >= from) {
        for (std::size_t i = 0; i < items.size() && active; ++i) {
            Item& item = items[i];
            if (item.callback) {
                // The window leaves out `from` and includes `to`, so consecutive frames fire a
                // callback once. Starting from -1 lets one placed at 0 fire.
                if (from < item.at && item.at <= to) Call(item.callback);
                continue;
            }
            TweenCore& t = *item.tween;
            if (!t.active || to < item.at) continue;
            double local = std::min(to - item.at, t.FullSpan());
            // A child already at its time is left alone, so a finished tween doesn't write over a
            // later one on the same property.
            if (t.started && t.elapsed == local) continue;
            t.Goto(local);
        }
    } else {
        // Going back runs in reverse order, so the earliest tween has the last word on a shared
        // property. Callbacks are not fired in this direction.
        for (std::size_t i = items.size(); i-- > 0 && active;) {
            Item& item = items[i];
            if (!item.tween || !item.tween->active || !item.tween->started) continue;
            double local = std::clamp(to - item.at, 0.0, item.tween->FullSpan());
            if (item.tween->elapsed == local) continue;
            item.tween->Goto(local);
        }
    }
}

void SequenceCore::Apply(float eased, int, int loopIndex) {
    double s = static_cast<double>(eased) * duration;
    if (shownLoop_ >= 0 && loopIndex != shownLoop_) {
        if (loopType == LoopType::Yoyo) {
            // The turn: reach the end the previous loop was heading for, whatever the frame skipped.
            double turn = shownLoop_ % 2 == 0 ? duration : 0.0;
            Drive(lastS_, turn);
            lastS_ = turn;
        } else {
            // A new loop: finish the one before, then wind back to the start.
            Drive(lastS_, duration);
            Drive(duration, 0);
            // Below 0, so callbacks placed at 0 fire again in the new loop.
            lastS_ = -1;
        }
    }
    shownLoop_ = loopIndex;
    Drive(lastS_, s);
    lastS_ = s;
}

void SequenceCore::Rewind() {
    // With lastS_ at -1 this would count as a forward move and fire the callbacks at 0; the max
    // prevents that.
    Drive(std::max(lastS_, 0.0), 0);
    lastS_ = -1;
    shownLoop_ = -1;
    // A zero-length child counts as done at any time, so Goto doesn't clear its flag; without this
    // its onComplete would not be called on a replay.
    for (auto& i : items)
        if (i.tween) i.tween->completed = false;
}

}  // namespace engine::detail
