// The notch adapter.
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
#include "screens/FullScreenAdapter.h"
#include "screens/UIManager.h"

using namespace screens;
using screentest::Widgets;

// Each row sets up the screen, adds the adapter to a fresh rect and reads the rect's offsets after
// one frame. The notch rows have a safe area 1876 high on a screen of 1920, which leaves 44:
// portrait takes them off offsetMax.y, landscape off offsetMax.x. Without a notch the offsets must
// come back untouched.
TEST_F(Widgets, NotchAdapterMovesTheEdgesOfItsLayout) {
    struct Case {
        bool landscape, notch;
        engine::Vector2 min, max;
    } cases[] = {
        {false, true, {0, 0}, {0, -44}}, {true, true, {0, 0}, {-44, 0}}, {false, false, {7, 7}, {7, 7}}};
    for (const Case& c : cases) {
        engine::Screen::SetResolution(1080, 1920);
        // The safe area outlives a row, so the last row has to clear what the two before it set.
        if (c.notch)
            engine::Screen::setSafeArea({0, 0, 1080, 1876});
        else
            engine::Screen::ClearSafeArea();
        UIManager::isHorizontalVersion = c.landscape;
        engine::GameObject* g = engine::GameObject::Create<engine::RectTransform>("Adapt");
        auto* rt = static_cast<engine::RectTransform*>(&g->transform());
        rt->setOffsetMin({7, 7});
        rt->setOffsetMax({7, 7});
        // Zero makes -44 the adapter's whole effect, while the 7 kept otherwise would expose an
        // adapter that writes zeros.
        if (c.notch) rt->setOffsetMin({0, 0}), rt->setOffsetMax({0, 0});
        g->AddComponent<FullScreenAdapter>();
        engine::Application::Step(0.02f);
        EXPECT_EQ(rt->offsetMin().x, c.min.x) << c.landscape << c.notch;
        EXPECT_EQ(rt->offsetMin().y, c.min.y);
        EXPECT_EQ(rt->offsetMax().x, c.max.x);
        EXPECT_EQ(rt->offsetMax().y, c.max.y);
    }
}
