// The light sweep's settings.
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
#include "screens/ChangeUIColor.h"
#include "screens/ImageFlashEffect.h"
#include "screens/UIManager.h"

using namespace screens;
using screentest::Widgets;

// Switches the effect on and checks that it copies the shared material, writes the interval into
// the copy and puts the copy on the Image. Each object stays inactive until its fields are filled,
// because the effect reads them on activation, with no frame stepped in between. The last part
// puts the effect on a Text and expects an error.
TEST_F(Widgets, LightSweepTakesAPrivateCopyAndKeepsItsIntervalPastItsDuration) {
    engine::Material sweep("Sweep", nullptr);
    struct Case {
        float duration, interval, expected;
    } cases[] = {{4, 3, 4.5f}, {1, 3, 3}, {3, 3, 3}};
    // A duration longer than the interval pushes the interval beyond it, 4 and 3 giving 4.5. The
    // row 3 and 3 pins the border: equal values are left alone.
    for (const Case& c : cases) {
        engine::GameObject* g = engine::GameObject::Create("Flash");
        g->SetActive(false);
        g->AddComponent<engine::Image>();
        auto* fx = g->AddComponent<ImageFlashEffect>();
        fx->Material = &sweep;
        fx->Duration = c.duration;
        fx->Interval = c.interval;
        g->SetActive(true);
        ASSERT_NE(fx->dynaMaterial(), nullptr);
        EXPECT_FLOAT_EQ(fx->Interval, c.expected) << c.duration;
        EXPECT_FLOAT_EQ(fx->dynaMaterial()->GetFloat("_LightInterval"), c.expected);
        EXPECT_EQ(fx->dynaMaterial()->name(), "Sweep(Copy)");
        EXPECT_EQ(g->GetComponent<engine::Image>()->material(), fx->dynaMaterial());
    }
    EXPECT_FLOAT_EQ(sweep.GetFloat("_LightInterval"), 0) << "the shared material stays as it was";

    // Opened after the loop, so the single message expected below can only stem from the Text
    // object.
    engine::LogCapture capture;
    engine::GameObject* text = engine::GameObject::Create("Text");
    text->SetActive(false);
    text->AddComponent<engine::Text>();
    text->AddComponent<ImageFlashEffect>()->Material = &sweep;
    text->SetActive(true);
    EXPECT_EQ(capture.messages(engine::LogType::Error),
              std::vector<std::string>{"FlashEffec need component type of Image、RawImage"});
}
