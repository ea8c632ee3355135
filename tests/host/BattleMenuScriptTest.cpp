// The battle menu's play script on a fresh player: the machine guns shown, the carousel turned, an attribute
// step bought with coins, the battle level entered behind the loading screen, and its first room fought:
// hits, a revive by ad, reloads, kills and drops.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "EconomyScript.h"
#include "Frames.h"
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

std::vector<std::string> PlayBattleMenu() {
    return hosttest::PlayScriptText(hosttest::ContentScript("battle-stage.txt"));
}

// The index of the first line at or after `from` that contains `part`, or -1.
int Find(const std::vector<std::string>& lines, const std::string& part, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)].find(part) != std::string::npos) return i;
    return -1;
}

}  // namespace

TEST(BattleMenuScript, ShowsTheGunsBuysAStepWithCoinsAndEntersTheLevel) {
    engine::Application::setStreamingAssetsPath(SKARNWELL_TEST_BUILTIN_DIR);
    const auto lines = PlayBattleMenu();
    for (const auto& l : lines) {
        EXPECT_EQ(l.find("nothing there to press"), std::string::npos) << l;
        EXPECT_EQ(l.find("can not found weapon model"), std::string::npos) << l;
    }
    int menu = Find(lines, "PracticeMainPanel: machine guns 40 31 41 42, on show 40, coins 300");
    ASSERT_GE(menu, 0);
    int next = Find(lines, "PracticeMainPanel: on show 31 Hailstorm", menu);
    ASSERT_GT(next, menu) << "the carousel turned to the next gun";
    int step = Find(lines, "PracticeMainPanel: upgrade, attributes 4002 4011 4021 4031, coins 100", next);
    ASSERT_GT(step, next) << "the first attribute's step for its 200 coins";
    int balance = Find(lines, "script: balances dollars=0 diamonds=0 coins=100", step);
    EXPECT_GT(balance, step);
    int enter = Find(lines, "PracticeMainPanel: enter level 1", step);
    ASSERT_GT(enter, step);
    int start = Find(lines, "level: start 1 (battle)", enter);
    int loading = Find(lines, "loading: in", enter);
    EXPECT_GT(start, enter);
    EXPECT_GT(loading, enter) << "behind the loading screen";

    // The match, in the order a player meets it.
    const struct {
        const char* line;
        const char* what;
    } road[] = {
        {"notification: sready", "the match root is made"},
        {"battle: weapon 40 type 3", "the machine gun in use fires"},
        {"battle: room 1 of 5: Room_Common_01 (common)", "the first room of the stage"},
        {"battle: wave 0 released", "its first wave"},
        {"battle: wave 1 released", "the next wave by time"},
        {"battle: the player is hit for 10", "the monsters attack"},
        {"battle: the revive offer", "no HP left: the revive is offered"},
        {"ads.ShowRewardedVideo", "the ad is watched"},
        {"battle: the player revives, hp 100", "and pays"},
        {"battle: shot 1: drag", "the finger aims"},
        {"battle: head shot", "a head shot"},
        {"battle: buff 3 (Gold pouch)", "a drop is picked up"},
        {"battle: monster 101 dies", "a kill"},
        {"battle: wave 1 of 1 cleared", "the room's last wave is cleared"},
    };
    int at = start;
    for (const auto& part : road) {
        int found = Find(lines, part.line, at);
        ASSERT_GT(found, at) << part.what << ": " << part.line;
        at = found;
    }
    // A shot that hits does damage through the shooter's hit test, more in the head.
    EXPECT_GT(Find(lines, "hits monster 101 in the body for 12", start), start);
    EXPECT_GT(Find(lines, "hits monster 101 in the head for 18", start), start);
}
