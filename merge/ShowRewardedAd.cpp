/*
 * Starts a rewarded ad for a component, with the request's times looked up by the owner's short
 * type name, and turns its outcomes into one success and one failure callback.
 */
#include "merge/ShowRewardedAd.h"

#include <functional>

#include "economy/RewardedAd.h"
#include "engine/Component.h"
#include "engine/Messenger.h"

namespace merge {

void ShowRewardedAd(engine::Component* owner, std::function<void()> onSuccess, std::function<void()> onFail,
                    bool refreshAdTime) {
    if (!owner) return;
    economy::AdRequest request;
    request.times = economy::TimesOf(engine::ShortTypeName(owner->GetTypeName()));
    request.grant = [onSuccess, refreshAdTime] {
        if (onSuccess) onSuccess();
        if (refreshAdTime) engine::Messenger::Broadcast("REFRESH_LAST_AD_TIME");
    };
    request.onResult = [onFail](bool success) {
        if (!success && onFail) onFail();
    };
    request.onGiveUp = [onFail] {
        if (onFail) onFail();
    };
    // A request that does not start is reported as a failure too.
    if (!economy::RewardedAd::Start(*owner, std::move(request)) && onFail) onFail();
}

}  // namespace merge
