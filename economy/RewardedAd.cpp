/*
 * Starts a rewarded ad for a screen and settles the request once, either by the ad's answer or by
 * a watchdog timer. Both sides share one State, and whichever sets its settled flag first wins
 * while the other returns without effect. Ad functions are reached through an AdCalls table, built
 * on AdManager unless another was put in with SetCalls.
 */
#include "economy/RewardedAd.h"

#include <map>
#include <memory>

#include "economy/AdController.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "frame/Game.h"
#include "services/AdManager.h"

namespace economy {

namespace {
AdCalls& StandIn() {
    static AdCalls calls;
    return calls;
}
}  // namespace

AdTimes TimesOf(const std::string& screen) {
    using L = AdLook;
    static const std::map<std::string, AdTimes> table{
        {"WeaponShopPanel", {L::Spinner, 3, 3, false}},
        {"SlotMachineView", {L::Spinner, 3, 3, false}},
        {"RewardBoxViwe", {L::Spinner, 3, 3, false}},
        {"AdRewardPanel", {L::Spinner, 3, 3, false}},
        {"DailyGoldAdController", {L::TwoObject, 5, 5, false}},
        {"WeaponAttributeItem", {L::TwoObject, 5, 5, false}},
        {"WeaponItem", {L::ButtonMarker, 5, 15, true}},
        {"FreeGunPanel", {L::ButtonMarker, 5, 15, false}},
        {"RotateWheelPanel", {L::ButtonMarker, 5, 15, true}},
        {"SignInPanel", {L::ButtonMarker, 5, 15, true}},
        {"AirDropPanel", {L::ButtonMarker, 5, 15, true}},
        {"SpeedPanel", {L::ButtonMarker, 5, 15, true}},
        {"LevelUpPanel", {L::ButtonMarker, 5, 15, true}},
    };
    auto it = table.find(screen);
    // A screen not in the table gets the default AdTimes.
    return it == table.end() ? AdTimes{} : it->second;
}

AdCalls RewardedAd::Facade() {
    using tarnix::AdManager;
    AdCalls a;
    a.isInitialized = [] { return AdManager::IsInitialized(); };
    a.loadAndShowRewardedAd = [](AdCalls::RewardCallback cb, float t) {
        AdManager::Instance()->LoadAndShowRewardedAd(std::move(cb), t);
    };
    a.loadAndShowFakeRwdAd = [](std::function<void(bool)> cb, float t) {
        AdManager::Instance()->LoadAndShowFakeRwdAd(std::move(cb), t);
    };
    a.cancelRewardedAdLoadAndPlay = [] { AdManager::Instance()->CancelRewardedAdLoadAndPlay(); };
    a.cancelFakeRwdAdLoadAndPlay = [] { AdManager::Instance()->CancelFakeRwdAdLoadAndPlay(); };
    a.isShowing = [] { return AdManager::Instance()->IsRewardedAdShowing(); };
    return a;
}

// A set given to SetCalls is used as a whole once it has either load function. Its empty members
// are not filled in from Facade, so Start tests each function before calling it. Passing an empty
// set brings the facade back.
AdCalls RewardedAd::Active() {
    const AdCalls& s = StandIn();
    return s.loadAndShowRewardedAd || s.loadAndShowFakeRwdAd ? s : Facade();
}

void RewardedAd::SetCalls(AdCalls calls) {
    StandIn() = std::move(calls);
}

bool RewardedAd::Start(engine::Component& owner, AdRequest request) {
    return Start(owner, std::move(request), Active());
}

bool RewardedAd::Start(engine::Component& owner, AdRequest request, const AdCalls& ads) {
    const bool ready = ads.isInitialized && ads.isInitialized();
    // Returns false before any state or timer exists, so no callback will follow. A true result
    // means that the watchdog is running, not that an ad was shown.
    if (request.times.look != AdLook::Spinner && !ready) return false;

    struct State {
        bool settled = false;
        engine::RoutineHandle timer;
        engine::Ref<engine::Component> owner;
        AdRequest request;
        AdCalls ads;
        std::function<void()> check;
    };
    auto state = std::make_shared<State>();
    state->owner = &owner;
    state->request = std::move(request);
    // Copied because the parameter may be a temporary from Active, while the timer uses these
    // functions long after Start returns.
    state->ads = ads;
    // A closed screen (hidden by the panel stack, or destroyed) takes no look.
    auto present = [](const State& s) {
        engine::Component* o = s.owner.get();
        return o && o->gameObject().activeInHierarchy();
    };
    // check is stored inside the state it works on. A strong pointer here would make the state own
    // itself and never be freed.
    std::weak_ptr<State> weak = state;
    state->check = [weak, present] {
        auto s = weak.lock();
        if (!s || s->settled) return;
        // Keeps the watchdog from cancelling an ad the player is watching. The new timer holds the
        // state until the next look.
        if (s->ads.isShowing && s->ads.isShowing()) {
            // On screen: look again in a second.
            s->timer = tarnix::Game::DelayedCall(
                [s] {
                    if (s->check) s->check();
                },
                1.0f);
            return;
        }
        // Set before cancelling, so an answer sent from within the cancel call finds the request
        // settled and is dropped.
        s->settled = true;
        if (s->request.fake) {
            if (s->ads.cancelFakeRwdAdLoadAndPlay) s->ads.cancelFakeRwdAdLoadAndPlay();
        } else if (s->ads.cancelRewardedAdLoadAndPlay) {
            s->ads.cancelRewardedAdLoadAndPlay();
        }
        if (present(*s) && s->request.onGiveUp) s->request.onGiveUp();
        s->check = nullptr;  // the last holder of the state lets it go
    };
    // The timer's closure keeps the state alive until the request settles.
    state->timer = tarnix::Game::DelayedCall(
        [state] {
            if (state->check) state->check();
        },
        state->request.times.GiveUpAfter());
    auto answer = [state, present](bool success) {
        if (state->settled) return;
        state->settled = true;
        // Stops the watchdog, which would otherwise keep the state alive until it fired.
        tarnix::Game::CancelCall(state->timer);
        state->check = nullptr;
        if (success) {
            // Paid before the test for an open screen, so leaving during the ad does not lose the
            // reward. onResult is for the screen and is skipped when its owner is gone or
            // inactive.
            if (state->request.grant) state->request.grant();
            if (state->request.times.refreshesInterstitialSpacing)
                engine::Messenger::Broadcast(AdController::RefreshChannel);
        }
        if (present(*state) && state->request.onResult) state->request.onResult(success);
    };
    if (!ready) return true;  // the spinner look: only the watchdog acts
    const float timeout = state->request.times.timeout;
    if (state->request.fake) {
        if (ads.loadAndShowFakeRwdAd) ads.loadAndShowFakeRwdAd(answer, timeout);
    } else if (ads.loadAndShowRewardedAd) {
        // Drops the two extra arguments so that both kinds of ad end in the same answer.
        ads.loadAndShowRewardedAd([answer](bool success, const std::string&, int) { answer(success); },
                                  timeout);
    }
    return true;
}

}  // namespace economy
