#pragma once

#include "engine/Object.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Mesh.h"

namespace engine {

// A triangle mesh, or its convex hull when convex is set (also when it sits on a rigid body, which cannot
// carry a concave mesh). Rays hit the front faces only. Without a mesh it takes part in nothing. Added to an
// object without a mesh set, it takes the mesh of the object's MeshFilter.
class MeshCollider : public Collider {
  public:
    Mesh* sharedMesh() const { return mesh_.get(); }
    void setSharedMesh(Mesh* m) {
        mesh_ = m;
        ShapeChanged();
    }
    bool convex() const { return convex_; }
    void setConvex(bool c) {
        convex_ = c;
        ShapeChanged();
    }
    // Kept for reading back; the hull is not grown.
    bool inflateMesh() const { return inflateMesh_; }
    void setInflateMesh(bool on) { inflateMesh_ = on; }
    float skinWidth() const { return skinWidth_; }
    void setSkinWidth(float w) { skinWidth_ = w; }

    void Awake() override;

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Mesh;
        s.mesh = mesh_.get();
        s.convex = convex_;
        return s;
    }

  private:
    Ref<Mesh> mesh_;
    bool convex_ = false;
    bool inflateMesh_ = false;
    float skinWidth_ = 0.01f;
};

}  // namespace engine
