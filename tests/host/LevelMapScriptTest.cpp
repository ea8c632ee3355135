// The main screen's play scripts through the host: the level map paged, a level played from its card and
// the cards' looks after the win, and the main screen's settings, map tab and stamina refusal.
#include <gtest/gtest.h>

#include "HostRuns.h"

namespace {

void ExpectCleanRun(const std::vector<std::string>& lines) {
    for (const auto& l : lines) {
        EXPECT_EQ(l.find("nothing there to press"), std::string::npos) << l;
        EXPECT_EQ(l.find("gave up waiting"), std::string::npos) << l;
    }
}

std::size_t Count(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != l.npos; }));
}

}  // namespace

TEST(ThreadsLevelMapScript, CardsArePagedPlayedAndShowTheWin) {
    engine::Application::setStreamingAssetsPath(SKARNWELL_TEST_BUILTIN_DIR);
    const auto lines = hosttest::PlayScriptText(hosttest::ContentScript("level-map.txt"));
    ExpectCleanRun(lines);
    hosttest::ExpectInOrder(
        lines,
        {// The map opens on the next level's page; the arrows turn it and back.
         "level map: page 1 of 4", "level map: card 1 current (btn_curr)",
         "level map: card 3 locked (btn_later_time)", "script: press GameRootNew(Clone)/LevelMap/BtnRight",
         "level map: page 2 of 4", "level map: card 5 locked",
         "script: press GameRootNew(Clone)/LevelMap/BtnLeft", "level map: page 1 of 4",
         // Played from its card to a win.
         "level map: card 1 pressed", "UnPack/LeveLEnterInfo: level 1", "panel: level: start 1 (target)",
         "match: end win",
         // Back on the map: level 1 passed, level 2 the current one and unlocked.
         "level map: card 1 passed (btn_Pass)", "level map: card 2 plays ButtonUnlockAni",
         "level map: card 2 current (btn_curr)",
         // The locked card refuses; the passed one opens its entry card again.
         "script: press GameRootNew(Clone)/LevelMap/Page/Cards/Card2", "level map: card 3 can't be pressed",
         "level map: card 1 pressed", "UnPack/LeveLEnterInfo: level 1", "UnPack/ChartsPanel: open",
         "UnPack/ChartsPanel: exit"});
    // A locked card opens nothing.
    EXPECT_EQ(Count(lines, "level map: card 3 pressed"), 0u);
    EXPECT_EQ(Count(lines, "panel: level: start"), 2u) << "the first battle and level 1, nothing more";
}

TEST(ThreadsLevelMapScript, MainScreenRunsCleanOnANewPlayer) {
    engine::Application::setStreamingAssetsPath(SKARNWELL_TEST_BUILTIN_DIR);
    const auto lines = hosttest::PlayScriptText(hosttest::ContentScript("main-screen.txt"));
    ExpectCleanRun(lines);
    hosttest::ExpectInOrder(
        lines,
        {"ComposeGameController: hidden behind the level map", "UnPack/LeveLEnterInfo: exit",
         "UnPack/LeveLEnterInfo: no stamina (0)", "UnPack/PhysicalVauleCountDownNew: open",
         // The refill ad never answers: its wait gives up with the no-ad tip.
         "script: press PhysicalVauleCountDownNew(Clone)/Panel/BtnPlay",
         "Unpack/Tips: PLEASE TRY AGAIN LATER",
         "script: press PhysicalVauleCountDownNew(Clone)/Panel/BtnClose", "ComposeGameController: shown"});
    // Only the first login's battle starts: no press of the main screen became a shot of a match.
    EXPECT_EQ(Count(lines, "panel: level: start"), 1u);
    EXPECT_EQ(Count(lines, "match: shot"), 0u);
}

TEST(ThreadsLevelMapScript, TheBattleEntryAsksForARatingAtItsLevel) {
    engine::Application::setStreamingAssetsPath(SKARNWELL_TEST_BUILTIN_DIR);
    const auto lines = hosttest::PlayScriptText(hosttest::ContentScript("battle-rating-prompt.txt"));
    ExpectCleanRun(lines);
    hosttest::ExpectInOrder(
        lines, {"PracticeMainPanel: enter level 7", "rating: the battle prompt at level 6",
                "PracticeMainPanel: the rating prompt asks first",
                "script: press EvaluationOfPrompt(Clone)/Box/BtnLater", "rating: later, asked again at 24",
                // The review is logged and the banner comes back.
                "EVT_REVIEW_GAME_6, GO_AHEAD=False", "ads.DisplayBanner()",
                "PracticeMainPanel: enter level 7", "panel: level: start 3 (battle)"});
    // The first press only asked: one battle after the first login's.
    EXPECT_EQ(Count(lines, "panel: level: start"), 2u);
}
