// Renders a cube map from a target's position.
#pragma once

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/rendering/Texture.h"

class RenderToCubeMap : public engine::Component {
  public:
    engine::Ref<engine::Transform> Target;
    engine::Ref<engine::Cubemap> newOne;

    // Nothing unless both are set.
    void renderToCubemap();
};
