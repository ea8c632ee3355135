// The screens that sell the three store packs: the coin-pack screen and the gift-pack (remove-ads) screen.
// Each item's buy button hands its pack to StorePacks, whose one receiver grants it; the items only show the
// result while their screen is still there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace economy {

// One pack of either screen; `gift` picks the gift-pack screen's rules (weapons and dollars).
class PackItemBase : public engine::Component {
  public:
    engine::Ref<engine::Button> btnPurchase;
    engine::Ref<engine::GameObject> getIt, purchaseText;
    int rewardCoins = 0;
    int rewardID = 1;
    bool bought = false;
    // How long the bought look shows before the screen goes on (the clip "PurchaseSuccessAni").
    float successSeconds = 1.0f;

    void OnDestroy() override;
    bool OnPurchase();

  protected:
    virtual bool Gift() const = 0;
    virtual bool Recorded() const = 0;
    virtual void AfterSuccess() = 0;
    void Wire();
    void OnPurchaseSuccess();
    engine::Connections listeners_;
    engine::RoutineHandle later_;
};

class IapUIItemController : public PackItemBase {
  public:
    void Start() override { Wire(); }

  protected:
    bool Gift() const override { return false; }
    bool Recorded() const override;
    void AfterSuccess() override;
};

class AdblockCtrl : public PackItemBase {
  public:
    engine::Ref<engine::Button> btn_Open, btn_Close;
    engine::Ref<engine::GameObject> go_Part, go_All;
    std::vector<int32_t> weaponList;
    void Start() override;
    void OnOpen();
    void OnClose();

  protected:
    bool Gift() const override { return true; }
    bool Recorded() const override;
    void AfterSuccess() override;
};

class IapUIController : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/Dungeon/IapPanel";
    static inline const std::string PortraitPath = "UnPack/DungeonPorTrait/IapPanel";
    engine::Ref<engine::Button> btn_Back, btnRestore;
    void Start() override;
    void OnClickBack();

  private:
    engine::Connections listeners_;
};

class AdBlockPanel : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/AdBlockPanel";
    engine::Ref<engine::Button> btn_Back;
    engine::Ref<engine::Text> coinText;
    void Start() override;
    void SetCoinText();
    void OnClickBack();

  private:
    engine::Connections listeners_;
};

}  // namespace economy
