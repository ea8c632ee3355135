#pragma once

#include "engine/GameObject.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/Renderer.h"

namespace engine {

// Draws the mesh of the object's MeshFilter.
class MeshRenderer : public Renderer {
  protected:
    Bounds LocalMeshBounds() const override {
        auto* f = gameObject().GetComponent<MeshFilter>();
        return f && f->sharedMesh() ? f->sharedMesh()->bounds() : Bounds();
    }
};

}  // namespace engine
