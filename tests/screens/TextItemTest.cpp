// The floating currency text.
#include <gtest/gtest.h>

#include "WidgetsFixture.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/rendering/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/ObjectPool.h"
#include "frame/TextItem.h"
#include "screens/SequentialFrameAnimation.h"
#include "screens/UIManager.h"

using namespace screens;
using screentest::Widgets;

// Sets up a text item with its icon and value by hand, checks what it shows for each currency,
// then lets it float until it returns to the pool. SetItemInfo fills in the look and PalyFloatAni
// starts the movement, which advances with the engine steps. The currency type given to the
// animation is also the key under which the item is found in the pool.
TEST_F(Widgets, FloatingTextShowsItsCurrencyRisesAndGoesBackToThePool) {
    engine::GameObject* g = engine::GameObject::Create("TextItem");
    auto* item = g->AddComponent<TextItem>();
    item->currencyImg = engine::GameObject::Create("Icon", &g->transform())->AddComponent<engine::Image>();
    item->currencyVaule = engine::GameObject::Create("Value", &g->transform())->AddComponent<engine::Text>();
    // Only raw pointers are handed on, so this list must stay alive as long as the item uses its
    // pictures.
    auto pics = Pictures(3);
    item->dollar = pics[0].get();
    item->diamond = pics[1].get();
    // Starts on a picture that belongs to no currency, so an icon that was not updated would show
    // as "2".
    item->currencyImg->setSprite(pics[2].get());
    // 12.7 shows as "12", so the fraction is cut off, not rounded. Keep the coin row after the
    // diamond row: it expects picture 1, which is already showing by then.
    struct Case {
        tarnix::data::CurrencyType type;
        double value;
        const char* icon;
        const char* text;
    } cases[] = {{tarnix::data::Dollar, 12.7, "0", "12"},
                 {tarnix::data::Diamond, 3, "1", "3"},
                 {tarnix::data::Coin, 5, "1", "5"}};
    for (const Case& c : cases) {
        item->SetItemInfo(c.type, c.value);
        EXPECT_EQ(Shown(*item->currencyImg), c.icon) << c.value;
        EXPECT_EQ(item->currencyVaule->text(), c.text);
    }
    item->PalyFloatAni(tarnix::data::Diamond);
    engine::Application::StepFrames(5, 0.02f);
    float y = g->transform().localPosition().y;
    EXPECT_GT(y, 0) << "it speeds upward";
    // By now 0.7 s have passed in all, by which time the float must be over.
    engine::Application::StepFrames(30, 0.02f);
    EXPECT_FALSE(g->activeSelf()) << "back in the pool";
    // Getting the very same object back shows that it was really pooled and not just hidden.
    EXPECT_EQ(ObjectPool::GetInstance()->GetObj(tarnix::data::Diamond, "TextItem"), g);
}
