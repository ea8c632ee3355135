// The polygon touch area.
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
#include "screens/CustomerImage.h"
#include "screens/UIManager.h"

using namespace screens;
using screentest::Widgets;

// The three points form a right triangle whose long side is the line x + y = 100. The point (10,
// 10) sums to 20 and lies inside; (90, 90) sums to 180 and lies beyond that side, so the touch has
// to be refused there.
TEST_F(Widgets, PolygonImageIsHitOnlyInsideItsPolygon) {
    engine::GameObject* g = engine::GameObject::Create<engine::RectTransform>("Poly");
    auto* poly = g->AddComponent<engine::PolygonCollider2D>();
    poly->setPoints({{0, 0}, {100, 0}, {0, 100}});
    auto* image = g->AddComponent<CustomerImage>();
    image->polyCollider = poly;
    EXPECT_TRUE(image->IsRaycastLocationValid({10, 10}, nullptr));
    EXPECT_FALSE(image->IsRaycastLocationValid({90, 90}, nullptr))
        << "inside the rectangle, outside the triangle";
}
