/*
 * A box described in the collider's own space: setters store the value and request a rebuild, and
 * shape() reports the current values to the physics back end.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    Vector3 center() const { return center_; }
    void setCenter(Vector3 c) {
        center_ = c;
        ShapeChanged();
    }
    Vector3 size() const { return size_; }
    // The old size is not compared, so setting an equal size still requests a rebuild.
    void setSize(Vector3 s) {
        size_ = s;
        ShapeChanged();
    }

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Box;
        s.center = center_;
        s.size = size_;
        return s;
    }

  private:
    Vector3 center_;
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
