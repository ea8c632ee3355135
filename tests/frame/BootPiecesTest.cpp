// The mediator plug, the scene names and the small scene components of the boot road.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "frame/boot/BootHooks.h"
#include "frame/boot/SceneComponents.h"
#include "frame/boot/SceneName.h"
#include "frame/core/Core.h"
#include "frame/core/HostFacade.h"
#include "frame/entity/MediatorPlug.h"

using namespace Zt::Entity;

namespace {
struct Cleared {
    Cleared() { reset(); }
    ~Cleared() { reset(); }
    static void reset() {
        ZtCore::HostFacade::Instance().Clear();
        ZtCore::Core::Reset();
        BootHooks::Reset();
    }
};
}  // namespace

TEST(MediatorPlugs, RegisterTheirMediatorAndRemoveItAtDestruction) {
    Cleared cleared;
    ZtCore::Core::defaultRun();
    auto* go = engine::GameObject::Create("MainView");
    go->SetActive(false);
    auto* plug = go->AddComponent<MediatorPlug>();
    plug->mediatorEnum = MediatorEnum::Anonymous;
    go->SetActive(true);
    EXPECT_EQ(plug->getEntityType(), EntityType::Entity_MediatorPlug);
    auto m = ZtCore::HostFacade::Instance().RetrieveMediator("MainView");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->ViewComponent(), go);
    EXPECT_TRUE(ZtCore::Core::MediatorMgr->find("MainView"));
    engine::DestroyImmediate(go);
    EXPECT_FALSE(ZtCore::HostFacade::Instance().HasMediator("MainView"));
    EXPECT_FALSE(ZtCore::Core::MediatorMgr->find("MainView"));

    // A kind without a class marks the plug and registers nothing.
    auto* other = engine::GameObject::Create("SplashView");
    other->SetActive(false);
    auto* empty = other->AddComponent<MediatorPlug>();
    empty->mediatorEnum = MediatorEnum::Splash;
    other->SetActive(true);
    EXPECT_EQ(empty->getEntityType(), EntityType::Entity_MediatorPlug);
    EXPECT_FALSE(ZtCore::HostFacade::Instance().HasMediator("SplashView"));
}

TEST(SceneNames, ShootingFieldsByExactName) {
    EXPECT_TRUE(SceneName::isShootingScene("Bake_Garage"));
    EXPECT_TRUE(SceneName::isShootingScene("Bake_Military2"));
    EXPECT_FALSE(SceneName::isShootingScene("bake_garage"));
    EXPECT_FALSE(SceneName::isShootingScene("Game"));
}

TEST(SceneComponents, GameAndGameLoadedSendReady) {
    Cleared cleared;
    int ready = 0;
    auto watcher = ZtCore::HostFacade::Instance().AddWatcher(
        [&](const ZtCore::Notification& n) { ready += n.Name() == "ready"; });
    std::vector<std::string> shown;
    BootHooks::Get().instantiateResource = [&](const std::string& p) {
        shown.push_back(p);
        return true;
    };
    engine::GameObject::Create("g")->AddComponent<Game>();
    engine::GameObject::Create("l")->AddComponent<GameLoaded>();
    EXPECT_EQ(ready, 2);
    EXPECT_EQ(shown, std::vector<std::string>{"UnPack/GameRootNew"});
}
