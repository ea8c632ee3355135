#pragma once

#include "engine/Component.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"

namespace screens {

enum class TipType { NoCoins = 0, NoAds = 1 };

class UITips : public engine::Component {
  public:
    engine::Ref<engine::Animation> mAnimation;
    engine::Ref<engine::Text> tipWords;
    engine::Ref<engine::GameObject> goPoint;

    void PlayAnimation(TipType type);
    // The "no ads ready" tip on the scene's tips widget, when it is up.
    static void ShowNoAds();
};

}  // namespace screens
