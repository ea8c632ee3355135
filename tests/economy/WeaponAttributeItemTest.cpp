// The weapon attribute rows: their steps by coins and by ad, and the ad button's call to look.
#include <gtest/gtest.h>

#include "economy/WeaponAttributeItem.h"
#include "economy/WeaponPanelsFixture.h"
#include "engine/Resources.h"
#include "screens/UIManager.h"
#include "screens/UITips.h"

using ecotest::WeaponPanels;
using tarnix::Player;
namespace pd = tarnix::data;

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
    screens::UIManager::isHorizontalVersion = false;
    rows[0]->Refresh();
    EXPECT_EQ(rows[0]->descriptionText->text(), "Attack");

    Press(rows[0]->btnUpgrade);
    EXPECT_EQ(p.GetWeaponProperty(pd::First), 101);
    EXPECT_DOUBLE_EQ(p.coins(), 20);
    EXPECT_EQ(rows[0]->price->text(), "$60");
    EXPECT_EQ(lit(*rows[0]), 2);
    EXPECT_FALSE(rows[0]->tip->activeSelf()) << "20 coins do not pay 60";
    Press(rows[0]->btnUpgrade);
    EXPECT_EQ(rows[0]->lastOutcome, economy::Outcome::TooPoor);
    EXPECT_EQ(p.GetWeaponProperty(pd::First), 101);
    EXPECT_DOUBLE_EQ(p.coins(), 20);

    // An ad that pays nothing: the shared tip bar's no-ad words, and no step.
    auto* bar = engine::GameObject::Create("Tips")->AddComponent<screens::UITips>();
    bar->tipWords =
        engine::Ref<engine::Text>(engine::GameObject::Create("Words")->AddComponent<engine::Text>());
    screens::UIManager::uiTips = engine::Ref<screens::UITips>(bar);
    ad->outcome = ecotest::ScriptedProvider::Skip;
    Press(rows[1]->btnAd);
    EXPECT_EQ(bar->tipWords->text(), "PLEASE TRY AGAIN LATER");
    EXPECT_EQ(p.GetWeaponProperty(pd::Second), 100);
    bar->tipWords->setText("");

    ad->outcome = ecotest::ScriptedProvider::Complete;
    Press(rows[1]->btnAd);
    EXPECT_EQ(p.GetWeaponProperty(pd::Second), 101) << "the ad's step is free";
    EXPECT_EQ(bar->tipWords->text(), "") << "no tip after a paid ad";
    EXPECT_DOUBLE_EQ(p.coins(), 20);
    EXPECT_FALSE(rows[1]->goLoading->activeSelf());

    // An answer after the rows closed still pays its step, once.
    ad->outcome = ecotest::ScriptedProvider::TimeOut;
    Press(rows[3]->btnAd);
    ASSERT_TRUE(ad->pending);
    engine::DestroyImmediate(go);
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
    Seconds(0.2f);
    EXPECT_TRUE(row.btnAnimation->IsPlaying(clip));
    EXPECT_LT(row.curTime, 0.2f);
    Seconds(0.6f);
    EXPECT_FALSE(row.btnAnimation->IsPlaying(clip)) << "the clip plays once per call";
    Seconds(2.5f);
    EXPECT_TRUE(row.btnAnimation->IsPlaying(clip));

    // Hidden: the upgrade button comes back, the clock starts over and the clip stops for good.
    row.OnSetAdState(false);
    EXPECT_FALSE(row.isShowAdBtn);
    EXPECT_FALSE(row.go_btn_Ad->activeSelf());
    EXPECT_TRUE(row.go_btn_Upgrade->activeSelf());
    EXPECT_EQ(row.curTime, 0);
    EXPECT_FALSE(row.btnAnimation->isPlaying());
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
    auto first = ad->pending;
    ad->pending = nullptr;
    EXPECT_TRUE(row.goLoading->activeSelf());
    EXPECT_FALSE(row.goPlay->activeSelf());
    EXPECT_FALSE(row.btnAd->interactable());
    row.PlayAd();
    EXPECT_FALSE(ad->pending) << "one request while one loads";
    first(true, "someitem", 1);
    EXPECT_EQ(p.GetWeaponProperty(pd::Second), 101);
    EXPECT_FALSE(row.goLoading->activeSelf());
    EXPECT_TRUE(row.goPlay->activeSelf());
    EXPECT_TRUE(row.btnAd->interactable());
    EXPECT_FALSE(row.isShowAdBtn) << "a paid ad puts the upgrade button back";
    EXPECT_TRUE(row.go_btn_Upgrade->activeSelf());
}
