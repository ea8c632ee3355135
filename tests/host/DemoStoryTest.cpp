// The built-in demo on a fresh folder, as `scripts/run` plays it: one run through every mode in the order a
// player meets them, ending with the closing account, and with no error the game does not expect.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "HostRuns.h"
#include "engine/Application.h"
#include "support/HostProcess.h"

#if defined(SKARNWELL_HOST_BINARY) && defined(SKARNWELL_TEST_BUILTIN_DIR)

namespace {

std::vector<std::string> Lines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(DemoStory, OneRunPlaysEveryModeInOrderAndEndsWithTheAccount) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(engine::Application::temporaryCachePath()) / "demo";
    fs::create_directories(root);
    std::string output;
    ASSERT_EQ(testsupport::RunHost(
                  SKARNWELL_HOST_BINARY,
                  {"--data", SKARNWELL_TEST_BUILTIN_DIR, "--persistent", (root / "persistent").string()},
                  (root / "out.txt").string(), output),
              0)
        << output;
    const std::vector<hosttest::StoryStep> story = {
        {"script: press KpLoginPanel(Clone)/LoginBtn", "the login"},
        {"battle result: lost level 1", "a new player's first battle"},
        {"panel: merge: bought level 0", "the merge board: a gun bought"},
        {": merge", "and merged"},
        {"UIBlueprintMerge/BattleResultPanelMerge: lost",
         "the battle started from the board, ending its tutorial"},
        {"panel: level: start 1 (target)", "a target-range level from its card"},
        {"match: end win", "won"},
        {"script: payout level", "its payout"},
        {"script: open UnPack/ShopPanel", "the shop"},
        {"weapon 42: owned", "a weapon bought"},
        {"(battle)", "a battle stage from the battle menu"},
        {"plays monster_show_", "its monsters come in with their sounds"},
        // At the gun's own fire rate the first room's monsters outlast this player's rifle.
        {"battle: shot 1: drag", "its first room fought through the shooter"},
        {"battle: shot 1 seen to its end", "each shot followed by the shot camera to its end"},
        // The monsters walk while the rifle is drawn: the first shots may miss.
        {" hits monster ", "the battle's first hit"},
        {"battle result: lost level 2", "the battle's coin result"},
        {"host: quit", "the quit"},
        {"balances dollars=", "the closing account: the balances"},
        {"merge board coins=", "the merge board"},
        {"weapons owned: ", "and the weapons owned"},
    };
    ASSERT_TRUE(hosttest::InOrder(Lines(output), output, story));
    const auto errors = hosttest::UnexpectedErrors(output);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(output.find("nothing there to press"), std::string::npos) << output;
    EXPECT_EQ(output.find("gave up"), std::string::npos) << output;

    // A second run half an hour later (and the seconds between the runs) goes on from the saved state: the
    // offline income, then the next level and the next battle stage, each played to its end.
    std::string again;
    ASSERT_EQ(testsupport::RunHost(SKARNWELL_HOST_BINARY,
                                   {"--data", SKARNWELL_TEST_BUILTIN_DIR, "--persistent",
                                    (root / "persistent").string(), "--clock-offset", "30m"},
                                   (root / "again.txt").string(), again),
              0)
        << again;
    const std::vector<hosttest::StoryStep> later = {
        // The login goes from the splash straight to the main screen, whose map view plays its entry clip.
        {"scene: unloaded Splash", "the login"},
        {"panel: UnPack/GameRootNew: EnterMapViewAni", "the main screen's entry clip"},
        {"panel: merge: offline ", "the offline income"},
        // The first run's battle stage was lost, so the board starts that stage again (the player stands
        // still and falls) and the map offers the target level after the first run's.
        {"panel: level: start 2 (battle)", "the board's battle"},
        {"panel: merge: bought level 0", "the merge board: a gun bought"},
        {": merge", "and merged"},
        {"panel: level: start 2 (target)", "the next target level"},
        {"panel: UnPack/Key: open", "its key target shot down, the key flies to the key bar"},
        {"range-fight 4800: the match is over", "played to its end"},
        {"keeps its key (target ", "the won level keeps the key"},
        {"panel: Unpack/WinOrFai_lPanel: win", "and won"},
        {"(battle)", "the next battle stage"},
        {"battle-fight all 30000: the match is over", "fought to its end"},
        {"battle result: ", "its coin result"},
        {"host: quit", "the quit"},
        {"weapons owned: ", "the closing account"},
    };
    ASSERT_TRUE(hosttest::InOrder(Lines(again), again, later));
    const auto laterErrors = hosttest::UnexpectedErrors(again);
    EXPECT_TRUE(laterErrors.empty()) << laterErrors.front();
}

#endif
