// The energy icon that flies onto the crown counter of the range match.
#pragma once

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

// An energy icon of the same kind; nothing in the game plays it.
class EnergonItem : public engine::Component {
  public:
    engine::Ref<engine::Animation> ani;
    engine::Ref<engine::Camera> mCamera;
    engine::Ref<engine::Transform> rect;
    float width = 0, Height = 0;
    engine::Ref<FightFloatingWordContrl> floatContrl;

    void PalyFloatAni(engine::Vector3 hitPos);
    void OnDestroy() override;

  private:
    engine::Tween tween_;
};
