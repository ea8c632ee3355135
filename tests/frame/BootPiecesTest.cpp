// The mediator plug, the scene names and the small scene components of the boot road.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "frame/FrameHooks.h"
#include "frame/boot/BootHooks.h"
#include "frame/boot/Game.h"
#include "frame/boot/GameLoaded.h"
#include "frame/boot/SceneLoadInitialize.h"
#include "frame/boot/SceneName.h"
#include "frame/core/Core.h"
#include "frame/core/HostFacade.h"
#include "frame/entity/MediatorPlug.h"
#include "frame/sound/SoundEngine.h"
#include "frame/sound/SoundHooks.h"

using namespace Zt::Entity;

namespace {
// Wipes the facade, the core and the boot hooks on both sides of a test, as all three are shared
// by the whole process. Declared first in a test, it is destroyed last, after the locals that use
// them.
struct Cleared {
    Cleared() { reset(); }
    ~Cleared() { reset(); }
    static void reset() {
        ZtCore::HostFacade::Instance().Clear();
        ZtCore::Core::Reset();
        FrameHooks::Get().boot = BootHooks{};
    }
};
}  // namespace

TEST(MediatorPlugs, RegisterTheirMediatorAndRemoveItAtDestruction) {
    Cleared cleared;
    ZtCore::Core::defaultRun();
    auto* go = engine::GameObject::Create("MainView");
    // The object stays inactive until mediatorEnum is set, so the plug already knows its kind when
    // SetActive(true) wakes it and it registers.
    go->SetActive(false);
    auto* plug = go->AddComponent<MediatorPlug>();
    plug->mediatorEnum = MediatorEnum::Anonymous;
    go->SetActive(true);
    EXPECT_EQ(plug->getEntityType(), EntityType::Entity_MediatorPlug);
    // The object's name is the key, and the mediator is listed under it twice: in the facade and
    // in MediatorMgr. Destroying the view has to clear both.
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

TEST(MediatorPlugs, ANewViewOfTheSameNameKeepsItsMediatorWhenTheOldViewGoes) {
    // A scene reload makes the new root before the old one is destroyed.
    Cleared cleared;
    ZtCore::Core::defaultRun();
    auto plugged = [](const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->SetActive(false);
        go->AddComponent<MediatorPlug>()->mediatorEnum = MediatorEnum::Anonymous;
        go->SetActive(true);
        return go;
    };
    engine::GameObject* old = plugged("GameRootNew");
    engine::GameObject* fresh = plugged("GameRootNew");
    // Both views use the same key, and the second has taken it over. Removal by name alone would
    // throw out the new view's mediator, so the old plug may only remove an entry that is its own.
    engine::DestroyImmediate(old);
    auto m = ZtCore::HostFacade::Instance().RetrieveMediator("GameRootNew");
    ASSERT_TRUE(m) << "the new view's mediator went with the old view";
    EXPECT_EQ(m->ViewComponent(), fresh);
    ASSERT_TRUE(ZtCore::Core::MediatorMgr->find("GameRootNew"));
    // The two registries must agree on the very same mediator object, not just on the name.
    EXPECT_EQ(*ZtCore::Core::MediatorMgr->find("GameRootNew"), m);
    engine::DestroyImmediate(fresh);
    EXPECT_FALSE(ZtCore::HostFacade::Instance().HasMediator("GameRootNew"));
    EXPECT_FALSE(ZtCore::Core::MediatorMgr->find("GameRootNew"));
}

TEST(SceneNames, ShootingFieldsByExactName) {
    EXPECT_TRUE(SceneName::isShootingScene("Bake_Garage"));
    EXPECT_TRUE(SceneName::isShootingScene("Bake_Military2"));
    // Differs from an accepted name only in case, so the comparison is case-sensitive.
    EXPECT_FALSE(SceneName::isShootingScene("bake_garage"));
    EXPECT_FALSE(SceneName::isShootingScene("Game"));
}

TEST(SceneComponents, GameAndGameLoadedSendReady) {
    Cleared cleared;
    int ready = 0;
    // The comparison adds 1 for a notification named "ready" and 0 for others. The returned
    // watcher is kept in a variable so that it is still listening when the components are added.
    auto watcher = ZtCore::HostFacade::Instance().AddWatcher(
        [&](const ZtCore::Notification& n) { ready += n.Name() == "ready"; });
    std::vector<std::string> shown;
    // Records the requested path and reports success, so the test needs no real resource.
    FrameHooks::Get().boot.instantiateResource = [&](const std::string& p) {
        shown.push_back(p);
        return true;
    };
    engine::GameObject::Create("g")->AddComponent<Game>();
    engine::GameObject::Create("l")->AddComponent<GameLoaded>();
    // Each of the two components sends one "ready", while only one resource request is made
    // between them.
    EXPECT_EQ(ready, 2);
    EXPECT_EQ(shown, std::vector<std::string>{"UnPack/GameRootNew"});
}

namespace {
// A scene intro: two players under the root (one nested), one outside it, and the opening sound's clip.
struct IntroScene {
    IntroScene() {
        engine::Resources::Register("Sound/SE_Open", std::make_shared<engine::AudioClip>("SE_Open", 1.0f));
        // Only number 171 yields a record, so finding SE_Open on a channel shows that the intro
        // asked for that number.
        FrameHooks::Get().sound.soundTable = [](int n) -> std::optional<Zt::Sound::SoundRecord> {
            if (n == 171) return Zt::Sound::SoundRecord{"SE_Open", 1};
            return std::nullopt;
        };
        root = engine::GameObject::Create("Intro");
        intro = root->AddComponent<SceneLoadInitialize>();
        intro->mTrans = &root->transform();
        top = player("Title", root);
        // Door is first put under a separate object, Frame, and then moved under Title. It ends up
        // two levels below the root, which checks that the search for players goes deeper than
        // direct children.
        nested = player("Door", engine::GameObject::Create("Frame"));
        nested->transform().SetParent(&top->transform());
        outside = player("Other", nullptr);
    }
    ~IntroScene() {
        FrameHooks::Get().sound = {};
        engine::Resources::Unregister("Sound/SE_Open");
    }
    // Automatic play is off, so a clip found playing was started by the intro. The idle clip is
    // both the default and added by name, which lets IsPlaying("idle") find it.
    engine::Animation* player(const char* name, engine::GameObject* parent) {
        auto* go = engine::GameObject::Create(name);
        if (parent) go->transform().SetParent(&parent->transform());
        auto* a = go->AddComponent<engine::Animation>();
        a->setPlayAutomatically(false);
        a->setClip(idle.get());
        a->AddClip(idle.get(), "idle");
        a->AddClip(open.get(), "open");
        return a;
    }
    // The channel playing the opening sound, or -1.
    static int soundChannel() {
        for (int c = 0; c < 8; ++c) {
            auto* s = Zt::Sound::SoundEngine::Instance()->source(c);
            // A channel may have no clip, so that is checked before the name is read.
            if (s->isPlaying() && s->clip() && s->clip()->name() == "SE_Open") return c;
        }
        return -1;
    }
    // Member initialisers run before the constructor body, so both clips exist when player() hands
    // out raw pointers to them. Ownership stays here.
    std::shared_ptr<engine::AnimationClip> idle = std::make_shared<engine::AnimationClip>("idle", 2.0f);
    std::shared_ptr<engine::AnimationClip> open = std::make_shared<engine::AnimationClip>("open", 2.0f);
    engine::GameObject* root = nullptr;
    SceneLoadInitialize* intro = nullptr;
    engine::Animation *top = nullptr, *nested = nullptr, *outside = nullptr;
};
}  // namespace

TEST(SceneComponents, TheIntroOpensThePlayersUnderItsRootAfterTheDelayWithTheOpeningSound) {
    struct Case {
        const char* name;
        float delay;  // 0: the default
        float timeScale;
        float waited;  // seconds stepped in frames of 0.1 s
        bool opened;
    };
    const Case cases[] = {
        {"the default delay is one second: not yet", 0, 1, 0.9f, false},
        {"the default delay is one second: open", 0, 1, 1.1f, true},
        {"a shorter delay", 0.3f, 1, 0.4f, true},
        {"game time stands still at time scale 0", 0.3f, 0, 2.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The third case starts the opening sound and the fourth expects none, so each case needs
        // a freshly reset engine.
        engine::Application::Reset();
        IntroScene scene;
        EXPECT_FLOAT_EQ(scene.intro->delayTime, 1.0f);
        // Zero in the table leaves the delay alone, so those cases run on the default checked just
        // above.
        if (c.delay > 0) scene.intro->delayTime = c.delay;
        engine::Time::setTimeScale(c.timeScale);
        scene.intro->PlayInitAni();
        // Adding 0.5 rounds to the nearest frame count, where a plain cast could cut a product
        // just below 9 down to 8. So 0.9 s gives 9.5 and 9 frames, short of the one-second delay,
        // and 1.1 s gives 11 frames, past it.
        engine::Application::StepFrames(static_cast<int>(c.waited * 10 + 0.5f), 0.1f);
        EXPECT_EQ(scene.top->IsPlaying("open"), c.opened);
        EXPECT_EQ(scene.nested->IsPlaying("open"), c.opened);
        EXPECT_FALSE(scene.outside->isPlaying());
        int channel = IntroScene::soundChannel();
        if (c.opened)
            EXPECT_TRUE(channel >= 1 && channel <= 7) << channel;  // an effect channel
        else
            EXPECT_EQ(channel, -1);
        // The time scale is global and the last case sets it to 0, which would hold up game time
        // in later tests.
        engine::Time::setTimeScale(1);
    }
}

TEST(SceneComponents, TheIntroSkipsAPlayerGoneBeforeTheDelayAndPlaysDefaultClipsOnRequest) {
    IntroScene scene;
    scene.intro->delayTime = 0.2f;
    scene.intro->PlayInitAni();
    // The player goes after PlayInitAni() was called but before its 0.2 s are over. Four frames of
    // 0.1 s then pass the delay, and the missing player must not keep the other one or the sound
    // from starting.
    engine::Destroy(&scene.nested->gameObject());
    engine::Application::StepFrames(4, 0.1f);
    EXPECT_TRUE(scene.top->IsPlaying("open"));
    EXPECT_NE(IntroScene::soundChannel(), -1);

    // With a transform: its players' own default clips, at once, without the sound.
    IntroScene other;
    other.intro->PlayInitAni(other.root->transform());
    // The idle clip is the one player() passed to setClip(), while open was only added by name, so
    // this tells the default clip from the opening one.
    EXPECT_TRUE(other.top->IsPlaying("idle"));
    EXPECT_TRUE(other.nested->IsPlaying("idle"));
    EXPECT_FALSE(other.outside->isPlaying());
}
