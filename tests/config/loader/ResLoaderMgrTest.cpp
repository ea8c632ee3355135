#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "LoaderFixture.h"
#include "config/ConfigHooks.h"
#include "engine/AssetBundle.h"
#include "engine/Debug.h"
#include "engine/audio/AudioClip.h"
#include "frame/FrameHooks.h"
#include "frame/sound/SoundEngine.h"
#include "frame/sound/SoundHooks.h"

using namespace loadertest;
using Zt::Loader::ResLoaderMgr;

namespace {

struct Done {
    int calls = 0;
    engine::Object* obj = nullptr;
    std::string name, asset;
    ResLoaderMgr::JobDone fn() {
        return [this](engine::Object* o, const std::string& n, const std::string& a) {
            ++calls;
            obj = o;
            name = n;
            asset = a;
        };
    }
};

struct AssetsDone {
    int calls = 0;
    std::vector<engine::Object*> objs;
    std::string name;
    ResLoaderMgr::AssetsDone fn() {
        return [this](const std::vector<engine::Object*>& o, const std::string& n) {
            ++calls;
            objs = o;
            name = n;
        };
    }
};

}  // namespace

TEST_F(LoaderTest, BlockingLoadCachesUnlessNoCache) {
    // After the resource leaves the store only a cached load still finds it.
    struct Case {
        int mode;
        bool cached;
    };
    for (Case c : {Case{4, true}, Case{5, false}, Case{0, true}}) {
        SCOPED_TRACE(c.mode);
        mgr->FreeAll();
        auto kept = std::make_shared<engine::TextAsset>("X", "x");
        add("Tmp/X", [&] { engine::Resources::Register("Tmp/X", kept); });
        engine::Object* first = mgr->Load("Tmp/X", "", c.mode);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(mgr->IsCached("Tmp/X"), c.cached);
        engine::Resources::Unregister("Tmp/X");
        EXPECT_EQ(mgr->Load("Tmp/X", "", c.mode) != nullptr, c.cached);
    }
}

TEST_F(LoaderTest, MissingResourceIsRememberedAsNullUntilFreed) {
    EXPECT_EQ(mgr->Load("Tmp/Late", "", 4), nullptr);
    EXPECT_TRUE(mgr->IsCached("Tmp/Late"));
    add("Tmp/Late", [] { engine::Resources::RegisterText("Tmp/Late", "late"); });
    EXPECT_EQ(mgr->Load("Tmp/Late", "", 4), nullptr);
    mgr->FreeCache("Tmp/Late");
    EXPECT_NE(mgr->Load("Tmp/Late", "", 4), nullptr);

    mgr->AddCache(nullptr, "Other");
    auto* text = engine::Resources::Load("Text/Note");
    mgr->AddCache(text, "Other");  // an existing entry stays
    EXPECT_EQ(mgr->Load("Other", "", 4), nullptr);
}

TEST_F(LoaderTest, TypedLoadRefusesAnotherType) {
    EXPECT_EQ(mgr->Load<engine::Blueprint>("Text/Note", "", 5), nullptr);
    EXPECT_EQ(mgr->Load<engine::AudioClip>("Text/Note", "", 5), nullptr);
    ASSERT_NE(mgr->Load<engine::TextAsset>("Text/Note", "", 5), nullptr);
    EXPECT_EQ(mgr->Load<engine::TextAsset>("Text/Note", "", 5)->text(), "hello");
}

TEST_F(LoaderTest, AsyncBuiltInLoadCompletesOnceWithObjectAndProgress) {
    engine::Resources::SetAsyncFrames(3);
    Done done;
    std::vector<float> progress;
    mgr->LoadAsync(
        "UnPack/ShootRootPanel", "owner", 6, [&](float p) { progress.push_back(p); }, done.fn());
    EXPECT_EQ(done.calls, 0);
    engine::Application::StepFrames(6);
    engine::Resources::SetAsyncFrames(1);
    ASSERT_EQ(done.calls, 1);
    EXPECT_EQ(done.obj, engine::Resources::Load("UnPack/ShootRootPanel"));
    EXPECT_EQ(done.name, "UnPack/ShootRootPanel");
    EXPECT_EQ(done.asset, "owner");
    ASSERT_FALSE(progress.empty());
    EXPECT_LT(progress.front(), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // Mode 6 stored it: a second load answers from the cache in the first step, before any frame.
    EXPECT_TRUE(mgr->IsCached("UnPack/ShootRootPanel"));
    Done again;
    mgr->LoadAsync("UnPack/ShootRootPanel", "other", 6, nullptr, again.fn());
    EXPECT_EQ(again.calls, 1);
    EXPECT_EQ(again.obj, done.obj);
    EXPECT_EQ(again.asset, "other");
}

TEST_F(LoaderTest, AsyncLoadOfMissingResourceCompletesWithNullAndLogs) {
    engine::LogCapture log;
    Done done;
    mgr->LoadAsync("UnPack/Nope", "x", 5, nullptr, done.fn());
    engine::Application::StepFrames(4);
    EXPECT_EQ(done.calls, 1);
    EXPECT_EQ(done.obj, nullptr);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "res(UnPack/Nope,x) load result is null"));
    // A missing resource with a null completion neither logs nor fails.
    log.Clear();
    mgr->LoadAsync("UnPack/Nope", "x", 5, nullptr, nullptr);
    engine::Application::StepFrames(4);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(LoaderTest, AsyncBundleLoadReportsBothHalvesAndTheEffectiveAssetName) {
    writeTargetBundle();
    Done done;
    std::vector<float> progress;
    mgr->LoadAsync(
        "Target/cmsdefault", "", 8, [&](float p) { progress.push_back(p); }, done.fn());
    engine::Application::StepFrames(6);
    ASSERT_EQ(done.calls, 1);
    ASSERT_NE(dynamic_cast<engine::Blueprint*>(done.obj), nullptr);
    EXPECT_EQ(done.asset, "Target/cmsdefault");
    ASSERT_GE(progress.size(), 2u);
    EXPECT_LT(progress.front(), 0.5f);
    EXPECT_GE(progress.back(), 0.5f);
    EXPECT_LE(progress.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // The routine closed its bundle; the asset it delivered stays.
    EXPECT_FALSE(mgr->IsBundleOpen("Target/cmsdefault"));
    EXPECT_TRUE(done.obj->IsAlive());
    EXPECT_FALSE(mgr->IsCached("Target/cmsdefault"));  // no Cache bit
}

TEST_F(LoaderTest, AsyncBundleFailuresCompleteWithNull) {
    writeTargetBundle();
    struct Case {
        const char* name;
        const char* asset;
        const char* line;  // the error logged, when one is
    };
    for (Case c : {Case{"Target/cmsdefault", "nothere", "ab(Target/cmsdefault,nothere) load result is null"},
                   Case{"Target/absent", "a", nullptr},
                   Case{"../outside", "a", "Bundle name leaves the persistent root: ../outside"}}) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        Done done;
        mgr->LoadAsync(c.name, c.asset, 8, nullptr, done.fn());
        engine::Application::StepFrames(6);
        EXPECT_EQ(done.calls, 1);
        EXPECT_EQ(done.obj, nullptr);
        if (c.line) {
            EXPECT_TRUE(log.Has(engine::LogType::Error, c.line));
        }
        EXPECT_FALSE(mgr->IsCached(c.name));
    }
}

TEST_F(LoaderTest, CachedBundleAssetAnswersInTheFirstStep) {
    writeTargetBundle();
    Done first;
    mgr->LoadAsync("Target/cmsdefault", "a", 10, nullptr, first.fn());  // Cache and AssetBundle
    engine::Application::StepFrames(6);
    ASSERT_NE(first.obj, nullptr);
    EXPECT_EQ(first.asset, "a");
    Done again;
    mgr->LoadAsync("Target/cmsdefault", "", 10, nullptr, again.fn());
    EXPECT_EQ(again.calls, 1);
    EXPECT_EQ(again.obj, first.obj);
    EXPECT_EQ(again.asset, "Target/cmsdefault");
}

TEST_F(LoaderTest, BlockingBundleLoadReusesTheOpenBundleUntilUnLoad) {
    writeTargetBundle();
    engine::Object* a = mgr->Load("Target/cmsdefault", "a", 9);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(mgr->IsBundleOpen("Target/cmsdefault"));
    // With the file gone, only the bundle already open can serve the second load.
    std::filesystem::remove(bundlePath("Target/cmsdefault"));
    auto* b = mgr->Load<engine::AudioClip>("Target/cmsdefault", "b", 9);
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->length(), 2.5f);
    EXPECT_EQ(mgr->LoadAssets("Target/cmsdefault", std::vector<std::string>{"a"}),
              std::vector<engine::Object*>{a});

    mgr->UnLoad("Target/cmsdefault");
    EXPECT_FALSE(mgr->IsBundleOpen("Target/cmsdefault"));
    EXPECT_TRUE(a->IsAlive());  // loaded objects outlive the bundle
    EXPECT_EQ(mgr->Load("Target/cmsdefault", "a", 9), nullptr);
    mgr->UnLoad("Target/cmsdefault");  // nothing open: nothing happens
}

TEST_F(LoaderTest, BlockingMultiAssetLoad) {
    writeTargetBundle();
    auto named = mgr->LoadAssets("Target/cmsdefault", std::vector<std::string>{"b", "missing", "a"});
    ASSERT_EQ(named.size(), 3u);
    EXPECT_EQ(named[0]->name(), "b");
    EXPECT_EQ(named[1], nullptr);
    EXPECT_EQ(named[2]->name(), "a");
    EXPECT_EQ(mgr->LoadAssets("Target/cmsdefault", std::nullopt).size(), 3u);
    EXPECT_FALSE(mgr->IsBundleOpen("Target/cmsdefault"));
    EXPECT_TRUE(mgr->LoadAssets("Target/absent", std::nullopt).empty());
}

TEST_F(LoaderTest, AsyncMultiAssetLoadNamesTheResultAsCallersExpect) {
    writeTargetBundle();
    AssetsDone all, named;
    mgr->LoadAssetsAsync("Target/cmsdefault", std::nullopt, all.fn());
    mgr->LoadAssetsAsync("Target/cmsdefault", std::vector<std::string>{"a", "b"}, named.fn());
    engine::Application::StepFrames(8);
    ASSERT_EQ(all.calls, 1);
    EXPECT_EQ(all.name, "Target/cmsdefault");
    EXPECT_EQ(all.objs.size(), 3u);
    ASSERT_EQ(named.calls, 1);
    EXPECT_EQ(named.name, "cmsdefault");
    ASSERT_EQ(named.objs.size(), 2u);
    EXPECT_EQ(named.objs[0]->name(), "a");
    EXPECT_EQ(named.objs[1]->name(), "b");
}

TEST_F(LoaderTest, ConcurrentMultiAssetLoadsKeepTheirOwnResults) {
    writeTargetBundle();
    Zt::Loader::AbWriter().Text("x", "1").Text("y", "2").Text("z", "3").Write(bundlePath("Other/more"));
    AssetsDone first, second;
    mgr->LoadAssetsAsync("Target/cmsdefault", std::vector<std::string>{"a", "b"}, first.fn());
    mgr->LoadAssetsAsync("Other/more", std::vector<std::string>{"z", "y", "x"}, second.fn());
    engine::Application::StepFrames(10);
    ASSERT_EQ(first.calls, 1);
    ASSERT_EQ(second.calls, 1);
    ASSERT_EQ(first.objs.size(), 2u);
    ASSERT_EQ(second.objs.size(), 3u);
    EXPECT_EQ(first.objs[0]->name(), "a");
    EXPECT_EQ(first.objs[1]->name(), "b");
    EXPECT_EQ(static_cast<engine::TextAsset*>(second.objs[0])->text(), "3");
    EXPECT_EQ(static_cast<engine::TextAsset*>(second.objs[2])->text(), "1");
}

TEST_F(LoaderTest, AsyncMultiAssetLoadOfMissingBundleStillCallsBack) {
    AssetsDone named, all;
    mgr->LoadAssetsAsync("Target/absent", std::vector<std::string>{"a", "b"}, named.fn());
    mgr->LoadAssetsAsync("Target/absent", std::nullopt, all.fn());
    engine::Application::StepFrames(6);
    ASSERT_EQ(named.calls, 1);
    EXPECT_EQ(named.objs, (std::vector<engine::Object*>{nullptr, nullptr}));
    ASSERT_EQ(all.calls, 1);
    EXPECT_TRUE(all.objs.empty());
}

TEST_F(LoaderTest, LoadAllKeepsItsBundleOpenForReuse) {
    writeTargetBundle();
    AssetsDone all;
    mgr->LoadAssetsAsync("Target/cmsdefault", std::nullopt, all.fn());
    engine::Application::StepFrames(6);
    ASSERT_EQ(all.calls, 1);
    EXPECT_TRUE(mgr->IsBundleOpen("Target/cmsdefault"));
    std::filesystem::remove(bundlePath("Target/cmsdefault"));
    AssetsDone again;
    mgr->LoadAssetsAsync("Target/cmsdefault", std::nullopt, again.fn());
    engine::Application::StepFrames(6);
    EXPECT_EQ(again.objs, all.objs);
}

TEST_F(LoaderTest, OnlyAbOpensWithoutKeeping) {
    writeTargetBundle();
    engine::AssetBundle* b = mgr->loadOnlyAb("Target/cmsdefault");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->Contains("a"));
    EXPECT_FALSE(mgr->IsBundleOpen("Target/cmsdefault"));
    b->Unload(false);
    EXPECT_EQ(mgr->loadOnlyAb("Target/absent"), nullptr);
}

TEST_F(LoaderTest, SceneLoadToGamePlaysTitleMusicUnlessFromSplash) {
    std::vector<std::string> order;
    Zt::Data::ConfigHooks::Get().sceneJump = [&](const std::string& from, const std::string& to) {
        order.push_back(from + ">" + to);
    };
    for (const char* from : {"Shoot", "Splash"}) {
        engine::SceneManager::LoadScene(from);
        mgr->LoadSceneAsync("Game", 4, nullptr, [&](const std::string& n) { order.push_back("done " + n); });
        engine::Application::StepFrames(8);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Shoot>Game", "done Game", "Splash>Game", "done Game"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Game");
}

TEST_F(LoaderTest, SceneLoadReportsProgressPerFrame) {
    std::vector<float> progress;
    int done = 0;
    mgr->LoadSceneAsync(
        "Bake_Garage", 4 | 16,
        [&](const std::string& n, float p) {
            EXPECT_EQ(n, "Bake_Garage");
            progress.push_back(p);
        },
        [&](const std::string&) { ++done; });
    engine::Application::StepFrames(8);
    EXPECT_EQ(done, 1);
    EXPECT_GE(progress.size(), 2u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(engine::SceneManager::sceneCount() >= 2, true);  // additive
}

TEST_F(LoaderTest, BundleSceneLoads) {
    Zt::Loader::AbWriter().Scene("Assets/Scenes/Bake_Garage.scene").Write(bundlePath("Field/garage"));
    Zt::Loader::AbWriter().Text("readme", "no scenes").Write(bundlePath("Field/empty"));
    std::vector<std::string> done;
    auto cb = [&](const std::string& n) { done.push_back(n); };
    mgr->LoadSceneAsync("Field/empty", 24, nullptr, cb);
    engine::Application::StepFrames(2);
    EXPECT_EQ(done, std::vector<std::string>{"Field/empty"});
    EXPECT_EQ(engine::GameObject::Find("garage-root"), nullptr);

    std::vector<float> progress;
    mgr->LoadSceneAsync(
        "Field/garage", 24, [&](const std::string&, float p) { progress.push_back(p); }, cb);
    engine::Application::StepFrames(10);
    EXPECT_EQ(done, (std::vector<std::string>{"Field/empty", "Field/garage"}));
    EXPECT_NE(engine::GameObject::Find("garage-root"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Shoot");  // added, not replaced
    ASSERT_FALSE(progress.empty());
    EXPECT_LT(progress.front(), 0.5f);
    EXPECT_GE(progress.back(), 0.5f);

    mgr->LoadSceneAsync("Field/absent", 24, nullptr, cb);
    engine::Application::StepFrames(3);
    EXPECT_EQ(done.back(), "Field/absent");

    // The blocking form replaces the open scenes; a bundle without scenes does nothing.
    mgr->LoadScene("Field/empty", 8);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Shoot");
    mgr->LoadScene("Field/garage", 8);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Bake_Garage");
}

TEST_F(LoaderTest, ASceneThatDoesNotExistCompletesWithTheFailureLogged) {
    // A bundle that names a scene nobody has.
    Zt::Loader::AbWriter().Scene("Assets/Scenes/Bake_Nowhere.scene").Write(bundlePath("Field/stale"));
    std::vector<std::string> jumps;
    Zt::Data::ConfigHooks::Get().sceneJump = [&](const std::string& from, const std::string& to) {
        jumps.push_back(from + ">" + to);
    };
    struct Case {
        const char* name;
        int mode;
        bool withProgress;
        const char* logged;
    };
    const Case cases[] = {
        {"Nowhere", 4, false, "scene(Nowhere) load failed: Scene 'Nowhere' does not exist"},
        {"Nowhere", 4 | 16, true, "scene(Nowhere) load failed: Scene 'Nowhere' does not exist"},
        {"Field/stale", 24, false, "scene(Field/stale) load failed: Scene 'Bake_Nowhere' does not exist"},
        {"Field/stale", 24, true, "scene(Field/stale) load failed: Scene 'Bake_Nowhere' does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.withProgress ? " with progress" : ""));
        engine::SceneManager::LoadScene("Shoot");
        engine::LogCapture log;
        std::vector<std::string> done;
        ResLoaderMgr::SceneProgress progress;
        if (c.withProgress) progress = [](const std::string&, float) {};
        mgr->LoadSceneAsync(c.name, c.mode, progress, [&](const std::string& n) { done.push_back(n); });
        engine::Application::StepFrames(6);
        EXPECT_EQ(done, std::vector<std::string>{c.name});
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Shoot");
        EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
    }
    EXPECT_TRUE(jumps.empty());  // no scene was entered
}

TEST(LoaderNames, FlagsAndNames) {
    struct Case {
        int mode;
        bool bundle;
    };
    for (Case c : {Case{0, false}, Case{4, false}, Case{5, false}, Case{8, true}, Case{9, true},
                   Case{12, false}, Case{24, true}}) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(ResLoaderMgr::loadFlag(c.mode), c.bundle);
    }
    EXPECT_TRUE(Zt::Loader::ResCacheModeExt::IsSet(5, 1 | 4));
    EXPECT_FALSE(Zt::Loader::ResCacheModeExt::IsSet(5, 2));
    EXPECT_EQ(ResLoaderMgr::getAssetName("Target/cmsdefault.ab"), "cmsdefault");
    EXPECT_EQ(ResLoaderMgr::getAssetName("plain"), "plain");
    EXPECT_EQ(ResLoaderMgr::Instance()->getBasePath("Target/cmsdefault"),
              engine::Application::persistentDataPath() + "/Target/cmsdefault.ab");
}

TEST_F(LoaderTest, DefaultSceneJumpStartsTitleMusicOnTheMusicChannel) {
    engine::Resources::Register("Sound/Lobby", std::make_shared<engine::AudioClip>("Lobby", 60));
    registered.push_back("Sound/Lobby");
    FrameHooks::Get().sound.soundTable = [](int n) -> std::optional<Zt::Sound::SoundRecord> {
        if (n == 3) return Zt::Sound::SoundRecord{"Lobby", 1};
        return std::nullopt;
    };
    auto* music = Zt::Sound::SoundEngine::Instance()->source(0);
    for (const char* from : {"Splash", "Shoot"}) {
        SCOPED_TRACE(from);
        engine::SceneManager::LoadScene(from);
        bool done = false;
        mgr->LoadSceneAsync("Game", 4, nullptr, [&](const std::string&) { done = true; });
        engine::Application::StepFrames(8);
        EXPECT_TRUE(done);
        EXPECT_EQ(music->isPlaying(), std::string(from) == "Shoot");
    }
    FrameHooks::Get().sound = {};
}
