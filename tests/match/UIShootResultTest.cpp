// The per-shot score widget: ring scores, combos by hit count and weapon, misses.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "match/UIShootResult.h"
#include "match/WidgetParts.h"

using widgettest::Clip;
using widgettest::Label;

namespace {

// Checks the shot score widget by giving it clips of different lengths, two layout objects and
// separate labels, then reading which of them a score or a miss uses. The fixture owns the clips
// and sprites that the widget gets by pointer, so it resets the scene in TearDown, before those
// members are destroyed.
class ShotResult : public ::testing::Test {
  protected:
    void SetUp() override {
        r = engine::GameObject::Create("ShootResult")->AddComponent<UIShootResult>();
        r->animCtrl = r->gameObject().AddComponent<engine::Animation>();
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
        // Kept as addresses into the fixture's array, which lets a row name the sprite it expects
        // by pointer.
        r->great = &sprites[0], r->Wonderful = &sprites[1], r->perfect = &sprites[2];
    }
    void TearDown() override { engine::Application::Reset(); }
    UIShootResult* r = nullptr;
    std::vector<std::shared_ptr<engine::AnimationClip>> clips;
    engine::Sprite sprites[3] = {{"great", {10, 10}}, {"Wonderful", {20, 10}}, {"perfect", {30, 10}}};
};

TEST_F(ShotResult, TheScoreShowsByHitsAndWeaponAndANegativeOneShowsNothing) {
    // Starting from hidden makes a layout wrongly shown for the negative score visible.
    r->common->SetActive(false);
    EXPECT_EQ(r->ShowRingNum(-1, 2, true, 0), 0);
    EXPECT_FALSE(r->common->activeSelf()) << "left as it was";
    // Hits choose the sprite (2, 3 and 5 give the three in turn), while the weapon chooses the
    // layout: two hits are a combo with weapon 0 but a common score with weapon 2.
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
    // The rows share one widget, so their order matters: the last comes after three combos and
    // proves that the common layout takes over again.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(r->ShowRingNum(8, c.hits, c.achievement, c.weapon), c.length) << c.hits;
        EXPECT_EQ(r->common->activeSelf(), c.common) << c.hits;
        EXPECT_EQ(r->combo->activeSelf(), c.combo) << c.hits;
        // The single hit has no sprite to expect, so the image is left unchecked there.
        if (c.sprite) {
            EXPECT_EQ(r->achievement->sprite(), c.sprite) << c.hits;
        }
        // The score must land in the label of the layout on show: `comboScore` for a combo, the
        // common text otherwise.
        if (c.combo) {
            EXPECT_EQ(r->comboCount->text(), "x " + std::to_string(c.hits));
            EXPECT_EQ(r->comboScore->text(), "8");
        } else {
            EXPECT_EQ(r->txt_Result_Common->text(), "8");
        }
    }
    EXPECT_FLOAT_EQ(r->showMiss(), 0.5f);
    EXPECT_EQ(r->txt_Miss_Result->text(), "MISS");
    // The row before wrote "8" to this label, so the miss has to hide it rather than count on it
    // being empty.
    EXPECT_FALSE(r->txt_Result_Common->gameObject().activeSelf());
}

}  // namespace
