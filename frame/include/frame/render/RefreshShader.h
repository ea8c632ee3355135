// Binds the material's shader again by its name on the first frame, so that a material loaded from a
// bundle uses the shader of this build.
#pragma once

#include "engine/Component.h"

class RefreshShader : public engine::Component {
  public:
    void Start() override;
};
