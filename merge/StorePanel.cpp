/*
 * Runs the store's two pages: guns, and two ladders of privilege cards. Start takes the pools from
 * the controller and splits the cards by kind, then Build clones a hidden template into one row
 * per gun or card. For both kinds the saved level counts from 1, so cards below index level - 1
 * are bought, that index is on sale and later ones are locked. BuyCard pays, raises the level,
 * moves the sold row down and opens the next. OnEnter refreshes the gun rows and resets the scroll
 * positions.
 */
#include "merge/StorePanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/SaveDataCom.h"
#include "engine/ComponentTypes.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/ComEventCenter.h"
#include "merge/BuffCardPool.h"
#include "merge/MergeUi.h"
#include "merge/QuickBuyPool.h"
#include "merge/WeaponItem.h"
#include "screens/PanelManager.h"
#include "screens/Panels.h"

using namespace merge::ui;

void StorePanel::Start() {
    ComposeGameController* c = Controller();
    if (c) {
        bowsPool = c->bowsPool;
        buffCardPool = c->BuffCardPool;
        quickBuyPool = c->QuickBuyPool;
    }
    buff1CardPool.clear();
    buff2CardPool.clear();
    // Kind 1 takes the cards whose card1 is 1, and kind 2 takes the rest. Each list keeps the
    // pool's order, and a card's place in it is its index on the ladder.
    if (buffCardPool)
        for (const auto& card : buffCardPool->allCards)
            (card.card1 == 1 ? buff1CardPool : buff2CardPool).push_back(card);
    Bind<StorePanel>(listeners_, btn_Close.get(), this, [](StorePanel& p) { p.Close(); });
    Bind<StorePanel>(listeners_, btn_Weapon.get(), this, [](StorePanel& p) { p.ChangePanel(1); });
    Bind<StorePanel>(listeners_, btn_Privilege.get(), this, [](StorePanel& p) { p.ChangePanel(2); });
    engine::Ref<StorePanel> self(this);
    listeners_ += ComEventCenter::Listen<>(ComEventTypeEnum::VideoStoreSend, EventCallBack<>([self] {
                                               if (self) self->CallBack();
                                           }));
    listeners_ += ComEventCenter::Listen<>(ComEventTypeEnum::FreshBuyGun, EventCallBack<>([self] {
                                               if (self) self->FreshWeapon();
                                           }));
    // Clones go under the template's own parent. The templates are then hidden, which is why each
    // clone has to be shown by itself.
    if (WeaponItem && !weaponContent) weaponContent = WeaponItem->transform().parent();
    if (PrivilegeItem && !privilegeContent) privilegeContent = PrivilegeItem->transform().parent();
    if (WeaponItem) WeaponItem->SetActive(false);
    if (PrivilegeItem) PrivilegeItem->SetActive(false);
    ChangePanel(1);
    Build();
}

void StorePanel::Build() {
    if (WeaponItem && weaponContent) {
        for (int i = 0; i < GunRows; ++i) {
            engine::GameObject* g = engine::Instantiate(WeaponItem.get(), weaponContent.get());
            g->setName(std::to_string(i));
            g->transform().setLocalScale({1, 1, 1});
            g->SetActive(true);
            // The leading :: names the component class, because plain WeaponItem is the template
            // member here.
            auto* row = g->GetComponent<::WeaponItem>();
            if (!row) continue;
            row->Rebase(WeaponItem.get());
            row->OnInit(i);
            weaponList.emplace_back(row);
        }
    }
    SetBuffStore(1);
    SetBuffStore(2);
    // Both pages are laid out after all rows exist and the bought cards have been moved to the
    // end.
    LayOutRows(weaponContent.get(), RowStep);
    LayOutRows(privilegeContent.get(), RowStep);
    FreshWeapon();
}

void StorePanel::OnEnter() {
    PanelBase::OnEnter();
    // The first entry comes before the panel's first frame: the pages' lists are known from their templates.
    if (WeaponItem && !weaponContent) weaponContent = WeaponItem->transform().parent();
    if (PrivilegeItem && !privilegeContent) privilegeContent = PrivilegeItem->transform().parent();
    // The rows are not built at the first entry, and Build refreshes them itself at its end.
    if (startt) FreshWeapon();
    startt = true;
    StartCoroutine(waitToSetPos());
}

// 1 picks the gun page; any other value picks the privilege page.
void StorePanel::ChangePanel(int whitch) {
    Show(WeaponPanel.get(), whitch == 1);
    Show(PrivilegePanel.get(), whitch != 1);
    Show(weaponBtnChoice.get(), whitch == 1);
    Show(privilegeBtnChoice.get(), whitch != 1);
    Sound(AudioType::Click);
}

void StorePanel::Close() {
    if (weaponContent) weaponContent->gameObject().SetActive(false);
    if (privilegeContent) privilegeContent->gameObject().SetActive(false);
    Sound(AudioType::Click);
    screens::PanelManager::Instance()->PopPanel();
}

void StorePanel::CallBack() {
    Sound(AudioType::StoreBuy);
    // adNum has to hold the zero-based gun index when VideoStoreSend arrives.
    CompoundInterface::GrantStoreGun(adNum);
}

void StorePanel::FreshWeapon() {
    SaveDataCom& s = SaveDataCom::Instance();
    std::string badge;
    // A level above 1 means that at least one discount card is bought. Level 3 gives key 2, and
    // the first card with a 2 in its name supplies the badge; level 9 is held to 7. The names must
    // therefore carry their ladder digit.
    if (s.Card2Level() > 1) {
        const std::string key = std::to_string(std::min(s.Card2Level() - 1, 7));
        for (const auto& card : buff2CardPool)
            if (card.name.find(key) != std::string::npos) {
                badge = fmt::format("{}%", card.discount);
                break;
            }
    }
    for (auto& row : weaponList) {
        if (!row) continue;
        row->Fresh();
        engine::GameObject* g = &row->gameObject();
        Show(g, "DiscountBg", s.Card2Level() > 1);
        SetText(ChildText(g, "DiscountBg/Text"), badge);
    }
}

std::vector<engine::GameObject*> StorePanel::CardRows(int kind) const {
    std::vector<engine::GameObject*> rows;
    for (const auto& r : kind == 1 ? cardRows1_ : cardRows2_) rows.push_back(r.get());
    return rows;
}

void StorePanel::OpenCard(int kind, engine::GameObject* row, int index) {
    const auto& cards = kind == 1 ? buff1CardPool : buff2CardPool;
    engine::GameObject* button = Child(row, "BuyButton");
    if (button) {
        if (auto* b = button->GetComponent<engine::Button>()) {
            engine::Ref<StorePanel> self(this);
            // A row is opened once, so it gets one listener. A click on it after the sale is
            // turned away by the index test in BuyCard.
            listeners_ += b->onClick.AddListener([self, kind, index] {
                if (self) self->BuyCard(kind, index);
            });
        }
        button->SetActive(true);
    }
    if (index >= 0 && index < static_cast<int>(cards.size()))
        SetText(ChildText(row, "BuyButton/CoinsImage/BuyMoneyText"),
                cards[static_cast<std::size_t>(index)].price);
    Show(row, "CantBuy", false);
    if (kind == 2) NeedSetto2 = row;
}

void StorePanel::SetBuffStore(int kind) {
    if (!PrivilegeItem || !privilegeContent) return;
    const auto& cards = kind == 1 ? buff1CardPool : buff2CardPool;
    const int level = kind == 1 ? SaveDataCom::Instance().Card1Level() : SaveDataCom::Instance().Card2Level();
    auto& rows = kind == 1 ? cardRows1_ : cardRows2_;
    for (int j = 0; j < static_cast<int>(cards.size()); ++j) {
        const auto& card = cards[static_cast<std::size_t>(j)];
        engine::GameObject* g = engine::Instantiate(PrivilegeItem.get(), privilegeContent.get());
        // The name is the card's index, and SetCanbuy finds the row by it.
        g->setName(std::to_string(j));
        g->transform().setLocalScale({1, 1, 1});
        g->SetActive(true);
        SetText(ChildText(g, "ItemName"), card.name);
        SetText(ChildText(g, "DescText"), card.description);
        SetText(ChildText(g, "Icon/Text"), fmt::format("{}%", card.discount));
        Show(g, "BuyButton", false);
        // At level 3, cards 0 and 1 show as bought, card 2 gets the buy button and the rest show
        // as locked.
        Show(g, "HaveBuyText", j < level - 1);
        Show(g, "CantBuy", j > level - 1);
        if (j < level - 1) (kind == 1 ? NeedSetToLast1 : NeedSetToLast2).emplace_back(g);
        if (j == level - 1) OpenCard(kind, g, j);
        if (j > level - 1) (kind == 1 ? CantBuy1 : CantBuy2).emplace_back(g);
        // Kept for each card, so that rows[index] is the row of card index; BuyCard relies on
        // this.
        rows.emplace_back(g);
    }
    // Bought cards stay at the end of the page, income cards before discount cards.
    for (auto& r : NeedSetToLast1)
        if (r) r->transform().SetAsLastSibling();
    for (auto& r : NeedSetToLast2)
        if (r) r->transform().SetAsLastSibling();
}

// Expects the level to be raised already: a sale from level 3 to 4 opens the row named 3. After
// the last card no row matches and nothing happens.
void StorePanel::SetCanbuy(int kind) {
    auto& waiting = kind == 1 ? CantBuy1 : CantBuy2;
    const int level = kind == 1 ? SaveDataCom::Instance().Card1Level() : SaveDataCom::Instance().Card2Level();
    const std::string key = std::to_string(level - 1);
    for (auto it = waiting.begin(); it != waiting.end(); ++it) {
        if (!*it || (*it)->name() != key) continue;
        // Taken before the erase, which removes the entry and makes the iterator unusable; the
        // return keeps the loop from going on with it.
        engine::GameObject* row = it->get();
        waiting.erase(it);
        OpenCard(kind, row, level - 1);
        // The next income card goes to the top and the next discount card to second place.
        row->transform().SetSiblingIndex(kind == 1 ? 0 : 1);
        return;
    }
}

void StorePanel::BuyCard(int kind, int index) {
    const auto& cards = kind == 1 ? buff1CardPool : buff2CardPool;
    SaveDataCom& s = SaveDataCom::Instance();
    const int level = kind == 1 ? s.Card1Level() : s.Card2Level();
    // Only the card next on its ladder is for sale.
    if (index != level - 1 || index < 0 || index >= static_cast<int>(cards.size())) return;
    const double p = ComposeGameController::GetDouble(cards[static_cast<std::size_t>(index)].price);
    {
        // Payment and new level share one batch, so the record does not get one without the other.
        // The block ends it before the view is touched.
        SaveDataCom::Batch batch;
        if (!Pays({.coins = p}, {}, "merge store card")) {
            Sound(AudioType::BuyFail);
            return;
        }
        if (kind == 1)
            s.SetCard1Level(level + 1);
        else
            s.SetCard2Level(level + 1);
    }
    Sound(AudioType::StoreBuy);
    screens::Trace(
        fmt::format("merge: card {} of kind {} for {} coins, balance {}", index, kind, p, s.CoinsNum()));
    auto& rows = kind == 1 ? cardRows1_ : cardRows2_;
    engine::GameObject* row =
        index < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(index)].get() : nullptr;
    if (row) {
        Show(row, "BuyButton", false);
        Show(row, "HaveBuyText", true);
        (kind == 1 ? NeedSetToLast1 : NeedSetToLast2).emplace_back(row);
        if (kind == 1 && !NeedSetToLast2.empty() && NeedSetToLast2.front())
            row->transform().SetSiblingIndex(NeedSetToLast2.front()->transform().GetSiblingIndex());
        else
            row->transform().SetAsLastSibling();
    }
    // Cleared before SetCanbuy, which may set it to the next row.
    if (kind == 2 && NeedSetto2.get() == row) NeedSetto2 = nullptr;
    SetCanbuy(kind);
    LayOutRows(privilegeContent.get(), RowStep);
    if (kind == 1) {
        ComEventCenter::Broadcast(ComEventTypeEnum::FreshIncome);
        ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
    } else {
        // The controller's discount is renewed first, since gun prices are multiplied by it.
        if (ComposeGameController* c = Controller()) c->GetFreshDiscount();
        ComEventCenter::Broadcast(ComEventTypeEnum::FreshBuyGun);
        FreshWeapon();
    }
}

engine::Routine StorePanel::waitToSetPos() {
    if (weaponContent) weaponContent->gameObject().SetActive(false);
    if (privilegeContent) privilegeContent->gameObject().SetActive(false);
    co_yield engine::WaitForSeconds(0.22f);
    const int m = SaveDataCom::Instance().MaxGunLevel();
    if (privilegeContent) {
        privilegeContent->gameObject().SetActive(true);
        auto p = privilegeContent->localPosition();
        privilegeContent->setLocalPosition({p.x, 0, p.z});
    }
    if (weaponContent) {
        weaponContent->gameObject().SetActive(true);
        auto p = weaponContent->localPosition();
        // From gun level 6 on, the list is shifted by 230 for each level: level 6 gives 1380 -
        // 1150 = 230 and level 10 gives 1150. Below 6 it starts at 0.
        weaponContent->setLocalPosition({p.x, m >= 6 ? static_cast<float>(m) * 230 - 1150 : 0, p.z});
    }
}

// The pools, row lists and content parents are left out, as Start, OnEnter and Build fill them at
// run time.
ENGINE_COMPONENT_TYPES(StorePanel) {
    engine::ComponentTypes::Define<StorePanel>("StorePanel")
        .Base<screens::PanelBase>()
        .Field("btn_Close", &StorePanel::btn_Close)
        .Field("btn_Weapon", &StorePanel::btn_Weapon)
        .Field("btn_Privilege", &StorePanel::btn_Privilege)
        .Field("WeaponPanel", &StorePanel::WeaponPanel)
        .Field("PrivilegePanel", &StorePanel::PrivilegePanel)
        .Field("WeaponItem", &StorePanel::WeaponItem)
        .Field("PrivilegeItem", &StorePanel::PrivilegeItem)
        .Field("weaponBtnChoice", &StorePanel::weaponBtnChoice)
        .Field("privilegeBtnChoice", &StorePanel::privilegeBtnChoice);
}
