// What the screens need from subsystems that are wired by the host: the field loader of level starts, the
// rewarded-ad calls, and the transcript of panels. Each is empty until installed; an empty hook does nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "economy/RewardedAd.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Zt::Protobuf {
class ProChallengeData;
}

namespace screens {

// The rewarded-ad calls of the ad facade that the screens use.
using RewardedAds = economy::AdCalls;

struct ScreenHooks {
    // Loads a field (target mode, type 0) or a battle stage (type 1) and then its match.
    std::function<void(int id, int gameType)> loadBattleField;
    // Draws the room sequence of a battle stage.
    std::function<void(int stageId)> drawRooms;
    // One line of the panel transcript ("UnPack/LeveLEnterInfo: enter").
    std::function<void(const std::string&)> trace;
    // The reward stored for a level's trial lottery, 0 when none.
    std::function<int(int level)> storedTrialReward;
    // The challenge record of a level, null when the table has none.
    std::function<std::shared_ptr<const Zt::Protobuf::ProChallengeData>(int level)> challenge;
    // A stand-in for the ad facade; the facade serves while it is empty.
    RewardedAds ads;

    static ScreenHooks& Get();
    static void Reset();
};

// The ad calls the screens use: the hooks' stand-in when set, else those in force for the economy.
RewardedAds ScreenAds();

// Says a line in the panel transcript, when one is wired.
void Trace(const std::string& line);

// Makes a copy of the blueprint at a resource path under the parent; a missing one is logged by the loader
// and gives null. Traces "<path>: open" or "<path>: missing".
engine::GameObject* OpenPanel(const std::string& path, engine::Transform* parent = nullptr);

}  // namespace screens
