// One step of the daily-gold panel: its coins and number, ticked once taken, lit while current.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace economy {

class DailyGoldItemCtrl : public engine::Component {
  public:
    engine::Ref<engine::Text> goldNumber, indexNumber;
    engine::Ref<engine::GameObject> ok, curItemBg, curIndexBg;
    // The step number's background; without it the number itself takes the colours.
    engine::Ref<engine::Image> signColor;
    static constexpr engine::Color yellowCol{255 / 255.0f, 198 / 255.0f, 0, 1};
    static constexpr engine::Color blackCol{41 / 255.0f, 54 / 255.0f, 89 / 255.0f, 1};
    void InitData(int index, bool isCur, bool isBefore);
};

}  // namespace economy
