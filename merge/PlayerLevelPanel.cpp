/*
 * Shows the reward for a merge player level and pays it out in diamonds. Start wires the two
 * buttons, OnEnter fetches the controller's level data and the award labels, and a press on
 * btn_Get runs ClickGet, which pays diamondNum and then closes the panel.
 */
#include "merge/PlayerLevelPanel.h"

#include "RewardsPanelHelpers.h"
#include "engine/ComponentTypes.h"
#include "merge/ComposeGameController.h"
#include "merge/MergeUi.h"
#include "merge/PlayerLevelData.h"
#include "screens/PanelManager.h"
#include "screens/UIEventListener.h"

using namespace merge::ui;

void PlayerLevelPanel::Start() {
    screens::OnMouseDown<PlayerLevelPanel>(listeners_, btn_Get.get(), this,
                                           [](PlayerLevelPanel& p) { p.ClickGet(); });
    // The ad button answers a press with nothing.
    screens::OnMouseDown<PlayerLevelPanel>(listeners_, btn_Ad.get(), this, [](PlayerLevelPanel&) {});
}

void PlayerLevelPanel::OnEnter() {
    PanelBase::OnEnter();
    // Once the level data is held, later entries skip these lookups; as long as no controller has
    // supplied it, the next entry tries again.
    if (PlayerLevelData) return;
    if (ComposeGameController* c = Controller()) PlayerLevelData = c->PlayerLevelData;
    text_Diamond = ChildText(diamondAward.get(), "DiamondText");
    text_Gold = ChildText(coinsAward.get(), "CoinsText");
    text_Space = ChildText(spaceAward.get(), "SpaceText");
}

void PlayerLevelPanel::ClickGet() {
    Pays({}, {.diamonds = diamondNum}, "merge player level");
    Pop();
    Sound(AudioType::Medal);
}

// Pays twice what ClickGet pays, so a diamondNum of 10 gives 20, and plays no medal sound.
void PlayerLevelPanel::DoubleCallBack() {
    Pays({}, {.diamonds = diamondNum * 2}, "merge player level");
    Pop();
}

ENGINE_COMPONENT_TYPES(PlayerLevelPanel) {
    engine::ComponentTypes::Define<PlayerLevelPanel>("PlayerLevelPanel")
        .Base<screens::PanelBase>()
        .Field("btn_Get", &PlayerLevelPanel::btn_Get)
        .Field("btn_Ad", &PlayerLevelPanel::btn_Ad)
        .Field("diamondNum", &PlayerLevelPanel::diamondNum)
        .Field("spaceAward", &PlayerLevelPanel::spaceAward)
        .Field("coinsAward", &PlayerLevelPanel::coinsAward)
        .Field("diamondAward", &PlayerLevelPanel::diamondAward);
}
