/*
 * Declares a reward panel with space, coin and diamond parts, whose handlers share the amounts
 * held in its members.
 */
#pragma once

#include "engine/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "merge/PlayerLevelData.h"
#include "screens/PanelManager.h"

// The reward of a new player level: its diamonds into the merge record.
class PlayerLevelPanel : public screens::PanelBase {
  public:
    engine::Ref<engine::Button> btn_Get, btn_Ad;
    engine::Ref<engine::Text> text_Level, text_Gold, text_Diamond, text_Space;
    engine::Ref<engine::GameObject> spaceAward, coinsAward, diamondAward;
    int diamondNum = 0;
    double coins = 0;
    // Has the engine's base type, so table rows cannot be reached through it without a cast.
    engine::Object* PlayerLevelData = nullptr;
    void Start() override;
    void OnEnter() override;
    void ClickGet();
    void DoubleCallBack();

  private:
    engine::Connections listeners_;
};
