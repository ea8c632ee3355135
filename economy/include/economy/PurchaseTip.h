#pragma once

#include <string>

#include "GamePredata.pb.h"
#include "engine/Component.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"

namespace economy {

// The shortage tip: "NO ENOUGH COINS", "NO ENOUGH DIAMONDS", "PLEASE TRY AGAIN LATER".
class PurchaseTip : public engine::Component {
  public:
    static inline const std::string tipsShopAni = "NoEnoughStarAni", tipsEnterAni = "TipsOfNoAdAni";
    engine::Ref<engine::Text> tipTxt;
    // Plays the tip's clip, unless one plays already (a second tip then only changes the words).
    engine::Ref<engine::Animation> ani;
    std::string shownText;
    void OnCoinInsufficient(tarnix::data::CurrencyType currency);
    // The rewarded ad could not be had; the slot machine is still turning.
    void TipsOfNoAd();
    void TipsOfDrawing();
};

}  // namespace economy
