// The level payout: paid and cleared at once, then the popup, the icons and the counters.
#include "EconomyFixture.h"
#include "economy/CurrencyAniCtrl.h"
#include "frame/boot/Global.h"

using ecotest::Economy;
using tarnix::Player;

using Payout = Economy;

TEST_F(Payout, PaidAtOnceThenShown) {
    // Five icons land for any amount above zero, 120 as well as 100000, and none for a currency
    // that is not paid. The clip depends on which of the two are present.
    struct Case {
        int dollars, diamonds;
        const char* clip;
        int coinsLanded, diamondsLanded;
    } cases[] = {{120, 0, "CurrencyPopupMoneyAni", 5, 0},
                 {0, 5, "CurrencyPopupDiamondAni", 0, 5},
                 {100000, 7, "CurrencyPopupAni", 5, 5}};
    for (const Case& c : cases) {
        Player& p = Player::instance();
        // The player is shared by all cases, so the balance is set afresh each time.
        p.SetDollars(300), p.SetDiamonds(2);
        screens::UIManager::setTempCoins(c.dollars);
        screens::UIManager::setTempDiamonds(c.diamonds);
        auto* ctrl = engine::GameObject::Create("MainScreen")->AddComponent<economy::CurrencyAniCtrl>();
        ctrl->PlayCurrencyAni(4, true);
        // No frame has run yet, so these checks prove that PlayCurrencyAni pays and clears the
        // pending amounts itself, without waiting for the animation.
        EXPECT_EQ(p.dollars(), 300 + c.dollars) << "paid before the show";
        EXPECT_EQ(p.diamonds(), 2 + c.diamonds);
        EXPECT_FALSE(screens::UIManager::HasTempCurrency());
        EXPECT_TRUE(ctrl->playedClip.empty());
        Seconds(3.0f);
        EXPECT_EQ(ctrl->playedClip, c.clip);
        EXPECT_EQ(ctrl->coinsLanded, c.coinsLanded);
        EXPECT_EQ(ctrl->diamondsLanded, c.diamondsLanded);
        EXPECT_EQ(ctrl->coinsTxt, Global::CurrencyScaleConversion(300 + c.dollars));
        EXPECT_EQ(ctrl->diamondsTxt, Global::CurrencyScaleConversion(2 + c.diamonds));
        engine::Destroy(&ctrl->gameObject());
    }
    // This confirms that the 100000 case really reaches the shortened form with a K, so the
    // counter check above covers it.
    EXPECT_NE(Global::CurrencyScaleConversion(100300).find('K'), std::string::npos);

    // Without a level cell nothing is paid and the pending currency waits.
    screens::UIManager::setTempCoins(50);
    auto* ctrl = engine::GameObject::Create("MainScreen")->AddComponent<economy::CurrencyAniCtrl>();
    const int before = Player::instance().dollars();
    // The false argument stands for the missing level cell.
    ctrl->PlayCurrencyAni(4, false);
    EXPECT_EQ(Player::instance().dollars(), before);
    EXPECT_EQ(screens::UIManager::TempCoins(), 50);
}
