/*
 * Loads scenes whose content comes from builder callbacks, then checks which objects live, which
 * scene is active and which events were raised. A builder is registered under a name, and a later
 * load by that name runs it to fill the scene. SceneManager is reached through static calls, so
 * each test registers its builders before the first load. Asynchronous loads move forward as
 * Application::Step runs frames, which lets the tests look at progress between frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

using namespace engine;

namespace {
struct Marker : Component {
    // Shared by every Marker in the process, so a test that reads it sets it to zero first.
    static inline int awakes = 0;
    void Awake() override { ++awakes; }
};

void RegisterScenes() {
    // The builder gets no parent or scene to fill by hand: an object created while it runs belongs
    // to the scene being loaded.
    SceneManager::Register("One", [](Scene) { GameObject::Create("one-root")->AddComponent<Marker>(); });
    SceneManager::Register("Two", [](Scene) { GameObject::Create("two-root"); });
}
}  // namespace

TEST(Scenes, SingleLoadReplacesScenesAndKeepsPersistentObjects) {
    RegisterScenes();
    std::vector<std::string> events;
    Connections heard;
    heard += SceneManager::sceneLoaded().Add(
        [&](Scene s, LoadSceneMode) { events.push_back("loaded " + s.name()); });
    heard += SceneManager::sceneUnloaded().Add([&](Scene s) { events.push_back("unloaded " + s.name()); });
    heard += SceneManager::activeSceneChanged().Add(
        [&](Scene a, Scene b) { events.push_back("active " + a.name() + "->" + b.name()); });

    SceneManager::LoadScene("One");
    auto* keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    // A Ref turns false once its object is destroyed, so it can be asked after the second load,
    // when a raw pointer would dangle.
    Ref<GameObject> oneRoot(GameObject::Find("one-root"));
    ASSERT_TRUE(oneRoot);
    EXPECT_EQ(oneRoot->scene().name(), "One");
    EXPECT_TRUE(keeper->IsPersistent());

    SceneManager::LoadScene("Two");
    EXPECT_FALSE(oneRoot);
    EXPECT_TRUE(Ref<GameObject>(keeper));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Two");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    // The first load also unloads the scene that was active before it. Each load reports in the
    // order unloaded, active changed, loaded, so a sceneLoaded listener already sees the new scene
    // as active.
    EXPECT_EQ(events, (std::vector<std::string>{"unloaded ", "active ->One", "loaded One", "unloaded One",
                                                "active One->Two", "loaded Two"}));
}

TEST(Scenes, AdditiveLoadAndUnload) {
    RegisterScenes();
    SceneManager::LoadScene("One");
    SceneManager::LoadScene("Two", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "One");
    EXPECT_NE(GameObject::Find("two-root"), nullptr);
    EXPECT_TRUE(SceneManager::UnloadScene("Two"));
    EXPECT_EQ(GameObject::Find("two-root"), nullptr);
    LogCapture log;
    EXPECT_FALSE(SceneManager::UnloadScene("One"));  // the last scene stays
    EXPECT_TRUE(log.Contains("is not supported"));
}

TEST(Scenes, AsyncLoadReportsProgressPerFrameAndWaitsForActivation) {
    RegisterScenes();
    SceneManager::SetAsyncLoadFrames(3);
    auto op = SceneManager::LoadSceneAsync("One");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        Application::Step(0.016f);
        progress.push_back(op->progress());
    }
    // Loading fills progress up to 0.9 in equal parts: 0.9 / 3 frames is 0.3 after the first step
    // and 0.9 after the third. It then waits there, because activation is held back.
    EXPECT_NEAR(progress[0], 0.3f, 1e-5);
    EXPECT_NEAR(progress[2], 0.9f, 1e-5);
    EXPECT_NEAR(progress[4], 0.9f, 1e-5);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("one-root"), nullptr);
    int completed = 0;
    op->OnCompleted([&](AsyncOperation&) { ++completed; });
    op->allowSceneActivation = true;
    Application::Step(0.016f);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_NE(GameObject::Find("one-root"), nullptr);
}

TEST(Scenes, UnknownSceneIsLoggedAndItsAsyncLoadCompletesWithTheFailure) {
    RegisterScenes();
    SceneManager::LoadScene("One");
    LogCapture log;
    SceneManager::LoadScene("Nowhere");
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    // One error from the plain call and one from the asynchronous call, both logged before a frame
    // runs.
    EXPECT_EQ(log.Count(LogType::Error), 2);
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' couldn't be loaded"));
    ASSERT_TRUE(op);
    int completed = 0;
    op->OnCompleted([&](AsyncOperation& o) {
        ++completed;
        EXPECT_EQ(o.error(), "Scene 'Nowhere' does not exist");
    });
    // The failure is already logged, but the operation completes in the next step, which leaves
    // time to attach the callback.
    EXPECT_FALSE(op->isDone());
    Application::Step(0.016f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "One");
    EXPECT_NE(GameObject::Find("one-root"), nullptr);
    // A load that worked carries no error.
    auto good = SceneManager::LoadSceneAsync("Two", LoadSceneMode::Additive);
    Application::StepFrames(5);
    EXPECT_TRUE(good->isDone());
    EXPECT_TRUE(good->error().empty());
}

TEST(Scenes, SceneObjectsAwakeAfterTheSceneIsBuilt) {
    Marker::awakes = 0;
    // Starts at -1 so that a builder that did not run cannot pass for one that saw zero awakes.
    int awakesSeenByBuilder = -1;
    SceneManager::Register("Three", [&](Scene) {
        GameObject::Create("x")->AddComponent<Marker>();
        awakesSeenByBuilder = Marker::awakes;
    });
    SceneManager::LoadScene("Three");
    EXPECT_EQ(awakesSeenByBuilder, 0);
    EXPECT_EQ(Marker::awakes, 1);
}
