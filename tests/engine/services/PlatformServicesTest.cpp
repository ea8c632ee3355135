#include <gtest/gtest.h>

#include <sstream>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SendMessage.h"
#include "engine/services/PlatformServices.h"

namespace {
using namespace engine;

void Frames(int n) {
    Application::StepFrames(n);
}

// What the game would hear from the ad SDK, in order.
struct AdEars {
    // Declared before `ears`, so it is destroyed after the connections whose lambdas write to it.
    // Those lambdas capture `this`, so an AdEars must not be copied or moved.
    std::vector<std::string> heard;
    Connections ears;
    explicit AdEars(AdMediation& a) {
        ears += a.onRewardedVideoAvailabilityChanged.Add(
            [this](bool on) { heard.push_back(on ? "available" : "unavailable"); });
        ears += a.onRewardedVideoOpened.Add([this] { heard.push_back("opened"); });
        ears +=
            a.onRewardedVideoRewarded.Add([this](const std::string& p) { heard.push_back("rewarded:" + p); });
        ears += a.onRewardedVideoShowFailed.Add([this](const AdError&) { heard.push_back("showFailed"); });
        ears += a.onRewardedVideoClosed.Add([this] { heard.push_back("closed"); });
        ears += a.onInterstitialReady.Add([this] { heard.push_back("iReady"); });
        ears += a.onInterstitialLoadFailed.Add([this](const AdError&) { heard.push_back("iLoadFailed"); });
        ears += a.onInterstitialShowSucceeded.Add([this] { heard.push_back("iShown"); });
        ears += a.onInterstitialShowFailed.Add([this](const AdError&) { heard.push_back("iShowFailed"); });
        ears += a.onInterstitialClosed.Add([this] { heard.push_back("iClosed"); });
        ears += a.onImpression.Add(
            [this](const ImpressionData& d) { heard.push_back("impression:" + d.placement); });
    }
};

// One scripted outcome and the full list of events it must give; an empty list means that silence
// is expected. `name` also becomes the suffix of the test's name.
struct RewardedCase {
    const char* name;
    AdOutcome outcome;
    std::vector<std::string> heard;
};

void PrintTo(const RewardedCase& c, std::ostream* os) {
    *os << c.name;
}

class RewardedShows : public ::testing::TestWithParam<RewardedCase> {};

TEST_P(RewardedShows, AnswerAsScripted) {
    const RewardedCase& c = GetParam();
    LocalAdMediation& ads = *PlatformServices::localAds();
    AdEars ears(ads);
    ads.Init("appkey", {"rewardedVideo", "interstitial"});
    Frames(3);
    ASSERT_TRUE(ads.IsRewardedVideoAvailable());
    // Drops what Init and the first load reported, so the comparison below starts at the show.
    ears.heard.clear();

    ads.rewardedShows.push_back(c.outcome);
    ads.ShowRewardedVideo("DoubleCoins");
    EXPECT_TRUE(ears.heard.empty());  // the SDK answers in a later frame
    // Enough frames for the whole run, including the reload that ends in "available". For TimeOut
    // the list must still be empty after them.
    Frames(5);
    EXPECT_EQ(ears.heard, c.heard);
}

// Skipped differs from Completed by the missing "rewarded" alone: the ad still opens, uses up the
// loaded video, counts an impression and closes. Failed never opens, so availability does not
// change, and TimeOut gives no event, not even a failure.
INSTANTIATE_TEST_SUITE_P(Local, RewardedShows,
                         ::testing::Values(RewardedCase{"Completed",
                                                        AdOutcome::Completed,
                                                        {"opened", "unavailable", "impression:DoubleCoins",
                                                         "rewarded:DoubleCoins", "closed", "available"}},
                                           RewardedCase{"Skipped",
                                                        AdOutcome::Skipped,
                                                        {"opened", "unavailable", "impression:DoubleCoins",
                                                         "closed", "available"}},
                                           RewardedCase{"Failed", AdOutcome::Failed, {"showFailed"}},
                                           RewardedCase{"TimeOut", AdOutcome::TimeOut, {}}),
                         [](const ::testing::TestParamInfo<RewardedCase>& i) {
                             return std::string(i.param.name);
                         });

TEST(LocalAds, LoadsThatFailOrNeverAnswerAndBanners) {
    LocalAdMediation& ads = *PlatformServices::localAds();
    AdEars ears(ads);
    // The first rewarded load never answers, so after five frames the service is initialized but
    // has no video. Finishing Init does not depend on that load.
    ads.rewardedLoads = {AdLoadOutcome::NoReply};
    ads.Init("appkey", {});
    Frames(5);
    EXPECT_TRUE(ads.initialized());
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    ads.ShowRewardedVideo("x");  // nothing to show
    // Taken in order, one per LoadInterstitial. The first load fails, so the first show gives
    // "iShowFailed"; the second succeeds and gives "iReady", then "iShown", the impression and
    // "iClosed".
    ads.interstitialLoads = {AdLoadOutcome::Failed, AdLoadOutcome::Loaded};
    ads.LoadInterstitial();
    Frames(2);
    ads.ShowInterstitial("start");
    Frames(2);
    ads.LoadInterstitial();
    Frames(2);
    ads.ShowInterstitial("start");
    Frames(2);
    EXPECT_EQ(ears.heard, (std::vector<std::string>{"showFailed", "iLoadFailed", "iShowFailed", "iReady",
                                                    "iShown", "impression:start", "iClosed"}));

    ads.LoadBanner(BannerPosition::Bottom, "BANNER");
    Frames(2);
    EXPECT_TRUE(ads.bannerVisible());
    // A hidden banner is kept, so DisplayBanner brings it back without another load; after
    // DestroyBanner it cannot.
    ads.HideBanner();
    EXPECT_FALSE(ads.bannerVisible());
    ads.DisplayBanner();
    EXPECT_TRUE(ads.bannerVisible());
    ads.DestroyBanner();
    ads.DisplayBanner();  // gone: nothing to display
    EXPECT_FALSE(ads.bannerVisible());
    // Lists the calls, including the loads and shows that failed, but neither the replies nor the
    // state queries. The app key prints as "(set)" and the empty list as nothing after the comma.
    EXPECT_EQ(ServiceLog::Lines("ads"),
              (std::vector<std::string>{
                  "ads.Init((set), )", "ads.ShowRewardedVideo(x)", "ads.LoadInterstitial()",
                  "ads.ShowInterstitial(start)", "ads.LoadInterstitial()", "ads.ShowInterstitial(start)",
                  "ads.LoadBanner(Bottom, BANNER)", "ads.HideBanner()", "ads.DisplayBanner()",
                  "ads.DestroyBanner()", "ads.DisplayBanner()"}));
}

TEST(LocalStore, PurchasesBoughtCancelledFailedAndOwned) {
    LocalStoreBridge& store = *PlatformServices::localStore();
    std::vector<std::string> heard;
    Connections ears;
    ears += store.onInitialized.Add(
        [&](bool ok, const std::string&) { heard.push_back(ok ? "ready" : "noStore"); });
    ears += store.onPurchase.Add([&](const std::string& sku, PurchaseResult r, const std::string&) {
        heard.push_back(sku + (r == PurchaseResult::Bought      ? ":bought"
                               : r == PurchaseResult::Cancelled ? ":cancelled"
                                                                : ":failed"));
    });
    ears += store.onOwnedProducts.Add([&](const std::vector<OwnedProduct>& owned) {
        std::string s = "owned:";
        for (auto& p : owned) s += p.sku + ";";
        heard.push_back(s);
    });
    store.Init("MIIBIjANBgkq");
    Frames(2);
    // One result per StartPurchase, in call order. All three are started before a frame runs, so
    // this also checks that pending replies keep their order.
    store.purchases = {PurchaseResult::Bought, PurchaseResult::Cancelled, PurchaseResult::Failed};
    store.StartPurchase("coins_1", "p1");
    store.StartPurchase("coins_2", "p2");
    store.StartPurchase("coins_3", "p3");
    Frames(2);
    // Only "coins_1" was bought; "noads" is asked for but not owned, and is left out of the reply.
    store.QueryOwnedProducts({"coins_1", "noads"});
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"ready", "coins_1:bought", "coins_2:cancelled",
                                               "coins_3:failed", "owned:coins_1;"}));
    EXPECT_TRUE(ServiceLog::Contains("store.Init((key))"));  // the key stays out of the transcript

    // A store that never came up fails every purchase.
    PlatformServices::ResetToLocal();
    LocalStoreBridge& dead = *PlatformServices::localStore();
    dead.initSucceeds = false;
    // Starts at a value the test does not expect, so Failed can only come from the callback.
    PurchaseResult got = PurchaseResult::Bought;
    ears += dead.onPurchase.Add([&](const std::string&, PurchaseResult r, const std::string&) { got = r; });
    dead.Init("");
    Frames(2);
    dead.StartPurchase("coins_1", "");
    Frames(2);
    EXPECT_EQ(got, PurchaseResult::Failed);
}

// Keeps the arguments of "OnNativeCall" messages in arrival order; for another method it returns
// false and leaves `got` alone.
class NativeListener : public Component, public IMessageReceiver {
  public:
    std::vector<std::string> got;
    bool OnMessage(const std::string& method, const std::string& arg) override {
        if (method != "OnNativeCall") return false;
        got.push_back(arg);
        return true;
    }
};

TEST(LocalNative, CallsRepliesVibratorAndMessagesBack) {
    LocalNativeBridge& native = *PlatformServices::localNative();
    native.SetReply("com.morlen.shotmere.JavaInterface", "CallJavaMethed",
                    [](const std::vector<std::string>& a) {
                        // An empty string is still a reply, unlike the std::nullopt that a class
                        // and method without a registered reply give below.
                        return std::optional<std::string>(a.empty() ? "" : "echo:" + a[0]);
                    });
    NativeBridge& bridge = PlatformServices::native();
    EXPECT_EQ(bridge.CallStatic("com.morlen.shotmere.JavaInterface", "CallJavaMethed", {"hi"}), "echo:hi");
    EXPECT_EQ(bridge.CallStatic("com.other.Thing", "run", {}), std::nullopt);
    bridge.CallService("vibrator", "vibrate", {"50"});
    EXPECT_EQ(native.vibrations(), (std::vector<long>{50}));

    GameObject* global = GameObject::Create("Global");
    auto* l = global->AddComponent<NativeListener>();
    native.SendToGame("Global", "OnNativeCall", "purchase|ok");
    EXPECT_TRUE(l->got.empty());
    Frames(2);
    EXPECT_EQ(l->got, (std::vector<std::string>{"purchase|ok"}));
    EXPECT_EQ(ServiceLog::Lines("native")[2], "native.CallService(vibrator, vibrate, 50)");
}

TEST(LocalAnalytics, DependencyStatusEventsAndLevels) {
    LocalAnalytics& a = *PlatformServices::localAnalytics();
    std::vector<DependencyStatus> statuses;
    a.CheckAndFixDependencies([&](DependencyStatus s) { statuses.push_back(s); });
    // Changed after the first check but before any frame. The first reply is still Available, so
    // the status is fixed when the check is called and not when the reply is delivered.
    a.dependencyStatus = DependencyStatus::UnavailableOther;
    a.CheckAndFixDependencies([&](DependencyStatus s) { statuses.push_back(s); });
    Frames(2);
    EXPECT_EQ(statuses, (std::vector<DependencyStatus>{DependencyStatus::Available,
                                                       DependencyStatus::UnavailableOther}));
    // The values carry their types, integer, floating point and string, and the log prints them as
    // 3, 1.5 and classic in the order given here.
    a.LogEvent("level_start", {{"level", 3LL}, {"score", 1.5}, {"mode", std::string("classic")}});
    a.SetAccountLevel(7);
    EXPECT_EQ(a.accountLevel(), 7);
    EXPECT_TRUE(ServiceLog::Contains("analytics.LogEvent(level_start, level=3, score=1.5, mode=classic)"));

    LocalAttribution& adj = *PlatformServices::localAttribution();
    std::string link;
    auto deepLinks = adj.onDeepLink.Add([&](const std::string& u) { link = u; });
    adj.TrackEvent("abc123", {{"uid", "42"}});
    adj.SimulateDeepLink("skarnwell://gift");
    Frames(2);
    EXPECT_EQ(link, "skarnwell://gift");
    // The token stays out of the transcript; the stand-in keeps it for the test.
    EXPECT_TRUE(ServiceLog::Contains("attribution.TrackEvent((set), uid=42)"));
    // Stops the test here if nothing was tracked, since back() on an empty vector is undefined.
    ASSERT_FALSE(adj.tracked().empty());
    EXPECT_EQ(adj.tracked().back().token, "abc123");
}

TEST(LocalSocial, InitCompletesOrNeverAndVisibility) {
    LocalSocialSdk& fb = *PlatformServices::localSocial();
    bool done = false;
    std::vector<bool> shown;
    fb.Init([&] { done = true; }, [&](bool s) { shown.push_back(s); });
    EXPECT_FALSE(fb.IsInitialized());
    Frames(2);
    EXPECT_TRUE(done);
    EXPECT_TRUE(fb.IsInitialized());
    // Both changes come before a frame, and both must be delivered, in order.
    fb.SimulateVisibility(false);
    fb.SimulateVisibility(true);
    Frames(2);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));

    PlatformServices::ResetToLocal();
    LocalSocialSdk& stuck = *PlatformServices::localSocial();
    stuck.initCompletes = false;
    bool never = false;
    stuck.Init([&] { never = true; }, {});
    // Five times the frames that were enough for the completed Init above.
    Frames(10);
    EXPECT_FALSE(never);
    EXPECT_FALSE(stuck.IsInitialized());
}

TEST(ServiceTranscript, PrintsInOrderAndResetStartsAfresh) {
    PlatformServices::analytics().LogEvent("boot");
    PlatformServices::social().ActivateApp();
    std::ostringstream out;
    ServiceLog::Print(out);
    EXPECT_EQ(out.str(), "[0] analytics.LogEvent(boot)\n[0] social.ActivateApp()\n");

    // A reply due after a reset never reaches the old run.
    bool late = false;
    PlatformServices::analytics().CheckAndFixDependencies([&](DependencyStatus) { late = true; });
    // Comes while the status reply is still pending and has to drop it. It also empties the log
    // and leaves local services in place, as the checks below show.
    Application::Reset();
    Frames(3);
    EXPECT_FALSE(late);
    EXPECT_TRUE(ServiceLog::calls().empty());
    EXPECT_NE(PlatformServices::localAds(), nullptr);
}

}  // namespace
