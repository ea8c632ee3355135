#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace screens {

// Puts its pictures on its image one after the other, then hides its object.
class FrameAnim : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Sprite>> animationSprites;
    engine::Ref<engine::Image> image;
    float delayTime = 0.03f;

    int AnimationAmount() const { return static_cast<int>(animationSprites.size()); }
    void PlayAnimation();
    void StopAnimation();
    void OnDestroy() override { StopAnimation(); }

  private:
    engine::Routine Run();
    engine::RoutineHandle run_;
};

}  // namespace screens
