/*
 * Rates how far a finger covers the crosshair. TouchOffset brings the touch into the crosshair's
 * world space, and the two detect overloads judge that offset, one by distance bands and the other
 * by the polygons, whose answer also depends on earlier calls. The last block registers the fields
 * of CancelShootCtrl under their names with the engine.
 */
#include "shooting/FingerDetect.h"

#include <cmath>

#include "engine/ComponentTypes.h"
#include "shooting/AimPolygon.h"
#include "shooting/CancelShootCtrl.h"

using engine::Vector2;
using engine::Vector3;

FingerDetect::FingerDetect(engine::Camera* camera, Hand hand)
    : eyeCamera(camera), polygonDetect(0.1f, hand) {}

Vector3 FingerDetect::TouchOffset(const engine::Transform& crosshair, Vector3 touch) const {
    Vector3 centre = crosshair.position();
    // Without a camera the touch is taken to be a world position already.
    if (!eyeCamera) return touch - centre;
    // A screen point needs a depth to become a world point; the crosshair's own depth puts both in
    // the same plane.
    float depth = eyeCamera->WorldToScreenPoint(centre).z;
    Vector3 world = eyeCamera->ScreenToWorldPoint(Vector3(touch.x, touch.y, depth));
    return world - centre;
}

FingerCover FingerDetect::detect(const engine::Transform& crosshair, Vector3 touch, int phase) {
    Vector3 offset = TouchOffset(crosshair, touch);
    float d = offset.magnitude();
    float factor = phase == 2 ? DrawFactor : AimFactor;
    float r = CrosshairRadius;
    FingerCover out;
    out.distance = d;
    if (d < factor * r || d < PartlyConverFactor * factor * r) {
        out.cover = d < factor * r ? CoverCrosshair::FullyCover : CoverCrosshair::PartlyCover;
        // With L the partly-covered limit, offset.y of -L gives 0, 0 gives -Rotate and L gives -2
        // * Rotate.
        out.expect_rotate = Vector2(-Rotate * offset.y / (PartlyConverFactor * factor * r) - Rotate, 0);
    } else {
        out.cover = d < NearFactor * factor * r ? CoverCrosshair::Near : CoverCrosshair::Far;
    }
    return out;
}

FingerCover FingerDetect::detect(const engine::Transform& crosshair, Vector3 touch, float aimRatio) {
    Vector3 offset = TouchOffset(crosshair, touch);
    PolygonStatus s = polygonDetect.inPolygon(Vector2(offset.x, offset.y));
    FingerCover out;
    bool inside = s == PolygonStatus::Enter_Small || s == PolygonStatus::Enter_Big;
    // This overload reports only FullyCover or Far, and from a ratio of NearFactor upwards it
    // reports Far even inside the polygon.
    out.cover = inside && aimRatio < NearFactor ? CoverCrosshair::FullyCover : CoverCrosshair::Far;
    out.distance = offset.magnitude();
    return out;
}

ENGINE_COMPONENT_TYPES(CancelShootCtrl) {
    engine::ComponentTypes::Define<CancelShootCtrl>("CancelShootCtrl")
        .Base<engine::Component>()
        .Field("cancelAndroid", &CancelShootCtrl::cancelAndroid)
        .Field("cancelIOS", &CancelShootCtrl::cancelIOS)
        .Field("cancelTipsTxt", &CancelShootCtrl::cancelTipsTxt)
        .Field("cancelTips", &CancelShootCtrl::cancelTips);
}
