// The banner of an item gained in a fight.
#pragma once

#include "GamePredata.pb.h"
#include "battle/ItemBuffController.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace morlen {
class TweenCanvasAlpha;
}  // namespace morlen

// The banner of an item buff gained in a fight room.
class ItemBuffTips : public engine::Component {
  public:
    engine::Ref<ItemBuffController> itemBuff;
    engine::Ref<engine::Text> buffText;
    engine::Ref<engine::GameObject> tips;
    engine::Ref<morlen::TweenCanvasAlpha> tweenalpha;
    float tipsStopTime = 1;

    void Start() override;
    void ShowTips(const tarnix::data::ItemData& item);
};
