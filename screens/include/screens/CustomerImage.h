#pragma once

#include "engine/Math.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/ui/Image.h"

namespace screens {

// An image whose touch area is its polygon.
class CustomerImage : public engine::Image {
  public:
    engine::Ref<engine::PolygonCollider2D> polyCollider;
    bool IsRaycastLocationValid(engine::Vector2 screenPoint, engine::Component* eventCamera) override;
};

}  // namespace screens
