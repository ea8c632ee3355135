// The combo tip of a shotgun shot that hit several targets, over the range match's canvas.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

class FightFloatingWordContrl;
namespace engine {
class Animation;
class Camera;
class Transform;
}  // namespace engine

class ComboItem : public engine::Component {
  public:
    static inline const std::string Clip = "ComboTipsAni";
    static constexpr float RiseSeconds = 0.4f;
    static constexpr float RiseSpeed = 8;

    engine::Ref<engine::Animation> ani;
    engine::Ref<engine::Camera> mCamera;
    engine::Ref<engine::Transform> rect;
    float width = 0, Height = 0;
    engine::Ref<FightFloatingWordContrl> floatContrl;

    // Shows the tip over the hit point for its clip, then lets it rise away and hands it back.
    void PalyFloatAni(engine::Vector3 hitPos);
    void OnDestroy() override;

  private:
    engine::Transform& Rect() { return rect ? *rect : transform(); }
    engine::Tween tween_;
};
