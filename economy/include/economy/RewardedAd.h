// The one rewarded-ad sequence every paid-by-ad reward follows: a guard, the loading look, a watchdog, the
// request to the ad facade and its result. The watchdog gives up only on an ad that has not started showing,
// at the later of its own time and the provider's time-out, so a watched ad is never turned into "try again
// later". The first answer settles the request; the reward is granted once, also when the screen closed
// meanwhile, while the screen's own look is touched only while the screen is still there.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

namespace economy {

// The ad calls the sequence uses: the ad facade's in a running game, a test's stand-in otherwise.
struct AdCalls {
    using RewardCallback = std::function<void(bool success, const std::string& label, int amount)>;
    std::function<bool()> isInitialized;
    std::function<void(RewardCallback, float timeout)> loadAndShowRewardedAd;
    std::function<void(std::function<void(bool)>, float timeout)> loadAndShowFakeRwdAd;
    std::function<void()> cancelRewardedAdLoadAndPlay;
    std::function<void()> cancelFakeRwdAdLoadAndPlay;
    std::function<bool()> isShowing;
};

// The loading looks: a turning spinner (asks the facade only when it is ready, the watchdog acts anyway), or
// the loading object or button marker (nothing starts while the facade is not ready).
enum class AdLook { Spinner, TwoObject, ButtonMarker };

struct AdTimes {
    AdLook look = AdLook::TwoObject;
    float watchdog = 5;  // W
    float timeout = 15;  // P, handed to the provider
    bool refreshesInterstitialSpacing = false;
    // When the watchdog may give up: the later of the two.
    float GiveUpAfter() const { return watchdog > timeout ? watchdog : timeout; }
};

// The times of each screen that pays for an ad, by its component name; unknown names get the defaults.
AdTimes TimesOf(const std::string& screen);

struct AdRequest {
    AdTimes times;
    bool fake = false;  // the fake rewarded ad (a one-flag answer)
    // The earned reward: runs once, whether or not the screen is still there; it must not touch the screen.
    std::function<void()> grant;
    // The screen's look after an answer (success or not); only while the screen is there.
    std::function<void(bool success)> onResult;
    // The watchdog gave up; only while the screen is there.
    std::function<void()> onGiveUp;
};

class RewardedAd {
  public:
    // The facade's calls (tarnix::AdManager).
    static AdCalls Facade();
    // The calls in force: a set stand-in, else the facade.
    static AdCalls Active();
    // A stand-in for tests and the screens' hooks; an empty one gives the facade back.
    static void SetCalls(AdCalls calls);

    // False when the look's guard stops the request (nothing was armed).
    static bool Start(engine::Component& owner, AdRequest request);
    static bool Start(engine::Component& owner, AdRequest request, const AdCalls& ads);
};

}  // namespace economy
