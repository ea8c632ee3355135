#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"

namespace screens {

class GameBGView : public engine::Component {
  public:
    static inline const std::string EnterClip = "EnterMapViewAni";
    engine::Ref<engine::Text> dollarTxt;
    engine::Ref<engine::Text> coinTxt;
    engine::Ref<engine::Text> diamondTxt;
    engine::Ref<engine::Animation> ani;
    // The marker on the shop button.
    engine::Ref<engine::GameObject> tipPoint;
    engine::Ref<engine::GameObject> goDiamond;

    void OnEnable() override { Refresh(); }
    // Coming from the splash, the screen plays its entry clip.
    void Start() override;
    void Refresh();
    // The entry clip at 0.7, unless it is playing already.
    void PlayAni();
    // In the backpack build, the shop's marker shows while some common weapon in stock costs at least the
    // player's dollars.
    void CheckWeaponState();
};

}  // namespace screens
