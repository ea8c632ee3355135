// The picture run that hides its object at the end.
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
#include "screens/FrameAnim.h"
#include "screens/SequentialFrameAnimation.h"
#include "screens/UIManager.h"

using namespace screens;
using screentest::Widgets;

// Plays three pictures and samples the Image before each frame until the object hides itself. Two
// error cases are covered as well: no image assigned, where the run goes on with the object's own,
// and an empty picture list.
TEST_F(Widgets, FrameAnimPutsEachPictureOnThenHides) {
    engine::GameObject* g = engine::GameObject::Create("Frames");
    auto* image = g->AddComponent<engine::Image>();
    auto* run = g->AddComponent<FrameAnim>();
    run->animationSprites = Pictures(3);
    run->delayTime = 0.1f;
    engine::LogCapture capture;
    run->PlayAnimation();
    EXPECT_EQ(capture.messages(engine::LogType::Error), std::vector<std::string>{"pls cfg image"})
        << "without an image it logs and takes its own";
    std::vector<std::string> seen;
    // At 0.1 s a picture and 0.02 s a frame, a change is due about every five frames. "2" comes on
    // in the step that hides the object, so the loop ends before recording it. The limit of 20
    // frames stops a run that never hides.
    for (int f = 0; f < 20 && g->activeSelf(); ++f) {
        if (seen.empty() || seen.back() != Shown(*image)) seen.push_back(Shown(*image));
        engine::Application::Step(0.02f);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(Shown(*image), "2");
    EXPECT_FALSE(g->activeSelf()) << "hidden as soon as the last picture is on";

    run->animationSprites.clear();
    capture.Clear();
    run->PlayAnimation();
    EXPECT_EQ(capture.messages(engine::LogType::Error), std::vector<std::string>{"pls cfg animationSprites"});
    EXPECT_FALSE(g->activeSelf());
}
