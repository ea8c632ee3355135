#pragma once

#include "engine/rendering/Renderer.h"

namespace engine {

enum class ParticleSystemRenderMode { Billboard, Stretch, HorizontalBillboard, VerticalBillboard, Mesh };

// The renderer of a particle system's object: its material slots and render mode.
class ParticleSystemRenderer : public Renderer {
  public:
    ParticleSystemRenderMode renderMode() const { return renderMode_; }
    void setRenderMode(ParticleSystemRenderMode m) { renderMode_ = m; }

  private:
    ParticleSystemRenderMode renderMode_ = ParticleSystemRenderMode::Billboard;
};

}  // namespace engine
