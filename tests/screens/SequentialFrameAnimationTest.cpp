// The picture cycle of one to nine.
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
#include "screens/TweenClock.h"
#include "screens/UIManager.h"

using namespace screens;
using screentest::Widgets;

// Plays ten numbered pictures at ten a second and records each change of the shown picture. Play
// starts the cycle at picture 1, and m_loop decides whether it stops on returning there or goes
// on. Time moves only through the engine steps, so the run is the same on any machine.
TEST_F(Widgets, SequentialFramesCycleOneToNine) {
    engine::GameObject* g = engine::GameObject::Create("Seq");
    auto* image = g->AddComponent<engine::Image>();
    auto* seq = g->AddComponent<SequentialFrameAnimation>();
    seq->m_spriteList = Pictures(10);
    seq->m_fps = 10;
    seq->Play();
    std::vector<std::string> seen;
    // At 10 pictures a second and 0.025 s a step, each picture lasts about four steps. The 120
    // steps cover 3 s, well over one round of nine, so a cycle that failed to stop would add more
    // entries.
    for (int f = 0; f < 120; ++f) {
        engine::Application::Step(0.025f);
        // Only changes are recorded, so the list does not depend on how many steps a picture stays
        // up.
        if (seen.empty() || seen.back() != Shown(*image)) seen.push_back(Shown(*image));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "1"}))
        << "without a loop it stops back at picture 1";
    EXPECT_FALSE(seq->m_play);

    seq->m_loop = true;
    seq->Play();
    // Five seconds is several rounds, enough for a cycle that ends after one to be caught.
    engine::Application::StepFrames(200, 0.025f);
    EXPECT_TRUE(seq->m_play) << "a loop goes on";
    EXPECT_NE(Shown(*image), "0") << "picture 0 is only the starting look";
}
