// The hooks of the screens.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "GameHookWiring.h"
#include "Wiring.h"
#include "engine/PlayerPrefs.h"
#include "services/AdManager.h"
#include "services/ContrastTest.h"

namespace host {

void AddScreenHooks(Services& s) {
    // The battle menu's upgrade by ad asks the ad facade, like every other rewarded-ad offer.
    s.game.screens.rewardedAdReady = [] {
        return tarnix::AdManager::IsInitialized() && tarnix::AdManager::Instance()->HasLoadedRewardedAd();
    };
}

std::string UseTestGroup(int group, const std::vector<int>& features) {
    using tarnix::ContrastTest;
    if (!features.empty()) ContrastTest::AddGroup({group, "DEVELOPER_" + std::to_string(group), features, 0});
    engine::PlayerPrefs::SetInt(ContrastTest::CONTRAST_TEST_KEY(), group);
    if (!ContrastTest::ValidateGroupId(group))
        return fmt::format("test group {} is not in the table: the start draws one", group);
    return features.empty() ? fmt::format("test group {}", group)
                            : fmt::format("test group {} with features {}", group, fmt::join(features, ","));
}

}  // namespace host
