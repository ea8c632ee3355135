// A scene with the item blueprints and the buffs it gave, for the turning 3D items.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ContentBlueprints.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "frame/ComEventCenter.h"
#include "frame/FrameComponentTypes.h"
#include "screens/AutoRotation.h"
#include "screens/DisplayManager.h"
#include "screens/ScreenComponentTypes.h"
#include "targets/TargetManager.h"

namespace screentest {

using screens::AutoRotation;
using screens::DisplayManager;

// Prepares a scene for tests of AutoRotation and DisplayManager and records every ADD_PLAYER_BUFF
// id in `given`. Drop makes an item at a fixed place and registers it with `mgr`, and Seconds then
// moves simulated time on in frames of 0.05 s.
class Items : public ::testing::Test {
  protected:
    void SetUp() override {
        screens::LinkComponentTypes();
        Zt::Framework::LinkComponentTypes();
        blueprints.emplace(std::vector<std::string>{"3DItem/1", "Blueprints/Effect/diaoluo_wupin"});
        buffs = engine::Messenger::Listen("ADD_PLAYER_BUFF", [this](int id) { given.push_back(id); });
    }
    void TearDown() override {
        buffs = {};
        engine::Application::Reset();
        blueprints.reset();
    }
    AutoRotation* Drop(const char* effect = "diaoluo_wupin") {
        auto* item = engine::GameObject::Create("Drop");
        item->transform().setPosition({2, 0, 10});
        auto* a = item->AddComponent<AutoRotation>();
        // Set ahead of InitData, so the effect's name is already in place when the item is
        // initialised.
        a->mDisplayEffectName = effect;
        a->InitData(7, 2, nullptr, {}, &mgr, {0, 1.5f, 0});
        mgr.AddDropItem(a);
        return a;
    }
    static void Seconds(float s) { engine::Application::StepFrames(static_cast<int>(s * 20 + 0.5f), 0.05f); }

    // Optional, so that TearDown can free them at a chosen moment, after the reset.
    std::optional<screentest::ContentBlueprints> blueprints;
    TargetManager mgr;
    // Its handler writes to `given`, which is declared later and so destroyed earlier; clearing
    // the connection in TearDown keeps it from firing into a dead vector.
    engine::Connection buffs;
    std::vector<int> given;
};

}  // namespace screentest
