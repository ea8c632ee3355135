/*
 * Implements the chainable settings and the playback controls of a tween handle, whose state lives
 * in a shared core. Settings apply while the core is active and otherwise just return the handle,
 * whereas controls ask Controllable first. Queries accept an empty handle and answer with false,
 * zero or null.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Settings change only what has not happened yet; on an ended handle they do nothing.
Tween& Tween::SetDelay(float seconds) {
    if (core_ && core_->active) core_->delay = seconds < 0 ? 0 : seconds;
    return *this;
}
Tween& Tween::SetEase(Ease ease) {
    if (core_ && core_->active) core_->ease = ease;
    return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
    if (core_ && core_->active) {
        // Any negative count is stored as -1, meaning endless, and 0 becomes a single run: -5
        // gives -1, 0 gives 1, 3 stays 3.
        core_->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        core_->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (core_ && core_->active) core_->unscaled = ignoreTimeScale;
    return *this;
}
Tween& Tween::SetTarget(Object* target) {
    if (core_ && core_->active) core_->SetTarget(target);
    return *this;
}
Tween& Tween::SetAutoKill(bool on) {
    if (core_ && core_->active) core_->autoKill = on;
    return *this;
}
Tween& Tween::SetRelative(bool on) {
    if (core_ && core_->active) core_->relative = on;
    return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
    // Each event holds one callback, so a second call replaces the first instead of adding to it.
    if (core_ && core_->active) core_->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (core_ && core_->active) core_->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (core_ && core_->active) core_->onStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (core_ && core_->active) core_->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (core_ && core_->active) core_->onKill = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    if (Controllable()) core_->Kill(complete);
}
void Tween::Pause() {
    if (Controllable()) core_->playing = false;
}
void Tween::Play() {
    if (Controllable()) core_->playing = true;
}
void Tween::TogglePause() {
    if (Controllable()) core_->playing = !core_->playing;
}
void Tween::Restart() {
    if (Controllable()) core_->Restart();
}
void Tween::Complete() {
    if (Controllable()) core_->Complete();
}

bool Tween::IsActive() const {
    // A lost target makes the tween inactive here even while the core's own flag is still set.
    return core_ && core_->active && !core_->TargetLost();
}
bool Tween::IsPlaying() const {
    return IsActive() && core_->playing && !core_->completed;
}
bool Tween::IsComplete() const {
    // Doesn't ask for an active core, so a completed tween can still report true after it has
    // ended.
    return core_ && core_->completed;
}
float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    if (!includeLoops) return core_->duration;
    // Three loops of 2 seconds give 6, and endless loops give infinity, so callers must be ready
    // for a non-finite result. The delay isn't added.
    return core_->loops < 0 ? INFINITY : core_->duration * static_cast<float>(std::max(core_->loops, 1));
}
float Tween::Elapsed() const {
    return core_ ? static_cast<float>(core_->elapsed) : 0;
}
Object* Tween::target() const {
    return core_ ? core_->target.get() : nullptr;
}

}  // namespace engine
