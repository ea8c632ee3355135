// The start countdown of a timed level and the stamina display.
#include <gtest/gtest.h>

#include "match/CountDownPanel.h"
#include "match/CountDownStart.h"
#include "match/ResultsFixture.h"

using resulttest::Result;
using resulttest::Results;
using tarnix::Player;
using Zt::Data::PlayerShootParam;
using Zt::Data::ShootPhase;
using Zt::Data::WinOrLose;

namespace {

// Builds the start countdown and the stamina display from bare game objects, then steps time with
// Seconds and reads clip speeds, texts and active flags. The first half puts two loaded clips on
// one Animation and takes the countdown through pause, delayed play, time-out and settle in that
// order. The second half goes through the OnChange callback that the panel hangs on the stamina
// controller. The short step after each setup gives the components a frame before they are
// checked.
TEST_F(Results, TheStartCountdownAndTheStaminaDisplay) {
    auto* root = engine::GameObject::Create("CountDown");
    auto* ani = root->AddComponent<engine::Animation>();
    auto* start =
        engine::Resources::Load<engine::AnimationClip>("Blueprints/AnimationClips/Results/CountDownStartAni");
    auto* out =
        engine::Resources::Load<engine::AnimationClip>("Blueprints/AnimationClips/Results/TimeOutAni");
    ASSERT_TRUE(start && out);
    ani->AddClip(start, start->name());
    ani->AddClip(out, out->name());
    auto* cd = root->AddComponent<CountDownStart>();
    cd->ani = ani;
    cd->timeOut = engine::GameObject::Create("Text", &root->transform())->AddComponent<engine::Text>();
    cd->goTimeOut = &cd->timeOut->gameObject();
    Seconds(0.1f);
    EXPECT_EQ(cd->timeOut->text(), "TIME'S UP");
    EXPECT_FLOAT_EQ(cd->GetAniLength(), 3.0f);

    cd->PauseAni(true);  // not playing yet: nothing held
    EXPECT_FLOAT_EQ(ani->GetState(CountDownStart::StartClip)->speed(), 1);
    // The two checks lie on either side of the 0.5 s delay: 0.3 s is too early, 0.3 + 0.5 = 0.8 s
    // is past it.
    cd->PlayCountDownAni(0.5f);
    Seconds(0.3f);
    EXPECT_FALSE(ani->IsPlaying(CountDownStart::StartClip)) << "waits for its delay";
    Seconds(0.5f);
    EXPECT_TRUE(ani->IsPlaying(CountDownStart::StartClip));
    // Pausing sets the state's speed to 0 and does not stop the clip, so resuming only has to put
    // the speed back to 1.
    cd->PauseAni(true);
    EXPECT_FLOAT_EQ(ani->GetState(CountDownStart::StartClip)->speed(), 0);
    cd->PauseAni(false);
    EXPECT_FLOAT_EQ(ani->GetState(CountDownStart::StartClip)->speed(), 1);

    int settled = 0;
    cd->OnTimeOut([&] { ++settled; });
    EXPECT_TRUE(cd->goTimeOut->activeSelf());
    Seconds(1.0f);
    EXPECT_EQ(settled, 0) << "after the banner's clip";
    Seconds(1.0f);
    EXPECT_EQ(settled, 1);
    cd->OnTimeOut(nullptr);  // only the banner
    cd->OnSettle();
    EXPECT_FALSE(cd->goTimeOut->activeSelf());

    auto* global = engine::GameObject::Create("Global");
    auto* stamina = global->AddComponent<PhysicalContrl>();
    auto* panelGo = engine::GameObject::Create("CountDownPanel");
    auto* panel = panelGo->AddComponent<CountDownPanel>();
    panel->physicalvalVaule =
        engine::GameObject::Create("V", &panelGo->transform())->AddComponent<engine::Text>();
    panel->countDownText =
        engine::GameObject::Create("C", &panelGo->transform())->AddComponent<engine::Text>();
    panel->countDownBg = engine::GameObject::Create("Bg", &panelGo->transform());
    Seconds(0.1f);
    ASSERT_TRUE(stamina->OnChange) << "the panel follows the stamina controller";
    // The last argument alone is checked against the background: true shows it, false hides it.
    stamina->OnChange(3, "12:34", true);
    EXPECT_EQ(panel->physicalvalVaule->text(), "3");
    EXPECT_EQ(panel->countDownText->text(), "12:34");
    EXPECT_TRUE(panel->countDownBg->activeSelf());
    stamina->OnChange(5, "", false);
    EXPECT_FALSE(panel->countDownBg->activeSelf());
    // DestroyImmediate tears the panel down at once, so the callback can be checked without
    // another frame. One left behind would call into a destroyed panel.
    engine::DestroyImmediate(panelGo);
    EXPECT_FALSE(stamina->OnChange) << "and lets go when it closes";
}

}  // namespace
