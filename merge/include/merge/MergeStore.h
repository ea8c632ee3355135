// The merge store: a page of gun rows sold for coins, diamonds or a watched ad, and a page of two ladders of
// income and discount cards bought for coins. A bought gun is placed by the board on `AddItem`.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/MergeTables.h"
#include "screens/PanelBase.h"
#include "screens/PanelManager.h"

namespace CompoundInterface {
// What a gun row of the store offers.
enum class StorePrice { None, Coins, Diamond, Ad, Locked };
// The offer of the row of `index` (gun level index + 1) at the highest gun level reached: below level 6 only
// the first row, for coins; from 6 on the quick-buy row of that level decides, and rows above its first
// diamond level are locked.
StorePrice StoreRowPrice(int index, int maxGunLevel, const QuickBuyPool* pool);
// The coin price of a row: the table price, the level's purchase multiplier and the card discount.
double StoreCoinPrice(int index);
// Pays for the gun of a row and hands it to the board; false (nothing paid, nothing sent) when the balance
// is short or the board has no free space. Ad rows are granted by `GrantStoreGun`.
bool BuyStoreGun(int index, StorePrice price);
void GrantStoreGun(int index);
}  // namespace CompoundInterface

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

class StorePanel : public screens::PanelBase {
  public:
    static constexpr int GunRows = 43;
    static constexpr float RowStep = 230;
    engine::Ref<engine::Button> btn_Close, btn_Weapon, btn_Privilege;
    engine::Ref<engine::GameObject> WeaponPanel, PrivilegePanel, WeaponItem, PrivilegeItem;
    engine::Ref<engine::GameObject> weaponBtnChoice, privilegeBtnChoice;
    engine::Ref<engine::Transform> weaponContent, privilegeContent;
    CompoundInterface::BowsPool* bowsPool = nullptr;
    CompoundInterface::BuffCardPool* buffCardPool = nullptr;
    CompoundInterface::QuickBuyPool* quickBuyPool = nullptr;
    std::vector<CompoundInterface::BuffCard> buff1CardPool, buff2CardPool;
    std::vector<engine::Ref<::WeaponItem>> weaponList;
    bool startt = false;
    engine::Ref<engine::GameObject> NeedSetto2;
    std::vector<engine::Ref<engine::GameObject>> NeedSetToLast1, NeedSetToLast2, CantBuy1, CantBuy2;
    int adNum = 0;

    void Start() override;
    void OnEnter() override;
    void ChangePanel(int whitch);
    void Close();
    // Buys the card of row `index` of a ladder (kind 1 income, kind 2 discount).
    void BuyCard(int kind, int index);
    void BuyCard1(int index) { BuyCard(1, index); }
    void BuyCard2(int index) { BuyCard(2, index); }
    void CallBack();
    void FreshWeapon();
    // The card rows of a kind in page order.
    std::vector<engine::GameObject*> CardRows(int kind) const;

  private:
    void Build();
    void SetBuffStore(int kind);
    void OpenCard(int kind, engine::GameObject* row, int index);
    void SetCanbuy(int kind);
    engine::Routine waitToSetPos();
    std::vector<engine::Ref<engine::GameObject>> cardRows1_, cardRows2_;
    engine::Connections listeners_;
};
