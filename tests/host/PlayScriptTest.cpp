/*
 * Plays short scripts against a small UI built in the test and checks what they say, press and
 * touch. PlayScript::Parse turns text into a script or an error naming the line; Tick then
 * advances it, and the engine's Step after each Tick lets the UI act on the input. The verbs,
 * added through AddScriptVerbs, AddVerb or AddTaskVerb, must be registered before a text that uses
 * them is parsed. Lines handed to Tick's callback are the script's visible account, so the tests
 * compare them whole. Each loop has a frame limit, so a script that never finishes fails its
 * checks instead of hanging.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "EconomyScript.h"
#include "PlayScript.h"
#include "ScriptVerbs.h"
#include "data/Player.h"
#include "economy/PhysicalContrl.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using host::PlayScript;

namespace {
// A 400 x 200 button at the screen's centre, "Canvas/NAME", on a canvas of its own.
engine::Button* CanvasButton(const std::string& name) {
    auto* canvasObject = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    auto* buttonObject = engine::GameObject::Create<engine::RectTransform>(name, &canvasObject->transform());
    // The object was created with a RectTransform, so the cast holds; on a plain transform this
    // reference cast would throw.
    dynamic_cast<engine::RectTransform&>(buttonObject->transform()).setSizeDelta({400, 200});
    buttonObject->AddComponent<engine::Image>();  // the button's hit area
    return buttonObject->AddComponent<engine::Button>();
}
}  // namespace

TEST(PlayScripts, RejectBadLinesNamingThem) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"wait", "line 1: 'wait' takes 1 to 1 arguments"},
        {"# fine\nwait x", "line 2: 'x' is not a number"},
        {"jump 3", "line 1: unknown command 'jump'"},
        {"key Hyper", "line 1: unknown key 'Hyper'"},
        {"until-scene Game soon", "line 1: 'soon' is not a number"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(PlayScript::Parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    // Parse refuses names it doesn't know, so the verbs come before the demo's text.
    host::AddScriptVerbs();
    EXPECT_TRUE(PlayScript::Parse(host::DemoScript(), error)) << error;
}

TEST(PlayScripts, WaitsThenPressesThroughTheUi) {
    auto* button = CanvasButton("Ok");
    int clicks = 0;
    auto clicked = button->onClick.AddListener([&] { ++clicks; });

    std::string error;
    auto script = PlayScript::Parse("wait 3\npress Canvas/Ok\nwait 5\nquit\nwait 100", error);
    ASSERT_TRUE(script) << error;
    std::vector<std::string> said;
    int frames = 0;
    while (!script->finished() && frames < 50) {
        script->Tick([&](const std::string& s) { said.push_back(s); });
        // Leaving before the Step keeps the quitting tick out of `frames`. The "wait 100" after
        // the quit is never played.
        if (script->quitRequested()) break;
        engine::Application::Step(1.0f / 60);
        ++frames;
    }
    EXPECT_EQ(clicks, 1);
    // Waits say nothing; only the press and the quit appear.
    EXPECT_EQ(said, (std::vector<std::string>{"press Canvas/Ok", "quit"}));
    EXPECT_EQ(frames, 9);  // 3 waiting, the press's own frame, 5 more
}

// A press sent while the button is off would be lost, so the single click at the end shows that
// the script held it back.
TEST(PlayScripts, UntilInteractableWaitsForTheWidget) {
    auto* button = CanvasButton("Later");
    button->setInteractable(false);
    int clicks = 0;
    auto clicked = button->onClick.AddListener([&] { ++clicks; });

    std::string error;
    auto script =
        PlayScript::Parse("until-interactable Canvas/Later 100\npress Canvas/Later\nwait 5\nquit", error);
    ASSERT_TRUE(script) << error;
    for (int frame = 0; frame < 60 && !script->finished(); ++frame) {
        if (frame == 20) button->setInteractable(true);
        script->Tick([](const std::string&) {});
        // The button is switched on just before the tick of frame 20, yet that tick still reports
        // waiting; frame 21 is the first that does not. The wait's own limit of 100 frames lies
        // beyond the loop's 60, so a timeout can't end it.
        EXPECT_EQ(script->waitingOnCondition(), frame < 21) << frame;
        engine::Application::Step(1.0f / 60);
    }
    EXPECT_EQ(clicks, 1);
}

// A button that grows in from zero is not there to press until it has some size: a press at its point would
// reach what lies under it.
TEST(PlayScripts, UntilInteractableWaitsForAFlatWidgetToGrow) {
    auto* button = CanvasButton("Close");
    button->transform().setLocalScale({0, 0, 0});
    int clicks = 0;
    auto clicked = button->onClick.AddListener([&] { ++clicks; });

    std::string error;
    auto script =
        PlayScript::Parse("until-interactable Canvas/Close 100\npress Canvas/Close\nwait 5\nquit", error);
    ASSERT_TRUE(script) << error;
    for (int frame = 0; frame < 60 && !script->finished(); ++frame) {
        // Half scale is enough: the 400 x 200 button is then 200 x 100 and counts as there,
        // without having reached full size.
        if (frame == 20) button->transform().setLocalScale({0.5f, 0.5f, 1});
        script->Tick([](const std::string&) {});
        EXPECT_EQ(script->waitingOnCondition(), frame < 21) << frame;
        engine::Application::Step(1.0f / 60);
    }
    EXPECT_EQ(clicks, 1);
}

// A screen that differs by the saved state: the wait ends on whichever widget comes, and a press of the one
// that did not come says so and takes no frame.
TEST(PlayScripts, WaitsForEitherWidgetAndPressesOnlyTheOneShown) {
    // Only Canvas/Main exists in this test. Canvas/FirstBattle is never created, so the first
    // alternative of the wait can't be what ends it.
    auto* button = CanvasButton("Main");
    button->setInteractable(false);
    int clicks = 0;
    auto clicked = button->onClick.AddListener([&] { ++clicks; });

    std::string error;
    auto script = PlayScript::Parse(
        "until-interactable Canvas/FirstBattle|Canvas/Main 100\npress-if-shown Canvas/FirstBattle\n"
        "press-if-shown Canvas/Main\nquit",
        error);
    ASSERT_TRUE(script) << error;
    std::vector<std::string> said;
    int frame = 0;
    for (; frame < 60 && !script->finished() && !script->quitRequested(); ++frame) {
        // The wait has to end soon after this frame: with the wait's limit at 100, a script that
        // ignored the second alternative would still be waiting when the loop stops at 60.
        if (frame == 10) button->setInteractable(true);
        script->Tick([&](const std::string& s) { said.push_back(s); });
        engine::Application::Step(1.0f / 60);
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(said, (std::vector<std::string>{"press-if-shown Canvas/FirstBattle: not shown",
                                              "press Canvas/Main", "quit"}));
    EXPECT_LT(frame, 20) << "no timeout spent on the widget that never came";
}

TEST(PlayScripts, EveryContentScriptParsesWithTheDeveloperVerbs) {
    host::AddScriptVerbs();
    std::string error;
    // A verb's argument count is checked by Parse too, which also shows that 'balances' is now a
    // known name.
    EXPECT_FALSE(PlayScript::Parse("balances now", error));
    EXPECT_EQ(error, "line 1: 'balances' takes 0 to 0 arguments");
    namespace fs = std::filesystem;
    int scripts = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(SKARNWELL_CONTENT_DIR) / "scripts")) {
        std::ifstream in(entry.path());
        std::ostringstream text;
        text << in.rdbuf();
        EXPECT_TRUE(PlayScript::Parse(text.str(), error)) << entry.path() << ": " << error;
        ++scripts;
    }
    // Without a lower bound, a folder with no scripts in it would pass.
    EXPECT_GE(scripts, 2);
}

// Stamina is kept in two places, the player's record and PhysicalContrl's counter, and the verb
// has to set both or neither.
TEST(PlayScripts, TheDeveloperPlayerSetsStaminaInTheRecordAndTheCounter) {
    host::AddScriptVerbs();
    struct Case {
        const char* line;
        int stamina;  // what the record and the counter hold after it, from 5
        const char* said;
    } cases[] = {
        {"dev-player stamina=0", 0, "dev-player stamina=0"},
        {"dev-player stamina=3 coins=7", 3, "dev-player stamina=3 coins=7"},
        {"dev-player stamina=-1", 5, "dev-player: stamina -1 is below none"},
    };
    for (const Case& c : cases) {
        // Both start from 5 in every case, so the refused -1 shows as an unchanged 5 and not as
        // the 3 set by the case before.
        tarnix::Player::instance().SetHp(5);
        PhysicalContrl::physicalVaule = 5;
        std::string error;
        auto script = PlayScript::Parse(c.line, error);
        ASSERT_TRUE(script) << error;
        // No engine frame is stepped here, so the values read below are what the script's ticks
        // alone left.
        std::vector<std::string> said;
        for (int frame = 0; frame < 5 && !script->finished(); ++frame)
            script->Tick([&](const std::string& s) { said.push_back(s); });
        EXPECT_EQ(tarnix::Player::instance().hp(), c.stamina) << c.line;
        EXPECT_EQ(PhysicalContrl::physicalVaule, c.stamina) << c.line;
        EXPECT_EQ(said, std::vector<std::string>{c.said});
    }
    engine::Application::Reset();
}

// A bad argument gives one line naming the verb and the argument, changes nothing, and the script goes on
// with its next line.
TEST(PlayScripts, BadArgumentsAreReportedAndTheScriptGoesOn) {
    host::AddScriptVerbs();
    // The text a verb returns becomes a line the script says, so "next" appears only if playing
    // went past the bad line.
    PlayScript::AddVerb("next", 0, 0, [](const std::vector<std::string>&) { return std::string("next"); });
    // Two kinds of refusal: the commands that take a time, a count or a point name the allowed
    // range and end in "skipped", while the verbs say which argument is no whole number, is
    // unknown or is below none. Words such as nan, inf and 1e300 do read as numbers, so they pass
    // Parse and are caught only when the line plays. 4294967296 is 2^32, which would wrap to 0 if
    // it were cut to 32 bits.
    struct Case {
        const char* line;
        const char* said;
    } cases[] = {
        {"wait 1e300", "wait 1e300: not a number from 0 to 1000000; skipped"},
        {"wait nan", "wait nan: not a number from 0 to 1000000; skipped"},
        {"wait -inf", "wait -inf: not a number from 0 to 1000000; skipped"},
        {"seconds inf", "seconds inf: not a number from 0 to 86400; skipped"},
        {"until-scene Nowhere 1e300", "until-scene 1e300: not a number from 0 to 1000000; skipped"},
        {"tap nan 5", "tap nan: not a number from -100000 to 100000; skipped"},
        {"drag 0 0 10 1e39 4", "drag 1e39: not a number from -100000 to 100000; skipped"},
        {"drag 0 0 10 10 1e9", "drag 1e9: not a number from 0 to 10000; skipped"},
        {"dev-player fragments:abc=1", "dev-player: 'fragments:abc=1' is not a whole number"},
        {"dev-player dollars=12abc", "dev-player: 'dollars=12abc' is not a whole number"},
        {"dev-player dollars=99999999999", "dev-player: 'dollars=99999999999' is not a whole number"},
        {"dev-player dollars=5 keys=1.5", "dev-player: 'keys=1.5' is not a whole number"},
        {"dev-player dollars=5 jump=1", "dev-player: unknown name 'jump'"},
        {"dev-player dollars=-5", "dev-player: dollars -5 is below none"},
        {"dev-merge diamonds=1e3", "dev-merge: 'diamonds=1e3' is not a whole number"},
        {"merge-climb ten 100", "merge-climb: 'ten' is not a whole number"},
        {"merge-climb 10 100 11x", "merge-climb: '11x' is not a whole number"},
        {"weapon x", "weapon: 'x' is not a whole number"},
        {"buy 3x", "buy: '3x' is not a whole number"},
        {"prize 4294967296", "prize: '4294967296' is not a whole number"},
        {"lottery -", "lottery: '-' is not a whole number"},
        {"payout one", "payout: 'one' is not a whole number"},
        {"battle-page first", "battle-page: 'first' is not a whole number"},
        {"battle-seed 0x10", "battle-seed: '0x10' is not a whole number"},
        {"battle-fight all soon", "battle-fight: 'soon' is not a whole number"},
        {"battle-fight two 100", "battle-fight: 'two' is not a whole number"},
        {"range-fight 1e9", "range-fight: '1e9' is not a whole number"},
    };
    for (const Case& c : cases) {
        // 7 is the witness that nothing changed. In "dollars=5 keys=1.5" the first argument is
        // good, yet the dollars must stay at 7, so a verb has to check all its arguments before it
        // applies one.
        tarnix::Player::instance().SetDollars(7);
        std::string error;
        auto script = PlayScript::Parse(std::string(c.line) + "\nnext", error);
        ASSERT_TRUE(script) << c.line << ": " << error;
        std::vector<std::string> said;
        for (int frame = 0; frame < 5 && !script->finished(); ++frame) {
            script->Tick([&](const std::string& s) { said.push_back(s); });
            engine::Application::Step(1.0f / 60);
        }
        EXPECT_EQ(said, (std::vector<std::string>{c.said, "next"})) << c.line;
        EXPECT_EQ(tarnix::Player::instance().dollars(), 7) << c.line;
    }
    engine::Application::Reset();
}

namespace {
// The touches the engine applied on each frame, "frame:phase@x,y" for every touch.
std::vector<std::string> PlayAndWatchTouches(PlayScript& script, int frames) {
    // The order matters: Tick gives the input, Step applies it, and only then do the engine's
    // touches show that frame's state. The frame number in each entry makes two recordings equal
    // only if the timing matches as well as the points.
    std::vector<std::string> seen;
    for (int f = 0; f < frames && !script.finished(); ++f) {
        script.Tick([](const std::string&) {});
        engine::Application::Step(1.0f / 60);
        for (const auto& t : engine::Input::touches())
            seen.push_back(
                fmt::format("{}:{}@{},{}", f, static_cast<int>(t.phase), t.position.x, t.position.y));
    }
    return seen;
}
}  // namespace

TEST(PlayScripts, AVerbsFingerTranscribedToPlainLinesPlaysTheSameTouchesOnTheSameFrames) {
    CanvasButton("Ok");
    // A verb that drags, holds still, presses a widget, taps and ends, each at a frame of its own count.
    PlayScript::AddTaskVerb("test-finger", 1, 1, [](const std::vector<std::string>& a) -> PlayScript::Task {
        // The counter is made anew for each line that uses the verb. The task holds it by pointer,
        // so it can count although its captures are constant, and copies of the task share one
        // count.
        auto frame = std::make_shared<int>(0);
        const bool wander = a[0] == "wander";
        // Called once a frame: nullopt keeps the task running, and a text ends it and lets the
        // script go on.
        return [=]() -> std::optional<std::string> {
            const int f = ++*frame;
            // Fractions such as 110.5, 20.25 and 300.125 are exact in a float, so written out as
            // text and read back they give the same point.
            if (f == 3) host::finger::Drag({10, 20}, {110.5f, 20.25f}, 4);
            if (f == 12) host::finger::Down({300.125f, 400});
            // A still finger is moved to the point where it already is, which counts as holding.
            // With "wander" the fifteenth call shifts it by less than a pixel, to x = 301.
            if (f > 12 && f < 18) host::finger::Move({wander && f == 15 ? 301.0f : 300.125f, 400});
            if (f == 18) host::finger::Up({300.125f, 400});
            if (f == 25) host::finger::Press("Canvas/Ok");
            if (f == 30) host::finger::Tap({5, 6});
            if (f == 40) return "done";
            return std::nullopt;
        };
    });
    const std::string text = "wait 2\ntest-finger still\nwait 3\nquit\n";
    std::string error;
    auto played = PlayScript::Parse(text, error);
    ASSERT_TRUE(played) << error;
    // Switched on before the first tick, since the transcription is built from what the fingers
    // did during play.
    played->SetTranscribing(true);
    const auto touches = PlayAndWatchTouches(*played, 100);
    // Two empty recordings would also be equal, so the comparison further down needs at least one
    // touch.
    ASSERT_FALSE(touches.empty());
    // Traced by the verb's calls: "wait 3" reaches call 3, where the drag of 4 takes 5 frames to
    // call 8, and "wait 4" reaches the finger down at 12. The hold of 5 takes 6 frames, to the
    // finger up at 18; "wait 7" reaches the press at 25, which takes one frame, and "wait 4" the
    // tap at 30. The tap takes one as well, so "wait 9" ends at call 40, where the verb is done.
    // The script's own "wait 3" stays a line of its own.
    auto plain = played->Transcription(text, error);
    ASSERT_TRUE(plain) << error;
    // The verb's first call comes a frame after its line; a drag or hold of n frames lets the next line go
    // n + 1 frames on, a press one frame on.
    EXPECT_EQ(*plain,
              "wait 2\nwait 3\ndrag 10 20 110.5 20.25 4\nwait 4\nhold 300.125 400 5\nwait 7\npress "
              "Canvas/Ok\nwait 4\ntap 5 6\nwait 9\nwait 3\nquit\n");
    auto replay = PlayScript::Parse(*plain, error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(PlayAndWatchTouches(*replay, 100), touches);

    // A finger that moves while down has no plain form: the transcription says where.
    auto wandering = PlayScript::Parse("test-finger wander\n", error);
    // The finger goes down on the verb's twelfth call, and the first call comes a frame after the
    // line, hence frame 13 in the error, with the line's own frame counted as 1.
    ASSERT_TRUE(wandering) << error;
    wandering->SetTranscribing(true);
    PlayAndWatchTouches(*wandering, 100);
    EXPECT_FALSE(wandering->Transcription("test-finger wander\n", error));
    EXPECT_EQ(error, "line 1: the finger put down at frame 13 is not held still");
}

TEST(PlayScripts, ABlockRunsOnlyWhenTheScreenShowsItsWidgetOrText) {
    CanvasButton("Ok");
    auto* num = engine::GameObject::Create<engine::RectTransform>(
        "Num", &engine::GameObject::Find("Canvas")->transform());
    // The text gives 'if-text' something to compare; the button beside it serves 'if-shown'.
    num->AddComponent<engine::Text>()->setText("2");
    struct Case {
        const char* text;
        std::vector<std::string> said;
    };
    // The condition says its outcome once, 'end-if' says nothing, and lines inside a skipped block
    // leave no trace. In the nested case the inner 'end-if' must close the inner block only: if it
    // closed the outer one, the second "key A" would play.
    const Case cases[] = {
        {"if-shown Canvas/Ok\nkey A\nend-if\nkey Space", {"if-shown Canvas/Ok: yes", "key A", "key Space"}},
        {"if-shown Canvas/Gone\nkey A\nend-if\nkey Space",
         {"if-shown Canvas/Gone: no, skipped", "key Space"}},
        // Only the whole text counts: "2" is not "12".
        {"if-text Canvas/Num 12\nkey A\nend-if\nif-text Canvas/Num 2\nkey Space\nend-if",
         {"if-text Canvas/Num 12: no, skipped", "if-text Canvas/Num 2: yes", "key Space"}},
        // A skipped block skips the blocks inside it with it.
        {"if-shown Canvas/Gone\nif-shown Canvas/Ok\nkey A\nend-if\nkey A\nend-if\nkey Space",
         {"if-shown Canvas/Gone: no, skipped", "key Space"}},
    };
    for (const auto& c : cases) {
        std::string error;
        auto script = PlayScript::Parse(c.text, error);
        ASSERT_TRUE(script) << error;
        std::vector<std::string> said;
        for (int f = 0; f < 20 && !script->finished(); ++f) {
            script->Tick([&](const std::string& s) { said.push_back(s); });
            engine::Application::Step(1.0f / 60);
        }
        EXPECT_EQ(said, c.said) << c.text;
    }
    // Unbalanced blocks are refused by Parse, before a line has played. A stray 'end-if' is
    // reported at its line, while a block left open shows only at the end of the text and carries
    // no line number.
    for (const auto& [text, error] : std::vector<std::pair<std::string, std::string>>{
             {"key A\nend-if", "line 2: 'end-if' without an 'if-shown' or 'if-text'"},
             {"if-shown Canvas/Ok\nkey A", "an 'if-shown' or 'if-text' has no 'end-if'"}}) {
        // Holds the message Parse gives; `error` is the expected one from the table.
        std::string said;
        EXPECT_FALSE(PlayScript::Parse(text, said)) << text;
        EXPECT_EQ(said, error);
    }
}
