/*
 * Declares the store screen, which switches between a gun page and a card page. Gun rows are
 * WeaponItem components, while cards form two ladders, income and discount, each with its own data
 * and row lists. The kind number 1 or 2 selects the ladder in the card methods.
 */
#pragma once

#include <vector>

#include "engine/Connection.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "merge/BowsPool.h"
#include "merge/BuffCard.h"
#include "merge/BuffCardPool.h"
#include "merge/QuickBuyPool.h"
#include "merge/WeaponItem.h"
#include "screens/PanelManager.h"

class StorePanel : public screens::PanelBase {
  public:
    static constexpr int GunRows = 43;
    // As the step of LayOutRows, 230 puts the third shown row at y = -460.
    static constexpr float RowStep = 230;
    engine::Ref<engine::Button> btn_Close, btn_Weapon, btn_Privilege;
    engine::Ref<engine::GameObject> WeaponPanel, PrivilegePanel, WeaponItem, PrivilegeItem;
    engine::Ref<engine::GameObject> weaponBtnChoice, privilegeBtnChoice;
    engine::Ref<engine::Transform> weaponContent, privilegeContent;
    CompoundInterface::BowsPool* bowsPool = nullptr;
    CompoundInterface::BuffCardPool* buffCardPool = nullptr;
    CompoundInterface::QuickBuyPool* quickBuyPool = nullptr;
    // The cards are held by value, so changing one here leaves the table behind buffCardPool as it
    // was.
    std::vector<CompoundInterface::BuffCard> buff1CardPool, buff2CardPool;
    // The leading :: is needed because the member WeaponItem above hides the class of that name in
    // here.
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
