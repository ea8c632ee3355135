// The stand-alone loading scene's load.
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
#include "screens/LoadManager.h"
#include "screens/LoadingUI.h"
#include "screens/SequentialFrameAnimation.h"
#include "screens/TweenCanvasAlpha.h"
#include "screens/TweenScale.h"
#include "screens/UIManager.h"

using namespace screens;
using screentest::Widgets;

// The frame loop drives a held scene load through the counter, then one direct Update call checks
// how a count turns into text. The scene's builder sets a flag, which is the sign that the load
// was let through.
TEST_F(Widgets, LoadSceneClimbsOnePercentAFrameAndLetsTheSceneInAtAHundred) {
    bool built = false;
    engine::SceneManager::Register(LoadManager::SceneName, [&](engine::Scene) { built = true; });
    engine::SceneManager::SetAsyncLoadFrames(5);
    engine::GameObject* g = engine::GameObject::Create("Loader");
    // The loader has to outlive the scene change, because its counter and text are read after the
    // new scene is built.
    engine::DontDestroyOnLoad(g);
    auto* m = g->AddComponent<LoadManager>();
    m->ProgressSliderText = engine::GameObject::Create("Text", &g->transform())->AddComponent<engine::Text>();
    m->value = 0.5f;
    int last = 0;
    // A hundred counts at one per frame need at least 100 frames; the limit of 150 leaves slack
    // and still ends the loop if the scene never comes.
    for (int f = 0; f < 150 && !built; ++f) {
        engine::Application::Step(0.02f);
        EXPECT_LE(m->nowProcess - last, 1) << "frame " << f;
        last = m->nowProcess;
        // The operation can still be null in the early frames, and once the scene is built it may
        // be done, so both are ruled out first.
        if (!built && m->operation()) {
            EXPECT_FALSE(m->operation()->isDone());
        }
    }
    EXPECT_TRUE(built) << "let in once the count reached 100";
    EXPECT_EQ(m->nowProcess, 100);
    EXPECT_EQ(m->ProgressSliderText->text(), "100.00%");
    m->nowProcess = 0;
    m->Update();
    // The count covers only what the slider had left: from 0.5, a count of 1 gives 50 + 1 × 0.5 =
    // 50.50, and a count of 100 gives 100.00.
    EXPECT_EQ(m->ProgressSliderText->text(), "50.50%") << "counted from the slider's value before the load";
}
