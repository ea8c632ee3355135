// The reward panels' fixture.
#pragma once

#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "screens/PanelManager.h"

namespace mergetest {

// A board with the panel stack and the reward panels' blueprints.
class Rewards : public Merge {
  protected:
    // The base setup runs first because the steps below use what it prepares. A missing blueprint
    // stops the setup with a fatal failure, and GoogleTest then skips the test body.
    void SetUp() override {
        Merge::SetUp();
        ads.Install();
        for (const char* name : {"MissionPanel", "TimePropPanel", "AirDropPanel", "RewardPanel",
                                 "LevelUpPanel", "PlayerLevelPanel"})
            ASSERT_NE(ContentBlueprint(std::string("UIBlueprintMerge/") + name), nullptr) << name;
        engine::GameObject::Create("PopUpWindows");
        SaveDataCom::Instance().SetHaveComputeEnterGame(true);
        Board({0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    }
    // Gives null when the panel is absent or is not a P, so callers check the result before using
    // it.
    template <class P>
    P* Open(screens::ComPanelType type) {
        auto* m = screens::PanelManager::Instance();
        m->PushPanel(type, false);
        engine::Application::StepFrames(1);
        return dynamic_cast<P*>(m->GetUI(type));
    }
    // The top of the stack is its last element; an empty stack counts as not on top.
    bool OnTop(screens::ComPanelType type) {
        auto stack = screens::PanelManager::Instance()->Stack();
        return !stack.empty() && stack.back() == screens::PanelManager::Instance()->GetUI(type);
    }
    // False means either switched off or not found, so a mistyped path also satisfies an
    // EXPECT_FALSE.
    static bool Active(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root->transform().Find(path);
        return t && t->gameObject().activeSelf();
    }
    static std::string TextAt(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root->transform().Find(path);
        auto* text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "";
    }
    AdStandIn ads;
};

}  // namespace mergetest
