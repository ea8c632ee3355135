// Named sounds of the rig and its effects (reload, fill, casing), played now or after a delay. They go to the
// sound controller unless a test or the host puts its own calls.
#pragma once

#include <functional>
#include <string>

#include "frame/sound/SoundController.h"

struct WeaponSounds {
    static inline std::function<void(const std::string&, float delay)> play;
    static inline std::function<void(const std::string&)> stop;

    static void Play(const std::string& name, float delay) {
        if (play) {
            play(name, delay);
            return;
        }
        if (auto* c = SoundController::instance()) c->Play(name, delay);
    }
    static void Stop(const std::string& name) {
        if (stop) {
            stop(name);
            return;
        }
        if (auto* c = SoundController::instance()) c->Stop(name);
    }
};
