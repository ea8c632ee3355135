// The floating "+N" tips of HP and gold.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class TargetObject;
namespace engine {
class Animation;
class Camera;
class Canvas;
class Image;
class Text;
}  // namespace engine

// The floating "+N" with a heart or a coin.
class ItemTips : public engine::Component {
  public:
    enum class TipsType { Heart = 0, Gold = 1 };
    static constexpr const char* kBlueprint = "Blueprints/Effect/ItemTips";
    static constexpr float kRiseSeconds = 0.4f;
    static constexpr float kRise = 8;

    engine::Ref<engine::Image> currencyImg;
    engine::Ref<engine::Text> currencyVaule;
    std::string heart = "heart", gold = "gold";
    engine::Ref<engine::Animation> ani;
    engine::Vector3 hitPos;
    engine::Ref<engine::Camera> mCamera;
    float width = 0, Height = 0;
    TipsType type = TipsType::Heart;

    void SetItemInfo(TipsType kind, int value);
    // Over a target, following it on the canvas; none without a canvas or a tip blueprint.
    static ItemTips* ShowItemTips(TipsType kind, int value, TargetObject* target, engine::Canvas* canvas);
    // At a place of the canvas, rising 50 units.
    static ItemTips* ShowItemTipsInUI(TipsType kind, int value, float x, float y, float z,
                                      engine::Canvas* canvas);

  private:
    float ClipLength() const;
    // Over the hit position in the canvas's frame; `extraY` added to the height instead once it rises.
    void Follow(float extraY);
};
