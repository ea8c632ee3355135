// Behaviour of the core that the tween, messenger and preference modules build on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

using namespace engine;

TEST(CoreRelied, ComponentReferenceEmptiesWhenItsObjectIsDestroyedAtFrameEnd) {
    GameObject* g = GameObject::Create("g");
    // Refers to the transform, not the object, so the test covers a destroy reaching the object's
    // components.
    Ref<Object> t(&g->transform());
    Destroy(g);
    EXPECT_TRUE(t);  // deferred
    Application::Step(0.1f);
    EXPECT_FALSE(t);
    // WasSet() still tells a reference whose target died from one that was never assigned.
    EXPECT_TRUE(t.WasSet());
}

TEST(CoreRelied, SceneLoadingFiresBeforeTheOldSceneGoesAndTheNewIsBuilt) {
    std::vector<std::string> order;
    SceneManager::Register("CoreReliedScene", [&](Scene) { order.push_back("build"); });
    // The connection is kept in a local because dropping it would remove the handler before the
    // load.
    auto loading = SceneManager::sceneLoading().Add([&](const std::string& name, LoadSceneMode mode) {
        order.push_back("loading " + name + (mode == LoadSceneMode::Single ? " single" : " additive") +
                        (GameObject::Find("old") ? " old alive" : " old gone"));
    });
    // Left in the current scene so that Find can tell, from inside the handler, whether that scene
    // still exists.
    GameObject::Create("old");
    SceneManager::LoadScene("CoreReliedScene");
    EXPECT_EQ(order, (std::vector<std::string>{"loading CoreReliedScene single old alive", "build"}));
}

// Modules register their frame systems once and re-subscribe to scene events after a reset.
TEST(CoreRelied, ResetKeepsSystemsButClearsSceneEvents) {
    int runs = 0;
    int id = Application::AddSystem(FramePhase::EndOfFrame, [&] { ++runs; });
    auto loading = SceneManager::sceneLoading().Add([](const std::string&, LoadSceneMode) {});
    Application::Reset();
    Application::Step(0.1f);
    EXPECT_EQ(runs, 1);
    // The system is held by id, not by a connection, and survives a reset. It refers to the local
    // runs, so it must be removed by hand.
    Application::RemoveSystem(id);
    EXPECT_TRUE(SceneManager::sceneLoading().empty());
    EXPECT_FALSE(loading.connected()) << "the reset took the handler";
}
