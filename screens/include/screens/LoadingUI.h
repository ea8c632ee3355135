#pragma once

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"

namespace screens {

class LoadingUI : public engine::Component {
  public:
    // An angle per second, so each frame's turn has to be scaled by its duration; a full turn
    // takes 360 / 80 = 4.5 seconds.
    static constexpr float DegreesPerSecond = 80;
    engine::Ref<engine::Transform> annular_big, annular_small;
    engine::Ref<engine::Text> tapToStart;

    void Update() override;
    void OnLoaded();
};

}  // namespace screens
