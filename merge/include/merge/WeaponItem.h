#pragma once

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/StorePrice.h"

class WeaponItem : public engine::Component {
  public:
    engine::Ref<engine::Image> weaponIcon;
    int id = 0;
    engine::Ref<engine::Text> weaponName;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::GameObject> goCanGet, goCanNotGet;
    engine::Ref<engine::Text> weaponLvID;
    engine::Ref<engine::GameObject> goCoins, goDiamond, goAd;
    engine::Ref<engine::Text> coinText, diamondText;
    int adNum = 0;
    bool adLoading = false;
    int index = 0;
    CompoundInterface::StorePrice shown = CompoundInterface::StorePrice::None;

    // Moves the references of a row copied from `original` into the copy.
    void Rebase(engine::GameObject* original);
    void OnInit(int i);
    // Shows the row's offer again (after a purchase, a new level or a new discount).
    void Fresh();
    void btnClick();
    void OnClickAd();

  private:
    void OnAdPlayComplete();
    engine::Connections listeners_;
};
