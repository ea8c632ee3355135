// The match's lottery hand-over and its bonus offer for a fake rewarded ad.
#include "EconomyFixture.h"
#include "economy/RewardInfoContrl.h"
#include "economy/RewardRandomInfo.h"
#include "engine/Debug.h"

using economy::Enum_RewardItemType;
using economy::LotteryResults;
using economy::RewardInfoContrl;
using economy::RewardRandomInfo;
using ecotest::Economy;
using ecotest::ScriptedProvider;
using tarnix::Player;
namespace pd = tarnix::data;

namespace {
class MatchReward : public Economy {
  protected:
    RewardInfoContrl* Make(int level, bool timed = false, int rounds = 1) {
        auto* c = engine::GameObject::Create("ShootView")->AddComponent<RewardInfoContrl>();
        c->Init(level <= 3 ? level : 1, timed, rounds);
        c->currLevel = level;
        c->match.hasTimeConstraint = [timed] { return timed; };
        c->match.timerEnable = [this] { return timerRunning; };
        c->match.pauseOrStart = [this](bool p) { paused = p; };
        c->match.onRewardBulltes = [this](int n) { bullets += n; };
        return c;
    }
    bool timerRunning = true, paused = false;
    int bullets = 0;
};
}  // namespace

TEST_F(MatchReward, BonusKindByWeaponAndLevel) {
    struct Case {
        pd::WeaponType fitted;
        bool timed;
        int rounds;
        Enum_RewardItemType kind;
    } cases[] = {{pd::Riflt, true, 3, Enum_RewardItemType::Bullet},
                 {pd::Shotgun, true, 0, Enum_RewardItemType::Time},
                 {pd::Shotgun, false, 2, Enum_RewardItemType::AttackRange},
                 {pd::Shotgun, false, 0, Enum_RewardItemType::Bullet},
                 {pd::Sniper, false, 2, Enum_RewardItemType::none}};
    engine::LogCapture log;
    for (const Case& c : cases)
        EXPECT_EQ(RewardInfoContrl::BonusKind(c.fitted, c.timed, c.rounds), c.kind) << c.fitted << c.timed;
    EXPECT_TRUE(log.Has(engine::LogType::Error, "weapon type error"));
}

TEST_F(MatchReward, TheOfferAppearsFromLevel27OnceAFakeAdIsLoaded) {
    ad->fakeLoaded = true;
    struct Case {
        int level;
        bool timed, timerRunning, shown;
    } cases[] = {
        {26, false, true, false}, {27, false, true, true}, {27, true, false, false}, {40, true, true, true}};
    for (const Case& c : cases) {
        timerRunning = c.timerRunning;
        auto* view = Make(c.level, c.timed);
        Seconds(0.55f);
        EXPECT_EQ(view->btnADShown, c.shown) << c.level << " timed " << c.timed;
        engine::Destroy(&view->gameObject());
    }

    // A failed ad logs and leaves the button; a watched one opens the window, pauses, and pays once.
    auto* view = Make(30);
    Seconds(0.55f);
    ad->outcome = ScriptedProvider::Fail;
    {
        engine::LogCapture log;
        view->OnClickAD();
        EXPECT_TRUE(log.Has(engine::LogType::Error, "can not get ad"));
    }
    EXPECT_TRUE(view->btnADShown);
    EXPECT_FALSE(paused);
    ad->outcome = ScriptedProvider::Complete;
    view->OnClickAD();
    EXPECT_FALSE(view->btnADShown);
    EXPECT_TRUE(paused);
    view->OnReceive();
    view->OnReceive();
    EXPECT_EQ(bullets, 2);
    EXPECT_FALSE(paused);
    Seconds(1.0f);
    EXPECT_FALSE(view->btnADShown) << "one offer per match";
}

TEST_F(MatchReward, TrialWeaponPrizeIsSpentOnlyAfterTheSwap) {
    Player& p = Player::instance();
    (*p.mutableInfo().mutable_weaponsinuse())[pd::Riflt] = 3;
    p.SaveInfo();
    RewardRandomInfo::SetRewardID(LotteryResults::RewardWeapon, 1, 30);
    auto* view = Make(1);
    bool swapOk = false;
    view->match.swapWeapon = [&](int id, std::function<void(bool)> done) {
        EXPECT_EQ(id, 30);
        done(swapOk);
    };
    view->OnObtainsTheReward();
    EXPECT_EQ(RewardRandomInfo::GetRewardItemID(1), 30) << "a failed swap keeps the prize";
    swapOk = true;
    view->OnObtainsTheReward();
    EXPECT_EQ(RewardRandomInfo::GetRewardItemID(1), 0);
    EXPECT_TRUE(p.IsWeaponInUse(30)) << "the match is shot with the trial weapon";
    EXPECT_EQ(screens::UIManager::CurrUseWeapon(), 3)
        << "the player's own weapon is kept for after the match";

    RewardRandomInfo::SetRewardID(LotteryResults::RewardBuff, 1, 200);
    screens::UIManager::isOpenBackPack = false;
    view->OnObtainsTheReward();
    EXPECT_EQ(view->buffShown, "buff_2");
    EXPECT_EQ(RewardRandomInfo::GetRewardItemID(1), 200) << "the settlement spends a multiplier";
}
