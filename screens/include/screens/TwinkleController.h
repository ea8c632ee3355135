#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"

namespace screens {

// Blinks its own image in steps of 0.1 alpha, down to 0 and back up to 1, while enabled.
class TwinkleController : public engine::Component {
  public:
    float twinkleSpeed = 1;
    engine::Ref<engine::Image> twinkleImage;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Blink();
    engine::RoutineHandle loop_;
};

}  // namespace screens
