// Clips under "Sound/", a fake sound table and a boot object for the sound tests.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "frame/FrameHooks.h"
#include "frame/sound/SoundEngine.h"
#include "frame/sound/SoundHooks.h"
#include "frame/sound/SoundManager.h"

namespace soundtest {

// The fixture gives each test four clips and a table that pairs a sound number with a clip name
// and a volume: 5 means "Wind" at 0.5. The muteState hook stays unset until a test calls mute().
class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* global = engine::GameObject::Create("Global");
        global->setTag("Global");
        engine::DontDestroyOnLoad(global);
        clip("Title", 30);
        clip("Wind", 20);
        clip("Shot", 5);
        clip("Login", 2);
        table = {{3, {"Title", 0.8f}}, {5, {"Wind", 0.5f}}, {7, {"Shot", 1.0f}}, {67, {"Login", 0.9f}}};
        // The hook reads table at the time of the call, so a test may change the table after
        // SetUp. A number without an entry gives nullopt.
        FrameHooks::Get().sound.soundTable = [this](int n) -> std::optional<Zt::Sound::SoundRecord> {
            auto it = table.find(n);
            if (it == table.end()) return std::nullopt;
            return it->second;
        };
        mgr = Zt::Sound::SoundManager::Instance();
    }
    void TearDown() override {
        // The hooks hold lambdas that capture this, so they have to go before the fixture is
        // destroyed.
        FrameHooks::Get().sound = {};
        for (const auto& p : paths) engine::Resources::Unregister(p);
    }
    void clip(const std::string& name, float length) {
        engine::Resources::Register("Sound/" + name, std::make_shared<engine::AudioClip>(name, length));
        // TearDown unregisters what stands in paths. A test that registers a resource in another
        // way has to add its path here itself.
        paths.push_back("Sound/" + name);
    }
    void mute(int state) {
        FrameHooks::Get().sound.muteState = [state] { return state; };
    }
    static Zt::Sound::SoundEngine* eng() { return Zt::Sound::SoundEngine::Instance(); }
    static engine::AudioSource* ch(int i) { return eng()->source(i); }
    static std::string clipOn(int i) { return ch(i)->clip() ? ch(i)->clip()->name() : ""; }
    static void frames(int n, float dt = 0.1f) { engine::Application::StepFrames(n, dt); }

    std::map<int, Zt::Sound::SoundRecord> table;
    std::vector<std::string> paths;
    Zt::Sound::SoundManager* mgr = nullptr;
};

}  // namespace soundtest
