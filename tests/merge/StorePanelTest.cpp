// The merge store: paying for a gun and handing it to the board, refusals that leave the money alone, and
// the card ladders with the discount they give the gun prices.
#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "frame/ComEventCenter.h"
#include "merge/StorePanel.h"
#include "merge/StorePrice.h"
#include "merge/WeaponItem.h"

using namespace mergetest;

namespace {
// Fixture for the store tests: it opens the real store panel over a board and records the gun ids
// sent with AddItem, so a sale is seen as an entry in that list. Tests set balances and levels in
// the shared save data, press a row or buy a card, then compare money, list and labels. Row i of
// the store, gun i of the bows pool and id i in the list are the same gun, whose level is i + 1.
class Store : public Merge {
  protected:
    void SetUp() override {
        Merge::SetUp();
        ads.Install();
        ASSERT_NE(ContentBlueprint("UIBlueprintMerge/StorePanel"), nullptr);
        engine::GameObject::Create("PopUpWindows");
        Board({0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
        // The list keeps the first argument, the gun id, and ignores the second. An empty list
        // means that no gun was handed over.
        added = ComEventCenter::Listen<int, int>(
            ComEventTypeEnum::AddItem, EventCallBack<int, int>([this](int id, int) { sent.push_back(id); }));
    }
    // The panel is fetched right after the push and then given 20 frames, so rows and labels are
    // ready when a test reads them.
    StorePanel* Open() {
        screens::PanelManager::Instance()->PushPanel(screens::ComPanelType::StorePanel, false);
        auto* p = dynamic_cast<StorePanel*>(
            screens::PanelManager::Instance()->GetUI(screens::ComPanelType::StorePanel));
        engine::Application::StepFrames(20);
        return p;
    }
    WeaponItem* Row(StorePanel* p, int i) { return p->weaponList[static_cast<std::size_t>(i)].get(); }
    std::string Price(StorePanel* p, int i) { return Row(p, i)->coinText->text(); }
    const Bow& Gun(int i) { return controller->bowsPool->allBows[static_cast<std::size_t>(i)]; }
    AdStandIn ads;
    engine::Connection added;
    std::vector<int> sent;
};
}  // namespace

TEST_F(Store, ACoinRowCostsItsPriceThenThePriceTimesItsFactorAndHandsTheGunToTheBoard) {
    SaveDataCom& s = SaveDataCom::Instance();
    StorePanel* p = Open();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->weaponList.size(), 43u);
    ASSERT_EQ(Row(p, 0)->shown, StorePrice::Coins);
    EXPECT_EQ(Row(p, 1)->shown, StorePrice::Locked) << "below level 6 only the first row sells";
    EXPECT_TRUE(Row(p, 1)->goCanNotGet->activeSelf());

    // Prices are kept in the table in a form that GetDouble turns into a number; GetString makes
    // the label text from a number.
    const double first = ComposeGameController::GetDouble(Gun(0).planePrice);
    s.SetCoinsNum(first);  // exactly the price
    Row(p, 0)->btnClick();
    EXPECT_DOUBLE_EQ(s.CoinsNum(), 0);
    EXPECT_EQ(sent, std::vector<int>{0});
    // A purchase raises the price of the next one: the label must already show first *
    // coefficient, and that amount is what the second sale takes.
    const double second = first * Gun(0).planePriceCoefficient;
    EXPECT_EQ(Price(p, 0), ComposeGameController::GetString(second));
    // A hundredth below the price is refused, so the comparison uses the exact value and not the
    // rounded label.
    s.SetCoinsNum(second - 0.01);
    Row(p, 0)->btnClick();
    EXPECT_EQ(sent.size(), 1u) << "a coin short";
    s.SetCoinsNum(second);
    Row(p, 0)->btnClick();
    // A tolerance, since the price is a floating-point product and the remainder need not be
    // exactly zero.
    EXPECT_NEAR(s.CoinsNum(), 0, 1e-6);
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(Store, AFullBoardRefusesCoinAndDiamondRowsAndLeavesTheMoney) {
    SaveDataCom& s = SaveDataCom::Instance();
    // Set before Open, because the reached level decides both what the rows sell for and where the
    // page starts: 6 * 230 - 1150 = 230.
    s.SetMaxGunLevel(6);
    StorePanel* p = Open();
    EXPECT_FLOAT_EQ(p->weaponContent->localPosition().y, 6 * 230 - 1150)
        << "the page opens at the reached level";
    int diamondRow = -1;
    // Looks the row up by what it sells for, so the test does not depend on which level the table
    // sells for diamonds. The loop ends at the first match.
    for (int i = 0; i < 43 && diamondRow < 0; ++i)
        if (Row(p, i)->shown == StorePrice::Diamond) diamondRow = i;
    ASSERT_GE(diamondRow, 0);
    // Fills the board by marking the free spaces as taken, without placing guns in them.
    for (auto* sp : controller->spacesManager->GetUnoccupied())
        sp->gameObject().GetComponent<DroppableSpace>()->isOccupied = true;
    // Both balances are ample, so the full board is what has to cause the refusal.
    s.SetCoinsNum(1e9);
    s.SetDiamondNum(1000);
    Row(p, 0)->btnClick();
    Row(p, diamondRow)->btnClick();
    EXPECT_DOUBLE_EQ(s.CoinsNum(), 1e9);
    EXPECT_EQ(s.DiamondNum(), 1000);
    EXPECT_TRUE(sent.empty());

    // With one space free again, the next refusal can be put down to the missing diamond, and the
    // sale after it to the exact price.
    controller->spacesManager->SpaceList[11]->gameObject().GetComponent<DroppableSpace>()->isOccupied = false;
    s.SetDiamondNum(Gun(diamondRow).diamondPrice - 1);
    Row(p, diamondRow)->btnClick();
    EXPECT_TRUE(sent.empty()) << "a diamond short";
    s.SetDiamondNum(Gun(diamondRow).diamondPrice);
    Row(p, diamondRow)->btnClick();
    EXPECT_EQ(s.DiamondNum(), 0);
    EXPECT_EQ(sent, std::vector<int>{diamondRow});
}

TEST_F(Store, AnAdRowGivesItsGunForAWatchedAdOnly) {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetMaxGunLevel(6);
    StorePanel* p = Open();
    int adRow = -1;
    for (int i = 0; i < 43 && adRow < 0; ++i)
        if (Row(p, i)->shown == StorePrice::Ad) adRow = i;
    ASSERT_GE(adRow, 0);
    // The click alone gives nothing; the gun depends on the answer to the ad. After an unwatched
    // ad the button must be usable again, or the second try below could not happen.
    Row(p, adRow)->btnClick();
    ASSERT_TRUE(ads.Answer(false));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(Row(p, adRow)->btnBuy->interactable());
    Row(p, adRow)->btnClick();
    ASSERT_TRUE(ads.Answer(true));
    EXPECT_EQ(sent, std::vector<int>{adRow});
}

TEST_F(Store, CardsAreBoughtInLadderOrderAndADiscountCardLowersTheGunPricesAtOnce) {
    SaveDataCom& s = SaveDataCom::Instance();
    StorePanel* p = Open();
    ASSERT_FALSE(p->buff1CardPool.empty());
    ASSERT_FALSE(p->buff2CardPool.empty());
    const std::string before = Price(p, 0);
    const double cardPrice = ComposeGameController::GetDouble(p->buff2CardPool[0].price);

    // The ladder starts at level 1, and card i can be bought when the level is i + 1. Card 0 is
    // refused here for one missing coin.
    s.SetCoinsNum(cardPrice - 1);
    p->BuyCard2(0);
    EXPECT_EQ(s.Card2Level(), 1) << "too few coins";
    s.SetCoinsNum(1e12);
    // Skipping ahead is refused and costs nothing, which the exact balance after the next purchase
    // also confirms.
    p->BuyCard2(1);
    EXPECT_EQ(s.Card2Level(), 1) << "not the next card on the ladder";
    p->BuyCard2(0);
    EXPECT_EQ(s.Card2Level(), 2);
    EXPECT_DOUBLE_EQ(s.CoinsNum(), 1e12 - cardPrice);
    // The discount is a percentage: a value of 10 would give a factor of 0.9. No gun has been
    // bought in this test, so the table price is still the base.
    const double discounted = ComposeGameController::GetDouble(Gun(0).planePrice) *
                              static_cast<double>(1 - p->buff2CardPool[0].discount * 0.01f);
    EXPECT_EQ(Price(p, 0), ComposeGameController::GetString(discounted));
    EXPECT_NE(Price(p, 0), before);
    engine::GameObject* badge = Row(p, 0)->transform().Find("DiscountBg")
                                    ? &Row(p, 0)->transform().Find("DiscountBg")->gameObject()
                                    : nullptr;
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->activeSelf());

    // The next card of the ladder is open now, the bought one is marked and stands at the end.
    auto rows = p->CardRows(2);
    // CardRows is indexed by card, not by place on the page: the bought card is still entry 0
    // although its object has moved to the last sibling.
    EXPECT_TRUE(rows[0]->transform().Find("HaveBuyText")->gameObject().activeSelf());
    EXPECT_TRUE(rows[1]->transform().Find("BuyButton")->gameObject().activeSelf());
    EXPECT_FALSE(rows[1]->transform().Find("CantBuy")->gameObject().activeSelf());
    EXPECT_EQ(rows[0]->transform().GetSiblingIndex(), rows[0]->transform().parent()->childCount() - 1);

    // An income card raises the income card level the revenue reads.
    p->BuyCard1(0);
    EXPECT_EQ(s.Card1Level(), 2);
}

TEST_F(Store, EachRowsButtonBuysItsOwnGun) {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetMaxGunLevel(6);
    StorePanel* p = Open();
    // Every row's widgets are its own, not the template's.
    for (int i = 0; i < 43; ++i) {
        // A row copied from a template could keep pointing at the template's button or text;
        // clicks and labels would then land on the wrong row.
        ASSERT_EQ(Row(p, i)->btnBuy->transform().parent(), &Row(p, i)->transform()) << i;
        ASSERT_TRUE(Row(p, i)->coinText->transform().IsChildOf(Row(p, i)->transform())) << i;
    }
    s.SetCoinsNum(1e9);
    ASSERT_EQ(Row(p, 1)->shown, StorePrice::Coins);
    engine::GameObject* b =
        engine::GameObject::Find("PopUpWindows/StorePanel(Clone)/WeaponPanel/Content/1/BuyButton");
    ASSERT_NE(b, nullptr);
    b->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(sent, std::vector<int>{1});
}
