// Particle systems: play state and the main module's settings. Nothing is simulated or drawn.
#pragma once

#include "engine/Component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool playOnAwake = true;
        float startDelay = 0.0f;
        float startLifetime = 5.0f;
        float simulationSpeed = 1.0f;
    };

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }

    // With `withChildren`, the systems of the child objects follow.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    int playCount() const { return playCount_; }
    int stopCount() const { return stopCount_; }
    float time() const { return time_; }

    void Start() override;
    void Update() override;

private:
    template <class F>
    void ForTree(bool withChildren, F&& f);

    MainModule main_;
    bool playing_ = false;
    bool paused_ = false;
    int playCount_ = 0;
    int stopCount_ = 0;
    float time_ = 0.0f;
};

}  // namespace engine
