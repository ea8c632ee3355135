#pragma once

#include "engine/Object.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Mesh.h"

namespace engine {

// A triangle mesh, or its convex hull when convex is set (also when it sits on a rigid body, which cannot
// carry a concave mesh). Rays hit the front faces only. Without a mesh it takes part in nothing.
class MeshCollider : public Collider {
public:
    Mesh* sharedMesh() const { return mesh_.get(); }
    void setSharedMesh(Mesh* m) { mesh_ = m; ShapeChanged(); }
    bool convex() const { return convex_; }
    void setConvex(bool c) { convex_ = c; ShapeChanged(); }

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
};

}  // namespace engine
