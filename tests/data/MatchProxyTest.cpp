// The match proxy: parameters, result copies and the highest practice field won.
#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "data/PlayerProxy.h"

using namespace Zt::Data;
using MatchProxy = savetest::SaveStores;

TEST_F(MatchProxy, ChangeParamRaisesTheHighestFieldOnlyForAWinAboveIt) {
    struct Case {
        WinOrLose outcome;
        int field;
        int maxBefore;
        int maxAfter;
        bool saved;
    };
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
        proxy.setShootParam(result);
        proxy.setMaxLevelPractice(c.maxBefore);
        std::filesystem::remove(morlen::SaveManager::FilePath());
        proxy.changeParam();
        EXPECT_EQ(proxy.shootParam().phase, ShootPhase::None);
        EXPECT_EQ(proxy.maxLevelPractice(), c.maxAfter);
        EXPECT_EQ(Exists(morlen::SaveManager::FilePath()), c.saved);
    }
    Restart();
    EXPECT_EQ(PlayerProxy().maxLevelPractice(), 12);
}

TEST_F(MatchProxy, ReadsAreCopies) {
    PlayerProxy proxy;
    proxy.create(1, 100, 101, 102, 5, Hand::LeftHand, GameMode::Watch, GameType::ActualCombat);
    PlayerParameter p = proxy.param();
    EXPECT_EQ(p.crosshair_id, 101);
    EXPECT_EQ(p.arrow_id, 102);
    EXPECT_EQ(p.gameType, GameType::ActualCombat);
    EXPECT_EQ(proxy.curHand(), Hand::LeftHand);
    PlayerShootParam copy = proxy.shootParam();
    copy.score = 99;
    EXPECT_EQ(proxy.shootParam().score, 0);
    EXPECT_EQ(proxy.maxlevel(), 1);
    EXPECT_EQ(proxy.getMedal(3), 0);
}

TEST_F(MatchProxy, MuteTypeFollowsTheSoundSwitch) {
    PlayerProxy proxy;
    EXPECT_EQ(proxy.muteType(), MuteType::None);
    PlayerProxy::soundOff = [] { return true; };
    EXPECT_EQ(proxy.muteType(), MuteType::ALL);
    PlayerProxy::soundOff = nullptr;
}
