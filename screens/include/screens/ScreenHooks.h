// What the screens need from subsystems that are wired by the host: the field loader of level starts, the
// rewarded-ad calls, and the transcript of panels. Each is empty until installed; an empty hook does nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Zt::Protobuf {
class ProChallengeData;
}

namespace screens {

// The rewarded-ad calls of the ad facade that the screens use.
struct RewardedAds {
    using RewardCallback = std::function<void(bool success, const std::string& label, int amount)>;
    std::function<bool()> isInitialized;
    std::function<void(RewardCallback, float timeout)> loadAndShowRewardedAd;
    std::function<void(std::function<void(bool)>, float timeout)> loadAndShowFakeRwdAd;
    std::function<void()> cancelRewardedAdLoadAndPlay;
    // An ad is on screen: a watchdog never gives up on it.
    std::function<bool()> isShowing;
};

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
    RewardedAds ads;

    static ScreenHooks& Get();
    static void Reset();
};

// Says a line in the panel transcript, when one is wired.
void Trace(const std::string& line);

// Makes a copy of the blueprint at a resource path under the parent; a missing one is logged by the loader
// and gives null. Traces "<path>: open" or "<path>: missing".
engine::GameObject* OpenPanel(const std::string& path, engine::Transform* parent = nullptr);

}  // namespace screens
