// One marker of the backpack build's reward track.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"

// One marker of the reward track.
enum class SettleRewardType { Box = 0, Key = 1, Coin = 2 };

class BattleResultItem : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/BattleResultItem";
    engine::Ref<engine::GameObject> Box, Key, Coin;
    engine::Ref<engine::Animation> Anim;
    int Index = 0;
    SettleRewardType ItemType = SettleRewardType::Box;
    bool complete = false;
    int played = 0;

    void Init(int index, SettleRewardType type);
    void State(bool isComplete);
    void Play();

  private:
    engine::GameObject* Look() const;
};
