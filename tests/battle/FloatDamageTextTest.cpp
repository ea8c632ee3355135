// The damage texts' sizes and colours by their hit.
#include <gtest/gtest.h>

#include "battle/BarsFixture.h"
#include "battle/FloatDamageText.h"
#include "battle/LifebarManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "screens/UIManager.h"
#include "shooting/ShootData.h"

using bartest::Bars;

namespace {

// Checks the damage texts in two ways. First each case makes a text straight from the manager's
// blueprint and calls Init, to compare wording, size and colours; then the manager itself makes
// one, to check its parent, its scale and the switch that turns the texts off.
TEST_F(Bars, DamageTextsTakeTheColourOfTheirHit) {
    auto* mgr = engine::GameObject::Create("View")->AddComponent<LifebarManager>();
    // The manager's text blueprint is expected only after some frames have run.
    engine::Application::StepFrames(5);
    ASSERT_NE(mgr->textBlueprint, nullptr);
    monster.gameObject->transform().setPosition({0, 0, 50});
    auto data = ShootData::GetData({}, {}, {}, {}, 0, EnvMaterials::None, HitObjectType::None, 1);
    struct Case {
        bool dodge;
        int score, damage;
        const char* text;
        int size;
        engine::Color32 colour, crit;
    } cases[] = {
        {false, 1, 12, "12", 30, FloatDamageText::redCol, FloatDamageText::redCol},
        {false, 2, 7, "7", 25, FloatDamageText::whiteCol, FloatDamageText::whiteCol},
        {true, 1, 0, "miss", 25, FloatDamageText::grayCol, FloatDamageText::whiteCol},  // sprite kept
    };
    // Each text starts with the sprite colour the last case ended on. The first must go from white
    // to red, the second from red to white, and the miss must leave white alone.
    engine::Color32 lastCrit = FloatDamageText::whiteCol;
    for (auto c : cases) {
        auto sr = ShootResult::GetData(0, {}, {}, 0, 0, c.score, nullptr, c.damage, c.dodge);
        auto* text = engine::Instantiate(mgr->textBlueprint)->GetComponent<FloatDamageText>();
        text->critImg->setColor(static_cast<engine::Color>(lastCrit));
        text->Init(*sr, *data, &monster);
        EXPECT_EQ(text->damageText->text, c.text);
        EXPECT_EQ(text->damageText->fontSize, c.size);
        EXPECT_EQ(engine::Color32(text->damageText->color), c.colour) << c.text;
        EXPECT_EQ(engine::Color32(text->critImg->color()), c.crit) << c.text;
        lastCrit = c.crit;
    }
    auto sr = ShootResult::GetData(0, {}, {}, 0, 0, 2, nullptr, 3, false);
    static_cast<IFightTexts*>(mgr)->CreatFloatText(sr.get(), data.get(), &monster);
    auto* holder = engine::GameObject::Find("DamageTextTrans");
    ASSERT_NE(holder, nullptr);
    // The three texts above were made without the manager, so they are not under its holder and
    // the count is one.
    ASSERT_EQ(holder->transform().childCount(), 1);
    EXPECT_FLOAT_EQ(holder->transform().GetChild(0)->localScale().x, 50.0f / 70);
    // The flag is static and keeps this value after the test body unless something sets it back.
    screens::UIManager::IsOpenFloatText = false;
    mgr->CreatFloatText(*sr, *data, &monster);
    EXPECT_EQ(holder->transform().childCount(), 1) << "float texts switched off";
}

}  // namespace
