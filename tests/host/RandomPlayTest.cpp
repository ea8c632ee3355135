/*
 * Checks the host's random play by running it against small hand-made screens and log lines, then
 * reading its findings, tally, report and spoken actions. Input reaches it in two ways: widgets it
 * can press while frames are stepped, and log or transcript lines heard through the
 * host::Transcript it is built with. So each test attaches a transcript first, builds the play
 * next, and only then logs or steps. Game objects, the time scale and the player proxy are
 * process-wide state, not owned by a single play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "RandomPlay.h"
#include "Transcript.h"
#include "config/DataCore.h"
#include "data/PlayerProxy.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
// Looks the canvas up by name before creating it, so buttons made with the same canvas name become
// siblings under one parent. The two names also form the widget's path, such as "Canvas/Ok", which
// the tests look for in the spoken actions.
engine::Button* MakeButton(const std::string& name = "Ok", engine::Vector3 at = {0, 0, 0},
                           const std::string& canvasName = "Canvas") {
    engine::GameObject* canvas = engine::GameObject::Find(canvasName);
    if (!canvas) {
        canvas = engine::GameObject::Create<engine::RectTransform>(canvasName);
        canvas->AddComponent<engine::Canvas>();
    }
    auto* g = engine::GameObject::Create<engine::RectTransform>(name, &canvas->transform());
    // The cast to a reference throws std::bad_cast if the object was not created with a
    // RectTransform.
    auto& rect = dynamic_cast<engine::RectTransform&>(g->transform());
    rect.setSizeDelta({400, 200});
    rect.setAnchoredPosition3D(at);
    g->AddComponent<engine::Image>();
    return g->AddComponent<engine::Button>();
}

// The host's transcript, written nowhere, which the random play hears.
struct Quiet {
    // Must stay declared before the transcript, which is built on this stream: members are built
    // in this order and destroyed in reverse, so the stream outlives its user.
    std::ostringstream out;
    host::Transcript transcript{out, true};
    Quiet() { transcript.Attach(); }
};

// Returns the number of frames run, which is below the limit only when the play got stuck. The
// frame in which it gets stuck is still counted, since stuck() is read before the next one.
int Play(host::RandomPlay& play, int frames, std::vector<std::string>* said = nullptr) {
    int ran = 0;
    for (; ran < frames && !play.stuck(); ++ran) {
        play.Tick([&](const std::string& s) {
            // Without a list the spoken actions are dropped.
            if (said) said->push_back(s);
        });
        engine::Application::Step(1.0f / 60);
    }
    return ran;
}
}  // namespace

TEST(RandomPlay, WatchdogFiresOnlyAfterThirtySecondsWithNothingToPress) {
    Quiet quiet;
    host::RandomPlay idle(7, quiet.transcript);
    int ran = Play(idle, 4000);
    EXPECT_TRUE(idle.stuck());
    // 1800 steps of 1/60 s make 30 s, well below the 4000 allowed; the tolerance of two frames
    // absorbs rounding in the summed steps.
    EXPECT_NEAR(ran, 30 * 60, 2);
    ASSERT_EQ(idle.findings().size(), 1u);
    // rfind with position 0 matches only at the start, so this is a prefix test and the rest of
    // the finding stays free.
    EXPECT_EQ(idle.findings()[0].rfind("stuck: nothing to press for 30 s", 0), 0u);

    // A pressable widget keeps the watchdog quiet and gets pressed, even with the game time stopped.
    engine::Button* ok = MakeButton();
    int clicks = 0;
    auto clicked = ok->onClick.AddListener([&] { ++clicks; });
    engine::Time::setTimeScale(0);
    host::RandomPlay busy(7, quiet.transcript);
    std::vector<std::string> said;
    // 2400 frames are 40 s, longer than the watchdog's 30 s, so a play that found nothing to press
    // would have stopped early.
    EXPECT_EQ(Play(busy, 2400, &said), 2400);
    EXPECT_FALSE(busy.stuck());
    EXPECT_TRUE(busy.findings().empty());
    EXPECT_GT(clicks, 5);
    EXPECT_NE(std::find(said.begin(), said.end(), "press Canvas/Ok"), said.end());
    // The scale is global and would carry over into later tests. The checks above are EXPECTs,
    // which continue after a failure, so this line is still reached.
    engine::Time::setTimeScale(1);
}

TEST(RandomPlay, SameSeedSameActions) {
    Quiet quiet;
    MakeButton();
    std::vector<std::string> first, second;
    {
        host::RandomPlay play(42, quiet.transcript);
        Play(play, 600, &first);
    }
    {
        host::RandomPlay play(42, quiet.transcript);
        Play(play, 600, &second);
    }
    // Two empty lists would also be equal, so the comparison below means something only if actions
    // took place.
    EXPECT_GT(first.size(), 10u);
    EXPECT_EQ(first, second);
}

TEST(RandomPlay, CountsExceptionsAndUnexpectedErrors) {
    struct Case {
        engine::LogType type;
        const char* message;
        // Whether the message must count as a finding. The numeric cases come in pairs:
        // "194.30112" is ignored, while "194 guns" has a word in it and counts.
        bool finding;
    };
    const Case cases[] = {
        {engine::LogType::Exception, "boom", true},
        {engine::LogType::Error, "SaveFile: torn record", true},
        {engine::LogType::Error, "PanelManager: no blueprint for MissionPanel", false},
        // A new player's missing records are information now; one missing from a file that has records is
        // not.
        {engine::LogType::Error,
         "SaveManager load data exception=SaveFile: no record \"SaveVO\" in /tmp/MorlenData.bin", true},
        {engine::LogType::Error, "SaveDataCom.Instance.SelectGun=2", false},
        {engine::LogType::Error, "194.30112", false},
        {engine::LogType::Error, "194 guns", true},
        {engine::LogType::Error, "1   2", false},
        {engine::LogType::Error, "1   2 guns", true},
        {engine::LogType::Warning, "slow frame", false},
    };
    Quiet quiet;
    for (const auto& c : cases) {
        // A new play for each case starts with no findings, so the expected size is exactly 0 or
        // 1.
        host::RandomPlay play(1, quiet.transcript);
        if (c.type == engine::LogType::Exception)
            engine::Debug::LogException(std::runtime_error(c.message));
        else if (c.type == engine::LogType::Error)
            engine::Debug::LogError(c.message);
        else
            engine::Debug::LogWarning(c.message);
        EXPECT_EQ(play.findings().size(), c.finding ? 1u : 0u) << c.message;
    }
}

TEST(RandomPlay, CountsWhatTheGameReportsPlayed) {
    auto proxy = std::make_shared<Zt::Data::PlayerProxy>();
    Zt::Data::DataCore::Instance().registerNetworkProxy(proxy);
    auto start = [&](Zt::Data::GameType type) {
        // The start line reads the same for both game types, so the type can only come from the
        // proxy and has to be set before the line is logged.
        proxy->create(1, 100, 100, 100, 1, Zt::Data::Hand::RightHand, Zt::Data::GameMode::Play, type);
        engine::Debug::Log("match: level 1 started: rounds 0 to 4, seed 7");
    };
    Quiet quiet;
    host::RandomPlay play(3, quiet.transcript);
    start(Zt::Data::GameType::TargetPractice);
    engine::Debug::Log("match: end win score 30, stars 3, currencies won none");
    start(Zt::Data::GameType::TargetPractice);
    engine::Debug::Log("match: end lose score 0, stars 0, currencies won none");
    start(Zt::Data::GameType::ActualCombat);
    engine::Debug::Log("match: end lose score 0, stars 0, currencies won none");
    // An end without a start seen (a replay's, a second report) is no match played.
    engine::Debug::Log("match: end win score 0, stars 0, currencies won none");
    // A start that never ends is not played either.
    start(Zt::Data::GameType::ActualCombat);
    for (const char* line : {"merge: bought level 0 for 100 coins, balance 19900",
                             "merge: bought level 0 for 120 coins, balance 19780",
                             "merge: drop level 0 from space 1 on Space \"2\": merge",
                             "merge: drop level 1 from space 0 on Space \"3\": exchange",
                             "merge: drop level 0 from space 4 on Space \"1\": refused"})
        quiet.transcript.Line("panel", line);
    // The soak's own words count for nothing.
    quiet.transcript.Line("soak", "merge: bought level 0 for 100 coins, balance 19900");

    host::RandomPlay::Tally t = play.tally();
    // Two target practice starts each got an end, one win and one loss. The one finished combat
    // was lost, giving one battle played and none won.
    EXPECT_EQ(t.rangePlayed, 2);
    EXPECT_EQ(t.rangeWon, 1);
    EXPECT_EQ(t.battlesPlayed, 1);
    EXPECT_EQ(t.battlesWon, 0);
    EXPECT_EQ(t.mergeBuys, 2);
    // Of the three drops only the one ending in "merge" counts; "exchange" and "refused" do not.
    EXPECT_EQ(t.merges, 1);
    EXPECT_TRUE(play.findings().empty());
    EXPECT_EQ(
        play.Report(3, 100),
        "soak seed 3: 100 frames, 0 actions, 0 findings; screens reached 0: ; range levels played 2 (won "
        "1), battles 1 (won 0), merge buys 2, merges 1; a battle under way for 0 s");
}

// The expected screen is the last path segment marked "(Clone)", without that mark, or the first
// segment when none has it.
TEST(RandomPlay, NamesTheScreenOfAWidget) {
    const std::pair<const char*, const char*> cases[] = {
        {"GameRootNew(Clone)/Settings/BtnEvaluate", "GameRootNew"},
        {"PopUpWindows/StorePanel(Clone)/WeaponPanel/Content/0/BuyButton", "StorePanel"},
        {"ComposeGameController(Clone)/CompoundMainPanel(Clone)/BtnBuy", "CompoundMainPanel"},
        {"Canvas/Ok", "Canvas"},
        {"Ok", "Ok"},
    };
    for (const auto& [path, screen] : cases) EXPECT_EQ(host::RandomPlay::ScreenOf(path), screen) << path;
}

TEST(RandomPlay, PrefersTheWayIntoAModeNotPlayedYet) {
    // The level button of the main screen beside two others: it leads into the range, which nothing has
    // played yet.
    std::map<std::string, int> presses;
    engine::Connections clicks;
    // The first entry spells out std::pair because the list's element type is deduced from it.
    // Positions 400 apart match the buttons' width of 400, so they do not overlap.
    for (auto [name, x] : {std::pair{"BtnLevel", -400.0f}, {"BtnSettings", 0.0f}, {"BtnShop", 400.0f}}) {
        engine::Button* b = MakeButton(name, {x, 0, 0}, "GameRootNew(Clone)");
        // The name is copied into the listener, which outlives the loop's variables.
        clicks += b->onClick.AddListener([&presses, name = std::string(name)] { ++presses[name]; });
    }
    Quiet quiet;
    {
        host::RandomPlay play(11, quiet.transcript);
        Play(play, 3000);
        EXPECT_GT(presses["BtnLevel"], 3 * (presses["BtnSettings"] + presses["BtnShop"]))
            << presses["BtnLevel"];
        // The preference is a weight and not an exclusion: other buttons must still get pressed.
        EXPECT_GT(presses["BtnSettings"], 0);
        EXPECT_EQ(play.tally().screens, (std::set<std::string>{"GameRootNew"}));
    }
    // Once a range level was played, while the battle and the board wait, its button is passed over.
    presses.clear();
    // The seed is the same as above, so the changed preference comes from the match lines, which
    // this play must already exist to hear.
    host::RandomPlay play(11, quiet.transcript);
    engine::Debug::Log("match: level 1 started: rounds 0 to 4, seed 7");
    engine::Debug::Log("match: end win score 30, stars 3, currencies won none");
    Play(play, 3000);
    EXPECT_LT(presses["BtnLevel"], presses["BtnSettings"]);
    EXPECT_LT(presses["BtnLevel"], presses["BtnShop"]);
}

TEST(RandomPlay, TheTranscriptKeepsEveryLogLineWhileItPlays) {
    std::ostringstream out;
    host::Transcript transcript(out);
    transcript.Attach();
    host::RandomPlay play(5, transcript);
    engine::Debug::LogError("SaveFile: torn record");
    engine::Debug::Log("match: level 1 started: rounds 0 to 4, seed 7");
    EXPECT_NE(out.str().find("error: SaveFile: torn record"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("log: match: level 1 started"), std::string::npos) << out.str();
    // Only the error is a finding; the match line is kept in the transcript without becoming one.
    EXPECT_EQ(play.findings().size(), 1u);
}
