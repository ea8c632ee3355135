#pragma once

#include "engine/Component.h"
#include "engine/ui/RectTransform.h"

namespace screens {

// Moves its edges clear of a notch: the right and left edges in the landscape build, else the top and bottom.
class FullScreenAdapter : public engine::Component {
  public:
    float topOffset = -44, bottomOffset = 0;
    engine::Ref<engine::RectTransform> trans;

    void Start() override;
};

}  // namespace screens
