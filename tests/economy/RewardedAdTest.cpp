// The one rewarded-ad sequence against the scripted ad stand-in: complete, skip, fail, time out and an
// answer after the screen closed, for every row of the watchdog and time-out table.
#include "EconomyFixture.h"
#include "economy/AdController.h"

using economy::AdLook;
using economy::AdRequest;
using economy::RewardedAd;
using economy::TimesOf;
using ecotest::Economy;
using ecotest::Owner;
using ecotest::ScriptedProvider;

namespace {
class RewardedFlow : public Economy {
  protected:
    // Starts a request of the screen's row; counts what reaches the grant and the screen.
    bool Ask(const std::string& screen, bool fake = false) {
        if (!owner) owner = engine::GameObject::Create(screen)->AddComponent<Owner>();
        AdRequest r;
        r.times = TimesOf(screen);
        r.fake = fake;
        r.grant = [this] { ++granted; };
        r.onResult = [this](bool ok) { ok ? ++shownOk : ++shownFail; };
        r.onGiveUp = [this] { ++gaveUp; };
        return RewardedAd::Start(*owner, r);
    }
    engine::Ref<Owner> owner;
    int granted = 0, shownOk = 0, shownFail = 0, gaveUp = 0;
};

const char* kScreens[] = {"WeaponShopPanel",       "SlotMachineView",     "RewardBoxViwe", "AdRewardPanel",
                          "DailyGoldAdController", "WeaponAttributeItem", "WeaponItem",    "FreeGunPanel",
                          "RotateWheelPanel",      "SignInPanel",         "AirDropPanel",  "SpeedPanel",
                          "LevelUpPanel"};
}  // namespace

TEST_F(RewardedFlow, TheTimeTable) {
    struct Row {
        const char* screen;
        AdLook look;
        float w, p;
        bool refresh;
    } rows[] = {{"WeaponShopPanel", AdLook::Spinner, 3, 3, false},
                {"DailyGoldAdController", AdLook::TwoObject, 5, 5, false},
                {"WeaponAttributeItem", AdLook::TwoObject, 5, 5, false},
                {"WeaponItem", AdLook::ButtonMarker, 5, 15, true},
                {"FreeGunPanel", AdLook::ButtonMarker, 5, 15, false},
                {"LevelUpPanel", AdLook::ButtonMarker, 5, 15, true}};
    for (const Row& r : rows) {
        auto t = TimesOf(r.screen);
        EXPECT_EQ(t.look, r.look) << r.screen;
        EXPECT_EQ(t.watchdog, r.w) << r.screen;
        EXPECT_EQ(t.timeout, r.p) << r.screen;
        EXPECT_EQ(t.refreshesInterstitialSpacing, r.refresh) << r.screen;
    }
}

TEST_F(RewardedFlow, EveryRowAgainstEveryAnswer) {
    struct Case {
        ScriptedProvider::Outcome outcome;
        int granted, ok, fail, gaveUp;
    } cases[] = {{ScriptedProvider::Complete, 1, 1, 0, 0},
                 {ScriptedProvider::Skip, 0, 0, 1, 0},
                 {ScriptedProvider::Fail, 0, 0, 1, 0},
                 {ScriptedProvider::TimeOut, 0, 0, 0, 1},
                 {ScriptedProvider::ShowsLong, 1, 1, 0, 0}};
    for (const char* screen : kScreens) {
        const auto times = TimesOf(screen);
        for (const Case& c : cases) {
            granted = shownOk = shownFail = gaveUp = 0;
            ad->outcome = c.outcome;
            ad->showing = false;
            ad->pending = nullptr;
            ad->cancels = 0;
            int before = ad->requests;
            ASSERT_TRUE(Ask(screen)) << screen;
            EXPECT_EQ(ad->requests, before + 1) << screen;
            EXPECT_EQ(ad->lastTimeout, times.timeout) << screen;
            if (c.outcome == ScriptedProvider::TimeOut) {
                // Not before the later of the two times, and then once.
                Seconds(times.GiveUpAfter() - 0.2f);
                EXPECT_EQ(gaveUp, 0) << screen;
                Seconds(0.4f);
                EXPECT_EQ(ad->cancels, 1) << screen;
                ad->pending(true, "late", 1);  // an answer after the give-up is not paid
            } else if (c.outcome == ScriptedProvider::ShowsLong) {
                Seconds(60);  // far past both times: on screen, so it waits
                EXPECT_EQ(ad->cancels, 0) << screen;
                ad->showing = false;
                ad->pending(true, "someitem", 1);
                ad->pending(true, "someitem", 1);  // a second answer is paid once
            }
            Seconds(1);
            EXPECT_EQ(granted, c.granted) << screen << " " << c.outcome;
            EXPECT_EQ(shownOk, c.ok) << screen << " " << c.outcome;
            EXPECT_EQ(shownFail, c.fail) << screen << " " << c.outcome;
            EXPECT_EQ(gaveUp, c.gaveUp) << screen << " " << c.outcome;
        }
        engine::Destroy(&owner->gameObject());
        engine::Application::StepFrames(1);
    }
}

TEST_F(RewardedFlow, AnAnswerAfterTheScreenClosedIsGrantedAndTouchesNothing) {
    ad->outcome = ScriptedProvider::TimeOut;
    ASSERT_TRUE(Ask("WeaponItem"));
    engine::Destroy(&owner->gameObject());
    engine::Application::StepFrames(1);
    ad->pending(true, "someitem", 1);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(shownOk + shownFail + gaveUp, 0);

    // Closed and never answered: the watchdog cancels and leaves the closed screen alone.
    owner = nullptr;
    ASSERT_TRUE(Ask("WeaponItem"));
    owner->gameObject().SetActive(false);
    Seconds(16);
    EXPECT_EQ(ad->cancels, 1);
    EXPECT_EQ(gaveUp, 0);
}

TEST_F(RewardedFlow, GuardsByLook) {
    ad->ready = false;
    ad->outcome = ScriptedProvider::Complete;
    // Two-object and button-marker looks start nothing without a ready facade.
    EXPECT_FALSE(Ask("DailyGoldAdController"));
    owner = nullptr;
    EXPECT_FALSE(Ask("WeaponItem"));
    // The spinner look arms its watchdog anyway and asks nothing.
    owner = nullptr;
    EXPECT_TRUE(Ask("WeaponShopPanel"));
    EXPECT_EQ(ad->requests, 0);
    Seconds(3.5f);
    EXPECT_EQ(gaveUp, 1);
    // The fake rewarded ad goes the same way and is cancelled by its own call.
    ad->ready = true;
    ad->outcome = ScriptedProvider::TimeOut;
    EXPECT_TRUE(Ask("WeaponShopPanel", true));
    Seconds(3.5f);
    EXPECT_EQ(ad->fakeRequests, 1);
    EXPECT_EQ(ad->fakeCancels, 1);
    EXPECT_EQ(gaveUp, 2);
}

TEST_F(RewardedFlow, MergeRowsRestartTheInterstitialSpacing) {
    int refreshed = 0;
    engine::Connection c = engine::Messenger::Listen(AdController::RefreshChannel, [&] { ++refreshed; });
    ad->outcome = ScriptedProvider::Complete;
    Ask("RotateWheelPanel");
    owner = nullptr;
    Ask("DailyGoldAdController");
    EXPECT_EQ(refreshed, 1);
}
