// The ad facade, the provider over the ad mediation stand-in, and ad perception's gates.
#include <gtest/gtest.h>

#include "economy/PurchaseSuccess.h"
#include "economy/WeaponShopPanel.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/ServiceLog.h"
#include "screens/UIManager.h"
#include "services/AdManager.h"
#include "services/AdPerception.h"
#include "services/AdProvider.h"
#include "services/IronsrcAdProvider.h"
#include "services/ServiceHooks.h"

using engine::ServiceLog;
using tarnix::AdManager;
using tarnix::AdState;

namespace {

// Records what the facade forwards.
class RecordingProvider : public tarnix::AdProvider {
  public:
    // Calls are kept in order, with the argument appended where a test checks it, so comparing the
    // whole vector also catches an extra or repeated call.
    std::vector<std::string> calls;
    // Both states start as Loaded, so a different answer from the facade must come from the facade
    // itself.
    AdState banner = AdState::Loaded, interstitial = AdState::Loaded;
    bool IsSdkInitialized() const override { return true; }
    AdState GetBannerState() const override { return banner; }
    void CreateBanner() override { calls.push_back("CreateBanner"); }
    void DestoryBanner() override { calls.push_back("DestoryBanner"); }
    // The flag becomes part of the recorded text because the facade may change it on the way: with
    // forced ads off, a request for true has to arrive as "SetBannerVisible 0".
    void SetBannerVisible(bool v) override {
        calls.push_back(std::string("SetBannerVisible ") + (v ? "1" : "0"));
    }
    AdState GetInterstitialAdState() const override { return interstitial; }
    void LoadInterstitialAd() override { calls.push_back("LoadInterstitialAd"); }
    // The close callback is dropped, so with this provider a caller of ShowInterstitialAd is never
    // called back.
    void ShowInterstitialAd(std::function<void()>) override { calls.push_back("ShowInterstitialAd"); }
    bool HasLoadedRewardedAd() const override { return true; }
    void LoadRewardedAd() override { calls.push_back("LoadRewardedAd"); }
    // Keeps the callback instead of answering, which lets a test choose the outcome later and
    // deliver more than one. The timeout is cut to whole seconds for the record: 15.0 reads as
    // "15", and 0.5 would read as "0".
    void LoadAndShowRewardedAd(RewardCallback cb, float t) override {
        reward = std::move(cb);
        calls.push_back("LoadAndShowRewardedAd " + std::to_string(static_cast<int>(t)));
    }
    // Empty until LoadAndShowRewardedAd runs, and replaced by each further call; a test must check
    // it before invoking it, since calling an empty std::function throws.
    RewardCallback reward;
    void CancelRewardedAdLoadAndPlay() override { calls.push_back("CancelRewardedAdLoadAndPlay"); }
    bool HasLoadedFakeRwdAd() const override { return false; }
    void LoadFakeRwdAd() override { calls.push_back("LoadFakeRwdAd"); }
    void LoadAndShowFakeRwdAd(FakeRewardCallback, float) override { calls.push_back("LoadAndShowFakeRwdAd"); }
    void CancelFakeRwdAdLoadAndPlay() override { calls.push_back("CancelFakeRwdAdLoadAndPlay"); }
    void OnApplicationPause(bool) override {}
};

// AdManager and AdPerception keep static state that outlives a test, so the fixture resets both
// before and after each one. Without this, a provider or a start count left by one test would leak
// into the next.
class Ads : public ::testing::Test {
  protected:
    void SetUp() override {
        AdManager::Reset();
        tarnix::AdPerception::ResetStatics();
    }
    void TearDown() override {
        AdManager::Reset();
        tarnix::AdPerception::ResetStatics();
    }
};

// Waits are counted in frames rather than slept through, so a timeout given in seconds must be
// matched by enough frames to run past it.
void Frames(int n) {
    engine::Application::StepFrames(n);
}

}  // namespace

// Runs each facade call with the switch off and on. Creating a banner and loading or showing an
// interstitial are stopped. Destroying a banner still passes, showing one turns into hiding it,
// and the rewarded calls are untouched.
TEST_F(Ads, FacadeForwardsAndTheSwitchBlocksOnlyForcedAds) {
    EXPECT_FALSE(AdManager::IsInitialized()) << "no provider yet";
    auto p = std::make_shared<RecordingProvider>();
    // The provider is shared between the facade and the test, which goes on reading p->calls after
    // handing it over.
    AdManager& ads = *AdManager::Instance();
    ads.Init(p);
    EXPECT_TRUE(AdManager::IsInitialized());

    struct Row {
        const char* name;
        std::function<void()> call;
        const char* withAds;   // forwarded call with the switch off
        const char* noForced;  // with "NO_FORCED_ADS" set; empty: blocked
    } rows[] = {
        {"CreateBanner", [&] { ads.CreateBanner(); }, "CreateBanner", ""},
        {"DestoryBanner", [&] { ads.DestoryBanner(); }, "DestoryBanner", "DestoryBanner"},
        {"SetBannerVisible", [&] { ads.SetBannerVisible(true); }, "SetBannerVisible 1", "SetBannerVisible 0"},
        {"LoadInterstitialAd", [&] { ads.LoadInterstitialAd(); }, "LoadInterstitialAd", ""},
        {"ShowInterstitialAd", [&] { ads.ShowInterstitialAd(); }, "ShowInterstitialAd", ""},
        {"LoadRewardedAd", [&] { ads.LoadRewardedAd(); }, "LoadRewardedAd", "LoadRewardedAd"},
        {"LoadAndShowRewardedAd", [&] { ads.LoadAndShowRewardedAd({}); }, "LoadAndShowRewardedAd 15",
         "LoadAndShowRewardedAd 15"},
        {"CancelRewardedAdLoadAndPlay", [&] { ads.CancelRewardedAdLoadAndPlay(); },
         "CancelRewardedAdLoadAndPlay", "CancelRewardedAdLoadAndPlay"},
        {"LoadFakeRwdAd", [&] { ads.LoadFakeRwdAd(); }, "LoadFakeRwdAd", "LoadFakeRwdAd"},
        {"LoadAndShowFakeRwdAd", [&] { ads.LoadAndShowFakeRwdAd({}); }, "LoadAndShowFakeRwdAd",
         "LoadAndShowFakeRwdAd"},
        {"CancelFakeRwdAdLoadAndPlay", [&] { ads.CancelFakeRwdAdLoadAndPlay(); },
         "CancelFakeRwdAdLoadAndPlay", "CancelFakeRwdAdLoadAndPlay"},
    };
    // The same facade goes through all three values without a new Init, so the switch has to take
    // effect on the next call, not just at start. The 7 rules out a check for exactly 1.
    for (int stored : {0, 1, 7}) {
        engine::PlayerPrefs::SetInt("NO_FORCED_ADS", stored);
        bool blocked = stored != 0;
        EXPECT_EQ(AdManager::NoForcedAds(), blocked) << "any non-zero value counts as set";
        // The provider still reports Loaded here; the facade overrides it, with Request for the
        // banner and Nil for the interstitial.
        EXPECT_EQ(ads.bannerState(), blocked ? AdState::Request : AdState::Loaded);
        EXPECT_EQ(ads.interstitialAdState(), blocked ? AdState::Nil : AdState::Loaded);
        EXPECT_TRUE(ads.HasLoadedRewardedAd());
        for (auto& r : rows) {
            // Cleared per row, so the comparison below sees only what this one call forwarded.
            p->calls.clear();
            r.call();
            std::string want = blocked ? r.noForced : r.withAds;
            // An exact match: a blocked row must record nothing at all. With 7 stored,
            // CreateBanner leaves the vector empty and SetBannerVisible(true) leaves just
            // "SetBannerVisible 0".
            EXPECT_EQ(p->calls, want.empty() ? std::vector<std::string>{} : std::vector<std::string>{want})
                << r.name << " with NO_FORCED_ADS=" << stored;
        }
    }
    // The default of -1 in the read below tells a stored 0 from a missing key: switching off
    // writes the value rather than leaving nothing there.
    AdManager::setNoForcedAds(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NO_FORCED_ADS", -1), 0);
}

// Drives one provider through the SDK's events and checks the state after each, then the
// interstitial's close callback, then the rule for when a load is really requested.
TEST_F(Ads, ProviderStatesFollowTheServiceEvents) {
    tarnix::IronsrcAdProvider p;
    engine::AdMediation& sdk = engine::PlatformServices::ads();
    EXPECT_TRUE(ServiceLog::Contains("ads.Init((set), interstitial|rewardedVideo)"))
        << "the app key stays out of the log";
    engine::AdError err{1, "x"};
    struct Row {
        // The order of the rows matters, since the state carries over. An ignored event is proved
        // by the state of the row before it: "opened" still expects Close, and "unavailable" still
        // expects Loaded.
        const char* event;
        std::function<void()> fire;
        std::function<AdState()> state;
        AdState want;
    } rows[] = {
        {"banner loaded", [&] { sdk.onBannerLoaded.Invoke(); }, [&] { return p.GetBannerState(); },
         AdState::Loaded},
        {"banner failed", [&] { sdk.onBannerLoadFailed.Invoke(err); }, [&] { return p.GetBannerState(); },
         AdState::Failure},
        {"interstitial ready", [&] { sdk.onInterstitialReady.Invoke(); },
         [&] { return p.GetInterstitialAdState(); }, AdState::Loaded},
        {"interstitial shown", [&] { sdk.onInterstitialShowSucceeded.Invoke(); },
         [&] { return p.GetInterstitialAdState(); }, AdState::Shown},
        {"interstitial closed", [&] { sdk.onInterstitialClosed.Invoke(); },
         [&] { return p.GetInterstitialAdState(); }, AdState::Close},
        {"interstitial opened (ignored)", [&] { sdk.onInterstitialOpened.Invoke(); },
         [&] { return p.GetInterstitialAdState(); }, AdState::Close},
        {"interstitial show failed", [&] { sdk.onInterstitialShowFailed.Invoke(err); },
         [&] { return p.GetInterstitialAdState(); }, AdState::Failure},
        {"interstitial load failed", [&] { sdk.onInterstitialLoadFailed.Invoke(err); },
         [&] { return p.GetInterstitialAdState(); }, AdState::Failure},
        {"rewarded available", [&] { sdk.onRewardedVideoAvailabilityChanged.Invoke(true); },
         [&] { return p.rewardedAdState(); }, AdState::Loaded},
        {"rewarded unavailable (ignored)", [&] { sdk.onRewardedVideoAvailabilityChanged.Invoke(false); },
         [&] { return p.rewardedAdState(); }, AdState::Loaded},
        {"rewarded", [&] { sdk.onRewardedVideoRewarded.Invoke("x"); }, [&] { return p.rewardedAdState(); },
         AdState::Shown},
        {"rewarded closed", [&] { sdk.onRewardedVideoClosed.Invoke(); }, [&] { return p.rewardedAdState(); },
         AdState::Close},
        {"rewarded show failed", [&] { sdk.onRewardedVideoShowFailed.Invoke(err); },
         [&] { return p.rewardedAdState(); }, AdState::Failure},
        {"by name: available", [&] { p.InvokeEvent("onRewardedVideoAvailabilityChangedEvent", {"true"}); },
         [&] { return p.rewardedAdState(); }, AdState::Loaded},
    };
    for (auto& r : rows) {
        r.fire();
        EXPECT_EQ(r.state(), r.want) << r.event;
    }
    // The last row set this state through InvokeEvent, which takes the event's name and its
    // argument as the text "true", so the named route must reach the same handler result as the
    // direct event.
    EXPECT_TRUE(p.HasLoadedRewardedAd());

    // The shown interstitial's caller hears of its close, or of its failure to show, once.
    for (bool fails : {false, true}) {
        int closes = 0;
        // The callback is used up by the first outcome. In the failing round the failure calls it
        // and the close that follows must find nothing; in the other round the second close must
        // find nothing. Both end at 1.
        p.ShowInterstitialAd([&] { ++closes; });
        if (fails)
            sdk.onInterstitialShowFailed.Invoke(err);
        else
            sdk.onInterstitialClosed.Invoke();
        sdk.onInterstitialClosed.Invoke();
        EXPECT_EQ(closes, 1) << (fails ? "failed" : "closed");
    }

    // A load is asked only outside Request and Loaded.
    sdk.onInterstitialReady.Invoke();
    // Cleared once the state is Loaded, so the log holds only the requests made below.
    ServiceLog::Clear();
    // Traced: this call is dropped because an ad is Loaded. The close moves the state to Close, so
    // the next call goes out and sets Request, and the one after it is dropped. Three calls leave
    // one log line.
    p.LoadInterstitialAd();
    sdk.onInterstitialClosed.Invoke();
    p.LoadInterstitialAd();
    p.LoadInterstitialAd();
    EXPECT_EQ(ServiceLog::Lines("ads"), std::vector<std::string>{"ads.LoadInterstitial()"});
    EXPECT_EQ(p.GetInterstitialAdState(), AdState::Request);
}

// Takes a single provider through the ways a rewarded wait can end. The blocks build on each
// other, as each starts from the video, wait and load setting the previous one left.
TEST_F(Ads, RewardedWaitLoadedInTimeExpiredReplacedAndCancelled) {
    auto* local = engine::PlatformServices::localAds();
    local->defaultLoad = engine::AdLoadOutcome::NoReply;  // no video until the test says so
    tarnix::IronsrcAdProvider p;
    // The call count is kept apart from the result, because success == false alone could mean
    // either a failure or no answer yet.
    struct Answer {
        int calls = 0;
        bool success = false;
        std::string label;
        int amount = 0;
    };
    // The returned callback holds a reference to its Answer, so the Answer must live as long as
    // the provider might call it. That is why the Answers sit in the test body and not in inner
    // blocks.
    auto recorder = [](Answer& a) {
        return [&a](bool s, const std::string& l, int n) {
            ++a.calls;
            a.success = s;
            a.label = l;
            a.amount = n;
        };
    };

    // Expired: nothing comes back, and the stored callback stays as it was.
    Answer expired;
    // The 60 frames outlast the half-second limit. Running out of time is silent: the caller gets
    // no failure call, and no ad is shown.
    p.LoadAndShowRewardedAd(recorder(expired), 0.5f);
    Frames(60);
    EXPECT_EQ(expired.calls, 0);
    EXPECT_FALSE(ServiceLog::Contains("ads.ShowRewardedVideo(DefaultRewardedVideo)"));

    // A second request while one waits: the first hears once that it failed, the second gets the ad.
    Answer first, second;
    p.LoadAndShowRewardedAd(recorder(first), 15.0f);
    Frames(3);
    p.LoadAndShowRewardedAd(recorder(second), 15.0f);
    // No frame is stepped between the second request and this check, so the first caller must be
    // told inside that call, not on a later frame.
    EXPECT_EQ(first.calls, 1);
    EXPECT_FALSE(first.success);
    local->defaultLoad = engine::AdLoadOutcome::Loaded;
    // The load asked for earlier got no reply, so after the default changes a new load is started
    // by hand to bring the video in while the second request waits.
    local->LoadRewardedVideo();
    Frames(10);
    EXPECT_EQ(first.calls, 1) << "answered once";
    EXPECT_EQ(second.calls, 1);
    EXPECT_TRUE(second.success);
    EXPECT_EQ(second.label, "someitem");
    EXPECT_EQ(second.amount, 1);
    int shows = 0;
    // Each matching line adds one. Counting matters here, since ServiceLog::Contains would also
    // pass if both requests had shown an ad.
    for (auto& l : ServiceLog::Lines("ads")) shows += l == "ads.ShowRewardedVideo(DefaultRewardedVideo)";
    EXPECT_EQ(shows, 1) << "one ad shown";

    // Loaded in time: the stand-in fetches the next video after the close.
    Frames(5);
    // An ASSERT, because the next request tests the path where a video is ready; without one it
    // would turn into another wait.
    ASSERT_TRUE(p.HasLoadedRewardedAd());
    Answer third;
    p.LoadAndShowRewardedAd(recorder(third));
    Frames(5);
    EXPECT_EQ(third.calls, 1);
    EXPECT_TRUE(third.success);

    // Cancel: after a wait that ended the handle is kept, so the line is still written; a wait under way
    // ends without an answer; a second cancel finds nothing.
    engine::LogCapture log;
    // The capture above starts just before this call, so errors from the earlier blocks are not
    // counted.
    p.CancelRewardedAdLoadAndPlay();
    local->defaultLoad = engine::AdLoadOutcome::NoReply;
    Frames(5);
    Answer cancelled;
    local->rewardedShows.push_back(engine::AdOutcome::TimeOut);
    p.LoadAndShowRewardedAd(recorder(cancelled));
    // Cancelled in the same frame as the request, before the wait has had any frame to run.
    p.CancelRewardedAdLoadAndPlay();
    Frames(10);
    EXPECT_EQ(cancelled.calls, 0);
    p.CancelRewardedAdLoadAndPlay();
    // Three cancels, two lines: the one after the finished wait and the one during the wait each
    // write it, and the last finds no handle and stays silent.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "IronsrcAdProvider CancelRewardedAdLoadAndPlay CancelCall"));

    // The fake rewarded ad never answers.
    bool fake = false;
    // The callback sets the flag whatever its argument, so a failure answer would be noticed as
    // well as a success. The 20 frames run past the 0.1-second limit.
    p.LoadAndShowFakeRwdAd([&](bool) { fake = true; }, 0.1f);
    Frames(20);
    EXPECT_FALSE(fake);
    EXPECT_FALSE(p.HasLoadedFakeRwdAd());
}

// One AdPerception component lives through the whole test, so later sections depend on what
// earlier ones left: the created banner, the frame counter and the spacing hook.
TEST_F(Ads, PerceptionGates) {
    auto* local = engine::PlatformServices::localAds();
    // Must be stored before the component is added, because adding it already counts this start: 3
    // becomes 4 with no frame stepped.
    engine::PlayerPrefs::SetInt("AppStartupCount", 3);  // this start is the fourth
    engine::GameObject* go = engine::GameObject::Create("AdPerception");
    auto* perception = go->AddComponent<tarnix::AdPerception>();
    EXPECT_EQ(tarnix::AdPerception::appStartupCount(), 4);
    Frames(3);
    ASSERT_TRUE(AdManager::IsInitialized()) << "the first frame made the provider";

    // Level and weapon level against the limit of 7.
    struct Case {
        // Either value reaching 7 is enough, and 7 itself counts: 6/7 plays through the weapon,
        // 7/0 through the level, and 6/6 falls short on both.
        int level, weapon;
        bool plays;
    } cases[] = {{6, 7, true}, {6, 6, false}, {7, 0, true}};
    for (const Case& c : cases) {
        local->interstitialLoads.push_back(engine::AdLoadOutcome::Loaded);
        AdManager::Instance()->LoadInterstitialAd();
        Frames(3);
        ServiceLog::Clear();
        int refreshes = 0;
        int id = engine::Messenger::AddListener("REFRESH_LAST_AD_TIME", [&] { ++refreshes; });
        engine::Messenger::Broadcast("ON_PLAY_INTERSTITIAL", c.level, c.weapon);
        Frames(3);
        // The listener refers to a counter local to this round, so leaving it registered would
        // make a later broadcast write to a dead variable.
        engine::Messenger::RemoveListener("REFRESH_LAST_AD_TIME", id);
        EXPECT_EQ(ServiceLog::Contains("ads.ShowInterstitial(DefaultInterstitial)"), c.plays)
            << c.level << "/" << c.weapon;
        EXPECT_EQ(refreshes, c.plays ? 1 : 0);
        Frames(3);
    }

    // The spacing of the ad gates holds back a second interstitial.
    bool spaced = false;
    // The hook refers to the local variable spaced and so must not outlive it; it is set back to
    // nullptr further down.
    ServiceHooks::Get().canPlayInterstitial = [&] { return !spaced; };
    // The first interstitial broadcasts this message, which sets spaced and makes the hook answer
    // false. Round 0 therefore plays and round 1 is held back.
    int spacing = engine::Messenger::AddListener("REFRESH_LAST_AD_TIME", [&] { spaced = true; });
    ServiceLog::Clear();
    for (int i = 0; i < 2; ++i) {
        AdManager::Instance()->LoadInterstitialAd();
        Frames(3);
        // Level 9 clears the limit of 7, which leaves the hook as the reason for the second
        // refusal.
        engine::Messenger::Broadcast("ON_PLAY_INTERSTITIAL", 9, 0);
        Frames(3);
    }
    int shows = 0;
    for (auto& l : ServiceLog::Lines("ads")) shows += l == "ads.ShowInterstitial(DefaultInterstitial)";
    EXPECT_EQ(shows, 1);
    engine::Messenger::RemoveListener("REFRESH_LAST_AD_TIME", spacing);

    // Scenes: a match scene shows the banner (created first), the main scene hides it, the store hides it.
    ServiceLog::Clear();
    // The scene change is delivered by a direct call, so no scene is loaded and the banner calls
    // can be checked at once. Display is requested straight after the load, and the banner is up a
    // few frames later.
    perception->OnSceneChange("Bake_Garage");
    EXPECT_EQ(ServiceLog::Lines("ads"),
              (std::vector<std::string>{"ads.LoadBanner(Bottom, BANNER)", "ads.DisplayBanner()"}));
    Frames(3);
    EXPECT_TRUE(local->bannerVisible());
    perception->OnSceneChange("Game");
    EXPECT_FALSE(local->bannerVisible());
    perception->OnSceneChange("Bake_Garage");
    EXPECT_TRUE(local->bannerVisible()) << "a loaded banner is shown again, not created";
    engine::Messenger::Broadcast("UI_OPEN", tarnix::UIEnum::Store);
    EXPECT_FALSE(local->bannerVisible());
    engine::Messenger::Broadcast("UI_CLOSE", tarnix::UIEnum::Store);
    EXPECT_TRUE(local->bannerVisible());
    // The weapon shop is the store: opening and closing it hides and shows the banner.
    auto* shop = engine::GameObject::Create("WeaponShop");
    // Adding the panel hides the banner within the call itself, without a frame in between;
    // deactivating its object below has the same immediate effect in reverse.
    shop->AddComponent<economy::WeaponShopPanel>();
    EXPECT_FALSE(local->bannerVisible());
    EXPECT_TRUE(screens::UIManager::isEnterShop);
    shop->SetActive(false);
    EXPECT_TRUE(local->bannerVisible());
    EXPECT_FALSE(screens::UIManager::isEnterShop);
    engine::Destroy(shop);

    // Preloads every 100 frames once the main scene was entered.
    ServiceLog::Clear();
    // The counter already holds the frames of the sections above, so only the rest is stepped: at
    // 40, for example, 59 more frames bring it to 99. The next frame completes the hundred and
    // wraps it to 0.
    Frames(99 - perception->frameCount);
    EXPECT_TRUE(ServiceLog::Lines("ads").empty());
    Frames(1);
    EXPECT_EQ(perception->frameCount, 0);

    // Loading the match scene itself shows the banner; an interstitial loaded meanwhile is kept for later,
    // without the error line.
    ServiceHooks::Get().canPlayInterstitial = nullptr;
    // The scene has an empty body, as only its name and the load matter. The component is used
    // again afterwards, so its object has to survive the scene change.
    engine::SceneManager::Register("Bake_Test", [](engine::Scene) {});
    engine::SceneManager::LoadScene("Bake_Test");
    Frames(2);
    EXPECT_TRUE(local->bannerVisible());
    AdManager::Instance()->LoadInterstitialAd();
    Frames(3);
    // Without a loaded interstitial the missing show below would prove nothing.
    ASSERT_EQ(AdManager::Instance()->interstitialAdState(), AdState::Loaded);
    ServiceLog::Clear();
    {
        engine::LogCapture log;
        // Level and weapon are both above the limit and the spacing hook is cleared, so being in
        // the match scene is what holds the ad back.
        engine::Messenger::Broadcast("ON_PLAY_INTERSTITIAL", 9, 9);
        Frames(3);
        EXPECT_FALSE(ServiceLog::Contains("ads.ShowInterstitial(DefaultInterstitial)"));
        EXPECT_EQ(log.Count(engine::LogType::Error), 0);
        EXPECT_EQ(AdManager::Instance()->interstitialAdState(), AdState::Loaded);
    }

    // With NO_FORCED_ADS a match scene hides and destroys the banner.
    AdManager::setNoForcedAds(true);
    ServiceLog::Clear();
    perception->OnSceneChange("Bake_Garage");
    EXPECT_EQ(ServiceLog::Lines("ads"),
              (std::vector<std::string>{"ads.HideBanner()", "ads.DestroyBanner()"}));
    engine::Destroy(go);
}

// Checks the start threshold from both sides. The stored number excludes the current start, so 0,
// 2 and 3 stand for the first, third and fourth start, and the fourth is the first to play on
// return.
TEST_F(Ads, StartupAndReturnInterstitialsWaitForTheFourthStart) {
    struct Case {
        int storedStarts;
        bool returnPlays;
    } cases[] = {{0, false}, {2, false}, {3, true}};
    for (const Case& c : cases) {
        // SetUp runs once per test, not per case, so each case repeats the resets itself. The
        // stored count is written after them and before the component reads it.
        engine::Application::Reset();
        AdManager::Reset();
        tarnix::AdPerception::ResetStatics();
        engine::PlayerPrefs::SetInt("AppStartupCount", c.storedStarts);
        auto* local = engine::PlatformServices::localAds();
        engine::GameObject* go = engine::GameObject::Create("AdPerception");
        auto* perception = go->AddComponent<tarnix::AdPerception>();
        Frames(3);
        perception->OnSceneChange("Game");
        // Entering the main scene clears this flag on the fourth start; on the earlier ones it
        // stays set.
        EXPECT_EQ(perception->needShowAdOnStartup, !c.returnPlays) << c.storedStarts;
        local->interstitialLoads.push_back(engine::AdLoadOutcome::Loaded);
        AdManager::Instance()->LoadInterstitialAd();
        Frames(3);
        Frames(400);  // more than 5 seconds since the last closed ad
        // Drops the lines written so far, so a show from before the focus change cannot pass for
        // the return ad.
        ServiceLog::Clear();
        // Losing and regaining focus back to back plays the part of a player leaving the app and
        // coming back.
        perception->OnApplicationFocus(false);
        perception->OnApplicationFocus(true);
        engine::Application::StepFrames(200);  // past the 2-second return check
        EXPECT_EQ(ServiceLog::Contains("ads.ShowInterstitial(DefaultInterstitial)"), c.returnPlays)
            << c.storedStarts;
        // Removed before the next case, which adds a component of its own and must not have two
        // reacting.
        engine::Destroy(go);
    }
}

TEST_F(Ads, AdsOffMeansNoPreloadBannerOrInterstitial) {
    // Switched off before the component exists, so its first frames already run with ads disabled.
    AdManager::AdEnable = false;
    engine::GameObject* go = engine::GameObject::Create("AdPerception");
    auto* perception = go->AddComponent<tarnix::AdPerception>();
    Frames(3);
    ServiceLog::Clear();
    perception->OnSceneChange("Game");
    perception->OnSceneChange("Bake_Garage");
    engine::LogCapture log;
    perception->PlayInterstitialAd(0.1f);
    // Long enough for a full 100-frame preload round as well as the 0.1-second interstitial wait,
    // so neither could be merely late.
    Frames(150);
    EXPECT_TRUE(ServiceLog::Lines("ads").empty());
    // With ads off, entering "Game" does not even mark the main scene as entered, which is the
    // condition for preloading.
    EXPECT_FALSE(tarnix::AdPerception::gameEntered);

    // An interstitial that never loads is skipped with the error line.
    AdManager::AdEnable = true;
    // The load gets no reply, so the state stays at Request until the short wait runs out, and the
    // error line names that state.
    engine::PlatformServices::localAds()->interstitialLoads.push_back(engine::AdLoadOutcome::NoReply);
    AdManager::Instance()->LoadInterstitialAd();
    perception->PlayInterstitialAd(0.1f);
    Frames(20);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Interstitial ad error state Request"));
    engine::Destroy(go);
}

TEST_F(Ads, TheAdFunnelReachesTheAppLogAtEachStep) {
    auto p = std::make_shared<RecordingProvider>();
    AdManager& ads = *AdManager::Instance();
    ads.Init(p);
    // Keeps only lines that begin with the tag, since rfind from position 0 matches nowhere else,
    // and cuts its 14 characters, the trailing space included.
    auto appLog = [](const engine::LogCapture& log) {
        std::vector<std::string> out;
        for (const auto& m : log.messages(engine::LogType::Log))
            if (m.rfind("RangersAppLog ", 0) == 0) out.push_back(m.substr(14));
        return out;
    };
    engine::LogCapture log;
    ads.LoadInterstitialAd();
    // The recording provider never confirms a show, yet ad_show is expected, so the facade reports
    // it when it forwards the call.
    ads.ShowInterstitialAd();
    // Success adds 1 and failure 100, so the total shows the mix: 101 means one of each, while two
    // successes would give 2.
    int rewarded = 0;
    ads.LoadAndShowRewardedAd([&](bool ok, const std::string&, int) { rewarded += ok ? 1 : 100; });
    ASSERT_TRUE(p->reward);
    // This is the callback the facade handed to the provider. Calling it must both report to the
    // app log and reach the caller's own lambda.
    p->reward(true, "HP", 1);
    p->reward(false, "HP", 0);
    EXPECT_EQ(rewarded, 101) << "the caller hears each outcome";
    // The list is compared whole, so order counts too. The two reward calls together add a single
    // ad_show, with the reward's label as ad_reason.
    EXPECT_EQ(
        appLog(log),
        (std::vector<std::string>{
            "ad_request {ad_type=interstitial, code_id=0}",
            "ad_show {ad_type=interstitial, ad_position=, ad_reason=, ad_reasonid=0, code_id=0, ad_code=}",
            "ad_button_click {ad_type=rewarded, ad_position=, ad_reason=, ad_reasonid=0, code_id=0}",
            "ad_send {ad_type=rewarded, code_id=0, ad_code=}",
            "ad_show {ad_type=rewarded, ad_position=, ad_reason=HP, ad_reasonid=0, code_id=0, ad_code=}"}));

    // Forced ads switched off: no interstitial is requested or shown, so none is reported.
    AdManager::setNoForcedAds(true);
    // A fresh capture, so the lines of the first half cannot hide or fake a report here.
    engine::LogCapture off;
    ads.LoadInterstitialAd();
    ads.ShowInterstitialAd();
    EXPECT_TRUE(appLog(off).empty());
}
