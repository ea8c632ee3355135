// A persistent boot object, built-in resources and ".ab" files in the test's persistent folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/ConfigHooks.h"
#include "config/loader/AbWriter.h"
#include "config/loader/ResLoaderMgr.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/audio/AudioClip.h"

namespace loadertest {

inline std::string bundlePath(const std::string& name) {
    return engine::Application::persistentDataPath() + "/" + name + ".ab";
}

class LoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SceneManager::Register("Shoot", [](engine::Scene) {});
        engine::SceneManager::Register("Splash", [](engine::Scene) {});
        engine::SceneManager::Register("Game", [](engine::Scene) {});
        engine::SceneManager::Register("Bake_Garage",
                                       [](engine::Scene) { engine::GameObject::Create("garage-root"); });
        engine::SceneManager::LoadScene("Shoot");
        // The runner of the stepwise loads hangs under it and so survives scene loads.
        auto* global = engine::GameObject::Create("Global");
        global->setTag("Global");
        engine::DontDestroyOnLoad(global);
        add("UnPack/ShootRootPanel", [] {
            engine::Resources::RegisterBlueprint("UnPack/ShootRootPanel", [](engine::GameObject& root) {
                engine::GameObject::Create("Body", &root.transform());
            });
        });
        add("Text/Note", [] { engine::Resources::RegisterText("Text/Note", "hello"); });
        mgr = Zt::Loader::ResLoaderMgr::Instance();
        mgr->FreeAll();
    }
    void TearDown() override {
        for (const auto& p : registered) engine::Resources::Unregister(p);
        Zt::Data::ConfigHooks::Get().sceneJump = nullptr;
    }
    template <class F>
    void add(const std::string& path, F reg) {
        reg();
        registered.push_back(path);
    }
    // "Target/cmsdefault" with a text "a", a clip "b" and a blueprint "cmsdefault".
    void writeTargetBundle() {
        Zt::Loader::AbWriter()
            .Text("a", "alpha")
            .Audio("b", 2.5f)
            .Blueprint("cmsdefault", "UnPack/ShootRootPanel")
            .Write(bundlePath("Target/cmsdefault"));
    }

    Zt::Loader::ResLoaderMgr* mgr = nullptr;
    std::vector<std::string> registered;
};

}  // namespace loadertest
