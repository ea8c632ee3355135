// The battle menu's play script on a fresh player: the machine guns shown, the carousel turned, an attribute
// step bought with coins, the battle level entered behind the loading screen, and the whole stage fought at
// the gun's own fire rate by plain holds of the finger: hits, reloads, kills and drops, the walk through each
// door, bombs, the award room's gift, the boss room, the coin result, and the coins kept into the next start.
// And the first battle played by the finger alone: bars, damage numbers and the zombies' attacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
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
#include "support/HostProcess.h"

namespace {

using hosttest::Find;

#if defined(SKARNWELL_HOST_BINARY) && defined(SKARNWELL_TEST_BUILTIN_DIR) && defined(SKARNWELL_CONTENT_DIR)
namespace fs = std::filesystem;

fs::path Persistent() {
    return fs::path(engine::Application::temporaryCachePath()) / "battle-stage";
}

// The host plays a script on the test's player files, as a player's run does: its plain holds land where they
// landed when they were written.
std::vector<std::string> PlayOnHost(const std::string& scriptPath) {
    std::string output;
    const int status = testsupport::RunHost(
        SKARNWELL_HOST_BINARY,
        {"--data", SKARNWELL_TEST_BUILTIN_DIR, "--persistent", Persistent().string(), "--script", scriptPath},
        Persistent().string() + ".out", output);
    EXPECT_EQ(status, 0);
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> PlayBattleMenu() {
    fs::remove_all(Persistent());
    return PlayOnHost(std::string(SKARNWELL_CONTENT_DIR) + "/scripts/battle-stage.txt");
}
#endif

}  // namespace

#if defined(SKARNWELL_HOST_BINARY) && defined(SKARNWELL_TEST_BUILTIN_DIR) && defined(SKARNWELL_CONTENT_DIR)
TEST(BattleMenuScript, ShowsTheGunsBuysAStepAndFightsTheStageToItsBoss) {
    const auto lines = PlayBattleMenu();
    for (const auto& l : lines) {
        EXPECT_EQ(l.find("nothing there to press"), std::string::npos) << l;
        EXPECT_EQ(l.find("can not found weapon model"), std::string::npos) << l;
    }
    // A fresh player's line: the first gun bought and in line, shown though the first login's rifle is in
    // use, equipped by its button, which brings up its upgrade rows.
    int menu = Find(
        lines, "PracticeMainPanel: machine guns 40 31 41 42, on show 40, coins 20000, in line 40 (bought)");
    ASSERT_GE(menu, 0);
    int equip = Find(lines, "PracticeMainPanel: equip 40, its upgrade rows shown", menu);
    ASSERT_GT(equip, menu);
    int next = Find(lines, "PracticeMainPanel: on show 31 Hailstorm", menu);
    ASSERT_GT(next, menu) << "the carousel turned to the next gun";
    // The first attribute's step from 4001 for its 200 coins (the board's idle income may have added a few).
    int step = Find(lines, "PracticeMainPanel: upgrade, attributes 4002 4011 4021 4031, coins 198", next);
    ASSERT_GT(step, next) << "the first attribute's step for its 200 coins";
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
        {"battle: room 1 of 5: Room_Common_03 (common)", "the first room of the stage"},
        {"battle: wave 0 released", "its first wave"},
        {"battle: shot 1: drag", "the finger aims"},
        {"battle: room 1 cleared, the door opens", "the door of the cleared room"},
        {"battle: the walk to the next room", "the walk out, behind the fade"},
        {"battle: room 2 of 5: Room_Award_01 (award)", "the award room"},
        {"battle: the award room", "its gift is offered"},
        {"battle: buff ", "and taken with the panel's button"},
        {"battle: room 3 of 5", "the next room"},
        {"battle: in the room, aim", "the walk in ends and the aim is free"},
        {"battle: room 4 of 5: Room_Common_02 (common)", "a room of two waves"},
        {"battle: wave 1 released", "the next wave by time"},
        {"battle: wave 1 of 1 cleared", "the room's last wave is cleared"},
        {"battle: room 5 of 5: Room_Boss_01 (boss)", "the boss room"},
        {"battle: the boss is coming", "the boss's entrance"},
        // The first rooms' weak monsters fall to the machine gun before they shoot; the boss does not.
        {"battle: the player is hit for ", "the monsters attack"},
        {"battle: shot", "the boss is shot at"},
        {"match: end ", "the stage ends"},
        {"battle result: ", "the coin result: kills and head shots"},
        {"panel: UnPack/GameRootNew: ready, no result: the main panel", "back on the main screen"},
    };
    int at = start;
    for (const auto& part : road) {
        int found = Find(lines, part.line, at);
        ASSERT_GT(found, at) << part.what << ": " << part.line;
        at = found;
    }
    // On the way: head shots, kills, drops and a carrier's bomb shot.
    for (const char* seen :
         {" in the head for ", " dies", "battle: buff 3 (Gold pouch)", "its bomb goes off"})
        EXPECT_GT(Find(lines, seen, start), start) << seen;
    // A fall offers the revive, which a watched ad pays for; the fight goes on.
    if (const int offer = Find(lines, "battle: the revive offer", start); offer > start) {
        const int ad = Find(lines, "ads.ShowRewardedVideo", offer);
        EXPECT_GT(ad, offer) << "the ad is watched";
        const int revived = Find(lines, "battle: the player revives, hp 100", offer);
        EXPECT_GT(revived, offer) << "and pays";
        // The fight goes on, unless the blow that felled the player was the boss's own death blast: the
        // match is then won at once.
        const int bossDies = Find(lines, "battle: monster 201 dies", offer - 10);
        if (bossDies > 0 && bossDies < revived)
            EXPECT_GT(Find(lines, "match: end win", revived), revived) << "the boss's blast wins the match";
        else
            EXPECT_GT(Find(lines, "battle: shot", revived), revived) << "the fight goes on";
    }
    // The result tells the end the match had.
    const int end = Find(lines, "match: end ", start);
    ASSERT_GT(end, start);
    const bool wonStage = lines[static_cast<std::size_t>(end)].find("match: end win") != std::string::npos;
    // A shot that hits does damage through the shooter's hit test, more in the head.
    EXPECT_GT(Find(lines, "hits monster 101 in the body for 12", start), start);
    EXPECT_GT(Find(lines, "hits monster 101 in the head for 18", start), start);
    EXPECT_GT(Find(lines, "the clip is full", start), start) << "reloads";

    // Every hit does the arm's damage a shot (the weapon table's, as the buffs leave it) times the part's
    // multiplier (1.5 in the head, twice on a critical hit), and the monster loses just that once; a dodged
    // or unharmed hit costs nothing (a carrier's bomb goes off at any hit on it). A shot does the damage of
    // when it was fired: a buff its own kill drops counts from the next shot on.
    const std::regex armLine(R"(battle: weapon \d+ type \d+, damage (\d+))"),
        buffLine(R"(battle: damage now (\d+) a shot)"), fireLine(R"(battle: shot (\d+): drag )"),
        hitsLine(R"(battle: shot (\d+) hits monster )"),
        hitPart(
            R"(monster \d+(?:#\d+)? in the (\w+) for (\d+)( \((dodged|unharmed)\))?( \(critical\))?, hp (\d+) to (\d+))");
    int damage = -1, checked = 0;
    std::map<int, int> fired;  // shot number to the damage it was fired with
    for (std::size_t i = static_cast<std::size_t>(start); i < lines.size(); ++i) {
        const std::string& l = lines[i];
        std::smatch m;
        if (std::regex_search(l, m, armLine) || std::regex_search(l, m, buffLine)) {
            damage = std::stoi(m[1]);
            continue;
        }
        if (std::regex_search(l, m, fireLine)) {
            ASSERT_GT(damage, 0) << "a shot before the arm's damage is known: " << l;
            fired[std::stoi(m[1])] = damage;
            continue;
        }
        if (!std::regex_search(l, m, hitsLine)) continue;
        const auto shot = fired.find(std::stoi(m[1]));
        ASSERT_NE(shot, fired.end()) << "a hit of a shot never fired: " << l;
        for (auto it = std::sregex_iterator(l.begin(), l.end(), hitPart); it != std::sregex_iterator();
             ++it) {
            const std::smatch& h = *it;
            const int dealt = std::stoi(h[2]), before = std::stoi(h[6]), after = std::stoi(h[7]);
            const bool bomb = l.find("its bomb goes off") != std::string::npos;
            if (h[3].matched) {
                EXPECT_EQ(dealt, 0) << l;
                if (!bomb) {
                    EXPECT_EQ(after, before) << l;
                }
                continue;
            }
            const double multiplier = (h[1] == "head" ? 1.5 : 1.0) * (h[5].matched ? 2 : 1);
            EXPECT_EQ(dealt, static_cast<int>(std::ceil(shot->second * multiplier))) << l;
            // A carrier shot in its bomb dies of the bomb.
            if (!bomb) {
                EXPECT_EQ(after, std::max(0, before - dealt)) << "the hit is taken once: " << l;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 50) << "the stage's hits were read";

    // The result's coins (those of the kills) land in the balance (the idle income adds a little).
    auto coins = [&](int line) {
        const auto& l = lines[static_cast<std::size_t>(line)];
        const std::size_t pos = l.find("coins=") != std::string::npos ? l.find("coins=") : l.find("coins ");
        return std::stoi(l.substr(pos + 6));
    };
    const int result =
        Find(lines, wonStage ? "battle result: won level 1" : "battle result: lost level 1", start);
    ASSERT_GT(result, start);
    const auto& resultLine = lines[static_cast<std::size_t>(result)];
    const int won = std::stoi(resultLine.substr(resultLine.rfind("; ") + 2));
    EXPECT_GT(won, 0) << "the kills earn coins";
    // The next start on the same files: the first battle is behind the player, so the login leads to the main
    // screen, with the coins of the last run: those left after the step and the result's.
    const fs::path again = Persistent().string() + "-again.txt";
    std::ofstream(again) << "until-interactable KpLoginPanel(Clone)/LoginBtn 5000\n"
                            "press KpLoginPanel(Clone)/LoginBtn\n"
                            "until-interactable GameRootNew(Clone)/BtnLevel 600\n"
                            "balances\n"
                            "quit\n";
    const auto restart = PlayOnHost(again.string());
    const int kept = Find(restart, "script: balances");
    ASSERT_GE(kept, 0);
    const auto& l = restart[static_cast<std::size_t>(kept)];
    EXPECT_GE(std::stoi(l.substr(l.find("coins=") + 6)), coins(step) + won);
    EXPECT_LT(Find(restart, "PraBattleResultPanel"), 0) << "no first battle again";
}
#endif

// The first battle played by the finger alone, by the host on fresh player files: bars made at the set-up, a
// zombie shot down with its bar and damage numbers, a shot through its falling body, and the walkers' and a
// zombie's attacks on the player.
#if defined(SKARNWELL_HOST_BINARY) && defined(SKARNWELL_TEST_BUILTIN_DIR) && defined(SKARNWELL_CONTENT_DIR)
TEST(BattleFeedbackScript, BarsNumbersAndTheZombiesAttackInTheFirstBattle) {
    namespace fs = std::filesystem;
    const fs::path persistent = fs::path(engine::Application::temporaryCachePath()) / "battle-feedback";
    fs::remove_all(persistent);
    std::string output;
    const int status = testsupport::RunHost(
        SKARNWELL_HOST_BINARY,
        {"--data", SKARNWELL_TEST_BUILTIN_DIR, "--persistent", persistent.string(), "--script",
         std::string(SKARNWELL_CONTENT_DIR) + "/scripts/battle-feedback.txt"},
        (persistent.string() + ".out"), output);
    ASSERT_EQ(status, 0);
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const struct {
        const char* line;
        const char* what;
    } road[] = {
        {"battle: monster 103 gets its hp bar, hidden until hit", "a bar for each monster at its set-up"},
        {"battle: monster 103 walks", "the zombies walk in"},
        {"plays step_heavy", "with their steps"},
        {"battle: monster 103 shows its hp bar", "the first hit shows the bar"},
        {"battle: monster 103 hp bar at 40 of 60", "and moves it"},
        {"battle: monster 103 shows the damage number 20", "a damage number"},
        {"battle: monster 103 shows the damage number 30 in red", "a head hit's number in red"},
        {"battle: monster 103 hp bar removed", "the bar goes at the death"},
        {"killed", "the killing shot"},
        {"hits nothing", "the next shot passes through the falling body"},
        {" uses Attack01", "the walkers shoot"},
        {" uses Claw", "a zombie attacks"},
        {"battle: the player is hit for 17 by a zombie", "and its claw lands"},
        {"battle: the player dies", "the first battle is lost"},
    };
    int at = -1;
    for (const auto& part : road) {
        const int found = Find(lines, part.line, at + 1);
        ASSERT_GT(found, at) << part.what << ": " << part.line;
        at = found;
    }
    // The shot camera follows each rifle bullet along a path of its own, and the next bullet waits for its
    // end: no shot is fired while the last one is still being watched.
    int fired = 0, seen = 0, paths = 0;
    for (const auto& l : lines) {
        std::smatch m;
        if (l.find("log: camera: ") != std::string::npos) ++paths;
        if (std::regex_search(l, m, std::regex(R"(battle: shot (\d+): drag )"))) {
            EXPECT_EQ(std::stoi(m[1]), seen + 1) << "fired before the last shot was seen to its end: " << l;
            fired = std::stoi(m[1]);
        } else if (std::regex_search(l, m, std::regex(R"(battle: shot (\d+) seen to its end)"))) {
            EXPECT_EQ(std::stoi(m[1]), fired) << l;
            seen = std::stoi(m[1]);
        }
    }
    EXPECT_GE(fired, 4);
    EXPECT_EQ(seen, fired) << "every shot is seen to its end";
    EXPECT_EQ(paths, fired) << "each with the path the camera took";
}
#endif
