// Named sounds of the rig and its effects (reload, fill, casing), played now or after a delay, through the
// shooting engine's hooks.
#pragma once

#include <string>

#include "shooting/ShootingHooks.h"

struct WeaponSounds {
    static void Play(const std::string& name, float delay) {
        if (const auto& play = ShootingHooks::Get().weaponSoundPlay) play(name, delay);
    }
    static void Stop(const std::string& name) {
        if (const auto& stop = ShootingHooks::Get().weaponSoundStop) stop(name);
    }
};
