/*
 * A sphere collider kept as a centre and a radius; changing either requests a new physics shape,
 * which is described by what shape() returns.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    Vector3 center() const { return center_; }
    void setCenter(Vector3 c) {
        center_ = c;
        ShapeChanged();
    }
    float radius() const { return radius_; }
    void setRadius(float r) {
        radius_ = r;
        ShapeChanged();
    }

    ColliderShape shape() const override {
        // Size, height and direction keep their ColliderShape defaults, as they describe only
        // other kinds.
        ColliderShape s;
        s.kind = ColliderShape::Kind::Sphere;
        s.center = center_;
        s.radius = radius_;
        return s;
    }

  private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
