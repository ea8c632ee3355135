// The screens that sell the three store packs: the coin-pack screen and the gift-pack (remove-ads) screen.
// Each item's buy button hands its pack to StorePacks, whose one receiver grants it; the items only show the
// result while their screen is still there.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace economy {

// One pack of either screen; `gift` picks the gift-pack screen's rules (weapons and dollars).
class PackItemBase : public engine::Component {
  public:
    engine::Ref<engine::Button> btnPurchase;
    engine::Ref<engine::GameObject> getIt, purchaseText;
    // Plays "PurchaseSuccessAni" on a bought pack; the screen goes on after the clip.
    engine::Ref<engine::Animation> tipAni;
    int rewardCoins = 0;
    int rewardID = 1;
    bool bought = false;
    // How long the bought look shows before the screen goes on when the pack has no clip.
    float successSeconds = 1.0f;

    void OnDestroy() override;
    bool OnPurchase();
    // The granted pack's look: the buy button held, the bought mark, then the screen goes on.
    void OnPurchaseSuccess();

  protected:
    virtual bool Gift() const = 0;
    virtual bool Recorded() const = 0;
    virtual void AfterSuccess() = 0;
    void Wire();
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

// One weapon row of a pack: its grade badge, picture and name.
class AdBlockItem : public engine::Component {
  public:
    engine::Ref<engine::Image> level, weaponIcon;
    engine::Ref<engine::Text> weaponName;
    int32_t weaponId = -1;
    void SetItemInfo(int32_t id);
};

// Gives the rows below `root`, in order, the weapons of the list at the same place; the ids given.
std::vector<int32_t> FillWeaponRows(engine::Component& root, const std::vector<int32_t>& weapons);

class AdblockCtrl : public PackItemBase {
  public:
    engine::Ref<engine::Button> btn_Open, btn_Close;
    engine::Ref<engine::GameObject> go_Part, go_All;
    std::vector<int32_t> weaponList;
    // The rows are filled on the first start only.
    bool init = false;
    void Start() override;
    void OnOpen();
    void OnClose();
    // On an iOS device a pack is bought from the restore panel, which this opens on the pack.
    void OnIOSClickPurchase(const std::string& sku);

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
    // The store's "nothing to restore" hint.
    engine::Ref<engine::Animation> tips;
    void Start() override;
    void OnClickBack();
    void OnClickRestore();
    void NoTransRestore();

  private:
    engine::Connections listeners_;
};

class RestorePanelForIOS;

// One pack of the restore panel: buys the pack or restores bought ones, and shows the store's "nothing to
// restore" hint.
class RestoreItem : public engine::Component {
  public:
    int rewardID = 1;
    engine::Ref<engine::Button> btn_Purchase, btn_Restore, btn_close;
    std::vector<int32_t> weaponList;
    engine::Ref<engine::Animation> tips;
    engine::Ref<RestorePanelForIOS> restorePanel;

    void Start() override;
    // Sells the pack with the dollars of the gift screen's item of the same pack; false (and the error
    // line) for a pack outside 1..3.
    bool OnClickPurchase();
    void OnClickRestore();
    void NoTransRestore();
    void OnClickBack();
    void OnPurchaseSuccess(const std::function<void()>& callBack);

  private:
    engine::Connections listeners_;
};

// The gift screen's panel of another store's build: the pack chosen on the screen is bought here.
class RestorePanelForIOS : public engine::Component {
  public:
    static inline const std::string Clip = "RestorePanelAni";
    engine::Ref<RestoreItem> restoreItem_1, restoreItem_2, restoreItem_3;
    engine::Ref<engine::Animation> mAni;
    engine::Ref<engine::Transform> point;

    RestoreItem* Item(int pack) const;
    void ShowCurGiftBag(const std::string& sku);
    // Folds the panel away.
    void OnClose();
    void OnPurchaseSuccess(int rewardId, const std::function<void()>& callBack);
};

class AdBlockPanel : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/AdBlockPanel";
    engine::Ref<engine::Button> btn_Back;
    engine::Ref<engine::Text> coinText;
    engine::Ref<RestorePanelForIOS> restorePanel;
    void Start() override;
    void SetCoinText();
    void OnClickBack();

  private:
    engine::Connections listeners_;
};

}  // namespace economy
