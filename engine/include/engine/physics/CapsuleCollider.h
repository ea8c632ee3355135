#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Height is measured end to end, caps included; a height below twice the radius gives a sphere.
class CapsuleCollider : public Collider {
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
    float height() const { return height_; }
    void setHeight(float h) {
        height_ = h;
        ShapeChanged();
    }
    // 0 along x, 1 along y, 2 along z.
    int direction() const { return direction_; }
    void setDirection(int d) {
        direction_ = d < 0 || d > 2 ? 1 : d;
        ShapeChanged();
    }

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Capsule;
        s.center = center_;
        s.radius = radius_;
        s.height = height_;
        s.direction = direction_;
        return s;
    }

  private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
