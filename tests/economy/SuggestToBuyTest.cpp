// The result screen's purchase suggestion: which weapon it offers for the player's balances, the map order
// that settles equal prices, an offer made once per run, and the purchase through its box (paid once, owned
// after a restart, the weapon-got screen opened, the box hidden) or refused when the offer no longer holds.
#include <algorithm>

#include "EconomyFixture.h"
#include "config/ConfigFixture.h"
#include "economy/EconomyComponentTypes.h"
#include "economy/SuggestToBuyInfo.h"
#include "engine/Blueprints.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "frame/boot/Global.h"
#include "frame/sound/SoundManager.h"
#include "match/BattleResultItem.h"
#include "match/BattleResultPanel.h"
#include "match/MatchComponentTypes.h"
#include "match/WinOrLosePanel.h"

using economy::SuggestToBuyInfo;
using tarnix::Player;
namespace pd = tarnix::data;

namespace {

class Suggest : public ecotest::Economy {
  protected:
    void SetUp() override {
        Economy::SetUp();
        economy::LinkComponentTypes();
        match::LinkComponentTypes();
        (void)engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        engine::Resources::Register("Sound/SE_PITH_ON", std::make_shared<engine::AudioClip>("SE_PITH_ON", 1));
        // The result's level bar reads the challenge levels: ten plain ones.
        configtest::writeChallengeLevels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    }
    void TearDown() override {
        engine::Resources::Unregister("Sound/SE_PITH_ON");
        Economy::TearDown();
        engine::Application::Reset();
    }
    // No weapon owned or for sale, then these for sale.
    static void OnlyInStock(const std::vector<int>& ids) {
        Player::instance().weapons().clear();
        Player::instance().SaveInfo();
        Stock(ids);
    }
    static void Stock(const std::vector<int>& ids) {
        for (int id : ids) Player::instance().SetWeaponInStock(id);
    }
    static void Balances(int dollars, int diamonds) {
        Player::instance().SetDollars(dollars);
        Player::instance().SetDiamonds(diamonds);
    }
    static WinOrLosePanel* OpenPanel() {
        auto* bp = engine::Resources::Load<engine::Blueprint>(WinOrLosePanel::Path);
        EXPECT_TRUE(bp);
        auto* go = bp ? engine::Instantiate(bp) : nullptr;
        return go ? go->GetComponent<WinOrLosePanel>() : nullptr;
    }
    static bool Chimed() {
        engine::Application::StepFrames(2, 0.05f);
        return Zt::Sound::SoundManager::Instance()->IsPlaying("SE_PITH_ON", 2);
    }
};

TEST_F(Suggest, TheOfferIsTheFirstDiamondWeaponElseTheDearestDollarOne) {
    struct Case {
        const char* what;
        std::vector<int> inStock, owned, shownBefore;
        int dollars, diamonds;
        std::vector<int32_t> dollarList, diamondList;
        int32_t offer;
    };
    const Case cases[] = {
        {"a diamond 10 beats a dollar 5000", {5, 7}, {}, {}, 5000, 10, {5}, {7}, 7},
        {"dollar weapons dearest first", {3, 5, 23, 14}, {}, {}, 6000, 0, {5, 3, 23, 14}, {}, 5},
        {"a price equal to the balance is affordable", {3, 7, 40}, {}, {}, 300, 899, {3}, {7}, 7},
        {"one short of every price", {3, 7}, {}, {}, 299, 9, {}, {}, -1},
        {"locked and owned weapons are not for sale", {3}, {3, 5}, {}, 9000, 900, {}, {}, -1},
        {"offered before in this run", {5, 7}, {}, {7}, 5000, 10, {5}, {}, 5},
        {"coin and ad-view weapons are never offered", {1, 9}, {}, {}, 9000, 900, {}, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OnlyInStock(c.inStock);
        for (int id : c.owned) Player::instance().SetWeaponOwn(id);
        Balances(c.dollars, c.diamonds);
        screens::UIManager::shownWeapons.assign(c.shownBefore.begin(), c.shownBefore.end());
        const economy::SuggestChoice got = SuggestToBuyInfo::Choose(c.dollars, c.diamonds);
        EXPECT_EQ(got.dollar, c.dollarList);
        EXPECT_EQ(got.diamond, c.diamondList);
        EXPECT_EQ(got.weapon, c.offer);
    }
}

// Weapons 5 and 6 both cost 5000 dollars: the one the design file lists first is offered, whatever its id.
TEST_F(Suggest, EqualPricesKeepTheDesignFileOrder) {
    const pd::GamePredata all = ecotest::EconomyDesign()->root();
    for (const std::vector<int>& order : {std::vector<int>{5, 6}, std::vector<int>{6, 5}}) {
        SCOPED_TRACE(order.front());
        // Each weapon in its own message: the parsed file keeps them in the order they are written.
        std::string bytes;
        for (int id : order) {
            pd::GamePredata one;
            (*one.mutable_weapons())[id] = all.weapons().at(id);
            bytes += one.SerializeAsString();
        }
        design_ = tarnix::DesignData::Parse(bytes);
        Restart();
        Stock({5, 6});
        const economy::SuggestChoice got = SuggestToBuyInfo::Choose(5000, 0);
        EXPECT_EQ(got.dollar, (std::vector<int32_t>(order.begin(), order.end())));
        EXPECT_EQ(got.weapon, order.front());
    }
}

TEST_F(Suggest, EachWeaponIsOfferedOnceARunAndNothingInStockShowsNothing) {
    Stock({5, 7});
    Balances(5000, 10);
    auto* first = OpenPanel();
    ASSERT_TRUE(first && first->suggestToBuy);
    SuggestToBuyInfo* box = first->suggestToBuy.get();
    EXPECT_FALSE(box->gameObject().activeSelf()) << "hidden until the result screen asks";
    first->ShowPurchaseTips();
    EXPECT_TRUE(box->gameObject().activeSelf());
    EXPECT_EQ(box->weaponID, 7);
    EXPECT_EQ(box->type, pd::Diamond);
    EXPECT_EQ(box->price->text(), "10");
    EXPECT_TRUE(Chimed());
    engine::DestroyImmediate(&first->gameObject());

    // The next level: weapon 7 is still affordable and not bought, yet the offer moves on.
    auto* second = OpenPanel();
    ASSERT_TRUE(second && second->suggestToBuy);
    second->ShowPurchaseTips();
    EXPECT_EQ(second->suggestToBuy->weaponID, 5);
    EXPECT_EQ(second->suggestToBuy->price->text(), "5000");
    EXPECT_EQ(screens::UIManager::shownWeapons, (std::vector<int>{7, 5}));
    engine::DestroyImmediate(&second->gameObject());
    Seconds(2.0f);  // the chime ends

    // Both offered: nothing is left to show, and no sound plays.
    auto* third = OpenPanel();
    ASSERT_TRUE(third && third->suggestToBuy);
    third->ShowPurchaseTips();
    EXPECT_FALSE(third->suggestToBuy->gameObject().activeSelf());
    EXPECT_EQ(third->suggestToBuy->weaponID, -1);
    EXPECT_FALSE(Chimed());
    EXPECT_EQ(screens::UIManager::shownWeapons.size(), 2u);
}

TEST_F(Suggest, NothingInStockLeavesTheBoxHiddenAndSilent) {
    Balances(100000, 1000);
    Player::instance().SetWeaponOwn(7);  // owned, the rest locked
    auto* panel = OpenPanel();
    ASSERT_TRUE(panel && panel->suggestToBuy);
    panel->ShowPurchaseTips();
    EXPECT_FALSE(panel->suggestToBuy->gameObject().activeSelf());
    EXPECT_FALSE(Chimed());
    EXPECT_TRUE(screens::UIManager::shownWeapons.empty());
}

// A won level shows the offer from the result screen's own flow; its button buys it through the one payment.
TEST_F(Suggest, TheWinOffersAndTheButtonBuysOnce) {
    Stock({5, 7});
    Balances(5000, 12);
    auto* panel = OpenPanel();
    ASSERT_TRUE(panel && panel->suggestToBuy);
    engine::Ref<SuggestToBuyInfo> box = panel->suggestToBuy;
    Zt::Data::PlayerShootParam won;
    won.winLose = Zt::Data::WinOrLose::Win;
    panel->showWinOrLose(won, nullptr);
    Seconds(1.1f);
    EXPECT_FALSE(box->gameObject().activeSelf()) << "after the bar's step";
    Seconds(0.4f);
    ASSERT_TRUE(box->gameObject().activeSelf());
    ASSERT_EQ(box->weaponID, 7);

    box->btn->onClick.Invoke();
    box->btn->onClick.Invoke();  // a second press finds the weapon owned
    EXPECT_EQ(box->lastOutcome, economy::Outcome::AlreadyOwned);
    EXPECT_FALSE(box->gameObject().activeSelf());
    EXPECT_EQ(panel->diamondTxt->text(), Global::CurrencyScaleConversion(2));
    EXPECT_EQ(panel->CoinTxt->text(), Global::CurrencyScaleConversion(5000));
    auto shown = engine::FindObjectsOfType<economy::PurchaseSuccess>(true);
    ASSERT_EQ(shown.size(), 1u) << "one weapon-got screen";
    EXPECT_EQ(shown[0]->weaponId, 7);

    Restart();
    EXPECT_EQ(Player::instance().diamonds(), 2) << "paid once";
    EXPECT_EQ(Player::instance().dollars(), 5000);
    EXPECT_TRUE(Player::instance().IsWeaponOwn(7));
    EXPECT_EQ(economy::Purchase::CheckWeapon(7), economy::Outcome::AlreadyOwned) << "never sold again";
}

// The offer was affordable when made; a press after the balance was spent or the weapon was got elsewhere
// pays nothing and opens nothing.
TEST_F(Suggest, APressTheOfferNoLongerCoversIsRefused) {
    struct Case {
        const char* what;
        void (*meanwhile)();
        economy::Outcome outcome;
        int diamonds;
        bool owned;
    };
    const Case cases[] = {
        {"diamonds spent since", [] { Player::instance().SetDiamonds(4); }, economy::Outcome::TooPoor, 4,
         false},
        {"weapon given since", [] { Player::instance().SetWeaponOwn(7); }, economy::Outcome::AlreadyOwned, 10,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OnlyInStock({7});
        Balances(0, 10);
        screens::UIManager::shownWeapons.clear();
        auto* panel = OpenPanel();
        ASSERT_TRUE(panel && panel->suggestToBuy);
        engine::Ref<SuggestToBuyInfo> box = panel->suggestToBuy;
        panel->ShowPurchaseTips();
        ASSERT_EQ(box->weaponID, 7);
        Seconds(0.1f);
        c.meanwhile();
        box->btn->onClick.Invoke();
        EXPECT_EQ(box->lastOutcome, c.outcome);
        EXPECT_FALSE(box->gameObject().activeSelf());
        EXPECT_TRUE(engine::FindObjectsOfType<economy::PurchaseSuccess>(true).empty());
        Restart();
        EXPECT_EQ(Player::instance().diamonds(), c.diamonds);
        EXPECT_EQ(Player::instance().IsWeaponOwn(7), c.owned);
        engine::DestroyImmediate(&panel->gameObject());
    }
}

}  // namespace
