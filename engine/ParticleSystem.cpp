#include "engine/ParticleSystem.h"

#include "engine/Application.h"
#include "engine/GameObject.h"

namespace engine {

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) {
        if (!ps.paused_) ps.time_ = 0.0f;
        ps.playing_ = true;
        ps.paused_ = false;
        ++ps.playCount_;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) {
        ps.playing_ = false;
        ps.paused_ = false;
        ++ps.stopCount_;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) {
        if (!ps.playing_) return;
        ps.playing_ = false;
        ps.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) { ps.time_ = 0.0f; });
}

void ParticleSystem::Start() {
    if (main_.playOnAwake && !playing_ && playCount_ == 0) Play(false);
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime() * main_.simulationSpeed;
    // A system that does not loop stops once its duration and the last particle's life have passed.
    if (!main_.loop && time_ >= main_.startDelay + main_.duration + main_.startLifetime) playing_ = false;
}

}  // namespace engine
