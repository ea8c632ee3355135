// Whether the aiming finger hides the crosshair: by distance rings, or by two hand-shaped polygons around it.
#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "shooting/AimPolygon.h"
#include "shooting/ShootingTypes.h"

enum class CoverCrosshair { FullyCover = 0, PartlyCover = 1, Near = 2, Far = 3 };

struct FingerCover {
    CoverCrosshair cover = CoverCrosshair::Far;
    float distance = 0;
    engine::Vector2 expect_rotate;
};

class FingerDetect {
  public:
    static constexpr float DrawFactor = 1.5f, AimFactor = 1.0f, PartlyConverFactor = 2.0f, NearFactor = 3.5f,
                           Rotate = 6.0f;

    FingerDetect(engine::Camera* eyeCamera, Hand hand);

    engine::Ref<engine::Camera> eyeCamera;
    float CrosshairRadius = 0.1f;
    AimPolygon polygonDetect;

    // Ring form; `phase` is the shooter's status (2, drawing, widens the rings).
    FingerCover detect(const engine::Transform& crosshair, engine::Vector3 touch, int phase);
    // Polygon form.
    FingerCover detect(const engine::Transform& crosshair, engine::Vector3 touch, float aimRatio);
    // The touch's offset from the crosshair centre at the crosshair's depth.
    engine::Vector3 TouchOffset(const engine::Transform& crosshair, engine::Vector3 touch) const;
};
