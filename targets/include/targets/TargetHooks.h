// What the targets and fields needs of the host, as its part of the game's hook set (GameHooks), filled once
// by the host's wiring. A hook that may stay empty says so where it is declared; the others are named at
// installation when they are empty.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace Zt::Data {
class Target_Missing_Config;
class Missing_Anim_Config;
}  // namespace Zt::Data

struct TargetHooks {
    // The game's mute bits (Zt::Sound::MuteType): with the sound-effect bit set the targets' breaks, cries
    // and cheers stay silent. Empty, nothing is muted.
    std::function<int()> muteType;
    // The key pig's key drop: its target record id and the world position of the collider that was hit. The
    // running range match takes the key; without one the key goes nowhere.
    std::function<void(int targetId, engine::Vector3 at)> dropKey;
    // Where the missing-asset repair reads its rows: by default the configuration tables' proxies.
    std::function<std::shared_ptr<Zt::Data::Target_Missing_Config>(const std::string& key)> missingRow;
    std::function<std::shared_ptr<Zt::Data::Missing_Anim_Config>(const std::string& asset)> missingAnimRow;

    TargetHooks();

    // Whether the sound-effect bit of the mute bits is set.
    bool EffectsMuted() const;

    // The installed set's part.
    static TargetHooks& Get();
    // Appends the name of each needed hook that is empty.
    void Unfilled(std::vector<std::string>& out) const;
};
