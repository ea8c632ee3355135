// The tint.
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
#include "screens/UIManager.h"

using namespace screens;
using screentest::Widgets;

// Starts from a blue material that other images could share and tints one image red, then green.
// The component has to write into a copy of its own.
TEST_F(Widgets, TintIsSetOnAPrivateCopyEveryFrame) {
    engine::Material shared("Shared", nullptr);
    shared.SetColor("_Color", {0, 0, 1, 1});
    engine::GameObject* g = engine::GameObject::Create("Tint");
    auto* image = g->AddComponent<engine::Image>();
    image->setMaterial(&shared);
    auto* tint = g->AddComponent<morlen::ChangeUIColor>();
    tint->color = {1, 0, 0, 1};
    engine::Application::Step(0.02f);
    ASSERT_NE(tint->material(), nullptr);
    // The image must draw with the copy, otherwise the tint would be stored but not seen.
    EXPECT_EQ(image->material(), tint->material());
    // Only the field is changed, with no call to apply it; the next frame has to pick it up.
    tint->color = {0, 1, 0, 1};
    engine::Application::Step(0.02f);
    EXPECT_EQ(tint->material()->GetColor("_Color").g, 1);
    EXPECT_EQ(shared.GetColor("_Color").b, 1) << "the shared material keeps its colour";
    EXPECT_EQ(shared.GetColor("_Color").g, 0);
}
