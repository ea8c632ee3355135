// The purchase suggestion of the result screen: after a won level it offers one weapon the player can pay for
// right now (diamond weapons before dollar ones, the dearest first), once per run, and buys it through the
// one payment when its button is pressed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "economy/BackpackItemUI.h"
#include "economy/BackpackPanelMgr.h"
#include "economy/Purchase.h"
#include "economy/PurchaseSuccess.h"
#include "economy/WeaponAttributeItem.h"
#include "economy/WeaponItemUI.h"
#include "economy/WeaponShopPanel.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "match/BattleResultPanel.h"
#include "match/WinOrLosePanel.h"

namespace economy {

// The affordable weapons of each currency, dearest first, and the one to offer (-1 for none).
struct SuggestChoice {
    std::vector<int32_t> dollar, diamond;
    int32_t weapon = -1;
};

class SuggestToBuyInfo : public engine::Component {
  public:
    int32_t weaponID = -1;
    std::vector<int32_t> weaponIdDollar, weaponIdDiamond;
    engine::Ref<engine::Image> weaponImg, currency;
    engine::Ref<engine::Sprite> dollar, diamond;
    tarnix::data::CurrencyType type = tarnix::data::Dollar;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> price;
    engine::Ref<WinOrLosePanel> winOrLose;
    std::string path = "Weapon/WeaponDiagram/";

    // What the last press did and the weapon-got screen it opened, for the transcript.
    Outcome lastOutcome = Outcome::Done;
    engine::Ref<PurchaseSuccess> purchaseSuss;

    // The weapons the player can pay for with these balances: design weapons for sale, neither offered
    // before in this run nor paid by watched ads.
    static SuggestChoice Choose(int32_t dollars, int32_t diamonds);

    void Start() override;
    void OnDestroy() override;

    // Chooses with the player's balances and shows the offer, or stays hidden.
    void ExhibitionPurchasable();
    // The buy button.
    void OnBuy();
    void OnPurchaseSuccess(const tarnix::data::Weapon& weapon);

  private:
    void Fill(const tarnix::data::Weapon& weapon);
    engine::Connections listeners_;
};

}  // namespace economy
