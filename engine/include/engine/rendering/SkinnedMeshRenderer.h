/*
 * Keeps a mesh with its bones and supplies the local bounds that the base renderer's hook asks
 * for. The bones and root bone are plain pointers that this class does not own, so whoever
 * destroys a bone must also replace it here.
 */
#pragma once

#include <vector>

#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
  public:
    Mesh* sharedMesh() const { return mesh_.get(); }
    void setSharedMesh(Mesh* m) { mesh_ = m; }
    const std::vector<Transform*>& bones() const { return bones_; }
    void setBones(std::vector<Transform*> b) { bones_ = std::move(b); }
    Transform* rootBone() const { return rootBone_; }
    void setRootBone(Transform* t) { rootBone_ = t; }
    Bounds localBounds() const { return localBounds_; }
    void setLocalBounds(Bounds b) {
        localBounds_ = b;
        hasLocal_ = true;
    }

  protected:
    Bounds LocalMeshBounds() const override {
        // Bounds set by hand win, even over a mesh assigned later, since hasLocal_ is never turned
        // off again.
        if (hasLocal_) return localBounds_;
        return mesh_ ? mesh_->bounds() : Bounds();
    }

  private:
    Ref<Mesh> mesh_;
    std::vector<Transform*> bones_;
    Transform* rootBone_ = nullptr;
    Bounds localBounds_;
    bool hasLocal_ = false;
};

}  // namespace engine
