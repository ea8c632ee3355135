/*
 * Checks that a touch on a real canvas is recognised by HostUtils, by the name and by the tag of
 * the object under it, and that a touch on an empty corner is not.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/scene/HostUtils.h"

namespace {
// The pointer tests of the scene helpers against the engine's real user interface.
TEST(EngineUiBridgeTest, PointerOverUiByNameAndTag) {
    auto* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* button = engine::GameObject::Create<engine::RectTransform>("btnChange", &canvas->transform());
    dynamic_cast<engine::RectTransform&>(button->transform()).setSizeDelta({200, 100});
    button->setTag("Finish");
    // The image is what the pointer can hit; a bare rectangle would not be found.
    button->AddComponent<engine::Image>();

    engine::Vector2 centre{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
    engine::Input::TouchDown(0, centre);
    // Input is taken in by the frame, so each touch change needs a step before it is queried.
    engine::Application::Step(1.0f / 60);
    EXPECT_TRUE(HostUtils::IsPointerOverUIObject());
    EXPECT_TRUE(HostUtils::IsTouchNameedUI("btnChange"));
    EXPECT_TRUE(HostUtils::IsTouchTaggedUI("Finish"));
    EXPECT_FALSE(HostUtils::IsTouchNameedUI("miss"));
    engine::Input::TouchUp(0, centre);
    // Ends the first touch completely before finger 0 is used again in the corner.
    engine::Application::Step(1.0f / 60);

    engine::Input::TouchDown(0, {5, 5});  // a corner with nothing on it
    engine::Application::Step(1.0f / 60);
    EXPECT_FALSE(HostUtils::IsPointerOverUIObject());
    engine::Input::TouchUp(0, {5, 5});
    engine::Application::Step(1.0f / 60);
}
}  // namespace
