#pragma once

#include <functional>

#include "engine/Component.h"

namespace merge {

// Shows a rewarded video for `owner` through the economy's rewarded-ad flow: `onSuccess` runs once for a
// watched ad (also when the screen has gone, so it must check what it touches), `onFail` for a failure or a
// give-up while the screen is there.
// `refreshAdTime`: a watched ad also restarts the interstitial ads' wait ("REFRESH_LAST_AD_TIME").
void ShowRewardedAd(engine::Component* owner, std::function<void()> onSuccess, std::function<void()> onFail,
                    bool refreshAdTime = true);

}  // namespace merge
