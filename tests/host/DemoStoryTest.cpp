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
        {"panel: level: start 1 (battle)", "a new player's first battle"},
        {"battle: shot 1: drag", "fought through the shooter"},
        {"battle: shot 1 seen to its end", "each shot followed by the shot camera to its end"},
        // The monsters walk while the rifle is drawn: the first shots may miss.
        {" hits monster ", "the battle's first hit"},
        {"battle result: lost level 1", "its coin result"},
        {"panel: merge: bought level 0", "the merge board: a gun bought"},
        {": merge", "and merged"},
        {"panel: level: start 1 (battle)", "the battle started from the board"},
        {"plays monster_show_", "its monsters come in with their sounds"},
        {"battle: shot 1: drag", "fought"},
        {"UIBlueprintMerge/BattleResultPanelMerge: lost", "the board's own result, ending its tutorial"},
        {"panel: level: start 1 (target)", "a target-range level from its card"},
        {"match: end win", "won"},
        {"panel: UnPack/BackpackPanel: open", "the weapon screen behind the shop button"},
        {"panel: UnPack/BackpackPanel: weapon 23 equipped", "a weapon equipped"},
        {"host: quit", "the quit"},
        {"balances dollars=", "the closing account: the balances"},
        {"merge board coins=", "the merge board"},
        {"weapons owned: ", "and the weapons owned"},
    };
    // Played by the player's own input: no developer verb is in the demo.
    for (const char* verb : {"script: open ", "script: dev-", "script: payout", "script: battle-",
                             "script: range-", "script: balances", "script: progress"})
        EXPECT_EQ(output.find(verb), std::string::npos) << verb;
    ASSERT_TRUE(hosttest::InOrder(Lines(output), output, story));
    const auto errors = hosttest::UnexpectedErrors(output);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(output.find("nothing there to press"), std::string::npos) << output;
    EXPECT_EQ(output.find("gave up"), std::string::npos) << output;

    // A second run half an hour later (and the seconds between the runs) goes on from the saved state: the
    // offline income, then the board's next battle and the next level, each played to its end.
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
        // The board's battle of the first run was lost, so the board starts the next stage, fought.
        {"panel: level: start 2 (battle)", "the board's battle"},
        {"battle: shot 1: drag", "fought"},
        {"UIBlueprintMerge/BattleResultPanelMerge: ", "its result"},
        {"panel: merge: bought level 0", "the merge board: a gun bought"},
        {": merge", "and merged"},
        {"panel: level: start 2 (target)", "the next target level"},
        {"panel: UnPack/Key: open", "its key target shot down, the key flies to the key bar"},
        {"match: end win", "played to its end"},
        {"keeps its key (target ", "the won level keeps the key"},
        {"panel: Unpack/WinOrFai_lPanel: win", "and won"},
        {"panel: UnPack/BackpackPanel: open", "the weapon screen again"},
        {"host: quit", "the quit"},
        {"weapons owned: ", "the closing account"},
    };
    ASSERT_TRUE(hosttest::InOrder(Lines(again), again, later));
    const auto laterErrors = hosttest::UnexpectedErrors(again);
    EXPECT_TRUE(laterErrors.empty()) << laterErrors.front();
    EXPECT_EQ(again.find("nothing there to press"), std::string::npos) << again;
    EXPECT_EQ(again.find("gave up"), std::string::npos) << again;
}

#endif
