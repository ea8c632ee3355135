/*
 * Runs the gun and card store: it prices each row, takes payment through the wallet, hands guns
 * over by events and keeps both pages current. StorePanel clones a template into gun rows, and
 * each row asks StoreRowPrice how it is sold. A click goes through BuyStoreGun or a rewarded ad,
 * and both end in GrantStoreGun, whose last broadcast makes the open panel redraw its rows. Cards
 * form two ladders whose positions live in SaveDataCom: at saved level L, the card at index L - 1
 * is the one for sale. Start has to split the card pool before Build, because Build makes the card
 * rows from the two halves.
 */
#include "merge/MergeStore.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/SaveDataCom.h"
#include "engine/ComponentTypes.h"
#include "engine/Resources.h"
#include "frame/ComEventCenter.h"
#include "merge/Board.h"
#include "merge/MergePanels.h"
#include "merge/MergeUi.h"
#include "screens/Panels.h"
#include "screens/Tips.h"
#include "screens/UIManager.h"

using namespace merge::ui;

namespace merge::ui {

// Any outcome other than Done counts as not paid, so callers can stop on false before changing
// anything else. The store's own callers pass an empty gain, because guns arrive by event and
// cards as a saved level.
bool Pays(const merge::Money& price, const merge::Money& gain, const std::string& reason) {
    return merge::MergeWallet::Buy(price, gain, reason) == economy::Outcome::Done;
}

// Applies the same Done test as Pays, but through Check instead of Buy.
bool CanPay(const merge::Money& price) {
    return merge::MergeWallet::Check(price) == economy::Outcome::Done;
}

}  // namespace merge::ui

namespace CompoundInterface {

namespace {
// Gives null when the controller or pool is missing or the index is out of range, so callers need
// one test. The pointer goes straight into allBows; use it at once rather than storing it, since a
// resize of that list would leave it dangling.
const Bow* BowAt(int index) {
    ComposeGameController* c = Controller();
    if (!c || !c->bowsPool || index < 0 || index >= static_cast<int>(c->bowsPool->allBows.size()))
        return nullptr;
    return &c->bowsPool->allBows[static_cast<std::size_t>(index)];
}
// A missing controller or spaces manager counts as a full board, which makes BuyStoreGun refuse
// before any money moves.
bool BoardHasRoom() {
    ComposeGameController* c = Controller();
    return c && c->spacesManager && !c->spacesManager->GetUnoccupied().empty();
}
}  // namespace

// Decides how the gun at a zero-based index is offered, given the player's highest gun level. The
// checks run in order and later ones override earlier ones. With coinsBuy[0] = 4, diamondBuy = {6,
// 5} and AdGift = 3, level 3 is Ad, level 4 Coins, levels 5 and 6 Diamond, and level 7 Locked.
StorePrice StoreRowPrice(int index, int maxGunLevel, const QuickBuyPool* pool) {
    // Below level 6 the pool isn't consulted at all: the first gun sells for coins and the rest
    // stay locked.
    if (maxGunLevel < 6) return index == 0 ? StorePrice::Coins : StorePrice::Locked;
    if (!pool || pool->quickBuyPools.empty()) return StorePrice::Locked;
    // The table has one row per gun level, starting at level 1. With 30 rows, level 8 reads row 7,
    // and level 40 is held at row 29 instead of running off the end.
    const int row = std::clamp(maxGunLevel - 1, 0, static_cast<int>(pool->quickBuyPools.size()) - 1);
    const QuickBuyData& q = pool->quickBuyPools[static_cast<std::size_t>(row)];
    const int level = index + 1;
    // None survives when a level lies above coinsBuy[0] and not above diamondBuy[0], yet isn't
    // listed in diamondBuy. Such a row shows as available without a price tag, and btnClick
    // ignores it.
    StorePrice p = StorePrice::None;
    if (std::find(q.diamondBuy.begin(), q.diamondBuy.end(), level) != q.diamondBuy.end())
        p = StorePrice::Diamond;
    // The coin range wins over a diamond listing for the same level, and within that range the
    // AdGift level is given for an ad instead of coins.
    if (!q.coinsBuy.empty() && level <= q.coinsBuy[0])
        p = level == q.AdGift ? StorePrice::Ad : StorePrice::Coins;
    // Runs last so that it overrides everything above: diamondBuy[0] is the highest level on
    // offer, and an empty diamond list locks every row.
    if (q.diamondBuy.empty() || level > q.diamondBuy[0]) p = StorePrice::Locked;
    return p;
}

// Multiplies the gun's base price by its saved multiplier and the controller's current discount. A
// base of 100, a multiplier of 1.5 and a discount of 0.9 give 135. An unknown gun costs 0, so
// callers that charge must check the gun first, as BuyStoreGun does.
double StoreCoinPrice(int index) {
    const Bow* b = BowAt(index);
    if (!b) return 0;
    std::vector<double> bei = SaveDataCom::Instance().BeiList().value_or(std::vector<double>{});
    // A gun beyond the end of the saved list has no multiplier yet and sells at 1.0.
    double m = index < static_cast<int>(bei.size()) ? bei[static_cast<std::size_t>(index)] : 1.0;
    ComposeGameController* c = Controller();
    return ComposeGameController::GetDouble(b->planePrice) * m * static_cast<double>(c ? c->Discount : 1.0f);
}

// Delivers a gun without charging for it; payment or the ad must already be settled. The AddItem
// event sits between the true and false OnClickToAddWeapon events, so keep the three in this
// order. FreshBuyGun goes last, and StorePanel answers it by redrawing its rows after the gun has
// been announced.
void GrantStoreGun(int index) {
    ComEventCenter::Broadcast(ComEventTypeEnum::OnClickToAddWeapon, true);
    ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, index,
                              static_cast<int>(BowsManager::PackageType::BoxMoodAdd));
    ComEventCenter::Broadcast(ComEventTypeEnum::OnClickToAddWeapon, false);
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshBuyGun);
}

// Charges for a gun and then grants it, returning true only when both steps were reached. Only
// Coins and Diamond are accepted; ad rows take the OnClickAd path, and any other value returns
// false with nothing spent.
bool BuyStoreGun(int index, StorePrice price) {
    const Bow* b = BowAt(index);
    // Room is checked before payment, so a full board costs the player nothing.
    if (!b || !BoardHasRoom()) return false;
    SaveDataCom& s = SaveDataCom::Instance();
    {
        // The batch covers the payment and the multiplier change, and its scope closes before the
        // sound and the grant events below.
        SaveDataCom::Batch batch;
        if (price == StorePrice::Coins) {
            // The price is read before the multiplier rises, so the charge and the trace both use
            // the price from before this sale.
            const double p = StoreCoinPrice(index);
            if (!Pays({.coins = p}, {}, "merge store gun")) return false;
            std::vector<double> bei = s.BeiList().value_or(std::vector<double>{});
            if (index < static_cast<int>(bei.size())) {
                // Each coin sale makes the next one dearer: at a coefficient of 1.1, a multiplier
                // of 1.5 becomes 1.65. Diamond sales leave it alone, and a gun past the end of the
                // list keeps its price.
                bei[static_cast<std::size_t>(index)] *= b->planePriceCoefficient;
                s.SetBeiList(bei);
                s.Save();
            }
            screens::Trace(fmt::format("merge: store sold level {} for {} coins, balance {}", index + 1, p,
                                       s.CoinsNum()));
        } else if (price == StorePrice::Diamond) {
            if (!Pays({.diamonds = b->diamondPrice}, {}, "merge store gun")) return false;
            screens::Trace(fmt::format("merge: store sold level {} for {} diamonds, balance {}", index + 1,
                                       b->diamondPrice, s.DiamondNum()));
        } else {
            return false;
        }
    }
    Sound(AudioType::StoreBuy);
    GrantStoreGun(index);
    return true;
}

}  // namespace CompoundInterface

using CompoundInterface::StorePrice;

// WeaponItem

void WeaponItem::Rebase(engine::GameObject* original) {
    engine::GameObject* copy = &gameObject();
    merge::ui::Rebase(weaponIcon, original, copy);
    merge::ui::Rebase(weaponName, original, copy);
    merge::ui::Rebase(btnBuy, original, copy);
    merge::ui::Rebase(goCanGet, original, copy);
    merge::ui::Rebase(goCanNotGet, original, copy);
    merge::ui::Rebase(weaponLvID, original, copy);
    merge::ui::Rebase(goCoins, original, copy);
    merge::ui::Rebase(goDiamond, original, copy);
    merge::ui::Rebase(goAd, original, copy);
    merge::ui::Rebase(coinText, original, copy);
    merge::ui::Rebase(diamondText, original, copy);
}

// Ties the row to a gun index, fills the labels that don't change with price, then lets Fresh
// settle the rest. An index outside the pool leaves the name and level labels untouched.
void WeaponItem::OnInit(int i) {
    index = i;
    if (goCanNotGet) goCanNotGet->SetActive(false);
    ComposeGameController* c = Controller();
    if (c && c->bowsPool && i >= 0 && i < static_cast<int>(c->bowsPool->allBows.size())) {
        const auto& b = c->bowsPool->allBows[static_cast<std::size_t>(i)];
        SetText(weaponName, b.name);
        SetText(weaponLvID, std::to_string(b.level));
    }
    // Guards against a second OnInit adding a second click handler, which would make one click buy
    // twice.
    if (listeners_.empty())
        Bind<WeaponItem>(listeners_, btnBuy.get(), this, [](WeaponItem& w) { w.btnClick(); });
    Fresh();
}

// Recomputes the offer from saved progress and stores it in shown, which btnClick later acts on.
// Call it after anything that changes the highest gun level, a multiplier or the discount, or the
// row keeps its old state.
void WeaponItem::Fresh() {
    ComposeGameController* c = Controller();
    shown = CompoundInterface::StoreRowPrice(index, SaveDataCom::Instance().MaxGunLevel(),
                                             c ? c->QuickBuyPool : nullptr);
    Show(goCoins.get(), shown == StorePrice::Coins);
    Show(goDiamond.get(), shown == StorePrice::Diamond);
    Show(goAd.get(), shown == StorePrice::Ad);
    Show(goCanGet.get(), shown != StorePrice::Locked);
    Show(goCanNotGet.get(), shown == StorePrice::Locked);
    if (btnBuy) btnBuy->gameObject().SetActive(shown != StorePrice::Locked);
    if (shown == StorePrice::Coins)
        SetText(coinText, ComposeGameController::GetString(CompoundInterface::StoreCoinPrice(index)));
    if (shown == StorePrice::Diamond && c && c->bowsPool &&
        index < static_cast<int>(c->bowsPool->allBows.size()))
        SetText(diamondText,
                std::to_string(c->bowsPool->allBows[static_cast<std::size_t>(index)].diamondPrice));
}

// Acts on the offer last drawn by Fresh, so the currency charged is the one displayed. A refused
// purchase leaves the row as it was.
void WeaponItem::btnClick() {
    switch (shown) {
        case StorePrice::Coins:
        case StorePrice::Diamond:
            if (CompoundInterface::BuyStoreGun(index, shown)) Fresh();
            return;
        case StorePrice::Ad:
            adNum = index;
            OnClickAd();
            return;
        default:
            return;
    }
}

// Plays a rewarded ad for this row's gun. The adLoading flag and the disabled button hold off
// further clicks until one of the two callbacks clears them.
void WeaponItem::OnClickAd() {
    if (adLoading) return;
    adLoading = true;
    if (btnBuy) btnBuy->setInteractable(false);
    // The row may be destroyed while the ad plays, so both callbacks test this reference before
    // using it. The gun index is copied as well, because the reward must still be granted when the
    // row can no longer be asked for it.
    engine::Ref<WeaponItem> self(this);
    const int row = adNum;
    merge::ShowRewardedAd(
        this,
        [self, row] {
            // A watched ad's gun is the player's even when the store has closed meanwhile.
            if (self) return self->OnAdPlayComplete();
            Sound(AudioType::StoreBuy);
            CompoundInterface::GrantStoreGun(row);
        },
        [self] {
            // Without a reward there is nothing to hand over, so a vanished row needs no further
            // work.
            if (!self) return;
            self->adLoading = false;
            if (self->btnBuy) self->btnBuy->setInteractable(true);
            if (screens::UIManager::uiTips)
                screens::UIManager::uiTips->PlayAnimation(screens::TipType::NoAds);
        });
}

// Unlocks the button before granting, because the grant broadcasts events that redraw the rows.
void WeaponItem::OnAdPlayComplete() {
    adLoading = false;
    if (btnBuy) btnBuy->setInteractable(true);
    Sound(AudioType::StoreBuy);
    CompoundInterface::GrantStoreGun(adNum);
}

// StorePanel

void StorePanel::Start() {
    ComposeGameController* c = Controller();
    if (c) {
        bowsPool = c->bowsPool;
        buffCardPool = c->BuffCardPool;
        quickBuyPool = c->QuickBuyPool;
    }
    // Cards with card1 equal to 1 form the first ladder and all others the second. Pool order is
    // kept, and it becomes the buying order.
    buff1CardPool.clear();
    buff2CardPool.clear();
    if (buffCardPool)
        for (const auto& card : buffCardPool->allCards)
            (card.card1 == 1 ? buff1CardPool : buff2CardPool).push_back(card);
    Bind<StorePanel>(listeners_, btn_Close.get(), this, [](StorePanel& p) { p.Close(); });
    Bind<StorePanel>(listeners_, btn_Weapon.get(), this, [](StorePanel& p) { p.ChangePanel(1); });
    Bind<StorePanel>(listeners_, btn_Privilege.get(), this, [](StorePanel& p) { p.ChangePanel(2); });
    // The event callbacks hold a reference and test it, so an event that arrives after the panel
    // is gone does nothing.
    engine::Ref<StorePanel> self(this);
    listeners_ += ComEventCenter::Listen<>(ComEventTypeEnum::VideoStoreSend, EventCallBack<>([self] {
                                               if (self) self->CallBack();
                                           }));
    listeners_ += ComEventCenter::Listen<>(ComEventTypeEnum::FreshBuyGun, EventCallBack<>([self] {
                                               if (self) self->FreshWeapon();
                                           }));
    if (WeaponItem && !weaponContent) weaponContent = WeaponItem->transform().parent();
    if (PrivilegeItem && !privilegeContent) privilegeContent = PrivilegeItem->transform().parent();
    // The templates are hidden after their parents have been noted; Build and SetBuffStore switch
    // each clone on again.
    if (WeaponItem) WeaponItem->SetActive(false);
    if (PrivilegeItem) PrivilegeItem->SetActive(false);
    ChangePanel(1);
    Build();
}

// Creates the rows of both pages. Layout waits until both SetBuffStore calls are done, since they
// add card rows and change their order.
void StorePanel::Build() {
    if (WeaponItem && weaponContent) {
        for (int i = 0; i < GunRows; ++i) {
            engine::GameObject* g = engine::Instantiate(WeaponItem.get(), weaponContent.get());
            g->setName(std::to_string(i));
            g->transform().setLocalScale({1, 1, 1});
            g->SetActive(true);
            // The leading :: is needed because the panel has a member called WeaponItem that hides
            // the type of that name.
            auto* row = g->GetComponent<::WeaponItem>();
            // A clone without the component stays in the scene but is left out of weaponList, so
            // later refreshes skip it.
            if (!row) continue;
            row->Rebase(WeaponItem.get());
            row->OnInit(i);
            weaponList.emplace_back(row);
        }
    }
    SetBuffStore(1);
    SetBuffStore(2);
    LayOutRows(weaponContent.get(), RowStep);
    LayOutRows(privilegeContent.get(), RowStep);
    FreshWeapon();
}

void StorePanel::OnEnter() {
    PanelBase::OnEnter();
    // The first entry comes before the panel's first frame: the pages' lists are known from their templates.
    if (WeaponItem && !weaponContent) weaponContent = WeaponItem->transform().parent();
    if (PrivilegeItem && !privilegeContent) privilegeContent = PrivilegeItem->transform().parent();
    // On the first entry the rows don't exist yet, and Build refreshes them itself; later entries
    // refresh here to pick up progress made while the store was closed.
    if (startt) FreshWeapon();
    startt = true;
    StartCoroutine(waitToSetPos());
}

// Page 1 is the guns, and any other value selects the cards. Start also calls this, so the click
// sound plays during setup too.
void StorePanel::ChangePanel(int whitch) {
    Show(WeaponPanel.get(), whitch == 1);
    Show(PrivilegePanel.get(), whitch != 1);
    Show(weaponBtnChoice.get(), whitch == 1);
    Show(privilegeBtnChoice.get(), whitch != 1);
    Sound(AudioType::Click);
}

// Hides both lists before popping the panel. They come back through waitToSetPos, which OnEnter
// starts on the next visit.
void StorePanel::Close() {
    if (weaponContent) weaponContent->gameObject().SetActive(false);
    if (privilegeContent) privilegeContent->gameObject().SetActive(false);
    Sound(AudioType::Click);
    screens::PanelManager::Instance()->PopPanel();
}

void StorePanel::CallBack() {
    Sound(AudioType::StoreBuy);
    CompoundInterface::GrantStoreGun(adNum);
}

// Redraws every gun row and its discount badge. A second-ladder level above 1 means at least one
// discount card has been bought; otherwise the badge is hidden and its text emptied.
void StorePanel::FreshWeapon() {
    SaveDataCom& s = SaveDataCom::Instance();
    std::string badge;
    if (s.Card2Level() > 1) {
        // The last bought card is found by a digit in its name, not by position. Level 4 searches
        // for "3", and the first name containing it supplies the percentage. The cap keeps levels
        // 8 and above on "7". Renaming cards can therefore change the badge or leave it blank.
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

// Rows come back in ladder order, which differs from screen order once bought rows have been moved
// down.
std::vector<engine::GameObject*> StorePanel::CardRows(int kind) const {
    std::vector<engine::GameObject*> rows;
    for (const auto& r : kind == 1 ? cardRows1_ : cardRows2_) rows.push_back(r.get());
    return rows;
}

// Puts a card row up for sale: connects its button, writes the price and removes the blocked mark.
// Each call adds another click handler, so open a row once. SetBuffStore does this for the current
// card, and SetCanbuy for the one that follows a purchase.
void StorePanel::OpenCard(int kind, engine::GameObject* row, int index) {
    const auto& cards = kind == 1 ? buff1CardPool : buff2CardPool;
    engine::GameObject* button = Child(row, "BuyButton");
    if (button) {
        if (auto* b = button->GetComponent<engine::Button>()) {
            engine::Ref<StorePanel> self(this);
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
    // Remembers which row of the second ladder is for sale; BuyCard clears it when that row is
    // bought.
    if (kind == 2) NeedSetto2 = row;
}

// Builds one ladder's rows in one of three states around the saved level. At level 3, cards 0 and
// 1 are bought, card 2 is for sale, and card 3 onwards waits.
void StorePanel::SetBuffStore(int kind) {
    if (!PrivilegeItem || !privilegeContent) return;
    const auto& cards = kind == 1 ? buff1CardPool : buff2CardPool;
    const int level = kind == 1 ? SaveDataCom::Instance().Card1Level() : SaveDataCom::Instance().Card2Level();
    auto& rows = kind == 1 ? cardRows1_ : cardRows2_;
    for (int j = 0; j < static_cast<int>(cards.size()); ++j) {
        const auto& card = cards[static_cast<std::size_t>(j)];
        engine::GameObject* g = engine::Instantiate(PrivilegeItem.get(), privilegeContent.get());
        // The name is the card's index as text, and SetCanbuy later finds the waiting row by it.
        g->setName(std::to_string(j));
        g->transform().setLocalScale({1, 1, 1});
        g->SetActive(true);
        SetText(ChildText(g, "ItemName"), card.name);
        SetText(ChildText(g, "DescText"), card.description);
        SetText(ChildText(g, "Icon/Text"), fmt::format("{}%", card.discount));
        Show(g, "BuyButton", false);
        Show(g, "HaveBuyText", j < level - 1);
        Show(g, "CantBuy", j > level - 1);
        if (j < level - 1) (kind == 1 ? NeedSetToLast1 : NeedSetToLast2).emplace_back(g);
        if (j == level - 1) OpenCard(kind, g, j);
        if (j > level - 1) (kind == 1 ? CantBuy1 : CantBuy2).emplace_back(g);
        // Rows are stored by card index, which BuyCard uses for its lookup. Moving rows on screen
        // doesn't touch this order.
        rows.emplace_back(g);
    }
    // Bought cards stay at the end of the page, income cards before discount cards.
    for (auto& r : NeedSetToLast1)
        if (r) r->transform().SetAsLastSibling();
    for (auto& r : NeedSetToLast2)
        if (r) r->transform().SetAsLastSibling();
}

// Opens the card that has just become next on its ladder. It reads the saved level, so BuyCard
// must raise that level first: buying card 2 raises level 3 to 4, and the row named "3" opens.
// After the last card no name matches and nothing happens.
void StorePanel::SetCanbuy(int kind) {
    auto& waiting = kind == 1 ? CantBuy1 : CantBuy2;
    const int level = kind == 1 ? SaveDataCom::Instance().Card1Level() : SaveDataCom::Instance().Card2Level();
    const std::string key = std::to_string(level - 1);
    for (auto it = waiting.begin(); it != waiting.end(); ++it) {
        if (!*it || (*it)->name() != key) continue;
        // The row is taken out before the erase, which invalidates the iterator.
        engine::GameObject* row = it->get();
        waiting.erase(it);
        OpenCard(kind, row, level - 1);
        // The newly opened card moves to the top of the page: slot 0 for the first ladder, slot 1
        // for the second.
        row->transform().SetSiblingIndex(kind == 1 ? 0 : 1);
        return;
    }
}

// Sells a card for coins and moves its ladder on by one. The steps depend on order: payment, then
// the saved level, then the rows that read that level, and last the events that tell others about
// the new bonus.
void StorePanel::BuyCard(int kind, int index) {
    const auto& cards = kind == 1 ? buff1CardPool : buff2CardPool;
    SaveDataCom& s = SaveDataCom::Instance();
    const int level = kind == 1 ? s.Card1Level() : s.Card2Level();
    // Only the card next on its ladder is for sale.
    if (index != level - 1 || index < 0 || index >= static_cast<int>(cards.size())) return;
    const double p = ComposeGameController::GetDouble(cards[static_cast<std::size_t>(index)].price);
    {
        SaveDataCom::Batch batch;
        // A failed payment leaves before the level changes, so the card stays for sale.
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
    if (kind == 2 && NeedSetto2.get() == row) NeedSetto2 = nullptr;
    // Comes after the level was raised, because SetCanbuy works out the next card from the saved
    // value. Layout follows once both rows have taken their new places.
    SetCanbuy(kind);
    LayOutRows(privilegeContent.get(), RowStep);
    if (kind == 1) {
        ComEventCenter::Broadcast(ComEventTypeEnum::FreshIncome);
        ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
    } else {
        // The discount is refreshed before the rows are redrawn, because StoreCoinPrice multiplies
        // by the controller's Discount.
        if (ComposeGameController* c = Controller()) c->GetFreshDiscount();
        ComEventCenter::Broadcast(ComEventTypeEnum::FreshBuyGun);
        FreshWeapon();
    }
}

// Keeps both lists hidden for 0.22 seconds on each entry, then shows them at their starting
// positions. The card list returns to y = 0, and the gun list is placed by the highest gun level,
// read after the wait.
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
        // From level 6 the offset is (m - 5) * 230, so level 6 gives 230 and level 10 gives 1150.
        // Below 6 it is 0, matching the levels at which StoreRowPrice offers only the first gun.
        weaponContent->setLocalPosition({p.x, m >= 6 ? static_cast<float>(m) * 230 - 1150 : 0, p.z});
    }
}

// Registers both components with their scene references, each under its member's own name.
// Run-time state such as index, shown and the row lists isn't registered, since the code above
// fills it.
ENGINE_COMPONENT_TYPES(MergeStore) {
    engine::ComponentTypes::Define<WeaponItem>("WeaponItem")
        .Base<engine::Component>()
        .Field("weaponIcon", &WeaponItem::weaponIcon)
        .Field("weaponName", &WeaponItem::weaponName)
        .Field("btnBuy", &WeaponItem::btnBuy)
        .Field("goCanGet", &WeaponItem::goCanGet)
        .Field("goCanNotGet", &WeaponItem::goCanNotGet)
        .Field("weaponLvID", &WeaponItem::weaponLvID)
        .Field("goCoins", &WeaponItem::goCoins)
        .Field("goDiamond", &WeaponItem::goDiamond)
        .Field("goAd", &WeaponItem::goAd)
        .Field("coinText", &WeaponItem::coinText)
        .Field("diamondText", &WeaponItem::diamondText);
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
