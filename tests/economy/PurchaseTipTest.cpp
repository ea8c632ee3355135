// The purchase tip: its clip under way and its words.
#include <gtest/gtest.h>

#include "economy/PurchaseSuccess.h"
#include "economy/PurchaseTip.h"
#include "economy/WeaponPanelsFixture.h"

using ecotest::WeaponPanels;
namespace pd = tarnix::data;

// Tips that follow each other quickly share one run of the shop clip: the words change at once,
// while the clip keeps its position.
TEST_F(WeaponPanels, APurchaseTipPlayingKeepsItsClipAndOnlyChangesItsWords) {
    auto* tip = Open<economy::PurchaseTip>(economy::PurchaseSuccess::TipPath);
    ASSERT_TRUE(tip && tip->ani);
    const std::string& shop = economy::PurchaseTip::tipsShopAni;
    tip->OnCoinInsufficient(pd::Diamond);
    EXPECT_EQ(tip->tipTxt->text(), "NO ENOUGH DIAMONDS");
    EXPECT_TRUE(tip->ani->IsPlaying(shop));
    Seconds(0.4f);
    tip->OnCoinInsufficient(pd::Coin);
    tip->TipsOfNoAd();
    EXPECT_EQ(tip->tipTxt->text(), "PLEASE TRY AGAIN LATER");
    EXPECT_TRUE(tip->ani->IsPlaying(shop)) << "the clip under way goes on";
    // The clip had run 0.4 seconds before the two new tips; a restart would have put its time back
    // near 0.
    EXPECT_GT(tip->ani->GetState(shop)->time(), 0.3f) << "not started again";
    // Lets the shop clip run out, so the drawing tip can start its own clip.
    Seconds(1.0f);
    tip->TipsOfDrawing();
    EXPECT_EQ(tip->tipTxt->text(), "IN THE DRAWINGS");
    EXPECT_TRUE(tip->ani->IsPlaying(economy::PurchaseTip::tipsEnterAni));
}
