// What the target-range match needs of the host, as its part of the game's hook set (GameHooks), filled once
// by the host's wiring. A hook that may stay empty says so where it is declared; the others are named at
// installation when they are empty.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "frame/sound/SoundEnum.h"

namespace engine {
class GameObject;
}

struct MatchHooks {
    // Plays the spoken score of a shot as a sound effect.
    std::function<void(Zt::Sound::SoundEnum)> playScoreSound;
    // Takes the level's stored lottery buff: its reward id when the level's lottery result is a buff,
    // consumed by the call. The stored lottery prize by default; tests put a buff of their own.
    std::function<std::optional<int>(int challengeId)> takeLotteryBuff = StoredLotteryBuff;

    // The level's stored lottery prize, read and cleared.
    static std::optional<int> StoredLotteryBuff(int challengeId);

    // The replay's touch trail kept on the main camera's object (the developer tools' line drawing): what
    // `addPoint` takes are screen points; `clearPoint` asks for the trail to be emptied.
    struct TouchTrail {
        std::function<void(engine::Vector3 screen)> addPoint;
        std::function<void()> clearPoint;
    };
    std::function<TouchTrail(engine::GameObject& cameraObject)> touchTrail;
    // The installed set's part.
    static MatchHooks& Get();
    // Appends the name of each needed hook that is empty.
    void Unfilled(std::vector<std::string>& out) const;
};
