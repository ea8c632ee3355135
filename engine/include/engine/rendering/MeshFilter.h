/*
 * Holds the mesh whose bounds its object's MeshRenderer reports; mesh() and sharedMesh() return
 * the same pointer, with no per-object copy.
 */
#pragma once

#include "engine/Component.h"
#include "engine/rendering/Mesh.h"

namespace engine {

class MeshFilter : public Component {
  public:
    Mesh* sharedMesh() const { return mesh_.get(); }
    void setSharedMesh(Mesh* m) { mesh_ = m; }
    Mesh* mesh() const { return mesh_.get(); }
    void setMesh(Mesh* m) { mesh_ = m; }

  private:
    Ref<Mesh> mesh_;
};

}  // namespace engine
