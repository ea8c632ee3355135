// Particle systems: play state, the main and emission settings, and a small simulation of live particles
// (position, velocity, life) so that the game can read and rewrite them. Nothing is drawn. Particles are
// emitted along the object's forward at the start speed, without randomness, and move in world space.
#pragma once

#include <span>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public Component {
  public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool playOnAwake = true;
        float startDelay = 0.0f;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        float simulationSpeed = 1.0f;
        int maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
    };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float remainingLifetime = 0;
        float startLifetime = 0;
        float startSize = 1;
    };

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }

    // With `withChildren`, the systems of the child objects follow.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes the live particles and rewinds.
    void Clear(bool withChildren = true);
    // Emits particles at once, playing or not.
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    bool isEmitting() const;
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int playCount() const { return playCount_; }
    int stopCount() const { return stopCount_; }
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // Copies up to out.size() live particles; returns how many.
    int GetParticles(std::span<Particle> out) const;
    // Replaces the live particles with the first `count` of `in` (all of them when count is negative).
    void SetParticles(std::span<const Particle> in, int count = -1);
    const std::vector<Particle>& particles() const { return particles_; }

    // The systems on the object and its descendants, depth first; inactive ones only when asked.
    static std::vector<ParticleSystem*> FindAll(const GameObject& root, bool includeInactive = false);

    void Start() override;
    void Update() override;

  private:
    template <class F>
    void ForTree(bool withChildren, F&& f);

    MainModule main_;
    EmissionModule emission_;
    std::vector<Particle> particles_;
    float emitCarry_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    int playCount_ = 0;
    int stopCount_ = 0;
    float time_ = 0.0f;
};

}  // namespace engine
