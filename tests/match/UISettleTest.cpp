// The gift panel's currency collection: its entry clip by the amounts, the count-up and the one payment.
#include <gtest/gtest.h>

#include <memory>

#include "data/SaveFixture.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/Text.h"
#include "match/FigureAniEventNew.h"
#include "match/UISettle.h"
#include "match/WidgetParts.h"
#include "screens/UIManager.h"

using widgettest::Clip;
using widgettest::Label;

namespace {

// Checks the gift settle from its amounts to the payment: the amounts choose the entry clip, a
// direct call or a clip event starts the count-up, and the take adds the amounts to the player's
// balances. The flag that also decides the clip is static and the balances are saved, so the
// fixture restores the flag, resets the scene and only then lets the base take the stores down.
class GiftSettle : public savetest::SaveStores {
  protected:
    void TearDown() override {
        screens::UIManager::isOpenBackPack = true;
        engine::Application::Reset();
        savetest::SaveStores::TearDown();
    }
};

TEST_F(GiftSettle, TheEntryClipFollowsTheAmountsAndTheTakePaysOnce) {
    auto* s = engine::GameObject::Create("Settle")->AddComponent<UISettle>();
    s->ani = s->gameObject().AddComponent<engine::Animation>();
    std::vector<std::shared_ptr<engine::AnimationClip>> clips;
    // Four different lengths, so the number PalyEnterAni returns identifies the clip it chose.
    for (auto [n, l] : {std::pair{"CountMoneyNewAni", 1.0f},
                        {"CountDownMoneyAni", 1.1f},
                        {"CountDownOnlyMoneyAni", 1.2f},
                        {"CountDownMasonryAni", 1.3f}})
        clips.push_back(Clip(s->ani, n, l));
    s->dollarText = Label("d");
    s->diamondText = Label("g");
    // The first two rows differ only in the flag, which shows it is looked at before the amounts;
    // the last two leave one currency at zero to get that clip for a single currency.
    struct Case {
        bool backpack;
        int dollars, diamonds;
        float length;
    } cases[] = {{true, 5, 5, 1.0f}, {false, 5, 5, 1.1f}, {false, 120, 0, 1.2f}, {false, 0, 30, 1.3f}};
    // The same settle is used for all the rows, so new amounts must replace the old ones and must
    // not start a count by themselves.
    for (auto c : cases) {
        screens::UIManager::isOpenBackPack = c.backpack;
        s->OnSettleRewardCurrency(c.dollars, c.diamonds);
        EXPECT_FLOAT_EQ(s->PalyEnterAni(), c.length) << c.dollars << " " << c.diamonds;
        EXPECT_EQ(s->dollarText->text(), "");
    }
    s->OnSettleRewardCurrency(1000, 20);
    s->PlayfigureAni(1.27f);
    // 2 s of frames for a 1.27 s count, so the final figures are reached and not passed.
    engine::Application::StepFrames(40, 0.05f);
    EXPECT_EQ(s->dollarText->text(), "1000");
    EXPECT_EQ(s->diamondText->text(), "20");
    tarnix::Player& p = tarnix::Player::instance();
    // The take is measured as a difference, so the starting balance does not matter.
    const int dollars = p.dollars(), diamonds = p.diamonds();
    s->parents = engine::GameObject::Create("GiftPanel");
    // Besides paying, the take leaves 1 under AlreadyReceived and hides `parents`, which therefore
    // has to be set beforehand.
    s->ReceiveCurrency();
    EXPECT_EQ(p.dollars(), dollars + 1000);
    EXPECT_EQ(p.diamonds(), diamonds + 20);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AlreadyReceived"), 1);
    EXPECT_FALSE(s->parents->activeSelf());
    // The backpack build's clip counts from its event, which the settle receives.
    clips[0]->AddEvent({0.2f, "PlayfigureAni", "", 0, 1.27f});
    screens::UIManager::isOpenBackPack = true;
    s->OnSettleRewardCurrency(300, 0);
    {
        // The capture covers just this run; an event that found no receiver is expected to show as
        // an error in it.
        engine::LogCapture log;
        s->PalyEnterAni();
        engine::Application::StepFrames(40, 0.05f);
        EXPECT_TRUE(log.messages(engine::LogType::Error).empty()) << "the event has its receiver";
    }
    EXPECT_EQ(s->dollarText->text(), "300") << "the event started the count";
    // The other builds' clips fire the figure event, which the panel's relay turns into the same count.
    s->gameObject().AddComponent<FigureAniEventNew>();
    // The relay added above is needed here: PlayAniAll carries no duration, and the count it
    // starts still takes 1.27 s.
    screens::UIManager::isOpenBackPack = false;
    clips[1]->AddEvent({0.2f, "PlayAniAll", "", 0, 0});
    s->OnSettleRewardCurrency(40, 4);
    engine::LogCapture log;
    s->PalyEnterAni();
    // Stops at 1.0 s, between the event at 0.2 s and the count's end at 1.47 s; 15 more steps go
    // on to 1.75 s.
    engine::Application::StepFrames(20, 0.05f);
    EXPECT_NE(s->dollarText->text(), "40") << "counting over 1.27 s";
    engine::Application::StepFrames(15, 0.05f);
    EXPECT_TRUE(log.messages(engine::LogType::Error).empty()) << "the event has its receiver";
    EXPECT_EQ(s->dollarText->text(), "40");
    EXPECT_EQ(s->diamondText->text(), "4");
}

}  // namespace
