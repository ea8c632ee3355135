// The hooks of the screens.
#include "GameHookWiring.h"
#include "Wiring.h"
#include "services/AdManager.h"

namespace host {

void AddScreenHooks(Services& s) {
    // The battle menu's upgrade by ad asks the ad facade, like every other rewarded-ad offer.
    s.game.screens.rewardedAdReady = [] {
        return tarnix::AdManager::IsInitialized() && tarnix::AdManager::Instance()->HasLoadedRewardedAd();
    };
}

}  // namespace host
