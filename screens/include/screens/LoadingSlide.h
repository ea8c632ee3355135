/*
 * Runs a slide as a routine, with its progress, start position and flag kept in fields.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/ui/RectTransform.h"

namespace screens {

class LoadingSlide : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> rt_slide;
    float STEP = 1;
    float progress = 0;
    engine::Vector3 localPos;
    float width = 0;
    bool flag = false;

    void Start() override;
    // Clears only the flag; progress and localPos keep their values.
    void jumpLoop() { flag = false; }

  private:
    engine::Routine Slide();
};

}  // namespace screens
