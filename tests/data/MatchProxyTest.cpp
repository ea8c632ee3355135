// The match proxy: parameters, result copies and the highest practice field won.
#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "data/PlayerProxy.h"
#include "frame/FrameHooks.h"
#include "frame/sound/SoundController.h"
#include "frame/sound/SoundHooks.h"

using namespace Zt::Data;
using MatchProxy = savetest::SaveStores;

// Runs three finished matches through changeParam and then checks the stored value after a
// restart. The last case must be the one that saves, because the check after the loop expects its
// 12.
TEST_F(MatchProxy, ChangeParamRaisesTheHighestFieldOnlyForAWinAboveIt) {
    struct Case {
        WinOrLose outcome;
        int field;
        int maxBefore;
        int maxAfter;
        // Whether changeParam itself is expected to write the save file.
        bool saved;
    };
    // A loss at field 12 leaves 3 as it is, a win at 7 stays below the 9 already reached, and a
    // win at 12 raises 9 to 12.
    const Case cases[] = {
        {WinOrLose::Lose, 12, 3, 3, false},
        {WinOrLose::Win, 7, 9, 9, false},
        {WinOrLose::Win, 12, 9, 12, true},
    };
    for (const Case& c : cases) {
        PlayerProxy proxy;
        proxy.create(1, 100, 100, 100, c.field, Hand::RightHand, GameMode::Play, GameType::TargetPractice);
        PlayerShootParam result;
        result.winLose = c.outcome;
        result.phase = ShootPhase::Gold;
        // The outcome has to be set before changeParam, which reads it and then resets the phase
        // from Gold to None.
        proxy.setShootParam(result);
        proxy.setMaxLevelPractice(c.maxBefore);
        // The file is removed after all the setup, so finding it later can be put down to
        // changeParam alone.
        std::filesystem::remove(morlen::SaveManager::FilePath());
        proxy.changeParam();
        EXPECT_EQ(proxy.shootParam().phase, ShootPhase::None);
        EXPECT_EQ(proxy.maxLevelPractice(), c.maxAfter);
        EXPECT_EQ(Exists(morlen::SaveManager::FilePath()), c.saved);
    }
    Restart();
    // A new proxy after the restart has nothing but the stored record to read from.
    EXPECT_EQ(PlayerProxy().maxLevelPractice(), 12);
}

TEST_F(MatchProxy, ReadsAreCopies) {
    PlayerProxy proxy;
    // The three ids differ, so a mix-up between crosshair and arrow would show.
    proxy.create(1, 100, 101, 102, 5, Hand::LeftHand, GameMode::Watch, GameType::ActualCombat);
    PlayerParameter p = proxy.param();
    EXPECT_EQ(p.crosshair_id, 101);
    EXPECT_EQ(p.arrow_id, 102);
    EXPECT_EQ(p.gameType, GameType::ActualCombat);
    EXPECT_EQ(proxy.curHand(), Hand::LeftHand);
    PlayerShootParam copy = proxy.shootParam();
    copy.score = 99;
    // The score of 99 went into the copy, so the proxy still has 0.
    EXPECT_EQ(proxy.shootParam().score, 0);
    // Values for a player without progress: level 1, and medal 0 for a level that has none.
    EXPECT_EQ(proxy.maxlevel(), 1);
    EXPECT_EQ(proxy.getMedal(3), 0);
}

TEST_F(MatchProxy, TheSoundSwitchIsStoredAndTheMuteTypeFollowsItAcrossARestart) {
    // Switches made in one run, then what the next run reads.
    struct Case {
        const char* name;
        std::vector<bool> switches;
        bool onAfterRestart;
    };
    const Case cases[] = {
        {"never switched: on", {}, true},
        {"switched off", {false}, false},
        {"off and on again", {false, true}, true},
        {"off, on and off", {false, true, false}, false},
    };
    // Connects the sound controller to the stored switch. Without this step it would keep its
    // state in memory, as the end of the test shows.
    morlen::SaveManager::FillSoundSwitch(FrameHooks::Get().sound);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(morlen::SaveManager::FilePath());
        // With the file removed, the restart makes each case begin like a first run, free of the
        // switches of the case before.
        Restart();
        for (bool on : c.switches) {
            SoundController::setIsSoundOn(on);
            // Stored at once, and the proxy and the sound service see it in the same frame.
            EXPECT_EQ(PlayerProxy().muteType(), on ? MuteType::None : MuteType::ALL);
            // The sound service reports plain numbers: 0 goes with None and 3 with ALL.
            EXPECT_EQ(Zt::Sound::SoundHooks::MuteState(), on ? 0 : 3);
        }
        // Reading the switch must not create a file, so the case without switches leaves none
        // behind.
        EXPECT_EQ(Exists(morlen::SaveManager::FilePath()), !c.switches.empty());
        Restart();
        EXPECT_EQ(morlen::SaveManager::Instance()->globalConfig.isSoundOn, c.onAfterRestart);
        EXPECT_EQ(SoundController::IsSoundOn(), c.onAfterRestart);
        EXPECT_EQ(PlayerProxy().muteType(), c.onAfterRestart ? MuteType::None : MuteType::ALL);
    }
    // Without the stored switch the service keeps one in memory, and the save file is left alone.
    FrameHooks::Get().sound = {};
    // The last case ended with the stored switch off. Turning the sound on now reaches the proxy,
    // while the stored value stays false.
    SoundController::setIsSoundOn(true);
    EXPECT_EQ(PlayerProxy().muteType(), MuteType::None);
    EXPECT_FALSE(morlen::SaveManager::Instance()->globalConfig.isSoundOn);
    FrameHooks::Get().sound = {};
}
