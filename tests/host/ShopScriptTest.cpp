// The shop's play script and the start after it, on the same player files: the pending currency paid as the
// main screen hands over to the shop, the weapon bought with dollars once and in use after the restart, the
// upgrades kept, and the second buy refused.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "EconomyScript.h"
#include "FrameLoop.h"
#include "HostRuns.h"
#include "PlayScript.h"
#include "Scenes.h"
#include "ScriptVerbs.h"
#include "Transcript.h"
#include "Wiring.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Scene.h"

namespace {

// The script lines of one start of the host.
// The shop script's group: its shop button opens the weapon shop, not the backpack.
std::vector<std::string> PlayHost(const std::string& scriptName, int testGroup = 0) {
    return hosttest::ScriptLines(
        hosttest::PlayScriptText(hosttest::ContentScript(scriptName), 20000, testGroup, {12}));
}

// The lines that start with `prefix`, in order.
std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

}  // namespace

TEST(ThreadsShopScript, BuysEquipsUpgradesAndKeepsItAcrossARestart) {
    engine::Application::setStreamingAssetsPath(SKARNWELL_TEST_BUILTIN_DIR);
    const auto first = PlayHost("shop-purchase.txt", 8);
    for (const auto& l : first) EXPECT_EQ(l.find("nothing there to press"), std::string::npos) << l;
    const auto weapon = Starting(first, "weapon 42");
    ASSERT_EQ(weapon.size(), 4u);
    EXPECT_EQ(weapon[0].rfind("weapon 42: in stock, not in use", 0), 0u) << weapon[0];
    EXPECT_EQ(weapon[1].rfind("weapon 42: owned, not in use", 0), 0u) << weapon[1];
    EXPECT_EQ(weapon[2].rfind("weapon 42: owned, in use", 0), 0u) << weapon[2];

    // Dollars and diamonds move only by the pending payout and the purchase; coins by the coin upgrade (the
    // idle income adds a little beside it, so coins are read around the upgrade alone).
    const auto balances = Starting(first, "balances");
    ASSERT_GE(balances.size(), 5u);
    EXPECT_EQ(balances[0].rfind("balances dollars=500 diamonds=3 coins=2000", 0), 0u) << balances[0];
    EXPECT_EQ(balances[1].rfind("balances dollars=900 diamonds=5", 0), 0u)
        << "the pending 400 and 2 paid on the way to the shop: " << balances[1];
    EXPECT_EQ(balances[2].rfind("balances dollars=100 diamonds=5", 0), 0u) << "800 for weapon 42";
    EXPECT_EQ(balances[3], balances[2]) << "equipping took nothing";
    auto coins = [](const std::string& l) { return std::stoi(l.substr(l.find("coins=") + 6)); };
    EXPECT_EQ(coins(balances[3]) - coins(balances[4]), 200) << "the first step of 4001 costs 200";
    const auto attributes = Starting(first, "attributes");
    EXPECT_EQ(attributes,
              (std::vector<std::string>{"attributes 4001 4011 4021 4031", "attributes 4002 4011 4021 4031",
                                        "attributes 4002 4012 4021 4031"}));

    const auto second = PlayHost("shop-restart.txt");
    EXPECT_EQ(Starting(second, "weapon 42").size(), 1u);
    EXPECT_EQ(Starting(second, "weapon 42")[0].rfind("weapon 42: owned, in use", 0), 0u);
    EXPECT_EQ(Starting(second, "buy weapon 42"), std::vector<std::string>{"buy weapon 42: already owned"});
    EXPECT_EQ(Starting(second, "attributes"), std::vector<std::string>{"attributes 4002 4012 4021 4031"});
    const auto after = Starting(second, "balances");
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].substr(0, after[0].find(" coins")), "balances dollars=100 diamonds=5");
    EXPECT_EQ(after[1], after[0]);
}
