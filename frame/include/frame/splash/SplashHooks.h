// What the splash screen needs of the subsystems above the frame (the data core and its text table, the
// resource loader, the player state, the save manager, the test groups, the purchase manager, the analytics
// reports): part of FrameHooks, which the host installs at start-up. Empty hooks do nothing and report
// nothing ready.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace SplashHooks {

struct Services {
    // The core is initialised and the configuration tables are loaded.
    std::function<bool()> configurationReady;
    // An entry of the text table ("" when missing).
    std::function<std::string(int id)> text;
    // Loads a resource at once with a load flag of the resource loader.
    std::function<engine::Object*(const std::string& path, int loadFlag)> loadResource;
    // Loads a scene asynchronously with a cache mode; `done` tells whether the scene was loaded.
    std::function<void(const std::string& scene, int cacheMode, std::function<void(bool loaded)> done)>
        loadSceneAsync;
    // Upgrades the old weapons of the player.
    std::function<void()> checkWeapons;
    // The first-login mark of the player state.
    std::function<void()> initPlayerData;
    // The save manager's player configuration.
    std::function<int()> maxLevel;
    std::function<void(int)> setWeaponInUse;
    // The tutorial battle at first login is on for the player's test group.
    std::function<bool()> useGuide1;
    // Starts the purchase manager and points its owned-products answer at the gold-pack check.
    std::function<void()> startPurchases;
    // Reports the login to the game's event service and to the analytics service.
    std::function<void()> reportLogin;
    std::function<void(int id, const std::string& name)> moduleConversion;
    std::function<void(const std::string& coinType, int amount)> initInfo;
    // The player's dollars, diamonds and ad-view currency.
    std::function<int()> dollars, diamonds, rewardAdViews;
    // The user-interface manager's landscape flag.
    std::function<bool()> horizontalVersion;
    // Direct battle entry of a stage: the repeated-call guard, the match parameters, the field load.
    std::function<bool()> guardTaken;
    std::function<void(int stageId)> createBattleParameters;
    std::function<void(int stageId, int gameType)> loadBattleField;
};

}  // namespace SplashHooks
