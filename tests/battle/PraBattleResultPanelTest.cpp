// The coin result panel over stand-in payments and ads: paid once at once, counted up, and paid a second
// time by one watched ad only.
#include <gtest/gtest.h>

#include "battle/BattleComponentTypes.h"
#include "battle/BattleHooks.h"
#include "battle/BattleResultRows.h"
#include "battle/PraBattleResultPanel.h"
#include "battle/WinOrLoseOfPractice.h"
#include "economy/RewardedAd.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/boot/Global.h"
#include "screens/EventListener.h"
#include "screens/FlyIconAnim.h"
#include "screens/MorlenUIEventListener.h"
#include "targets/TargetComponentTypes.h"

namespace {

using Zt::Data::PlayerShootParam;
using Zt::Data::WinOrLose;

using battle_rows::Rates;
using battle_rows::Result;

// Plays the coin result panel against hooks that read and write the fixture's own fields, so a
// test sees what was paid and how often. A payment adds to coins and counts in payments. A request
// for an ad gets no answer by itself: its callback is kept in pending, and the test calls it late,
// twice or not at all. Nothing moves between frames, so checks made right after a call see the
// panel before its animation, and StepFrames brings the count-up, the watchdog or the flying coins
// to their end.
class CoinResult : public ::testing::Test {
  protected:
    void SetUp() override {
        targets::LinkComponentTypes();
        battle::LinkComponentTypes();
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        auto& src = BattleHooks::Get().results;
        // The lookup compares with the id the stage has at call time, so a result must carry that
        // id or it gets a null stage.
        src.stage = [this](int id) { return id == stage.id() ? &stage : nullptr; };
        src.coins = [this] { return coins; };
        src.pay = [this](int n, const std::string&) {
            coins += n;
            ++payments;
        };
        src.adOffer = [this] { return adLoaded; };
        economy::AdCalls a;
        a.isInitialized = [] { return true; };
        // Each request replaces pending, so a test that needs an earlier callback copies it before
        // the next click.
        a.loadAndShowRewardedAd = [this](economy::AdCalls::RewardCallback cb, float) {
            ++requests;
            pending = std::move(cb);
        };
        a.cancelRewardedAdLoadAndPlay = [] {};
        a.isShowing = [] { return false; };
        economy::RewardedAd::SetCalls(a);
        auto* bp = engine::Resources::Load<engine::Blueprint>("UnPack/PraBattleResultPanel");
        // A fatal failure here makes googletest skip the test body but still run TearDown, so no
        // test uses an empty panel.
        ASSERT_NE(bp, nullptr);
        panel = engine::Instantiate(bp)->GetComponent<PraBattleResultPanel>();
        engine::Application::StepFrames(1);
    }
    void TearDown() override {
        // The ad calls are global and their lambdas point into this fixture, so they are cleared
        // before it is destroyed.
        economy::RewardedAd::SetCalls({});
        engine::Application::Reset();
    }
    void Won() {
        panel->showWinOrLose(Result(WinOrLose::Win, 12, 3, 57));
        engine::Application::StepFrames(90);
    }

    tarnix::data::StageData stage = Rates(2.5f, 1.2f, 30, 20.1f);
    double coins = 1000;
    int payments = 0, requests = 0;
    bool adLoaded = true;
    economy::AdCalls::RewardCallback pending;
    engine::Ref<PraBattleResultPanel> panel;
};

TEST_F(CoinResult, AWinPaysAtOnceCountsUpAndOffersTheAd) {
    panel->showWinOrLose(Result(WinOrLose::Win, 12, 3, 57));
    // 12 at the rate 2.5 gives 30 and the level's 20.1 is rounded up to 21; with 22 from the other
    // two numbers the win pays 73, so 1000 becomes 1073.
    EXPECT_EQ(coins, 1073) << "paid before any animation";
    EXPECT_EQ(payments, 1);
    EXPECT_EQ(panel->killCoins->text(), "30");
    EXPECT_EQ(panel->levelCoins->text(), "21");
    EXPECT_TRUE(panel->goHasAd->activeSelf());
    EXPECT_FALSE(panel->btn_AD->interactable()) << "until the count-up ends";
    engine::Application::StepFrames(90);
    EXPECT_EQ(panel->totalCoins->text(), "73");
    EXPECT_TRUE(panel->btn_AD->interactable());
}

TEST_F(CoinResult, TheAdOfferNeedsAWinALoadedAdAndSomethingToDouble) {
    struct Case {
        const char* what;
        PlayerShootParam result;
        bool loaded;
        bool hasAd, noAd;
    } cases[] = {
        {"win", Result(WinOrLose::Win, 1, 0, 0), true, true, false},
        {"no ad loaded", Result(WinOrLose::Win, 1, 0, 0), false, false, true},
        {"a sum of 0", Result(WinOrLose::Win, 0, 0, 0), true, false, true},
        {"loss", Result(WinOrLose::Lose, 5, 0, 0), true, false, false},
    };
    // Without this the level's share would still pay 21 on a win with nothing else, and the row
    // with a sum of 0 would not be one.
    stage.set_rewardlevel(0);
    for (const auto& c : cases) {
        auto* bp = engine::Resources::Load<engine::Blueprint>("UnPack/PraBattleResultPanel");
        auto* p = engine::Instantiate(bp)->GetComponent<PraBattleResultPanel>();
        adLoaded = c.loaded;
        p->showWinOrLose(c.result);
        // activeInHierarchy is also false when a parent is off, so it tells what the player can
        // see. A loss shows neither side, and the fail object instead.
        EXPECT_EQ(p->goHasAd->activeInHierarchy(), c.hasAd) << c.what;
        EXPECT_EQ(p->goNoAd->activeInHierarchy(), c.noAd) << c.what;
        EXPECT_EQ(p->go_fail->activeSelf(), c.result.winLose == WinOrLose::Lose) << c.what;
    }
}

TEST_F(CoinResult, AWatchedAdPaysTheSumOnceMore) {
    Won();
    panel->btn_AD->onClick.Invoke();
    panel->btn_AD->onClick.Invoke();
    EXPECT_EQ(requests, 1) << "a second tap while loading is ignored";
    auto answer = pending;
    // One request may be answered twice; only the first answer pays, so 1000 grows by 73 two times
    // to 1146, once for the win and once for the ad.
    answer(true, "", 0);
    answer(true, "", 0);
    EXPECT_EQ(coins, 1000 + 73 * 2);
    EXPECT_EQ(payments, 2);
    EXPECT_TRUE(panel->IsDouble);
    engine::Application::StepFrames(90);
    EXPECT_EQ(panel->totalCoins->text(), "146");
    EXPECT_FALSE(panel->btn_AD->interactable()) << "no third payment";
    panel->btn_AD->onClick.Invoke();
    EXPECT_EQ(requests, 1);
}

TEST_F(CoinResult, AnUnansweredAdEndsAtTheWatchdogAndItsLateAnswerPaysNothing) {
    Won();
    panel->btn_AD->onClick.Invoke();
    auto late = pending;
    // 960 frames are 16 seconds at 60 frames a second, enough for the panel to give up on the
    // request. After that the old callback is void: its true answer leaves the balance at 1073.
    engine::Application::StepFrames(16 * 60);
    EXPECT_EQ(panel->noAdTips, 1);
    EXPECT_FALSE(panel->goLoading->activeSelf());
    EXPECT_TRUE(panel->btn_AD->interactable()) << "the player may try again";
    late(true, "", 0);
    EXPECT_EQ(coins, 1073);

    panel->btn_AD->onClick.Invoke();
    auto watched = pending;
    // Closing destroys the panel and empties the Ref, so the reward callback has to pay without
    // touching the panel.
    panel->EnterMainPanel();
    EXPECT_FALSE(panel);
    watched(true, "", 0);
    EXPECT_EQ(coins, 1073 + 73) << "an ad watched after the panel closed is still paid";
}

TEST_F(CoinResult, AWinCelebratesOnBothSidesOneSecondApart) {
    panel->showWinOrLose(Result(WinOrLose::Win, 12, 3, 57));
    // The panel's clip plays first.
    engine::Application::StepFrames(40);
    ASSERT_TRUE(panel->go_fx_left && panel->go_fx_right);
    const auto left = panel->go_fx_left->transform().localPosition();
    const auto right = panel->go_fx_right->transform().localPosition();
    EXPECT_EQ(right.x, -left.x);
    EXPECT_EQ(right.y, left.y);
    auto playing = [](engine::GameObject* g) {
        return g->GetComponentInChildren<engine::ParticleSystem>(true)->isPlaying();
    };
    EXPECT_TRUE(playing(panel->go_fx_left.get()));
    // At frame 40 only the left effect runs; the 70 frames that follow are more than the second,
    // 60 frames, by which the right one lags.
    EXPECT_FALSE(playing(panel->go_fx_right.get()));
    engine::Application::StepFrames(70);
    EXPECT_TRUE(playing(panel->go_fx_right.get()));
    engine::GameObject* copy = panel->go_fx_left.get();
    panel->EnterMainPanel();
    EXPECT_FALSE(engine::Ref<engine::GameObject>(copy)) << "the copies go with the panel";

    // A loss celebrates nothing.
    auto* bp = engine::Resources::Load<engine::Blueprint>("UnPack/PraBattleResultPanel");
    auto* lost = engine::Instantiate(bp)->GetComponent<PraBattleResultPanel>();
    lost->showWinOrLose(Result(WinOrLose::Lose, 1, 0, 0));
    engine::Application::StepFrames(120);
    EXPECT_FALSE(lost->go_fx_left);
}

TEST_F(CoinResult, TheDoubledCoinsFlyOntoTheCoinLabelWhichThenShowsTheNewBalance) {
    Won();
    panel->btn_AD->onClick.Invoke();
    pending(true, "", 0);
    ASSERT_EQ(panel->flyIconCtrl->DataList.size(), 10u);
    // The balance is 1146 already, but the label holds the old sum until the icons arrive. Both
    // sides go through the same conversion, so the check does not depend on the number format.
    EXPECT_EQ(panel->coins->text(), Global::CurrencyScaleConversion(1073)) << "until the coins land";
    engine::Application::StepFrames(400);
    EXPECT_FALSE(panel->flyIconCtrl->IsUpdate);
    EXPECT_EQ(panel->coins->text(), Global::CurrencyScaleConversion(1146));
}

TEST_F(CoinResult, AGoldStageWinShowsItsBigCoin) {
    struct Case {
        const char* what;
        tarnix::data::StageDisplayType type;
        WinOrLose result;
        bool big;
    } cases[] = {
        {"a gold stage won", tarnix::data::GoldStage, WinOrLose::Win, true},
        {"a gold stage lost", tarnix::data::GoldStage, WinOrLose::Lose, false},
        {"a common stage won", tarnix::data::CommonStage, WinOrLose::Win, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        stage.set_stagetype(c.type);
        auto* bp = engine::Resources::Load<engine::Blueprint>("UnPack/PraBattleResultPanel");
        auto* p = engine::Instantiate(bp)->GetComponent<PraBattleResultPanel>();
        p->showWinOrLose(Result(c.result, 1, 0, 0));
        // Size, clip and offset are checked with no frame stepped, so showWinOrLose has to set all
        // three itself, and only for a win on a gold stage.
        EXPECT_EQ(p->aniDouble->transform().GetChild(0)->localScale().x, c.big ? 1.2f : 1.0f);
        EXPECT_EQ(p->aniDouble->IsPlaying("BattleResultPanelVerticalCoinAni"), c.big);
        EXPECT_EQ(p->coinImg->transform().localPosition().x, c.big ? -5.0f : 0.0f);
    }
}

}  // namespace

namespace {

TEST_F(CoinResult, TheOlderPanelPaysBothOutcomesAndNamesTheLevels) {
    auto text = [] { return engine::GameObject::Create("t")->AddComponent<engine::Text>(); };
    auto* older = engine::GameObject::Create("SettlementPanelPractice")->AddComponent<WinOrLoseOfPractice>();
    older->preLevel = text(), older->currLevel = text(), older->nextLevel = text();
    older->curLevel_fail = text(), older->kill_coin_fail = text(), older->hp_coin_fail = text();
    older->level_coin_fail = text(), older->allCoins_fail = text(), older->allCoins_win = text();
    older->failPanel = engine::GameObject::Create("fail");
    older->failPanel->SetActive(false);

    // 3 at 2.5 is 7.5, paid as 8. The -5 counts as 0 and does not reduce the sum, and the level's
    // 20.1 is paid for a win only.
    older->showWinOrLose(Result(WinOrLose::Lose, 3, 0, -5));
    EXPECT_EQ(coins, 1008);
    EXPECT_EQ(older->kill_coin_fail->text(), "8");
    EXPECT_EQ(older->hp_coin_fail->text(), "0");
    EXPECT_EQ(older->level_coin_fail->text(), "0");
    EXPECT_EQ(older->allCoins_fail->text(), "8");
    EXPECT_EQ(older->curLevel_fail->text(), "4");
    EXPECT_TRUE(older->failPanel->activeSelf());

    // The stage and the result both get id 1, since the hook finds no stage when they differ.
    stage.set_id(1);
    auto won = Result(WinOrLose::Win, 12, 3, 57);
    won.stageId = 1;
    older->showWinOrLose(won);
    EXPECT_EQ(coins, 1008 + 73);
    EXPECT_EQ(older->preLevel->text(), "") << "no level before the first";
    EXPECT_EQ(older->nextLevel->text(), "2");
    EXPECT_EQ(older->allCoins_win->text(), "73");
}

}  // namespace
