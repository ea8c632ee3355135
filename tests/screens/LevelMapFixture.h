// A small level map made in the test (the shipped card blueprint), over a design of rifle levels.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ContentBlueprints.h"
#include "data/DataHooks.h"
#include "data/DesignData.h"
#include "data/Player.h"
#include "data/SaveManager.h"
#include "economy/EconomyComponentTypes.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "frame/FrameComponentTypes.h"
#include "frame/boot/Global.h"
#include "match/MatchComponentTypes.h"
#include "screens/ChallengeItem.h"
#include "screens/ChallengePage.h"
#include "screens/ChallengeView.h"
#include "screens/EnterViewPanel.h"
#include "screens/Panels.h"
#include "screens/ScreenComponentTypes.h"
#include "screens/SettingPanel.h"
#include "screens/SettingView.h"
#include "screens/UIManager.h"

namespace screentest {

using namespace screens;

// Supplies a level map small enough to count by hand: records made in code, a page of two by two
// cards and a design of nine levels. A test sets the progress with Reach, calls MakeMap, hands the
// view its records and then reads cards through Card and log lines through Traced. The progress
// lives in the SaveManager singleton, not in the fixture.
inline EnterViewPanel::Record Challenge(int id, Zt::Protobuf::Enum_ConstraintType type) {
    auto r = std::make_shared<Zt::Protobuf::ProChallengeData>();
    r->ID = id;
    r->ConstraintType = type;
    return r;
}

// Ids run from 1 to `count`, and 0 gives an empty list. Record 3 is the timed one, so a list
// shorter than three has none.
inline std::vector<EnterViewPanel::Record> Challenges(int count) {
    std::vector<EnterViewPanel::Record> list;
    for (int id = 1; id <= count; ++id)
        list.push_back(Challenge(id, id == 3 ? Zt::Protobuf::Enum_ConstraintType::Time
                                             : Zt::Protobuf::Enum_ConstraintType::Count));
    return list;
}

class LevelMap : public ::testing::Test {
  protected:
    void SetUp() override {
        LinkComponentTypes();
        Zt::Framework::LinkComponentTypes();
        // The gift panel's own types and its settlement's.
        economy::LinkComponentTypes();
        match::LinkComponentTypes();
        SetTrace([this](const std::string& l) { traced.push_back(l); });
        UIManager::ResetStatics();
        Global::currLevel = 0;
        // Loaded now, so that a later save does not load the stores over the progress the test sets.
        morlen::SaveManager::Instance()->Init();
        // Every level is a rifle level of the target range.
        tarnix::data::GamePredata root;
        // Indexing the map creates the entry, so this line both adds the nine levels and points
        // each at its own id.
        for (int id = 1; id <= 9; ++id) (*root.mutable_levels())[id].set_realid(id);
        // The weapons the level cards give.
        for (int id : {2, 16}) (*root.mutable_weapons())[id].set_name("weapon " + std::to_string(id));
        auto design = tarnix::DesignData::FromRoot(root);
        // The hook holds its own copy of `design`, so it still works after SetUp has returned.
        tarnix::DataHooks::Get().designData = [design] { return design; };
    }
    void TearDown() override {
        // The trace handler captures `this`; taking it off first means nothing logged during the
        // reset reaches the fixture.
        SetTrace(nullptr);
        tarnix::DataHooks::Get().designData = nullptr;
        UIManager::ResetStatics();
        Global::currLevel = 0;
        engine::Application::Reset();
    }
    static void Reach(int level) { morlen::SaveManager::Instance()->playerConfig.maxLevel = level; }

    // A map of pages of two by two cards.
    ChallengeView* MakeMap() {
        auto* root = engine::GameObject::Create("Map");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        auto* pageObject = engine::GameObject::Create("Page");
        pageObject->AddComponent<engine::RectTransform>();
        pageObject->transform().SetParent(&root->transform(), false);
        auto* page = pageObject->AddComponent<ChallengePage>();
        page->NUMBER_OF_COLUMNS = 2;
        page->NUMBER_OF_ROWS = 2;
        // The page is its own container, so the cards become its children and answer to paths such
        // as "Map/Page/Card0".
        page->container = engine::Ref<engine::Transform>(&pageObject->transform());
        auto* view = root->AddComponent<ChallengeView>();
        view->fillFromTable = false;
        return view;
    }
    static ChallengeItem* Card(ChallengeView* view, int i) {
        // `i` counts the slots of the page shown, not the levels: on the second page slot 0 holds
        // level 5. An index out of range throws from at().
        return view->scrollMgr->items.at(static_cast<std::size_t>(i)).get();
    }
    // Presses the widget at `path`, or taps beside the five-star panel's box (its background answers).
    static void AnswerFiveStar(const std::string& path) {
        if (path == "beside the box")
            engine::Input::Tap({540, 100}, engine::Input::FreeFingerId());
        else
            EXPECT_TRUE(engine::EventSystem::current().PressPath(path)) << path;
        // The press is handled in this frame, so a caller sees its result on return.
        engine::Application::StepFrames(1, 0.02f);
    }
    bool Traced(const std::string& line) const {
        // Compares whole lines, so the text must match exactly, and looks at everything traced
        // since the list was last cleared.
        return std::find(traced.begin(), traced.end(), line) != traced.end();
    }

    // Loaded when the fixture is constructed, ahead of SetUp, and released after TearDown has
    // reset the application.
    screentest::ContentBlueprints blueprints{
        {"UnPack/ChallengeItem", "UnPack/LeveLEnterInfo", "UnPack/EvaluationOfPromptNew",
         "UnPack/Dungeon/EvaluationOfPrompt", "UnPack/DungeonPorTrait/EvaluationOfPrompt", "UnPack/Key",
         "UnPack/EvaluationPanel", "UnPack/GiveGiftsPanel"}};
    std::vector<std::string> traced;
};

}  // namespace screentest
