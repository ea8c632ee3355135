// The weapon screens from their blueprint files: the shop's action area and its purchase through the action
// button (paid once, the weapon-got screen, the shortage tip), the attribute rows by coins and by ad, and the
// backpack's cells.
#include <fmt/format.h>

#include <algorithm>
#include <type_traits>

#include "EconomyFixture.h"
#include "data/DataService.h"
#include "economy/AdBlockItem.h"
#include "economy/AdBlockPanel.h"
#include "economy/AdController.h"
#include "economy/AdblockCtrl.h"
#include "economy/BackpackItemUI.h"
#include "economy/BackpackPanelMgr.h"
#include "economy/DailyGoldAdController.h"
#include "economy/DailyGoldItemCtrl.h"
#include "economy/EconomyComponentTypes.h"
#include "economy/IapUIController.h"
#include "economy/IapUIItemController.h"
#include "economy/KPAdManager.h"
#include "economy/PackItemBase.h"
#include "economy/PurchaseSuccess.h"
#include "economy/PurchaseTip.h"
#include "economy/RestoreItem.h"
#include "economy/RestorePanelForIOS.h"
#include "economy/StorePacks.h"
#include "economy/WeaponAttributeItem.h"
#include "economy/WeaponItemUI.h"
#include "economy/WeaponRules.h"
#include "economy/WeaponShopPanel.h"
#include "economy/WeaponTypeManager.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "frame/boot/Global.h"
#include "frame/core/HostFacade.h"
#include "screens/ErrorView.h"
#include "screens/OfflinePanel.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"
#include "screens/UITips.h"
#include "services/IAPManager.h"

using ecotest::Economy;
using tarnix::Player;
namespace pd = tarnix::data;

namespace {
// Runs the shop, backpack, gift, coin and weapon-got screens from their blueprint files on top of
// the economy fixture. A typical test sets up the shared Player, creates a screen through Open,
// fires button handlers through Press, then reads both the visible objects and the player's
// balances and weapon states. Open and Press also advance simulated time, so that start-up work
// and animations move on before the next check. Ads are answered by the scripted provider, whose
// outcome is chosen before the press, and store answers are played by invoking the IAP manager's
// static events by hand.
class WeaponPanels : public Economy {
  protected:
    // The base fixture runs first, then the component types and blueprint files that Open draws
    // on. Level 3 is only the starting point: the daily gold tests call SetMaxLevel again with 20.
    void SetUp() override {
        Economy::SetUp();
        economy::LinkComponentTypes();
        // The report is not checked here; a blueprint that cannot be found shows up in Open, whose
        // failure message names the path.
        auto report = engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        (void)report;
        SetMaxLevel(3);
    }
    // Creates the blueprint's object and returns the T found on that object itself. A missing
    // blueprint or component records a failure but does not stop the test, and the null is handed
    // to the caller. The shop gets extra frames at the end because its cells come out one per
    // frame, and a test that reads them too early would find some still hidden.
    template <class T>
    static T* Open(const std::string& path) {
        auto* bp = engine::Resources::Load<engine::Blueprint>(path);
        EXPECT_TRUE(bp) << path;
        // Both conditionals pass a null along, so a wrong path gives two readable failures instead
        // of a crash.
        engine::GameObject* go = bp ? engine::Instantiate(bp) : nullptr;
        T* c = go ? go->GetComponent<T>() : nullptr;
        EXPECT_TRUE(c) << path;
        Seconds(0.1f);
        if constexpr (std::is_same_v<T, economy::WeaponShopPanel>) Reveal();
        return c;
    }
    // The shop shows a tab's cells one per frame: these frames let every one come, with hardly any time.
    static void Reveal() { engine::Application::StepFrames(20, 0.001f); }
    // Fires the click event directly and looks at neither the button's active state nor its
    // interactable flag, so a test can press a hidden or held button and see whether the handler
    // itself refuses. The assertion leaves only this function: after a null button the calling
    // test goes on with its next line.
    static void Press(const engine::Ref<engine::Button>& b) {
        ASSERT_TRUE(b);
        b->onClick.Invoke();
        Seconds(0.1f);
    }
    // Searches the tab on show only, since the list is swapped when the tab changes. A weapon of
    // another tab gives null.
    static economy::WeaponItemUI* Cell(economy::WeaponShopPanel& shop, int32_t id) {
        for (auto& c : shop.typeManager->cells)
            if (c && c->weaponId == id) return c.get();
        return nullptr;
    }
    // Joins the names in list order, so one comparison covers the order as well as missing and
    // extra cells. Cells named 1, 14 and 7 give "1 14 7", and an empty list gives an empty string.
    static std::string TabNames(economy::WeaponShopPanel& shop) {
        std::string names;
        for (auto& c : shop.typeManager->cells) names += (names.empty() ? "" : " ") + c->gameObject().name();
        return names;
    }
    // The one object of the action area on show.
    static std::string ActionShown(economy::WeaponShopPanel& s) {
        // Active parts are joined with a plus sign, so two parts on show at once read as
        // "equip+purchase" and fail a comparison with either word. With none active the result is
        // empty.
        std::string shown;
        const std::pair<const char*, engine::Ref<engine::GameObject>*> parts[] = {
            {"equip", &s.equipImage},
            {"equipped", &s.equipedImage},
            {"purchase", &s.goPurchase},
            {"locked", &s.unlocking},
            {"soon", &s.StayTunedFor}};
        for (const auto& [name, go] : parts)
            if (*go && (*go)->activeSelf()) shown += shown.empty() ? name : std::string("+") + name;
        return shown;
    }
};
}  // namespace

// Weapons 1, 3, 7 and 5 stand for in use, in stock, owned and untouched. The weapon in use is set
// before the panel opens because the panel takes its first selection from it.
TEST_F(WeaponPanels, ShopActionAreaFollowsTheWeaponState) {
    Player& p = Player::instance();
    p.SetWeaponInStock(3);
    p.SetWeaponOwn(7);
    p.SetWeaponInUse(1);
    p.SetWeaponOwn(1);
    auto* shop = Open<economy::WeaponShopPanel>("UnPack/ShopPanel");
    ASSERT_TRUE(shop && shop->typeManager);
    EXPECT_EQ(shop->currWeapon->id(), 1) << "the weapon in use is selected first";
    struct Case {
        int32_t id;
        const char* shown;
    };
    // Weapon 5 is given no state above and is expected to read as locked.
    for (const Case& c : {Case{1, "equipped"}, Case{3, "purchase"}, Case{7, "equip"}, Case{5, "locked"}}) {
        auto* cell = Cell(*shop, c.id);
        ASSERT_TRUE(cell) << c.id;
        Press(cell->btn);
        EXPECT_EQ(ActionShown(*shop), c.shown) << c.id;
        EXPECT_TRUE(cell->choice->activeSelf());
    }
    // Each tab follows its fixed show order (ids the design data lacks are left out), then the weapons of its
    // type that neither order names, by id.
    EXPECT_EQ(TabNames(*shop), "1 14 7 31 17 22 32 21 33 34 30 39 3 5 6 9");
    // The tab is switched by a direct call, not through a tab button. It replaces the manager's
    // cell list, so the names read next belong to the new tab.
    shop->typeManager->WeaponShopInit(*shop, pd::Shotgun);
    EXPECT_EQ(TabNames(*shop), "23 27 28 37 25 24 36 38 29 26");
    shop->typeManager->WeaponShopInit(*shop, pd::Machinegun);
    EXPECT_EQ(TabNames(*shop), "40");
    // Each tab's cells are built on its first visit and kept, hidden, while another tab shows.
    const auto machineguns = shop->typeManager->cells;
    shop->typeManager->WeaponShopInit(*shop, pd::Riflt);
    EXPECT_FALSE(machineguns[0]->gameObject().activeSelf());
    // A copy of the references, compared after two more switches. Cells built afresh would be
    // other objects and so unequal, even with the same weapons in the same order.
    const auto rifles = shop->typeManager->cells;
    shop->typeManager->WeaponShopInit(*shop, pd::Machinegun);
    shop->typeManager->WeaponShopInit(*shop, pd::Riflt);
    EXPECT_EQ(shop->typeManager->cells, rifles) << "not rebuilt";
    // Going back to a tab brings its cells out again over several frames; the 20 frames of Reveal
    // are enough for the 16 rifles.
    Reveal();
    for (auto& c : rifles) EXPECT_TRUE(c->gameObject().activeSelf());
    // The content object keeps the cells of hidden tabs too: 16 rifles, 10 shotguns and 1 machine
    // gun make 27. A tab rebuilt on its second visit would raise the count.
    EXPECT_EQ(shop->typeManager->content->childCount(), 16 + 10 + 1)
        << "one cell per weapon of the tabs visited";
}

// A stored -1 under the weapon's name marks a weapon whose lock has not been seen to open.
// Selecting it plays the unlock clip and stores 1, so later selections go straight to the
// purchase.
TEST_F(WeaponPanels, AWeaponJustPutInStockOpensItsLockOnceBeforeItsPurchase) {
    Player& p = Player::instance();
    p.SetWeaponInStock(3);
    p.SetWeaponOwn(1);
    p.SetWeaponInUse(1);
    const pd::Weapon* three = economy::WeaponDesign(3);
    ASSERT_TRUE(three);
    engine::PlayerPrefs::SetInt(three->name(), -1);
    auto* shop = Open<economy::WeaponShopPanel>("UnPack/ShopPanel");
    ASSERT_TRUE(shop && shop->animation);
    Press(Cell(*shop, 3)->btn);
    EXPECT_EQ(ActionShown(*shop), "locked") << "the lock opens first";
    EXPECT_TRUE(shop->animation->IsPlaying(economy::WeaponShopPanel::UnlockClip));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(three->name()), 1);
    EXPECT_EQ(shop->unlockCondition->text(), "    LV " + std::to_string(three->unlocklevel()));
    // With the tenth of a second spent in Press, this wait outlasts the moment at which the lock
    // gives way to the purchase.
    Seconds(0.6f);
    EXPECT_EQ(ActionShown(*shop), "purchase");

    // Selected again, the purchase shows at once; a selection moved on before the reveal ends the clip and
    // leaves the next weapon's action alone.
    Press(Cell(*shop, 1)->btn);
    // The value 1 stored by the first look skips the clip this time.
    Press(Cell(*shop, 3)->btn);
    EXPECT_EQ(ActionShown(*shop), "purchase");
    // Setting -1 again makes the clip play once more, and the press on weapon 1 comes while it is
    // still running, only 0.1 s later. A reveal left pending would put "purchase" over weapon 1's
    // "equipped" when its time came, which the final wait gives it the chance to do.
    engine::PlayerPrefs::SetInt(three->name(), -1);
    Press(Cell(*shop, 3)->btn);
    Press(Cell(*shop, 1)->btn);
    EXPECT_FALSE(shop->animation->IsPlaying(economy::WeaponShopPanel::UnlockClip));
    Seconds(0.6f);
    EXPECT_EQ(ActionShown(*shop), "equipped");
}

// The balance equals the price, so the sale is tested at its boundary: 300 dollars against 300
// must succeed and leave 0.
TEST_F(WeaponPanels, ShopBuysOnceWithTheExactBalanceThenEquips) {
    Player& p = Player::instance();
    p.SetWeaponInStock(3);
    p.SetDollars(300);
    auto* shop = Open<economy::WeaponShopPanel>("UnPack/ShopPanel");
    ASSERT_TRUE(shop);
    Press(Cell(*shop, 3)->btn);
    EXPECT_EQ(shop->purchaseTxt->text(), "300");
    // One button serves both acts and goes by the weapon's state: the weapon is in stock here, so
    // the press buys. The same button equips it further down, once it is owned.
    Press(shop->equip_purchase);
    EXPECT_EQ(p.dollars(), 0);
    EXPECT_TRUE(p.IsWeaponOwn(3));
    EXPECT_FALSE(p.IsWeaponInUse(3)) << "bought, equipped only by the next press";
    EXPECT_EQ(ActionShown(*shop), "equip");
    ASSERT_TRUE(shop->purchaseSuss);
    EXPECT_EQ(shop->purchaseSuss->weaponName->text(), "W3");
    EXPECT_TRUE(shop->IsOpenUnlockView);
    Press(shop->purchaseSuss->btnClose);
    EXPECT_FALSE(shop->IsOpenUnlockView);
    // The closed screen must be gone from the scene, not just hidden behind a cleared flag.
    EXPECT_FALSE(engine::GameObject::Find("Gain_weaponNew(Clone)"));

    // The refill makes a second sale affordable. Without it, an unchanged balance could also mean
    // that the press was refused for lack of money.
    p.SetDollars(1000);
    Press(shop->equip_purchase);
    EXPECT_TRUE(p.IsWeaponInUse(3));
    EXPECT_EQ(p.dollars(), 1000) << "an owned weapon is never sold again";
    EXPECT_EQ(ActionShown(*shop), "equipped");
    EXPECT_TRUE(Cell(*shop, 3)->equip->activeSelf());
    EXPECT_FALSE(Cell(*shop, 1)->equip->activeSelf());
}

// Both balances are one short, 299 dollars against 300 and 9 diamonds against 10. A refusal may
// show the tip, but balances, weapon states and the purchase action stay as they were, and no
// weapon-got screen opens.
TEST_F(WeaponPanels, ShopShortOfMoneyShowsTheTipAndChangesNothing) {
    Player& p = Player::instance();
    p.SetWeaponInStock(3);
    p.SetWeaponInStock(7);
    p.SetDollars(299);
    p.SetDiamonds(9);
    auto* shop = Open<economy::WeaponShopPanel>("UnPack/ShopPanel");
    ASSERT_TRUE(shop);
    Press(Cell(*shop, 3)->btn);
    Press(shop->equip_purchase);
    ASSERT_TRUE(shop->NoEnoughCoin);
    EXPECT_EQ(shop->NoEnoughCoin->tipTxt->text(), "NO ENOUGH COINS") << "dollars share the coins' words";
    Press(Cell(*shop, 7)->btn);
    Press(shop->equip_purchase);
    EXPECT_EQ(shop->NoEnoughCoin->tipTxt->text(), "NO ENOUGH DIAMONDS");
    EXPECT_EQ(p.dollars(), 299);
    EXPECT_EQ(p.diamonds(), 9);
    EXPECT_FALSE(p.IsWeaponOwn(3));
    EXPECT_FALSE(p.IsWeaponOwn(7));
    EXPECT_EQ(ActionShown(*shop), "purchase");
    EXPECT_FALSE(shop->purchaseSuss);
}

TEST_F(WeaponPanels, ShopCellsMarkGotForSaleNewAndLockedWeapons) {
    Player& p = Player::instance();
    p.SetWeaponInUse(1);
    auto* shop = Open<economy::WeaponShopPanel>("UnPack/ShopPanel");
    ASSERT_TRUE(shop && shop->typeManager);
    ASSERT_GE(shop->typeManager->cells.size(), 3u);
    std::vector<economy::WeaponItemUI*> cells;
    // Skips the weapon in use and those paid through ads, whose marks would not follow just from
    // the three plain states set below. Which ids remain depends on the design data, so the cells
    // are then taken by position.
    for (auto& c : shop->typeManager->cells)
        if (c && !p.IsWeaponInUse(c->weaponId) && !screens::UIManager::IsAdRewardWeapon(c->weaponId) &&
            economy::WeaponDesign(c->weaponId)->currentcytype() != pd::RewardAdView)
            cells.push_back(c.get());
    ASSERT_GE(cells.size(), 3u);
    economy::WeaponItemUI &got = *cells[0], &sale = *cells[1], &locked = *cells[2];
    // These writes go straight into the weapon map, so the cells are redrawn by hand with
    // ShowWeaponState before their marks are read.
    p.weapons()[got.weaponId] = pd::Own;
    p.weapons()[sale.weaponId] = pd::InStock;
    p.weapons()[locked.weaponId] = pd::Inactive;
    const pd::Weapon& forSale = *economy::WeaponDesign(sale.weaponId);
    // A stored 0 stands for a weapon not looked at yet; the press on its cell further down ends
    // that.
    engine::PlayerPrefs::SetInt(forSale.name(), 0);
    for (auto* c : cells) c->ShowWeaponState();
    // Lists the active marks in a fixed order, each word followed by a space, so one comparison
    // also proves that the other marks are off. The trailing space belongs to the expected
    // strings.
    auto marks = [](const economy::WeaponItemUI& c) {
        std::string m;
        if (c.nameTxt->gameObject().activeSelf()) m += "name ";
        if (c.price->activeSelf()) m += "price ";
        if (c.newSign->activeSelf()) m += "new ";
        if (c.Unlock->activeSelf()) m += "lock ";
        if (c.equip->activeSelf()) m += "equipped ";
        return m;
    };
    EXPECT_EQ(marks(got), "name ");
    EXPECT_EQ(marks(sale), "price new ");
    EXPECT_EQ(marks(locked), "lock ");
    // The cell taken for sale may cost any currency, so the expected text branches: dollars go
    // through the scaled format, other currencies print the plain number.
    EXPECT_EQ(sale.weaponPriceTxt->text(), forSale.currentcytype() == pd::Dollar
                                               ? Global::CurrencyScaleConversion(forSale.price())
                                               : std::to_string(forSale.price()));
    EXPECT_TRUE(sale.currencyKind->sprite()) << "the currency's icon";

    // A look ends the new mark; equipping moves the equipped mark to the got weapon.
    Press(sale.btn);
    EXPECT_EQ(marks(sale), "price ");
    p.SetWeaponInUse(got.weaponId);
    // The cell is redrawn by hand after the change. Its name stays beside the equipped mark,
    // because the weapon in use is still an owned one.
    got.ResetCurretInfo();
    EXPECT_EQ(marks(got), "name equipped ");
}

// The third row starts at 102, where it is complete, and the others at 100, so one panel shows
// both a finished row and rows that can still rise. The 50 coins pay the first step of 30 and
// leave 20, too few for the next at 60.
TEST_F(WeaponPanels, AttributeRowsByCoinsAndByAd) {
    Player& p = Player::instance();
    p.SetWeaponProperty(pd::First, 100);
    p.SetWeaponProperty(pd::Second, 100);
    p.SetWeaponProperty(pd::Third, 102);
    p.SetWeaponProperty(pd::Fourth, 100);
    p.SetCoins(50);
    engine::GameObject* go =
        engine::Instantiate(engine::Resources::Load<engine::Blueprint>("UnPack/WeaponAttributes"));
    ASSERT_TRUE(go);
    Seconds(0.1f);
    auto rows = go->GetComponentsInChildren<economy::WeaponAttributeItem>();
    ASSERT_EQ(rows.size(), 4u);
    // The pips lit up to the row's level, and the hint while the coins pay for the next step.
    auto lit = [](const economy::WeaponAttributeItem& row) {
        int n = 0;
        // The first child of each pip is its lit look. Level 100 lights one of the five and 101
        // lights two.
        for (const auto& pip : row.mTransList) n += pip->GetChild(0)->gameObject().activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(rows[0]->price->text(), "$30");
    ASSERT_EQ(rows[0]->mTransList.size(), 5u);
    EXPECT_EQ(lit(*rows[0]), 1);
    EXPECT_TRUE(rows[0]->tip->activeSelf());
    EXPECT_EQ(rows[0]->descriptionText->text(), "") << "the landscape layout keeps the blueprint's word";
    EXPECT_FALSE(rows[2]->onUpgarde->activeSelf()) << "a complete row shows its end";
    EXPECT_TRUE(rows[2]->onUpgradeComplete->activeSelf());
    // The description is written in the portrait layout only, and the row picks the flag up when
    // it refreshes, hence the direct call.
    screens::UIManager::isHorizontalVersion = false;
    rows[0]->Refresh();
    EXPECT_EQ(rows[0]->descriptionText->text(), "Attack");

    Press(rows[0]->btnUpgrade);
    EXPECT_EQ(p.GetWeaponProperty(pd::First), 101);
    EXPECT_DOUBLE_EQ(p.coins(), 20);
    EXPECT_EQ(rows[0]->price->text(), "$60");
    EXPECT_EQ(lit(*rows[0]), 2);
    EXPECT_FALSE(rows[0]->tip->activeSelf()) << "20 coins do not pay 60";
    // The recorded outcome tells a refusal for lack of coins from a press that was simply ignored;
    // the unchanged level and balance could not.
    Press(rows[0]->btnUpgrade);
    EXPECT_EQ(rows[0]->lastOutcome, economy::Outcome::TooPoor);
    EXPECT_EQ(p.GetWeaponProperty(pd::First), 101);
    EXPECT_DOUBLE_EQ(p.coins(), 20);

    // An ad that pays nothing: the shared tip bar's no-ad words, and no step.
    auto* bar = engine::GameObject::Create("Tips")->AddComponent<screens::UITips>();
    // The bar is built by hand with just its words wired, then put in the shared slot of
    // UIManager. The row is never handed the bar itself.
    bar->tipWords =
        engine::Ref<engine::Text>(engine::GameObject::Create("Words")->AddComponent<engine::Text>());
    screens::UIManager::uiTips = engine::Ref<screens::UITips>(bar);
    ad->outcome = ecotest::ScriptedProvider::Skip;
    Press(rows[1]->btnAd);
    EXPECT_EQ(bar->tipWords->text(), "PLEASE TRY AGAIN LATER");
    EXPECT_EQ(p.GetWeaponProperty(pd::Second), 100);
    // The words are cleared so that an empty text after the paid ad proves no new tip was written.
    bar->tipWords->setText("");

    ad->outcome = ecotest::ScriptedProvider::Complete;
    Press(rows[1]->btnAd);
    EXPECT_EQ(p.GetWeaponProperty(pd::Second), 101) << "the ad's step is free";
    EXPECT_EQ(bar->tipWords->text(), "") << "no tip after a paid ad";
    EXPECT_DOUBLE_EQ(p.coins(), 20);
    EXPECT_FALSE(rows[1]->goLoading->activeSelf());

    // An answer after the rows closed still pays its step, once.
    ad->outcome = ecotest::ScriptedProvider::TimeOut;
    // With this outcome the provider gives no answer and leaves the callback in ad->pending, so
    // the test decides when the answer comes.
    Press(rows[3]->btnAd);
    ASSERT_TRUE(ad->pending);
    engine::DestroyImmediate(go);
    // The rows no longer exist when the callback runs, so it has to pay the player without going
    // through them. The same paid answer is given twice and must count once: 100 becomes 101, not
    // 102.
    ad->pending(true, "someitem", 1);
    ad->pending(true, "someitem", 1);
    EXPECT_EQ(p.GetWeaponProperty(pd::Fourth), 101);
}

TEST_F(WeaponPanels, AttributeAdButtonCallsToLookWhileShownAndLoadsOnce) {
    Player& p = Player::instance();
    for (auto order : {pd::First, pd::Second, pd::Third, pd::Fourth}) p.SetWeaponProperty(order, 100);
    engine::GameObject* go =
        engine::Instantiate(engine::Resources::Load<engine::Blueprint>("UnPack/WeaponAttributes"));
    ASSERT_TRUE(go);
    auto rows = go->GetComponentsInChildren<economy::WeaponAttributeItem>();
    ASSERT_EQ(rows.size(), 4u);
    economy::WeaponAttributeItem& row = *rows[1];
    ASSERT_TRUE(row.btnAnimation && row.go_btn_Ad && row.go_btn_Upgrade && row.goPlay);
    const std::string& clip = economy::WeaponAttributeItem::AdBtnClip;

    // Shown: the clip starts again from its first frame each time three seconds have passed.
    Seconds(2.9f);
    EXPECT_FALSE(row.btnAnimation->IsPlaying(clip));
    // 2.9 and 0.2 make 3.1 s: the clock passes three, the clip starts and the clock begins again
    // near zero, hence the bound of 0.2 below.
    Seconds(0.2f);
    EXPECT_TRUE(row.btnAnimation->IsPlaying(clip));
    EXPECT_LT(row.curTime, 0.2f);
    Seconds(0.6f);
    EXPECT_FALSE(row.btnAnimation->IsPlaying(clip)) << "the clip plays once per call";
    // The waits now add up to 6.2 s, just past the second call, due about three seconds after the
    // first.
    Seconds(2.5f);
    EXPECT_TRUE(row.btnAnimation->IsPlaying(clip));

    // Hidden: the upgrade button comes back, the clock starts over and the clip stops for good.
    row.OnSetAdState(false);
    EXPECT_FALSE(row.isShowAdBtn);
    EXPECT_FALSE(row.go_btn_Ad->activeSelf());
    EXPECT_TRUE(row.go_btn_Upgrade->activeSelf());
    EXPECT_EQ(row.curTime, 0);
    EXPECT_FALSE(row.btnAnimation->isPlaying());
    // Four seconds are longer than the wait between calls, so a clock still running behind the
    // hidden button would have started the clip by now.
    Seconds(4);
    EXPECT_FALSE(row.btnAnimation->isPlaying());
    row.OnSetAdState(true);
    EXPECT_TRUE(row.isShowAdBtn);
    EXPECT_TRUE(row.go_btn_Ad->activeSelf());
    EXPECT_FALSE(row.go_btn_Upgrade->activeSelf());

    // Loading: the play look hidden and the button held; a second press asks nothing more.
    ad->outcome = ecotest::ScriptedProvider::TimeOut;
    Press(row.btnAd);
    ASSERT_TRUE(ad->pending);
    // The callback is kept aside and the slot emptied, so that a second request would be noticed
    // by filling it again.
    auto first = ad->pending;
    ad->pending = nullptr;
    EXPECT_TRUE(row.goLoading->activeSelf());
    EXPECT_FALSE(row.goPlay->activeSelf());
    EXPECT_FALSE(row.btnAd->interactable());
    // Called directly, past the held button: the method itself has to refuse while a request is
    // open.
    row.PlayAd();
    EXPECT_FALSE(ad->pending) << "one request while one loads";
    // Answers the one open request. Only with this answer does the loading look end and the step
    // get paid.
    first(true, "someitem", 1);
    EXPECT_EQ(p.GetWeaponProperty(pd::Second), 101);
    EXPECT_FALSE(row.goLoading->activeSelf());
    EXPECT_TRUE(row.goPlay->activeSelf());
    EXPECT_TRUE(row.btnAd->interactable());
    EXPECT_FALSE(row.isShowAdBtn) << "a paid ad puts the upgrade button back";
    EXPECT_TRUE(row.go_btn_Upgrade->activeSelf());
}

TEST_F(WeaponPanels, BackpackCellsShowTheirLookAndEquipOwnedWeapons) {
    Player& p = Player::instance();
    p.SetWeaponOwn(1);
    p.SetWeaponInUse(1);
    p.SetWeaponOwn(3);
    auto* bag = Open<economy::BackpackPanelMgr>("UnPack/BackpackPanel");
    ASSERT_TRUE(bag);
    // Searches again on each call, so it sees the look a cell has now. An id without a cell gives
    // Error, which none of the checks expects, so a missing cell fails a comparison instead of
    // crashing.
    auto look = [&](int32_t id) {
        for (auto& c : bag->cells)
            if (c && c->weaponId == id) return c->look;
        return economy::CellLook::Error;
    };
    EXPECT_EQ(look(1), economy::CellLook::Equipped);
    EXPECT_EQ(look(3), economy::CellLook::Got);
    for (auto& c : bag->cells)
        if (c->weaponId == 3) {
            Press(c->btn);  // selected: its equip action shows
            EXPECT_TRUE(c->go_Equip->activeSelf());
            Press(c->btn_Equip);
            EXPECT_FALSE(c->go_Equip->activeSelf());
        }
    EXPECT_TRUE(p.IsWeaponInUse(3));
    EXPECT_EQ(look(3), economy::CellLook::Equipped);
    EXPECT_EQ(look(1), economy::CellLook::Got);
    // The copy is taken before the tab changes, because bag->cells then holds the shotguns. It
    // keeps the hidden rifles within reach and lets the last checks see that the same objects
    // return.
    const auto rifles = bag->cells;
    Press(bag->btn_Shotgun);
    ASSERT_EQ(bag->cells.size(), 10u);
    EXPECT_EQ(bag->cells[0]->weaponId, 23);
    EXPECT_EQ(bag->cells[1]->weaponId, 27) << "the shotguns' show order";
    for (auto& c : rifles) EXPECT_FALSE(c->gameObject().activeSelf()) << "kept, hidden";
    Press(bag->btn_Riflt);
    EXPECT_EQ(bag->cells, rifles) << "each type's cells are built once";
    for (auto& c : rifles) EXPECT_TRUE(c->gameObject().activeSelf());
}

TEST_F(WeaponPanels, BackpackSellsAWeaponInStockForDollars) {
    // 3 costs 300 dollars, 7 costs 10 diamonds: the backpack takes dollars for both.
    struct Case {
        int32_t weapon;
        int dollars;
        bool bought;
        const char* tip;  // the shortage words, "" when none
    } cases[] = {{3, 299, false, "NO ENOUGH COINS"},
                 {3, 300, true, ""},
                 {3, 1000, true, ""},
                 {7, 9, false, "NO ENOUGH DIAMONDS"},
                 {7, 10, true, ""}};
    for (const Case& c : cases) {
        Player& p = Player::instance();
        // The Player outlives each round, so the weapon's state and both balances are written
        // again before the panel opens, and the weapon goes back to Inactive at the end.
        p.weapons()[c.weapon] = pd::InStock;
        p.mutableInfo().set_dollars(c.dollars);
        // A hundred diamonds would cover weapon 7's price of 10, so finding all hundred afterwards
        // shows that the charge went to dollars.
        p.mutableInfo().set_diamonds(100);
        auto* bag = Open<economy::BackpackPanelMgr>("UnPack/BackpackPanel");
        ASSERT_TRUE(bag);
        economy::BackpackItemUI* cell = nullptr;
        for (auto& x : bag->cells)
            if (x->weaponId == c.weapon) cell = x.get();
        ASSERT_TRUE(cell) << c.weapon;
        const pd::Weapon* w = economy::WeaponDesign(c.weapon);
        const int price = c.weapon == 3 ? 300 : 10;
        // The red point needs the full price in dollars: for weapon 3 it is lit at 300 and dark at
        // 299.
        EXPECT_EQ(cell->redPoint->activeSelf(), c.dollars >= price) << "ready to buy";
        Press(cell->btn);
        ASSERT_TRUE(cell->go_Puechase->activeSelf());
        EXPECT_EQ(cell->price->text(), std::to_string(w->price()));
        Press(cell->btn_Purchase);
        EXPECT_EQ(economy::WeaponStateOf(c.weapon) == pd::Own, c.bought) << c.weapon << " " << c.dollars;
        EXPECT_EQ(p.dollars(), c.bought ? c.dollars - price : c.dollars);
        EXPECT_EQ(p.diamonds(), 100) << "never diamonds";
        if (c.bought) {
            ASSERT_TRUE(bag->purchaseSuss) << "the purchase result";
            EXPECT_EQ(bag->purchaseSuss->weaponId, c.weapon);
            EXPECT_EQ(cell->look, economy::CellLook::Got);
            EXPECT_FALSE(cell->redPoint->activeSelf());
            EXPECT_EQ(bag->dollarTxt->text(), Global::CurrencyScaleConversion(p.dollars()));
            // The result screen, like the tip in the other branch, is destroyed before the panel
            // so that none is left over for the next round.
            engine::DestroyImmediate(&bag->purchaseSuss->gameObject());
        } else {
            ASSERT_TRUE(bag->NoEnoughCoin);
            EXPECT_EQ(bag->NoEnoughCoin->tipTxt->text(), c.tip);
            engine::DestroyImmediate(&bag->NoEnoughCoin->gameObject());
        }
        p.weapons()[c.weapon] = pd::Inactive;
        engine::DestroyImmediate(&bag->gameObject());
    }
}

// Two witnesses watch each way back: the screen trace, whose first line must be the main screen's
// entry, and a watcher that counts "ready" notifications and must see exactly one.
TEST_F(WeaponPanels, LeavingAScreenThatReplacedTheMainScreenBringsItBack) {
    std::vector<std::string> traced;
    screens::SetTrace([&](const std::string& l) { traced.push_back(l); });
    int ready = 0;
    engine::Connection watch = ZtCore::HostFacade::Instance().AddWatcher([&](const ZtCore::Notification& n) {
        if (n.Name() == "ready") ++ready;
    });
    auto back = [&](const char* path, engine::Ref<engine::Button> button) {
        // The screen is opened while the call's arguments are evaluated, so whatever its opening
        // traced or announced is cleared here, just before the press.
        ready = 0;
        traced.clear();
        Press(button);
        // The main screen comes back first, before anything else is traced.
        ASSERT_FALSE(traced.empty()) << path;
        EXPECT_EQ(traced[0], "UnPack/GameRootNew: enter") << path;
        EXPECT_EQ(ready, 1) << path;
    };
    back("UnPack/ShopPanel", Open<economy::WeaponShopPanel>("UnPack/ShopPanel")->btn_Back);
    back("UnPack/BackpackPanel", Open<economy::BackpackPanelMgr>("UnPack/BackpackPanel")->btn_Close);
    back("UnPack/AdBlockPanel", Open<economy::AdBlockPanel>("UnPack/AdBlockPanel")->btn_Back);
    // The trace function refers to the local list, so it is taken out before that list goes out of
    // scope.
    screens::SetTrace(nullptr);
}

TEST_F(WeaponPanels, DailyGoldPanelPaysFiveStepsThenStops) {
    SetMaxLevel(20);  // its stage row holds 2.5
    Player& p = Player::instance();
    p.SetCoins(0);
    auto* panel = Open<economy::DailyGoldAdController>(economy::DailyGoldAdController::Path);
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->itemCtrls.size(), 5u);
    // One character per step: C for the current one, v for a paid one and a dot for one still to
    // come. The current background is asked first and wins over the tick, so "vC..." means one
    // step paid and the second next.
    auto state = [&] {
        std::string s;
        for (auto& c : panel->itemCtrls)
            s += c->curItemBg->activeSelf() ? 'C' : c->ok->activeSelf() ? 'v' : '.';
        return s;
    };
    EXPECT_EQ(state(), "C....");
    EXPECT_FLOAT_EQ(panel->barValue, 0);
    // Without a number background the current step's number and amount are dark, the others white.
    auto colours = [&] {
        // Writes d for dark and w for white. Any other colour gives a question mark, so it cannot
        // match an expected string. The step's number has to be dark exactly when its amount is.
        std::string s;
        for (auto& c : panel->itemCtrls) {
            const bool dark = c->goldNumber->color() == economy::DailyGoldItemCtrl::blackCol;
            EXPECT_EQ(c->indexNumber->color() == economy::DailyGoldItemCtrl::blackCol, dark);
            s += dark ? 'd' : c->goldNumber->color() == engine::Color::white() ? 'w' : '?';
        }
        return s;
    };
    EXPECT_EQ(colours(), "dwwww");
    EXPECT_EQ(panel->itemCtrls[0]->goldNumber->text(),
              std::to_string(morlen::KPAdManager::Instance()->GetDailyGold(0)));
    double expected = 0;
    const char* after[] = {"vC...", "vvC..", "vvvC.", "vvvvC", "vvvvv"};
    for (int i = 0; i < 5; ++i) {
        // The expected sum comes from the same daily amounts that the panel shows, so the check is
        // that press i pays step i, whatever the amounts are.
        expected += morlen::KPAdManager::Instance()->GetDailyGold(i);
        Press(panel->btnAd);
        EXPECT_EQ(state(), after[i]) << i;
        std::string lit = after[i];
        // The expected colours follow from the state string, dark for the current step and white
        // for the rest: "vC..." becomes "wdwww", and "vvvvv" becomes "wwwww" because no step is
        // current any more.
        for (char& ch : lit) ch = ch == 'C' ? 'd' : 'w';
        EXPECT_EQ(colours(), lit) << i;
        EXPECT_DOUBLE_EQ(p.coins(), expected) << i;
        // Tags count from 1 while the loop counts from 0, so the first press reports
        // KP_DAILY_GOLD_1.
        EXPECT_EQ(panel->lastTag, "KP_DAILY_GOLD_" + std::to_string(i + 1));
        EXPECT_FALSE(panel->goLoading->activeSelf());
    }
    // The bar's value is not held to 1: with all five steps paid it reads 1.25.
    EXPECT_FLOAT_EQ(panel->barValue, 1.25f);
    // Counting requests shows that no ad was asked for; unchanged coins alone could also come from
    // an ad that paid nothing.
    const int requests = ad->requests;
    Press(panel->btnAd);
    EXPECT_EQ(ad->requests, requests) << "a sixth press is ignored";
    EXPECT_DOUBLE_EQ(p.coins(), expected);
}

// Covers two unhappy paths on the portrait panel: an ad that does not pay, and an answer that
// comes when the panel has closed. The day's count in the saved configuration moves only with a
// paid ad, so it reads 0 after the first and 1 after the second.
TEST_F(WeaponPanels, DailyGoldFailureAndAnAnswerAfterClosing) {
    SetMaxLevel(20);
    Player& p = Player::instance();
    p.SetCoins(0);
    auto* panel = Open<economy::DailyGoldAdController>(economy::DailyGoldAdController::PortraitPath);
    ASSERT_TRUE(panel);
    auto* bar = engine::GameObject::Create("Tips")->AddComponent<screens::UITips>();
    bar->tipWords =
        engine::Ref<engine::Text>(engine::GameObject::Create("Words")->AddComponent<engine::Text>());
    screens::UIManager::uiTips = engine::Ref<screens::UITips>(bar);
    ad->outcome = ecotest::ScriptedProvider::Skip;
    Press(panel->btnAd);
    EXPECT_TRUE(panel->noAdTipShown);
    EXPECT_EQ(bar->tipWords->text(), "PLEASE TRY AGAIN LATER") << "on the shared tip bar";
    EXPECT_EQ(morlen::SaveManager::Instance()->globalConfig.todayCount, 0);
    EXPECT_TRUE(panel->btnAd->interactable());

    ad->outcome = ecotest::ScriptedProvider::TimeOut;
    Press(panel->btnAd);
    EXPECT_FALSE(panel->btnAd->interactable()) << "loading";
    // Closes the panel while its request is still open. The answer given by hand below then has to
    // record the step and pay the coins without the panel.
    Press(panel->btnClose);
    Seconds(0.1f);
    ASSERT_TRUE(ad->pending);
    ad->pending(true, "someitem", 1);
    EXPECT_EQ(morlen::SaveManager::Instance()->globalConfig.todayCount, 1);
    EXPECT_DOUBLE_EQ(p.coins(), morlen::KPAdManager::Instance()->GetDailyGold(0));
}

// Recorded packs and the IAP manager's events are static, so both are reset at the start and again
// at the end. A pack left recorded by another test would be missing from the three items expected
// here.
TEST_F(WeaponPanels, StoreScreensGrantThroughTheReceiverAndHideBoughtPacks) {
    economy::StorePacks::Reset();
    tarnix::IAPManager::ResetStatics();
    Player& p = Player::instance();
    p.SetCoins(0);
    p.SetDollars(0);
    auto* coins = Open<economy::IapUIController>(economy::IapUIController::Path);
    ASSERT_TRUE(coins);
    EXPECT_FALSE(coins->btnRestore->gameObject().activeSelf());
    auto items = coins->gameObject().GetComponentsInChildren<economy::IapUIItemController>();
    ASSERT_EQ(items.size(), 3u);
    // Held as an engine Ref because it turns false once its object is destroyed, which the check
    // after the wait relies on.
    engine::Ref<economy::IapUIItemController> second(items[1]);
    Press(second->btnPurchase);
    // Plays the store's answer by hand and names the same product twice, as a repeated delivery
    // would.
    tarnix::IAPManager::OnSkusQueryRespond.Invoke(
        {economy::StorePacks::SkuOf(2), economy::StorePacks::SkuOf(2)});
    EXPECT_DOUBLE_EQ(p.coins(), second->rewardCoins) << "one grant for a pack named twice";
    EXPECT_TRUE(second->getIt->activeSelf());
    EXPECT_FALSE(second->btnPurchase->interactable());
    EXPECT_TRUE(second->tipAni->IsPlaying("PurchaseSuccessAni"));
    // The store's "nothing to restore" shows the screen's hint.
    tarnix::IAPManager::OnNoTransRestore.Invoke();
    EXPECT_TRUE(coins->tips->IsPlaying("PurchaseSuccessAni"));
    Seconds(1.5f);
    EXPECT_FALSE(second) << "the screen goes on after the bought look";
    auto* again = Open<economy::IapUIController>(economy::IapUIController::PortraitPath);
    auto left = again->gameObject().GetComponentsInChildren<economy::IapUIItemController>();
    // Pack 2 was recorded by the purchase above, so three items become two.
    EXPECT_EQ(left.size(), 2u) << "a recorded pack is not offered again";

    auto* gifts = Open<economy::AdBlockPanel>(economy::AdBlockPanel::Path);
    ASSERT_TRUE(gifts);
    auto packs = gifts->gameObject().GetComponentsInChildren<economy::AdblockCtrl>();
    ASSERT_EQ(packs.size(), 3u);
    // Pack ids start at 1, so the first control on the screen belongs to giftPack[1] and SkuOf(1).
    EXPECT_EQ(packs[0]->weaponList, screens::UIManager::giftPack[1]);
    Press(packs[0]->btnPurchase);
    // The store answers after the screen closed: still granted, never into the closed screen.
    engine::DestroyImmediate(&gifts->gameObject());
    tarnix::IAPManager::OnSkusQueryRespond.Invoke({economy::StorePacks::SkuOf(1)});
    EXPECT_TRUE(economy::StorePacks::GiftPackRecorded(1));
    // Dollars were set to 0 at the start and the earlier purchase paid coins, so the 2000 come
    // from this pack alone.
    EXPECT_EQ(p.dollars(), 2000);
    economy::StorePacks::Reset();
    tarnix::IAPManager::ResetStatics();
}

TEST_F(WeaponPanels, BackpackCellsCountFragmentsBeingCollectedAndComplete) {
    Player& p = Player::instance();
    p.SetWeaponOwn(1);
    p.SetWeaponInUse(1);
    auto* bag = Open<economy::BackpackPanelMgr>("UnPack/BackpackPanel");
    ASSERT_TRUE(bag);
    economy::BackpackItemUI* cell = nullptr;
    // Any weapon will do that is not in use, has no ad price and needs more than seven fragments,
    // so that a count of 7 is still a partial one. With several matches the last one is kept.
    for (auto& c : bag->cells)
        if (c && c->weaponId != 1 && economy::WeaponDesign(c->weaponId)->maxfragmentcount() > 7 &&
            !screens::UIManager::HasAdRewardPrice(c->weaponId))
            cell = c.get();
    ASSERT_TRUE(cell);
    const int32_t most = economy::WeaponDesign(cell->weaponId)->maxfragmentcount();
    p.weapons()[cell->weaponId] = pd::Inactive;
    p.SetFragmentCounts(cell->weaponId, 7);
    cell->Refresh();
    EXPECT_TRUE(cell->collecting->activeSelf());
    EXPECT_FALSE(cell->collected->activeSelf());
    EXPECT_EQ(cell->text_collecting->text(), fmt::format("7/{}", most));
    // The slider holds the share collected: with a maximum of 40, seven fragments would put it at
    // 0.175.
    EXPECT_FLOAT_EQ(cell->collectingSlider->value(), 7.0f / static_cast<float>(most));
    // Only the state changes here and the player's count stays at 7. The label still reads full,
    // so a weapon in stock shows its maximum on both sides and not the stored count.
    p.weapons()[cell->weaponId] = pd::InStock;
    cell->Refresh();
    EXPECT_FALSE(cell->collecting->activeSelf());
    EXPECT_TRUE(cell->collected->activeSelf());
    EXPECT_EQ(cell->text_collected->text(), fmt::format("{}/{}", most, most));
}

TEST_F(WeaponPanels, TheDaysFragmentWeaponPaysItsFragmentsOnlyForAWatchedAd) {
    Player& p = Player::instance();
    p.SetWeaponOwn(1);
    p.SetWeaponInUse(1);
    p.weapons()[14] = pd::Inactive;
    const std::string today = morlen::KPAdManager::TodayText();
    // Fixes the day's weapon to 14 under the same date text that the mark of the watched ad is
    // compared with further down.
    p.SetDayAdWeapon(today, 14);
    auto* bag = Open<economy::BackpackPanelMgr>("UnPack/BackpackPanel");
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->adWeapon, 14);
    economy::BackpackItemUI* cell = nullptr;
    for (auto& c : bag->cells)
        if (c && c->weaponId == 14) cell = c.get();
    // Two fields differ only in the case of one letter: go_randomAd is the badge on a cell that is
    // not selected, go_RandomAd the offer on the selected one. Swapping them still compiles, so
    // take care when editing these checks.
    ASSERT_TRUE(cell && cell->go_randomAd && cell->go_RandomAd);
    EXPECT_TRUE(cell->go_randomAd->activeSelf()) << "the badge on the cell not selected";

    // Selected: the offer of ten fragments (forty are missing), nothing paid yet.
    Press(cell->btn);
    EXPECT_TRUE(cell->go_RandomAd->activeSelf());
    EXPECT_FALSE(cell->go_randomAd->activeSelf());
    EXPECT_EQ(cell->fragmentCount->text(), "x10");
    EXPECT_EQ(p.GetFragmentCounts(14), 0);

    // No ad comes: one request while it loads, the watchdog gives up, nothing is recorded.
    ad->outcome = ecotest::ScriptedProvider::TimeOut;
    // The provider counts these requests apart from the ones the daily gold test reads. Two
    // presses during one load must raise the count by one.
    const int before = ad->fakeRequests;
    Press(cell->btn_RnadomAd);
    EXPECT_TRUE(cell->loading->activeSelf());
    EXPECT_FALSE(cell->watchVideo->activeSelf());
    Press(cell->btn_RnadomAd);
    EXPECT_EQ(ad->fakeRequests, before + 1);
    // The callback is dropped so that no answer can come. The 5.2 s then run past the watchdog,
    // which brings the watch look back without paying fragments or counting a view.
    ad->pendingFake = nullptr;
    Seconds(5.2f);
    EXPECT_FALSE(cell->loading->activeSelf());
    EXPECT_TRUE(cell->watchVideo->activeSelf());
    EXPECT_EQ(p.GetFragmentCounts(14), 0);
    EXPECT_EQ(p.WatchedAdCount(), 0);

    // Watched: the fragments, one view and today's mark, and the offer ends for the day.
    ad->outcome = ecotest::ScriptedProvider::Complete;
    Press(cell->btn_RnadomAd);
    // One view pays ten of the forty fragments missing, so the weapon is still incomplete while
    // the day's offer is over.
    EXPECT_EQ(p.GetFragmentCounts(14), 10);
    EXPECT_EQ(p.WatchedAdCount(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString(economy::DAY_WEAPON_AD), today);
    // -1 stands for no weapon on offer. The open panel reads it at once, and so does a panel
    // opened later the same day.
    EXPECT_EQ(bag->adWeapon, -1);
    EXPECT_FALSE(cell->go_RandomAd->activeSelf());
    engine::DestroyImmediate(&bag->gameObject());
    auto* again = Open<economy::BackpackPanelMgr>("UnPack/BackpackPanel");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->adWeapon, -1) << "one view a day";
}

TEST_F(WeaponPanels, BackpackShowsTheSelectedWeaponsPropertyBarsByItsKind) {
    Player& p = Player::instance();
    p.SetWeaponOwn(1);
    p.SetWeaponInUse(1);
    auto* bag = Open<economy::BackpackPanelMgr>("UnPack/BackpackPanel");
    ASSERT_TRUE(bag && bag->rifleProperties && bag->shotGunProperties && bag->bulletSlider);
    const pd::Weapon* rifle = economy::WeaponDesign(1);
    ASSERT_TRUE(rifle);
    EXPECT_EQ(bag->curWeaponName->text(), rifle->name());
    EXPECT_TRUE(bag->rifleProperties->activeSelf());
    EXPECT_TRUE(bag->riflePropertiesTxt->activeSelf());
    EXPECT_FALSE(bag->shotGunProperties->activeSelf());
    EXPECT_EQ(bag->bulletSpeedRatioText->text(), fmt::format("{}m/s", rifle->displaybulletspeed()));
    EXPECT_EQ(bag->magnificationRatioText->text(), fmt::format("+{}%", rifle->displayscopefov()));
    // Each bar shows its steps out of ten (the bar itself holds it to its range).
    EXPECT_FLOAT_EQ(bag->bulletSlider->value(),
                    std::clamp(economy::bars::BulletSpeed(rifle->displaybulletspeed()) / 10.0f, 0.0f, 1.0f));
    // Ten steps fill the bar, so 7 steps stand at 0.7, while 12 would give 1.2 and be held at 1.
    EXPECT_FLOAT_EQ(bag->magnificationSlider->value(),
                    std::clamp(economy::bars::ScopeFov(rifle->displayscopefov()) / 10.0f, 0.0f, 1.0f));

    // A shotgun's cartridges ride in its bullet speed and its reach in its scope.
    Press(bag->btn_Shotgun);
    // Changing the tab also selects a shotgun without a press on any cell. Its id is read from
    // preItem, so the expected texts follow whichever weapon that is.
    const pd::Weapon* shotgun = economy::WeaponDesign(bag->preItem->weaponId);
    ASSERT_TRUE(shotgun && shotgun->weapontype() == pd::Shotgun);
    EXPECT_EQ(bag->curWeaponName->text(), shotgun->name());
    EXPECT_FALSE(bag->rifleProperties->activeSelf());
    EXPECT_TRUE(bag->shotGunProperties->activeSelf());
    EXPECT_TRUE(bag->shotGunPropertiesTxt->activeSelf());
    EXPECT_EQ(bag->cartridgeCapacityTxt->text(), std::to_string(shotgun->displaybulletspeed()));
    EXPECT_FLOAT_EQ(
        bag->cartridgeSlider->value(),
        std::clamp(economy::bars::CartridgeCapacity(shotgun->displaybulletspeed()) / 10.0f, 0.0f, 1.0f));

    // The help opens and closes, its button's second child marking it open.
    Press(bag->btn_Tip);
    EXPECT_TRUE(bag->tip->activeSelf());
    EXPECT_TRUE(bag->btn_Tip->transform().GetChild(1)->gameObject().activeSelf());
    Press(bag->btn_Tip);
    EXPECT_FALSE(bag->tip->activeSelf());
    EXPECT_FALSE(bag->btn_Tip->transform().GetChild(1)->gameObject().activeSelf());
}

TEST_F(WeaponPanels, OnAnIOSDeviceTheGiftScreenSellsThroughItsRestorePanel) {
    economy::StorePacks::Reset();
    tarnix::IAPManager::ResetStatics();
    // Set before the screen opens, because on this platform a pack's button leads to the restore
    // panel instead of starting a sale.
    engine::Application::setPlatform(engine::RuntimePlatform::IPhonePlayer);
    Player& p = Player::instance();
    p.SetDollars(0);
    auto* gifts = Open<economy::AdBlockPanel>(economy::AdBlockPanel::Path);
    ASSERT_TRUE(gifts && gifts->restorePanel);
    economy::RestorePanelForIOS& panel = *gifts->restorePanel;
    auto packs = gifts->gameObject().GetComponentsInChildren<economy::AdblockCtrl>();
    ASSERT_EQ(packs.size(), 3u);
    auto* item2 = panel.Item(2);
    ASSERT_TRUE(item2 && panel.Item(1) && panel.Item(3));
    // The panel has one item for each of the packs 1 to 3, and an id beyond them gives null.
    EXPECT_FALSE(panel.Item(4));

    // The pack's own button only opens the panel on it: nothing is sold from the screen.
    Press(packs[1]->btnPurchase);
    EXPECT_TRUE(item2->gameObject().activeSelf());
    EXPECT_FALSE(panel.Item(1)->gameObject().activeSelf());
    EXPECT_TRUE(panel.mAni->IsPlaying(economy::RestorePanelForIOS::Clip));
    EXPECT_EQ(item2->weaponList, screens::UIManager::giftPack[2]);
    // The store names pack 2 although no purchase was asked for. With no sale open the answer must
    // grant nothing, which shows that the screen's button did no more than open the panel.
    tarnix::IAPManager::OnSkusQueryRespond.Invoke({economy::StorePacks::SkuOf(2)});
    EXPECT_FALSE(economy::StorePacks::GiftPackRecorded(2)) << "no sale was opened by the screen's button";
    EXPECT_EQ(p.dollars(), 0);

    // The store's "nothing to restore" shows the item's hint.
    Press(item2->btn_Restore);
    tarnix::IAPManager::OnNoTransRestore.Invoke();
    EXPECT_TRUE(item2->tips->IsPlaying("PurchaseSuccessAni"));

    // Bought from the panel: the gift screen's grant and its item's bought look, the panel folded away.
    Press(item2->btn_Purchase);
    // The same answer as before now finds a sale opened by the panel's purchase button, and this
    // time the pack is recorded and paid.
    tarnix::IAPManager::OnSkusQueryRespond.Invoke({economy::StorePacks::SkuOf(2)});
    EXPECT_TRUE(economy::StorePacks::GiftPackRecorded(2));
    EXPECT_EQ(p.dollars(), packs[1]->rewardCoins);
    EXPECT_EQ(gifts->coinText->text(), Global::CurrencyScaleConversion(p.dollars())) << "shown at once";
    EXPECT_TRUE(packs[1]->tipAni->IsPlaying("PurchaseSuccessAni"));
    EXPECT_FALSE(item2->gameObject().activeSelf());
    // The panel folds by its horizontal scale: x is 0 when folded and 1 when open, with the other
    // axes left at 1.
    EXPECT_EQ(panel.point->localScale(), (engine::Vector3{0, 1, 1}));
    EXPECT_TRUE(packs[1]->getIt->activeSelf());
    Seconds(1.5f);
    // Only the bought pack goes after its success look. The coin screen behaves differently and
    // closes as a whole.
    EXPECT_FALSE(packs[1]->gameObject().activeSelf()) << "pack 2 leaves the screen, which stays";

    // Opened again on another pack and closed: unfolded, then folded with the item hidden.
    Press(packs[0]->btnPurchase);
    EXPECT_EQ(panel.point->localScale(), (engine::Vector3{1, 1, 1}));
    Press(panel.Item(1)->btn_close);
    EXPECT_FALSE(panel.Item(1)->gameObject().activeSelf());
    EXPECT_EQ(panel.point->localScale(), (engine::Vector3{0, 1, 1}));

    // The platform and the store state outlive the test, so they are put back by hand for the
    // tests that follow.
    engine::Application::setPlatform(engine::RuntimePlatform::Android);
    economy::StorePacks::Reset();
    tarnix::IAPManager::ResetStatics();
}

TEST_F(WeaponPanels, TheWeaponGotScreensTakeButtonEquipsTheWeaponOnce) {
    Player& p = Player::instance();
    p.SetWeaponOwn(1);
    p.SetWeaponInUse(1);
    // A win screen puts an owned weapon in hand and closes, telling its opener once.
    p.SetWeaponOwn(23);
    // A counter and not a flag, so that a close reported twice would show as 2.
    int closed = 0;
    auto* win = Open<economy::PurchaseSuccess>(economy::PurchaseSuccess::Path);
    ASSERT_TRUE(win && win->purchase);
    win->isWinPanel = true;
    win->onClose = [&] { ++closed; };
    win->OnShow(23);
    // The Ref turns false when the screen is destroyed, while the raw pointer could not be asked
    // after the press.
    engine::Ref<economy::PurchaseSuccess> winRef(win);
    Press(win->purchase);
    EXPECT_TRUE(p.IsWeaponInUse(23));
    EXPECT_FALSE(winRef);
    EXPECT_EQ(closed, 1);

    // After a backpack purchase the take button equips through the cell on show.
    p.SetWeaponInUse(1);
    p.weapons()[3] = pd::Inactive;
    p.SetWeaponInStock(3);
    const pd::Weapon* w = economy::WeaponDesign(3);
    ASSERT_TRUE(w);
    // The player holds exactly the price, so the 0 checked after the purchase also shows that
    // taking the weapon in hand costs nothing more.
    p.SetDollars(w->price());
    auto* bag = Open<economy::BackpackPanelMgr>("UnPack/BackpackPanel");
    ASSERT_TRUE(bag);
    for (auto& c : bag->cells)
        if (c->weaponId == 3) Press(c->btn);
    // The take button equips through the cell on show, so weapon 3 has to be the selected one
    // before it is bought.
    ASSERT_TRUE(bag->curItemUI && bag->curItemUI->weaponId == 3);
    // Called directly, without the cell's purchase button, so that the outcome can be checked
    // before the result screen is used.
    bag->OnPurchase(3);
    ASSERT_EQ(bag->lastOutcome, economy::Outcome::Done);
    ASSERT_TRUE(bag->purchaseSuss);
    EXPECT_FALSE(bag->purchaseSuss->isWinPanel);
    Seconds(0.1f);
    Press(bag->purchaseSuss->purchase);
    EXPECT_TRUE(p.IsWeaponInUse(3));
    EXPECT_EQ(p.dollars(), 0);

    // Closed without taking it: the cell on show offers its equip action.
    p.weapons()[7] = pd::Inactive;
    p.SetWeaponInStock(7);
    p.SetDollars(economy::WeaponDesign(7)->price());
    for (auto& c : bag->cells)
        if (c->weaponId == 7) Press(c->btn);
    ASSERT_TRUE(bag->curItemUI && bag->curItemUI->weaponId == 7);
    bag->OnPurchase(7);
    ASSERT_TRUE(bag->purchaseSuss);
    Seconds(0.1f);
    // Invoked without Press, so no time passes and the cell has to offer its equip action at once.
    bag->purchaseSuss->btnClose->onClick.Invoke();
    EXPECT_TRUE(bag->curItemUI->go_Equip->activeSelf());
    EXPECT_FALSE(bag->curItemUI->go_Puechase->activeSelf());
    // Weapon 3 was taken in hand in the part above and must still be there after 7 is bought and
    // its screen closed.
    EXPECT_TRUE(p.IsWeaponInUse(3)) << "closing equips nothing";
}

TEST_F(WeaponPanels, TheWeaponGotScreenShowsTheGradeLetterOnItsGradesBackground) {
    // The background child for each grade: A the first, C and B the second, S and above the third.
    struct Case {
        pd::WeaponGrade grade;
        int child;
    } cases[] = {{pd::C, 1}, {pd::B, 1}, {pd::A, 0}, {pd::S, 2}, {pd::SS, 2}, {pd::SSS, 2}};
    // A copy of the design data, so the grades changed below do not reach the shared economy
    // design.
    pd::GamePredata root = ecotest::EconomyDesign()->root();
    for (const Case& c : cases) {
        (*root.mutable_weapons())[3].set_grade(c.grade);
        // Changing the copy alone would reach no screen. Each round parses it into a new design
        // and puts that in place before the screen opens.
        design_ = tarnix::DesignData::Parse(root.SerializeAsString());
        auto* screen = Open<economy::PurchaseSuccess>(economy::PurchaseSuccess::Path);
        ASSERT_TRUE(screen && screen->RewardBg && screen->mLevel);
        screen->OnShow(3);
        auto& bg = screen->RewardBg->transform();
        ASSERT_EQ(bg.childCount(), 3);
        // All three children are checked, so a background left on by mistake fails just as a
        // missing one does.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(bg.GetChild(i)->gameObject().activeSelf(), i == c.child)
                << "grade " << c.grade << " child " << i;
        ASSERT_TRUE(screen->mLevel->sprite());
        // The letter's picture carries the name of the enum value, so grade SS needs a sprite
        // called "SS". Renaming a grade means renaming its sprite too.
        EXPECT_EQ(screen->mLevel->sprite()->name(), pd::WeaponGrade_Name(c.grade));
        EXPECT_EQ(screen->mLevel->sprite(), screen->RewardLevel->sprite());
        engine::DestroyImmediate(&screen->gameObject());
    }
}

TEST_F(WeaponPanels, APurchaseTipPlayingKeepsItsClipAndOnlyChangesItsWords) {
    auto* tip = Open<economy::PurchaseTip>(economy::PurchaseSuccess::TipPath);
    ASSERT_TRUE(tip && tip->ani);
    const std::string& shop = economy::PurchaseTip::tipsShopAni;
    tip->OnCoinInsufficient(pd::Diamond);
    EXPECT_EQ(tip->tipTxt->text(), "NO ENOUGH DIAMONDS");
    EXPECT_TRUE(tip->ani->IsPlaying(shop));
    // Lets the clip run on a little, so that a restart would show in its time.
    Seconds(0.4f);
    tip->OnCoinInsufficient(pd::Coin);
    // The words change twice while the clip runs, and the last call wins.
    tip->TipsOfNoAd();
    EXPECT_EQ(tip->tipTxt->text(), "PLEASE TRY AGAIN LATER");
    EXPECT_TRUE(tip->ani->IsPlaying(shop)) << "the clip under way goes on";
    // A restarted clip would also count as playing, so its time is what proves that it went on:
    // 0.4 s have passed, and a clip begun again would stand near zero.
    EXPECT_GT(tip->ani->GetState(shop)->time(), 0.3f) << "not started again";
    // Altogether 1.4 s have gone by, which lets the shop clip end. The next tip is then free to
    // start a clip of its own.
    Seconds(1.0f);
    tip->TipsOfDrawing();
    EXPECT_EQ(tip->tipTxt->text(), "IN THE DRAWINGS");
    EXPECT_TRUE(tip->ani->IsPlaying(economy::PurchaseTip::tipsEnterAni));
}

// The price is 50 dollars: 100 leaves 50, exactly 50 leaves 0, and 49 is refused. The level-10
// flag does not change the price; it only takes the close button away until the weapon is bought.
TEST_F(WeaponPanels, AWonWeaponIsSoldOnTheBuyFormForDollars) {
    struct Case {
        int dollars;
        bool level10;
        bool bought;
    } cases[] = {{100, false, true}, {50, true, true}, {49, false, false}, {49, true, false}};
    for (const Case& c : cases) {
        Player& p = Player::instance();
        p.weapons()[24] = pd::Inactive;
        p.SetWeaponInStock(24);
        p.SetDollars(c.dollars);
        int closed = 0;
        auto* screen = economy::PurchaseSuccess::OfferForPrice(24, c.level10, [&] { ++closed; });
        ASSERT_TRUE(screen);
        // Tells after the close whether the screen was really destroyed.
        engine::Ref<economy::PurchaseSuccess> ref(screen);
        Seconds(0.1f);
        EXPECT_TRUE(screen->BtnPurchase->gameObject().activeSelf());
        EXPECT_FALSE(screen->purchase->gameObject().activeSelf()) << "an unpaid prize is not taken in hand";
        EXPECT_EQ(screen->TxtPurchase->text(), "50");
        EXPECT_EQ(screen->btnClose->gameObject().activeSelf(), !c.level10) << "the level-10 case only buys";
        Press(screen->BtnPurchase);
        EXPECT_EQ(p.IsWeaponOwn(24), c.bought) << c.dollars;
        EXPECT_EQ(p.dollars(), c.bought ? c.dollars - 50 : c.dollars);
        EXPECT_EQ(screen->BtnPurchase->gameObject().activeSelf(), !c.bought);
        if (!c.bought) {
            ASSERT_TRUE(screen->NoEnoughCoin);
            EXPECT_EQ(screen->NoEnoughCoin->tipTxt->text(), "NO ENOUGH COINS");
            Press(screen->BtnPurchase);
            EXPECT_EQ(p.dollars(), c.dollars) << "a second try takes nothing either";
        } else {
            EXPECT_TRUE(screen->btnClose->gameObject().activeSelf());
            // The buy button is hidden by now, but Press fires its handler all the same, so a
            // second payment has to be refused by the handler itself.
            Press(screen->BtnPurchase);
            EXPECT_EQ(p.dollars(), c.dollars - 50) << "paid once";
            EXPECT_TRUE(screen->purchase->gameObject().activeSelf());
        }
        // Neither a purchase nor a refusal closes the screen, so the opener has heard nothing yet.
        EXPECT_EQ(closed, 0);
        // Copied out because the screen that holds the field is about to be destroyed. If no tip
        // was made, or it went away with the screen, the Ref reads false and nothing is left to
        // remove.
        engine::Ref<economy::PurchaseTip> tip = screen->NoEnoughCoin;
        // In the unpaid level-10 case the close button is hidden, but its handler still works when
        // invoked directly, so that round ends like the others.
        screen->btnClose->onClick.Invoke();
        Seconds(0.1f);
        EXPECT_FALSE(ref);
        EXPECT_EQ(closed, 1);
        if (tip) engine::DestroyImmediate(&tip->gameObject());
    }
}

// Marking the listed weapons as owned first leaves 23 as the one weapon this test puts in stock.
// Its price of 100 dollars is tried from both sides: 99 keeps the tab's point dark and 100 lights
// it.
TEST_F(WeaponPanels, BackpackTabRedPointsMarkAnAffordableWeaponInStock) {
    Player& p = Player::instance();
    for (int32_t id : {1, 3, 5, 6, 7, 9, 23, 40}) p.weapons()[id] = pd::Own;
    p.weapons()[23] = pd::InStock;  // a shotgun for 100 dollars
    struct Case {
        int dollars;
        bool shotgunPoint;
    } cases[] = {{99, false}, {100, true}};
    for (const Case& c : cases) {
        p.mutableInfo().set_dollars(c.dollars);
        auto* bag = Open<economy::BackpackPanelMgr>("UnPack/BackpackPanel");
        ASSERT_TRUE(bag);
        Press(bag->btn_Shotgun);
        EXPECT_EQ(bag->point_shotGun->activeSelf(), c.shotgunPoint) << c.dollars;
        // The rifle tab's point must stay dark even at 100 dollars: money alone does not light it.
        EXPECT_FALSE(bag->point_rifle->activeSelf()) << "no rifle in stock";
        engine::DestroyImmediate(&bag->gameObject());
    }
}

TEST_F(WeaponPanels, PurchaseResultShowsTheStatsOfARifleOrAShotgun) {
    // Works on a copy of the design data, since the stats of weapons 3 and 23 are about to be
    // overwritten.
    pd::GamePredata root = ecotest::EconomyDesign()->root();
    auto& rifle = (*root.mutable_weapons())[3];
    // Fixed stats allow literal expected texts: 1.5 shows as "1.5s", 600 as "600m/s" and 30 as
    // "+30%".
    rifle.set_displaypreparespeed(1.5f), rifle.set_displaybulletspeed(600), rifle.set_displayscopefov(30);
    auto& shotgun = (*root.mutable_weapons())[23];
    // For a shotgun the same two fields mean other things: 6 is shown as the chamber capacity and
    // 20 as the range, "+20%".
    shotgun.set_displaybulletspeed(6), shotgun.set_displayscopefov(20);
    design_ = tarnix::DesignData::Parse(root.SerializeAsString());
    struct Case {
        int32_t weapon;
        bool rifleStats, shotgunStats;
        std::vector<std::string> texts;  // prepare, bullet, magnification / chamber, range
    } cases[] = {{3, true, false, {"1.5s", "600m/s", "+30%"}},
                 {23, false, true, {"6", "+20%"}},
                 {40, false, false, {}}};  // a machine gun shows no stats
    // The texts are read only under their kind's flag. The rifle row has three, the shotgun row
    // two and the machine gun row none, so no index runs past the end.
    for (const Case& c : cases) {
        auto* screen = Open<economy::PurchaseSuccess>("UnPack/Gain_weaponNew");
        ASSERT_TRUE(screen);
        screen->OnShow(c.weapon);
        EXPECT_EQ(screen->goPropertyRiflt->activeSelf(), c.rifleStats) << c.weapon;
        EXPECT_EQ(screen->goPropertyShotGun->activeSelf(), c.shotgunStats) << c.weapon;
        if (c.rifleStats) {
            EXPECT_EQ(screen->prepareSpeedRatioText->text(), c.texts[0]);
            EXPECT_EQ(screen->bulletSpeedRatioText->text(), c.texts[1]);
            EXPECT_EQ(screen->magnificationRatioText->text(), c.texts[2]);
        }
        if (c.shotgunStats) {
            EXPECT_EQ(screen->chamberCapacityText->text(), c.texts[0]);
            EXPECT_EQ(screen->attackRangeText->text(), c.texts[1]);
        }
        engine::DestroyImmediate(&screen->gameObject());
    }
    // A weapon collected by fragments shows them complete.
    auto* screen = Open<economy::PurchaseSuccess>("UnPack/Gain_weaponNew");
    screen->OnShow(14);
    // No fragment count is set for 14 in this test, so both numbers show the weapon's full
    // requirement, not what the player has collected.
    EXPECT_EQ(screen->RewardTxt->text(), "40 / 40");
}

TEST_F(WeaponPanels, BackpackCellsWearTheirBackgroundHighlightAndAdPriceLock) {
    Player& p = Player::instance();
    p.SetWeaponOwn(1);
    p.SetWeaponInUse(1);
    p.SetWeaponOwn(3);
    auto* bag = Open<economy::BackpackPanelMgr>("UnPack/BackpackPanel");
    ASSERT_TRUE(bag);
    auto cell = [&](int32_t id) -> economy::BackpackItemUI* {
        for (auto& c : bag->cells)
            if (c && c->weaponId == id) return c.get();
        return nullptr;
    };
    economy::BackpackItemUI *inUse = cell(1), *got = cell(3), *collecting = nullptr;
    // Takes the first cell still collecting but passes over the day's ad weapon, whose badge would
    // add a part to the exact string expected below.
    for (auto& c : bag->cells)
        if (!collecting && c->look == economy::CellLook::Collecting && c->weaponId != bag->adWeapon)
            collecting = c.get();
    ASSERT_TRUE(inUse && got && collecting);
    // Shows() names the parts on show in one string, so a part that should be off fails the
    // comparison as much as one that is missing.
    EXPECT_EQ(inUse->Shows(), "common_gain select_gain acquired equipLogo") << "opened on the weapon in use";
    EXPECT_EQ(inUse->text_weaponName->text(), economy::WeaponDesign(1)->name());
    EXPECT_EQ(got->Shows(), "common_gain acquired");
    EXPECT_EQ(collecting->Shows(), "common_notGain");
    // Selecting an owned weapon adds the highlight and the equip action to its cell, while the
    // previous cell loses the highlight but keeps its equip logo: selection and use are separate
    // things.
    Press(got->btn);
    EXPECT_EQ(got->Shows(), "common_gain select_gain acquired go_Equip equip_EN");
    EXPECT_EQ(inUse->Shows(), "common_gain acquired equipLogo") << "the highlight moved";
    // A weapon still being collected takes the highlight for weapons not gained, and no equip
    // action comes with it.
    Press(collecting->btn);
    EXPECT_EQ(collecting->Shows(), "common_notGain select_notGain");
    EXPECT_EQ(got->Shows(), "common_gain acquired");
    // The ad-price weapon locks its button while the ad-price weapons screen is closed (the player proxy's
    // highest level reads 1).
    economy::BackpackItemUI* adPrice = cell(31);
    ASSERT_TRUE(adPrice);
    EXPECT_EQ(adPrice->look, economy::CellLook::AdPriceNotGot);
    Press(adPrice->btn);
    EXPECT_EQ(adPrice->Shows(), "common_notGain select_notGain AdColleting go_ByAd btn_lock");
}

TEST_F(WeaponPanels, ShopShowsATabsCellsOnePerFrameAndMasksAnAdViewWeaponDuringTheCountDown) {
    Player& p = Player::instance();
    // 9 is paid in ad views.
    p.weapons()[9] = pd::InStock;
    screens::UIManager::IsAdCountDown = true;
    screens::UIManager::coolingTime = 4;
    // Created by hand and not through Open, which would run its 20 reveal frames and bring the
    // cells out before their arrival could be watched.
    auto* bp = engine::Resources::Load<engine::Blueprint>("UnPack/ShopPanel");
    ASSERT_TRUE(bp);
    auto* shop = engine::Instantiate(bp)->GetComponent<economy::WeaponShopPanel>();
    ASSERT_TRUE(shop);
    Seconds(0.1f);
    ASSERT_TRUE(shop->typeManager);
    auto& tm = *shop->typeManager;
    auto active = [&] {
        std::size_t n = 0;
        for (auto& c : tm.cells) n += c && c->gameObject().activeSelf();
        return n;
    };
    ASSERT_GT(tm.cells.size(), 4u);
    EXPECT_LT(active(), tm.cells.size()) << "not all at once";
    // The count so far is taken as the base, because the number of frames in the first tenth of a
    // second is not fixed here.
    const std::size_t early = active();
    engine::Application::StepFrames(1, 0.05f);
    EXPECT_EQ(active(), early + 1) << "one more per frame";
    // One frame per cell is more than enough, as some cells are out already.
    engine::Application::StepFrames(static_cast<int>(tm.cells.size()), 0.05f);
    EXPECT_EQ(active(), tm.cells.size());
    const auto rifles = tm.cells;
    tm.WeaponShopInit(*shop, pd::Shotgun);
    const std::size_t first = active();
    // Right after the tab change at most one shotgun may show; the rest have to wait for their
    // frames.
    EXPECT_LE(first, 1u);
    engine::Application::StepFrames(1, 0.05f);
    EXPECT_EQ(active(), first + 1) << "the shotguns come one per frame too";
    engine::Application::StepFrames(static_cast<int>(tm.cells.size()), 0.05f);
    economy::WeaponItemUI* adView = nullptr;
    // Weapon 9 is a rifle, so it is looked for in the saved list now that tm.cells holds the
    // shotguns.
    for (auto& c : rifles)
        if (c->weaponId == 9) adView = c.get();
    ASSERT_TRUE(adView && adView->mask);
    // These three conditions come before the mask check, so that a wrong set-up is not mistaken
    // for a wrong mask.
    ASSERT_EQ(economy::WeaponStateOf(9), pd::InStock);
    ASSERT_TRUE(screens::UIManager::IsAdCountDown);
    ASSERT_FALSE(screens::UIManager::IsAdRewardWeapon(9));
    adView->ShowWeaponState();
    EXPECT_FLOAT_EQ(adView->mask->fillAmount(), 4.0f / 5.0f)
        << "the rest of the count-down over its full span";
    // Forty frames of 0.05 s are 2 s: 2 of the 5 seconds remain, a fill of 0.4, with some
    // tolerance for where the frames fall. Sixty more frames are another 3 s, longer than what is
    // left, and the fill stops at 0 instead of going below it.
    engine::Application::StepFrames(40, 0.05f);
    EXPECT_NEAR(adView->mask->fillAmount(), 0.4f, 0.03f);
    engine::Application::StepFrames(60, 0.05f);
    EXPECT_FLOAT_EQ(adView->mask->fillAmount(), 0.0f);
    // A weapon not paid in views, or no count-down running, leaves its mask alone.
    screens::UIManager::IsAdCountDown = false;
    // The count-down left the mask at 0, so a 0.7 still there after the redraw shows that the cell
    // did not write to it.
    adView->mask->setFillAmount(0.7f);
    adView->ShowWeaponState();
    EXPECT_FLOAT_EQ(adView->mask->fillAmount(), 0.7f);
    tm.WeaponShopInit(*shop, pd::Riflt);
    EXPECT_EQ(tm.cells, rifles) << "a second visit builds no new cells";
}

TEST_F(WeaponPanels, GiftPacksListTheirWeaponsInTheirRowsAndTheRestorePanelToo) {
    auto* gifts = Open<economy::AdBlockPanel>(economy::AdBlockPanel::Path);
    ASSERT_TRUE(gifts);
    // Reads the weapon ids of the rows under a component and compares each row's label with the
    // design data on the way. The true argument takes in inactive rows as well, so the lists can
    // be read from items that are not on show.
    auto rowsOf = [](engine::Component& c) {
        std::vector<int32_t> ids;
        for (auto* row : c.GetComponentsInChildren<economy::AdBlockItem>(true)) {
            ids.push_back(row->weaponId);
            const pd::Weapon* w = economy::WeaponDesign(row->weaponId);
            EXPECT_TRUE(w && row->weaponName->text() == w->name()) << row->weaponId;
        }
        return ids;
    };
    auto packs = gifts->gameObject().GetComponentsInChildren<economy::AdblockCtrl>();
    ASSERT_EQ(packs.size(), 3u);
    for (auto* pack : packs) EXPECT_EQ(rowsOf(*pack), screens::UIManager::giftPack[pack->rewardID]);
    // A second start keeps the rows as they were given.
    packs[0]->weaponList = {1};
    // Start runs again with another list in place. The rows must still be those of pack 1: the
    // second run neither adds rows nor relabels the old ones.
    packs[0]->Start();
    EXPECT_EQ(rowsOf(*packs[0]), screens::UIManager::giftPack[1]);
    for (auto* item : gifts->gameObject().GetComponentsInChildren<economy::RestoreItem>(true)) {
        // Run by hand so that the item's rows exist before they are read.
        item->Start();
        EXPECT_EQ(rowsOf(*item), screens::UIManager::giftPack[item->rewardID]);
    }
}

TEST_F(WeaponPanels, BackpackStandsTheSelectedWeaponsModelOneAtATimeBeforeItsCamera) {
    Player& p = Player::instance();
    p.SetWeaponOwn(1);
    p.SetWeaponInUse(1);
    auto* bag = Open<economy::BackpackPanelMgr>("UnPack/BackpackPanel");
    ASSERT_TRUE(bag && bag->modelRoot && bag->modelCamera);
    auto cell = [&](int32_t id) -> economy::BackpackItemUI* {
        for (auto& c : bag->cells)
            if (c && c->weaponId == id) return c.get();
        return nullptr;
    };
    ASSERT_TRUE(bag->currDispaly);
    EXPECT_EQ(bag->currDispaly->name(), "1(Clone)");
    EXPECT_EQ(bag->currDispaly->transform().parent(), bag->modelRoot.get());
    // The direction from the camera to the model. Its dot product with the camera's forward vector
    // is the cosine of the angle between them, so a value above 0.99 keeps the model within about
    // 8 degrees of the centre of view.
    const engine::Vector3 toModel =
        bag->currDispaly->transform().position() - bag->modelCamera->transform().position();
    EXPECT_GT(engine::Vector3::Dot(bag->modelCamera->transform().forward(), toModel.normalized()), 0.99f)
        << "the camera looks at the model";
    struct Case {
        int32_t id;
        const char* model;  // "" for a weapon without a display model
    } cases[] = {{3, "3(Clone)"}, {14, ""}, {1, "1(Clone)"}};
    // The order matters: from 3 to 14 the old model has to go with none to replace it, and from 14
    // to 1 a model has to come back to an empty root.
    for (const Case& c : cases) {
        ASSERT_TRUE(cell(c.id)) << c.id;
        Press(cell(c.id)->btn);
        EXPECT_EQ(bag->currDispaly ? bag->currDispaly->name() : "", c.model) << c.id;
        EXPECT_EQ(bag->modelRoot->childCount(), *c.model ? 1 : 0) << "one model at a time";
    }
    // A purchase's result screen hides the model until it closes.
    p.weapons()[3] = pd::InStock;
    p.mutableInfo().set_dollars(1000);
    // Weapon 1 was selected last, so 3 is selected again before its purchase button is pressed.
    Press(cell(3)->btn);
    Press(cell(3)->btn_Purchase);
    ASSERT_TRUE(bag->purchaseSuss && bag->currDispaly);
    // The model is hidden, not destroyed, so that closing the result screen can simply show the
    // same object again.
    EXPECT_FALSE(bag->currDispaly->activeSelf());
    Press(bag->purchaseSuss->btnClose);
    EXPECT_TRUE(bag->currDispaly->activeSelf());
}
