// The per-shot score widget (ring scores, combos by hit count and weapon, misses) and the gift panel's
// currency collection (its entry clip by the amounts, the count-up and the one payment).
#include <gtest/gtest.h>

#include <memory>

#include "data/SaveFixture.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "match/ShotResults.h"
#include "screens/UIManager.h"

namespace {

// Builds the shot score widget and the gift settle from bare components and checks them by the
// clip lengths they return, the texts they show and the objects they switch on or off. Each clip
// is given a length of its own, so a returned length tells which clip was chosen. The settle is
// told its amounts first, then plays its entry clip, and the count-up starts from a direct call or
// from an event on that clip. The take then moves the amounts into the player's balances and the
// prefs, which is why that fixture stands on the save stores.
std::shared_ptr<engine::AnimationClip> Clip(engine::Animation* a, const std::string& name, float length) {
    auto clip = std::make_shared<engine::AnimationClip>(name, length);
    a->AddClip(clip.get(), name);
    return clip;
}

// Each label sits on its own GameObject, so a test can tell one text hidden while the others stay
// shown.
engine::Text* Label(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<engine::Text>();
}

class ShotResult : public ::testing::Test {
  protected:
    void SetUp() override {
        r = engine::GameObject::Create("ShootResult")->AddComponent<UIShootResult>();
        r->animCtrl = r->gameObject().AddComponent<engine::Animation>();
        // The three lengths differ on purpose: 0.5, 0.7 and 0.9 stand for the clip that
        // ShowRingNum picked.
        for (auto [n, l] : {std::pair{"ShootResult_Show", 0.5f},
                            {"ShootResult_Show_New", 0.7f},
                            {"ShootResult_achievement", 0.9f}})
            clips.push_back(Clip(r->animCtrl, n, l));
        r->common = engine::GameObject::Create("common");
        r->combo = engine::GameObject::Create("combo");
        r->txt_Result_Common = Label("txt");
        r->txt_Miss_Result = Label("miss");
        r->comboCount = Label("count");
        r->comboScore = Label("score");
        r->achievement = engine::GameObject::Create("a")->AddComponent<engine::Image>();
        // The widget gets the addresses of the fixture's own sprites, and the test compares by
        // address to see which one was put on the image.
        r->great = &sprites[0], r->Wonderful = &sprites[1], r->perfect = &sprites[2];
    }
    // Runs before the fixture's members are destroyed, so the clips and sprites are still alive
    // while the scene is taken down.
    void TearDown() override { engine::Application::Reset(); }
    UIShootResult* r = nullptr;
    std::vector<std::shared_ptr<engine::AnimationClip>> clips;
    engine::Sprite sprites[3] = {{"great", {10, 10}}, {"Wonderful", {20, 10}}, {"perfect", {30, 10}}};
};

TEST_F(ShotResult, TheScoreShowsByHitsAndWeaponAndANegativeOneShowsNothing) {
    // Switched off first, so a negative score that touched the layout would show up as it coming
    // back on.
    r->common->SetActive(false);
    // With two hits and the achievement set, any other score would play a clip; -1 returns a
    // length of 0 instead.
    EXPECT_EQ(r->ShowRingNum(-1, 2, true, 0), 0);
    EXPECT_FALSE(r->common->activeSelf()) << "left as it was";
    // One call and what it leaves: the last row has the two hits of the second but weapon 2, so it
    // keeps the `great` sprite yet uses the common layout and the 0.7 clip instead of the combo
    // and 0.9.
    struct Case {
        int hits;
        bool achievement;
        int weapon;
        const engine::Sprite* sprite;
        bool common, combo;
        float length;
    } cases[] = {
        {1, false, 0, nullptr, true, false, 0.5f},    {2, true, 0, &sprites[0], false, true, 0.9f},
        {3, true, 0, &sprites[1], false, true, 0.9f}, {5, true, 0, &sprites[2], false, true, 0.9f},
        {2, true, 2, &sprites[0], true, false, 0.7f},
    };
    // One widget goes through all the rows, so each call must also undo the one before: after the
    // five-hit combo, the weapon 2 row needs `combo` off and `common` on again.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(r->ShowRingNum(8, c.hits, c.achievement, c.weapon), c.length) << c.hits;
        EXPECT_EQ(r->common->activeSelf(), c.common) << c.hits;
        EXPECT_EQ(r->combo->activeSelf(), c.combo) << c.hits;
        // A null sprite means the row makes no claim about the image.
        if (c.sprite) {
            EXPECT_EQ(r->achievement->sprite(), c.sprite) << c.hits;
        }
        if (c.combo) {
            EXPECT_EQ(r->comboCount->text(), "x " + std::to_string(c.hits));
            EXPECT_EQ(r->comboScore->text(), "8");
        } else {
            EXPECT_EQ(r->txt_Result_Common->text(), "8");
        }
    }
    // A miss plays the same 0.5 clip as a single hit. The last row left "8" in the common label,
    // so showMiss has to hide it or both texts would show.
    EXPECT_FLOAT_EQ(r->showMiss(), 0.5f);
    EXPECT_EQ(r->txt_Miss_Result->text(), "MISS");
    EXPECT_FALSE(r->txt_Result_Common->gameObject().activeSelf());
}

class GiftSettle : public savetest::SaveStores {
  protected:
    // The flag is static and outlives the test, so it is put back to true. The scene goes before
    // the stores, and the base TearDown is called by hand because this override replaces it.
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
    for (auto [n, l] : {std::pair{"CountMoneyNewAni", 1.0f},
                        {"CountDownMoneyAni", 1.1f},
                        {"CountDownOnlyMoneyAni", 1.2f},
                        {"CountDownMasonryAni", 1.3f}})
        clips.push_back(Clip(s->ani, n, l));
    s->dollarText = Label("d");
    s->diamondText = Label("g");
    // The backpack flag outranks the amounts: 5 and 5 give 1.0 with it and 1.1 without. Otherwise
    // dollars alone give 1.2 and diamonds alone 1.3.
    struct Case {
        bool backpack;
        int dollars, diamonds;
        float length;
    } cases[] = {{true, 5, 5, 1.0f}, {false, 5, 5, 1.1f}, {false, 120, 0, 1.2f}, {false, 0, 30, 1.3f}};
    for (auto c : cases) {
        screens::UIManager::isOpenBackPack = c.backpack;
        // The amounts go in before the entry clip is asked for, since the choice of clip depends
        // on them.
        s->OnSettleRewardCurrency(c.dollars, c.diamonds);
        EXPECT_FLOAT_EQ(s->PalyEnterAni(), c.length) << c.dollars << " " << c.diamonds;
        // The label stays empty until a count starts, whichever clip plays.
        EXPECT_EQ(s->dollarText->text(), "");
    }
    s->OnSettleRewardCurrency(1000, 20);
    s->PlayfigureAni(1.27f);
    // 40 steps of 0.05 s make 2 s, past the 1.27 s count, so the labels must rest on the exact
    // amounts.
    engine::Application::StepFrames(40, 0.05f);
    EXPECT_EQ(s->dollarText->text(), "1000");
    EXPECT_EQ(s->diamondText->text(), "20");
    tarnix::Player& p = tarnix::Player::instance();
    // Read just before the take, so the checks hold whatever balance the save starts with.
    const int dollars = p.dollars(), diamonds = p.diamonds();
    s->parents = engine::GameObject::Create("GiftPanel");
    s->ReceiveCurrency();
    EXPECT_EQ(p.dollars(), dollars + 1000);
    EXPECT_EQ(p.diamonds(), diamonds + 20);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AlreadyReceived"), 1);
    EXPECT_FALSE(s->parents->activeSelf());
    // The backpack build's clip counts from its event, which the settle receives.
    clips[0]->AddEvent({0.2f, "PlayfigureAni", "", 0, 1.27f});
    // Selects clips[0], the clip that was just given the event.
    screens::UIManager::isOpenBackPack = true;
    s->OnSettleRewardCurrency(300, 0);
    {
        engine::LogCapture log;
        s->PalyEnterAni();
        // The event at 0.2 s plus a 1.27 s count ends at 1.47 s, inside these 2 s.
        engine::Application::StepFrames(40, 0.05f);
        EXPECT_TRUE(log.messages(engine::LogType::Error).empty()) << "the event has its receiver";
    }
    EXPECT_EQ(s->dollarText->text(), "300") << "the event started the count";
    // The other builds' clips fire the figure event, which the panel's relay turns into the same count.
    s->gameObject().AddComponent<FigureAniEventNew>();
    // With the flag off and both amounts above zero the settle picks clips[1], which carries
    // PlayAniAll.
    screens::UIManager::isOpenBackPack = false;
    clips[1]->AddEvent({0.2f, "PlayAniAll", "", 0, 0});
    s->OnSettleRewardCurrency(40, 4);
    engine::LogCapture log;
    s->PalyEnterAni();
    // One second in, the count begun at 0.2 s has run about 0.8 s of its 1.27 s; the next 15 steps
    // reach 1.75 s, past its end at 1.47 s.
    engine::Application::StepFrames(20, 0.05f);
    EXPECT_NE(s->dollarText->text(), "40") << "counting over 1.27 s";
    engine::Application::StepFrames(15, 0.05f);
    EXPECT_TRUE(log.messages(engine::LogType::Error).empty()) << "the event has its receiver";
    EXPECT_EQ(s->dollarText->text(), "40");
    EXPECT_EQ(s->diamondText->text(), "4");
}

}  // namespace
