// Immediate drawing: copies of one texture into another through an optional material. Nothing draws; each
// copy is recorded so that effects can be checked.
#pragma once

#include "engine/Object.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Texture.h"

namespace engine {

struct BlitRecord {
    Ref<Texture> source;
    Ref<RenderTexture> destination;  // empty: the screen
    Ref<Material> material;          // empty: a plain copy
    int frame = 0;
};

class Graphics {
  public:
    static void Blit(Texture* source, RenderTexture* destination, Material* material = nullptr);

    // Copies since the last reset, and the latest one.
    static int blitCount();
    static const BlitRecord& lastBlit();
};

}  // namespace engine
