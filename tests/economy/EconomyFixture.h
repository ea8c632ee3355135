// The economy's tests: a small design data with stage rows, fresh save stores, a stand-in ad provider whose
// answers a test scripts, and a fixed clock for the dated counters.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <functional>

#include "data/SaveFixture.h"
#include "economy/EconomyHooks.h"
#include "economy/KPAdManager.h"
#include "economy/RewardedAd.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "game/GameHooks.h"
#include "screens/UIManager.h"
#include "services/AdManager.h"
#include "services/AdProvider.h"

namespace ecotest {

// Builds the world the economy tests run in: a small design data, a scripted ad provider and a
// fixture that installs both. SetUp prepares the save stores, resets the managers and hands the
// provider to AdManager, so a rewarded request is answered by the script, either inside the call
// or later through a parked callback. Dated code reads the fixture's clock through the screens
// hook. Time moves in two separate ways: Seconds steps engine frames and NextDay shifts the clock,
// and neither moves the other.
inline std::shared_ptr<tarnix::DesignData> EconomyDesign() {
    using namespace tarnix::data;
    GamePredata root;
    auto add = [&](int id, WeaponType type, int price, CurrencyType cur, int fragments = 0) {
        Weapon& w = (*root.mutable_weapons())[id];
        w.set_id(id);
        w.set_name("W" + std::to_string(id));
        w.set_weapontype(type);
        w.set_iscommon(true);
        w.set_price(price);
        w.set_currentcytype(cur);
        w.set_rewardfragmentcount(fragments);
        w.set_maxfragmentcount(fragments);
    };
    add(1, Riflt, 0, Coin);
    add(3, Riflt, 300, Dollar);
    add(5, Riflt, 5000, Dollar);
    add(6, Riflt, 5000, Dollar);
    add(7, Riflt, 10, Diamond);
    add(9, Riflt, 4, RewardAdView);
    add(23, Shotgun, 100, Dollar);
    add(40, Machinegun, 900, Diamond);
    for (int id : {14, 17, 21, 22, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 36, 37, 38, 39})
        add(id, Riflt, 50, Dollar, 40);
    (*root.mutable_stagedatas())[20].set_rewardresiduehp(2.5f);
    // Levels by fitted weapon: 1 rifle (600 star coins), 2 shotgun, 3 sniper; 13, a rifle level, holds the
    // card's free lottery.
    auto addLevel = [&](int id, WeaponType fitted, int stars) {
        Level& l = (*root.mutable_levels())[id];
        l.set_id(id);
        l.set_fittedweapon(fitted);
        l.set_coinsstar1(stars), l.set_coinsstar2(stars), l.set_coinsstar3(stars);
    };
    // The star amount is written to three fields, so 200 here adds up to the 600 coins named
    // above.
    addLevel(1, Riflt, 200);
    addLevel(2, Shotgun, 100);
    addLevel(3, Sniper, 100);
    addLevel(13, Riflt, 100);
    auto prop = [&](int id, int level, int cost, int next) {
        WeaponProperties& p = (*root.mutable_weaponpropertiesdatas())[id];
        p.set_id(id);
        p.set_plevel(level);
        p.set_costgold(cost);
        p.set_nextproid(next);
    };
    // A chain linked by next id: 100 costs 30 and leads to 101, which costs 60 and leads to 102,
    // whose next id is -1. Row 200 stands alone and ends with 0 instead, so both end values occur
    // in the data.
    prop(100, 1, 30, 101);
    prop(101, 2, 60, 102);
    prop(102, 3, 0, -1);
    prop(200, 1, 40, 0);
    return tarnix::DesignData::FromRoot(std::move(root));
}

// Answers each rewarded request as scripted.
class ScriptedProvider : public tarnix::AdProvider {
  public:
    // Complete, Skip and Fail answer before the request returns; Skip and Fail give the same
    // negative answer. TimeOut and ShowsLong give none and keep the callback for the test to call.
    enum Outcome { Complete, Skip, Fail, TimeOut, ShowsLong };
    Outcome outcome = Complete;
    // Answers both whether the SDK is initialized and whether a rewarded ad is loaded, so one
    // switch turns both off.
    bool ready = true;
    bool showing = false;
    int requests = 0, cancels = 0, fakeRequests = 0, fakeCancels = 0;
    float lastTimeout = 0;
    RewardCallback pending;
    FakeRewardCallback pendingFake;

    bool IsSdkInitialized() const override { return ready; }
    tarnix::AdState GetBannerState() const override { return tarnix::AdState::Nil; }
    void CreateBanner() override {}
    void DestoryBanner() override {}
    void SetBannerVisible(bool) override {}
    tarnix::AdState GetInterstitialAdState() const override { return tarnix::AdState::Nil; }
    void LoadInterstitialAd() override {}
    void ShowInterstitialAd(std::function<void()>) override {}
    bool HasLoadedRewardedAd() const override { return ready; }
    void LoadRewardedAd() override {}
    // The count and timeout are recorded before the callback runs, so code reached from the
    // callback already sees them. ShowsLong differs from TimeOut in that the ad also reports
    // itself as showing.
    void LoadAndShowRewardedAd(RewardCallback cb, float timeout) override {
        ++requests;
        lastTimeout = timeout;
        if (outcome == Complete) cb(true, "someitem", 1);
        if (outcome == Skip || outcome == Fail) cb(false, "", 0);
        if (outcome == TimeOut || outcome == ShowsLong) pending = cb;
        if (outcome == ShowsLong) showing = true;
    }
    // A cancel is counted and nothing else: pending stays set, so a test can still deliver a late
    // answer after it.
    void CancelRewardedAdLoadAndPlay() override { ++cancels; }
    bool fakeLoaded = false;
    bool HasLoadedFakeRwdAd() const override { return fakeLoaded; }
    void LoadFakeRwdAd() override {}
    // Follows the same script as the real ad and shares lastTimeout with it, but leaves showing
    // alone even for ShowsLong.
    void LoadAndShowFakeRwdAd(FakeRewardCallback cb, float timeout) override {
        ++fakeRequests;
        lastTimeout = timeout;
        if (outcome == Complete) cb(true);
        if (outcome == Skip || outcome == Fail) cb(false);
        if (outcome == TimeOut || outcome == ShowsLong) pendingFake = cb;
    }
    void CancelFakeRwdAdLoadAndPlay() override { ++fakeCancels; }
    void OnApplicationPause(bool) override {}
    bool IsRewardedAdShowing() const override { return showing; }
};

class Economy : public savetest::SaveStores {
  protected:
    void SetUp() override {
        savetest::SaveStores::SetUp();
        design_ = EconomyDesign();
        tarnix::AdManager::Reset();
        economy::RewardedAd::SetCalls({});
        ad = std::make_shared<ScriptedProvider>();
        tarnix::AdManager::Instance()->Init(ad);
        screens::UIManager::ResetStatics();
        // The hook reads the member at each call, so a NextDay in the middle of a test takes
        // effect without installing it again.
        GameHooks::Get().screens.now = [this] { return clock; };
        morlen::KPAdManager::level1_PlayAD = false;
        morlen::KPAdManager::Instance()->Reset();
    }
    void TearDown() override {
        tarnix::AdManager::Reset();
        screens::UIManager::ResetStatics();
        savetest::SaveStores::TearDown();
    }
    // Saved as well as set, so the level is still there after a Restart.
    static void SetMaxLevel(int level) {
        morlen::SaveManager::Instance()->playerConfig.maxLevel = level;
        morlen::SaveManager::Instance()->SavePlayerCfg();
    }
    static morlen::GlobalConfig& Global() { return morlen::SaveManager::Instance()->globalConfig; }
    void NextDay() { clock += 24 * 3600; }
    // Runs frames of 0.05 s, rounded to the nearest whole frame: 0.55 s gives 11. The added half
    // keeps a float quotient just under a whole number from losing a frame.
    static void Seconds(float s) {
        int frames = static_cast<int>(s / 0.05f + 0.5f);
        engine::Application::StepFrames(frames, 0.05f);
    }

    std::shared_ptr<ScriptedProvider> ad;
    // From noon, the 24 hours NextDay adds end at noon of the following date, so one call moves
    // the date by one.
    std::time_t clock = 1798761600 + 12 * 3600;  // noon of a fixed day
};

// A screen that only owns a request.
class Owner : public engine::Component {};

}  // namespace ecotest
