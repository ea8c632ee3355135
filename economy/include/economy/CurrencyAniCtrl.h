// The level payout on the main screen: the pending dollars and diamonds of the level just played are paid in
// one transaction and cleared before anything is shown; the popup, the flying icons and the counters that
// count up are display only, so an interrupted show loses nothing but the show.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"

namespace economy {

class CurrencyAniCtrl : public engine::Component {
  public:
    // Length of "CurrencyPopupAni" (the popup that times the show) when the popup has no such clip.
    float aniLength = 1.0f;
    // Icons that count as flying when the screen gives no icon lists.
    int coinIcons = 5, diamondIcons = 5;

    // The screen's pieces: the icons that fly and where they fly to, the popup with its coin and diamond
    // parts, the popup's and the counters' clip players and the counters.
    std::vector<engine::Ref<engine::GameObject>> mCoins, mDiamonds;
    engine::Ref<engine::Transform> mTransCoin, mTransDiamond;
    engine::Ref<engine::GameObject> go, trans_Coin, trans_Diamond, parent;
    engine::Ref<engine::Animation> ani, aniRoot;
    engine::Ref<engine::Text> coinsLabel, diamondsLabel;

    std::string playedClip;
    bool coinPartShown = false, diamondPartShown = false;
    int coinsLanded = 0, diamondsLanded = 0;
    // The counters' texts.
    std::string coinsTxt, diamondsTxt;

    float GetAniLength() const;
    // Pays and shows; without a level cell nothing happens and the pending currency stays. The popup rises
    // from `startPos`, the cell's mark, when there is one.
    void PlayCurrencyAni(int level, bool hasItem, engine::Transform* startPos = nullptr);
    void OnDestroy() override;

  private:
    void Later(std::function<void()> fn, float seconds);
    void Count(int fromCoins, int toCoins, int fromDiamonds, int toDiamonds, float t);
    void OnFly(const std::vector<engine::Ref<engine::GameObject>>& icons, int fallback,
               const engine::Ref<engine::Transform>& end, bool dollars);
    engine::RoutineHandle step_;
    std::vector<engine::RoutineHandle> flights_;
};

}  // namespace economy
