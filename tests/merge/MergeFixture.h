// The merge tests' shared scene: the shipped tables, a controller with twelve spaces and the guns' manager,
// a movable clock, the transcript, a stand-in ad service and panel blueprints from the content folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "data/SaveDataCom.h"
#include "economy/RewardedAd.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "frame/util/Clock.h"
#include "game/GameHooks.h"
#include "merge/BowsManager.h"
#include "merge/BoxScript.h"
#include "merge/ComposeGameController.h"
#include "merge/DesignTables.h"
#include "merge/Draggable.h"
#include "merge/DroppableSpace.h"
#include "merge/MergeComponentTypes.h"
#include "merge/SpacesManager.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"

namespace mergetest {

using namespace CompoundInterface;

inline std::string Sheets() {
    std::ifstream in(std::string(SKARNWELL_CONTENT_DIR) + "/merge/DataLibrarySheets.json");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Scripted draws of the game's random source: every real (or whole) draw takes the next value, kept inside
// the range asked for, as a real draw never leaves it. The engine reset puts the seeded source back.
inline void ScriptRealDraws(std::function<float()> next) {
    GameHooks::Get().random.real = [next = std::move(next)](float lo, float hi) {
        return std::clamp(next(), lo, hi);
    };
}
inline void ScriptWholeDraws(std::function<int()> next) {
    GameHooks::Get().random.whole = [next = std::move(next)](int lo, int hi) {
        return hi > lo ? std::clamp(next(), lo, hi - 1) : lo;
    };
}

inline ComDateTime At(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int sec = 0) {
    return std::chrono::local_days{std::chrono::year{y} / mo / d} + std::chrono::hours{h} +
           std::chrono::minutes{mi} + std::chrono::seconds{sec};
}

// A merge scene without the main screen: the controller, twelve spaces and the guns' manager.
class Merge : public ::testing::Test {
  protected:
    void SetUp() override {
        SaveDataCom::ResetForTest();
        RegisterTables(Sheets());
        engine::Resources::RegisterBlueprint("2DBlueprints/Gun", [](engine::GameObject& g) {
            g.setTag("Draggable");
            g.AddComponent<Draggable>();
        });
        engine::Resources::RegisterBlueprint("2DBlueprints/BoxMoodAdd",
                                             [](engine::GameObject& g) { g.AddComponent<BoxScript>(); });
        frame::util::Clock::setLocalOffset([](auto) { return 0; });
        SetNow(At(2026, 6, 1, 12));
        screens::SetTrace([this](const std::string& l) { traced.push_back(l); });
        screens::UIManager::InitEnterMainPanel = false;
    }
    void TearDown() override {
        frame::util::Clock::UseRealClocks();
        screens::SetTrace(nullptr);
        SaveDataCom::ResetForTest();
    }
    void SetNow(ComDateTime local) {
        auto sys = std::chrono::sys_seconds(local.time_since_epoch());
        frame::util::Clock::setUtcNow([sys] { return std::chrono::system_clock::time_point(sys); });
    }
    // Builds the board; the save record's spaces as given first.
    void Board(std::vector<int32_t> spaces = {}) {
        if (!spaces.empty()) SaveDataCom::Instance().SetSpaceUseList(spaces);
        controller = engine::GameObject::Create("Controller")->AddComponent<ComposeGameController>();
        auto* sp = engine::GameObject::Create("Spaces");
        for (int i = 0; i < 12; ++i) {
            auto* s = engine::GameObject::Create(std::to_string(i), &sp->transform());
            s->setTag("Space");
            s->transform().setPosition({static_cast<float>(i) * 10, 0, 0});
            s->AddComponent<DroppableSpace>();
        }
        spaces_ = sp->AddComponent<SpacesManager>();
        bows = engine::GameObject::Create("Bows")->AddComponent<BowsManager>();
        engine::Application::StepFrames(1);
    }
    Draggable* GunOn(int space) {
        for (auto* t : bows->transform().children()) {
            auto* d = t->gameObject().GetComponent<Draggable>();
            if (d && d->IsAlive() && d->SpaceNumber() == space) return d;
        }
        return nullptr;
    }
    std::vector<int32_t> Spaces() { return *SaveDataCom::Instance().SpaceUseList(); }
    engine::GameObject* Space(int i) { return &spaces_->transform().GetChild(i)->gameObject(); }

    ComposeGameController* controller = nullptr;
    SpacesManager* spaces_ = nullptr;
    BowsManager* bows = nullptr;
    std::vector<std::string> traced;
};

// Registers a blueprint of the content folder under its resource path.
inline engine::Blueprint* ContentBlueprint(const std::string& path) {
    // The files name components that no test code refers to; this keeps their registrations linked.
    merge::LinkComponentTypes();
    std::string file = std::string(SKARNWELL_CONTENT_DIR) + "/blueprints/" + path + ".yaml";
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    return engine::Blueprints::Register(path, s.str(), file);
}

// Registers an animation clip file of the content folder under its resource path.
inline void ContentClip(const std::string& path) {
    std::string file = std::string(SKARNWELL_CONTENT_DIR) + "/blueprints/" + path + ".yaml";
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    engine::Blueprints::RegisterClip(path, s.str(), file);
}

// Rewarded ads that the test answers by hand.
struct AdStandIn {
    economy::AdCalls::RewardCallback answer;
    void Install() {
        economy::AdCalls calls;
        calls.isInitialized = [] { return true; };
        calls.loadAndShowRewardedAd = [this](economy::AdCalls::RewardCallback cb, float) { answer = cb; };
        calls.cancelRewardedAdLoadAndPlay = [] {};
        calls.isShowing = [] { return false; };
        economy::RewardedAd::SetCalls(calls);
    }
    // Gives the pending ad its result; false when none was asked for.
    bool Answer(bool watched) {
        if (!answer) return false;
        auto cb = std::move(answer);
        answer = nullptr;
        cb(watched, "", 0);
        return true;
    }
    ~AdStandIn() { economy::RewardedAd::SetCalls({}); }
};

}  // namespace mergetest
