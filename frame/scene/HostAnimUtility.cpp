/*
 * Wraps calls on an animation so that an empty one is ignored, with 0 or an empty string returned
 * where a result is due. Pausing saves the speed of every state in a static table and sets it to
 * 0; resuming reads the speeds back, so it affects only states whose names were saved before. The
 * reset functions rewind and apply the pose without leaving the animation running, and ResetPlay
 * builds on one of them to start a state from time 0.
 */
#include "frame/scene/HostAnimUtility.h"

namespace {
bool Empty(engine::Animation* a) {
    return engine::IsEmpty(a);
}
}  // namespace

// Keyed by state name, not by animation; entries stay after a resume.
std::unordered_map<std::string, float>& HostAnimUtility::Status() {
    static std::unordered_map<std::string, float> status;
    return status;
}

void HostAnimUtility::SetWrapMode(engine::Animation* animation, const std::string& name,
                                  engine::WrapMode mode) {
    if (Empty(animation)) return;
    if (engine::AnimationState* s = animation->GetState(name)) s->setWrapMode(mode);
}

void HostAnimUtility::SetSpeed(engine::Animation* animation, const std::string& name, float speed) {
    if (Empty(animation)) return;
    if (engine::AnimationState* s = animation->GetState(name)) s->setSpeed(speed);
}

void HostAnimUtility::SafePause(engine::Animation* animation) {
    if (Empty(animation)) return;
    for (engine::AnimationState* s : animation->states()) {
        Status()[s->name()] = s->speed();
        s->setSpeed(0.0f);
    }
}

void HostAnimUtility::SafeResume(engine::Animation* animation) {
    SafeResumeWithRemain(animation);
}

// The result is length minus time of the last state that had a saved speed, such as 2 - 0.5 = 1.5,
// or 0 if none had one.
float HostAnimUtility::SafeResumeWithRemain(engine::Animation* animation) {
    if (Empty(animation)) return 0.0f;
    float remain = 0.0f;
    for (engine::AnimationState* s : animation->states()) {
        auto it = Status().find(s->name());
        if (it == Status().end()) continue;
        s->setSpeed(it->second);
        remain = s->length() - s->time();
    }
    return remain;
}

float HostAnimUtility::SafePlay(engine::Animation* animation, const std::string& name) {
    if (Empty(animation)) return 0.0f;
    if (engine::AnimationState* s = animation->GetState(name)) {
        animation->Play(name);
        return s->length();
    }
    // Without a state of that name, the animation's own clip is played instead and its length
    // returned.
    engine::AnimationClip* clip = animation->clip();
    if (!clip) return 0.0f;
    animation->Play();
    return clip->length();
}

std::string HostAnimUtility::SafeFirst(engine::Animation* animation) {
    if (Empty(animation)) return {};
    auto states = animation->states();
    return states.empty() ? std::string() : states.front()->name();
}

void HostAnimUtility::SafeStop(engine::Animation* animation) {
    if (!Empty(animation)) animation->Stop();
}

void HostAnimUtility::Reset(engine::Animation* animation) {
    if (Empty(animation)) return;
    // Play comes before Sample so that the rewound animation is active when its pose is applied;
    // Stop then keeps it from running on.
    animation->Rewind();
    animation->Play();
    animation->Sample();
    animation->Stop();
}

void HostAnimUtility::Reset(engine::Animation* animation, const std::string& name) {
    if (Empty(animation)) return;
    animation->Rewind(name);
    animation->Play(name);
    animation->Sample();
    animation->Stop(name);
}

void HostAnimUtility::ResetPlay(engine::Animation* animation, const std::string& name) {
    if (Empty(animation)) return;
    Reset(animation, name);
    if (engine::AnimationState* s = animation->GetState(name)) s->setTime(0.0f);
    animation->Play(name);
}
