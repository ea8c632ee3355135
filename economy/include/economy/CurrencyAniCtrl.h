// The level payout on the main screen: the pending dollars and diamonds of the level just played are paid in
// one transaction and cleared before anything is shown; the popup, the flying icons and the counters that
// count up are display only, so an interrupted show loses nothing but the show.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace economy {

class CurrencyAniCtrl : public engine::Component {
  public:
    // Length of "CurrencyPopupAni" (the popup that times the show).
    float aniLength = 1.0f;
    int coinIcons = 5, diamondIcons = 5;

    std::string playedClip;
    bool coinPartShown = false, diamondPartShown = false;
    int coinsLanded = 0, diamondsLanded = 0;
    // The counters' texts.
    std::string coinsTxt, diamondsTxt;

    float GetAniLength() const { return aniLength; }
    // Pays and shows; without a level cell nothing happens and the pending currency stays.
    void PlayCurrencyAni(int level, bool hasItem);
    void OnDestroy() override;

  private:
    void Later(std::function<void()> fn, float seconds);
    void Count(int fromCoins, int toCoins, int fromDiamonds, int toDiamonds, float t);
    engine::RoutineHandle step_;
    std::vector<engine::RoutineHandle> flights_;
};

}  // namespace economy
