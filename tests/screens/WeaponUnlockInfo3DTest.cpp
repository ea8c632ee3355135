// The price or the arrow of each unlocked weapon, its pages, and a purchase that pays from the balance held
// at the moment of buying.
#include <gtest/gtest.h>

#include <memory>

#include "UnlockFixture.h"
#include "config/ConfigFixture.h"
#include "economy/EconomyFixture.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "merge/TouchHelp.h"
#include "screens/WeaponUnlockInfo3D.h"

using tarnix::Player;

using screentest::Unlock;

// The price block shows only for a balance strictly above the cost: weapon 3 at 300 dollars gets
// the arrow and at 301 the price, and weapon 7 turns over between 10 and 11 diamonds. Weapon 9
// goes by ad views instead, and its count stops at the goal, so 7 views still read "4/4".
TEST_F(Unlock, AWeaponShowsItsPriceOnlyWhenTheBalanceIsAboveIt) {
    Player& p = Player::instance();
    struct Case {
        int id, dollars, diamonds, views;
        bool price, arrow, ad;
        const char* adText;
    } cases[] = {
        {3, 300, 0, 0, false, true, false, ""},  // exactly the price points onwards
        {3, 301, 0, 0, true, false, false, ""},   {7, 1000, 11, 0, true, false, false, ""},
        {7, 1000, 10, 0, false, true, false, ""}, {9, 0, 0, 7, false, true, true, "4/4"},
        {9, 0, 0, 2, false, true, true, "2/4"},
    };
    // Player is one shared object, so each row sets all three balances and nothing carries over
    // from the row before.
    for (const Case& c : cases) {
        p.SetDollars(c.dollars);
        p.SetDiamonds(c.diamonds);
        p.SetRewardAdViews(c.views);
        WeaponUnlockInfo3D* v = View();
        v->Init({c.id});
        EXPECT_EQ(v->go_Price->activeSelf(), c.price) << c.id << " " << c.dollars;
        EXPECT_EQ(v->go_Arrow->activeSelf(), c.arrow) << c.id << " " << c.dollars;
        EXPECT_EQ(v->go_Ad->activeSelf(), c.ad) << c.id;
        // The text is compared only where the ad block is expected; the empty strings in the other
        // rows are fillers.
        if (c.ad) {
            EXPECT_EQ(v->ad_text->text(), c.adText);
        }
        EXPECT_FALSE(v->btn_left->gameObject().activeSelf()) << "one weapon hides the arrows";
    }
}

TEST_F(Unlock, APurchasePaysFromTheBalanceHeldWhenBuyingAndKeepsWhatCameMeanwhile) {
    Player& p = Player::instance();
    p.SetDollars(500);
    p.SetDiamonds(50);
    WeaponUnlockInfo3D* v = View();
    v->Init({3, 7});
    EXPECT_TRUE(v->btn_left->gameObject().activeSelf());
    ASSERT_TRUE(v->go_Price->activeSelf());
    // A payout lands while the view is open.
    p.SetDollars(p.dollars() + 1000);
    ASSERT_TRUE(v->OnclickPurchase());
    // 500 + 1000 - 300 = 1200. A view that paid from the 500 it saw in Init would leave 200 and
    // lose the payout.
    EXPECT_EQ(p.dollars(), 1200);
    EXPECT_TRUE(p.IsWeaponOwn(3));
    EXPECT_EQ(p.diamonds(), 50);

    // A diamond weapon leaves the dollars alone; spending meanwhile refuses rather than going below zero.
    v->OnPageChanged(1);
    ASSERT_TRUE(v->go_Price->activeSelf());
    // The page was laid out with 50 diamonds and still shows its price, so the refusal has to come
    // from a fresh look at the balance inside OnclickPurchase. A refused purchase changes neither
    // the diamonds nor the ownership.
    p.SetDiamonds(5);
    EXPECT_FALSE(v->OnclickPurchase());
    EXPECT_EQ(p.diamonds(), 5);
    EXPECT_FALSE(p.IsWeaponOwn(7));
    p.SetDiamonds(30);
    ASSERT_TRUE(v->OnclickPurchase());
    // 30 - 10 = 20, while the dollars stay at the 1200 left by the first purchase.
    EXPECT_EQ(p.diamonds(), 20);
    EXPECT_EQ(p.dollars(), 1200);
}

TEST_F(Unlock, PagesMoveTheDotTheArrowsAndTheModelThatSpins) {
    // Registered before Init, which builds the dots from this path. The lit mark has to be the
    // first child, because the lit helper below reads child 0.
    engine::Resources::RegisterBlueprint(WeaponUnlockInfo3D::PointPath, [](engine::GameObject& root) {
        auto* lit = engine::GameObject::Create("Current", &root.transform());
        lit->SetActive(false);
    });
    WeaponUnlockInfo3D* v = View();
    v->btn_img_left = engine::GameObject::Create("LeftImg", &v->transform())->AddComponent<engine::Image>();
    v->btn_img_right = engine::GameObject::Create("RightImg", &v->transform())->AddComponent<engine::Image>();
    for (int slot = 0; slot < 3; ++slot) {
        auto* model = engine::GameObject::Create("Model", &v->transform());
        // Rotation starts off on each model, so a true value later can only have been set by the
        // view.
        model->AddComponent<TouchHelp>()->canRotate = false;
        v->dicWeaponModel[slot] = model;
    }
    v->Init({3, 5, 7});
    ASSERT_EQ(v->points.size(), 3u) << "a dot a weapon";
    auto lit = [&](int i) {
        return v->points[static_cast<std::size_t>(i)]->transform().GetChild(0)->gameObject().activeSelf();
    };
    auto spins = [&](int slot) { return v->dicWeaponModel[slot]->GetComponent<TouchHelp>()->canRotate; };
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(v->btn_left->interactable());
    EXPECT_FLOAT_EQ(v->btn_img_left->color().a, 0.3f);

    struct Row {
        int page;
        bool left, right;
    };
    // The last row jumps from page 2 straight to page 0, so the old dot and model must be switched
    // off even when the pages are not neighbours.
    for (const Row& r : {Row{1, true, true}, Row{2, true, false}, Row{0, false, true}}) {
        SCOPED_TRACE(r.page);
        v->OnPageChanged(r.page);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(lit(i), i == r.page);
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(spins(slot), slot == r.page) << "only the page's model spins";
        EXPECT_EQ(v->btn_left->interactable(), r.left);
        EXPECT_EQ(v->btn_right->interactable(), r.right);
        EXPECT_FLOAT_EQ(v->btn_img_right->color().a, r.right ? 1.0f : 0.3f);
        EXPECT_EQ(v->weaponName->text(),
                  "W" + std::to_string(std::array<int, 3>{3, 5, 7}[static_cast<std::size_t>(r.page)]));
    }
    // The registration is global and would otherwise still serve this blueprint to later tests.
    engine::Resources::Unregister(WeaponUnlockInfo3D::PointPath);
}
