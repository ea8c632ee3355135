// Store packs: each pack of an update granted once, unknown ids ignored, pack 3 against packs 1 and 2 with
// owned weapons skipped, and a purchase that completes after its screen closed still granted.
#include "EconomyFixture.h"
#include "economy/StorePacks.h"
#include "engine/PlayerPrefs.h"
#include "services/IAPManager.h"

using economy::PackScreen;
using economy::StorePacks;
using ecotest::Economy;
using ecotest::Owner;
using tarnix::Player;

namespace {
class Packs : public Economy {
  protected:
    void SetUp() override {
        Economy::SetUp();
        StorePacks::Reset();
        tarnix::IAPManager::ResetStatics();
    }
    void TearDown() override {
        StorePacks::Reset();
        tarnix::IAPManager::ResetStatics();
        Economy::TearDown();
    }
    static std::string Sku(int p) { return StorePacks::SkuOf(p); }
};
}  // namespace

TEST_F(Packs, AnUpdateGrantsEachKnownPackOnce) {
    auto* screen = engine::GameObject::Create("IapPanel")->AddComponent<Owner>();
    int told = 0;
    ASSERT_TRUE(StorePacks::Sell(PackScreen::CoinPack, 2, 500, screen, [&](int) { ++told; }));
    EXPECT_FALSE(StorePacks::Sell(PackScreen::CoinPack, 4, 500, screen, nullptr));
    EXPECT_FALSE(StorePacks::Sell(PackScreen::CoinPack, 0, 500, screen, nullptr));

    EXPECT_TRUE(StorePacks::Receive({"com.other", "junk"}).empty());
    EXPECT_FALSE(tarnix::AdManager::NoForcedAds());

    tarnix::IAPManager::OnSkusQueryRespond.Invoke({Sku(2), "junk", Sku(2)});
    EXPECT_EQ(Player::instance().coins(), 500);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(StorePacks::CoinPackRecorded(2));
    EXPECT_TRUE(tarnix::AdManager::NoForcedAds());
    // The same pack again (a restore): recorded, not paid again.
    StorePacks::Receive({Sku(2)});
    EXPECT_EQ(Player::instance().coins(), 500);
}

TEST_F(Packs, GiftPacksGiveTheirCommonWeaponsOnceAndPackThreeHoldsTheOthers) {
    auto* screen = engine::GameObject::Create("AdBlockPanel")->AddComponent<Owner>();
    StorePacks::Sell(PackScreen::GiftPack, 1, 100, screen, nullptr);
    StorePacks::Receive({Sku(1)});
    EXPECT_TRUE(Player::instance().IsWeaponOwn(33));
    EXPECT_TRUE(Player::instance().IsWeaponOwn(28));
    EXPECT_EQ(Player::instance().dollars(), 100);
    EXPECT_TRUE(StorePacks::GiftPackRecorded(1));

    ClearCalls();
    StorePacks::Sell(PackScreen::GiftPack, 3, 1000, screen, nullptr);
    StorePacks::Receive({Sku(3)});
    // Weapon 7 of pack 3 is in the design data; 33 and 28 came with pack 1 and are not given again.
    int given = 0;
    for (const std::string& c : Calls()) given += c.rfind("LogItemGet|weapon|", 0) == 0;
    EXPECT_EQ(given, 19 - 2 + 1);
    for (int id : screens::UIManager::giftPack[2]) EXPECT_TRUE(Player::instance().IsWeaponOwn(id)) << id;
    EXPECT_EQ(Player::instance().dollars(), 1100);
    EXPECT_TRUE(StorePacks::GiftPackRecorded(3));
    EXPECT_FALSE(StorePacks::GiftPackRecorded(2));
}

TEST_F(Packs, APurchaseThatCompletesAfterItsScreenClosedIsStillGranted) {
    auto* screen = engine::GameObject::Create("IapPanel")->AddComponent<Owner>();
    int told = 0;
    StorePacks::Sell(PackScreen::CoinPack, 1, 300, screen, [&](int) { ++told; });
    engine::Destroy(&screen->gameObject());
    engine::Application::StepFrames(1);
    // Another screen installing its own receiver meanwhile does not lose the sale either.
    StorePacks::Install();
    StorePacks::Receive({Sku(1)});
    EXPECT_EQ(Player::instance().coins(), 300);
    EXPECT_TRUE(StorePacks::CoinPackRecorded(1));
    EXPECT_EQ(told, 0);
}
