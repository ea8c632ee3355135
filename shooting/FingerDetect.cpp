#include "shooting/FingerDetect.h"

#include <cmath>
#include <vector>

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "frame/boot/Global.h"
#include "frame/util/geometry/Inverse_Polygon2D.h"
#include "shooting/AimCurves.h"
#include "shooting/CancelShootCtrl.h"

using engine::Vector2;
using engine::Vector3;

namespace {

std::vector<Vector2> Scaled(std::vector<Vector2> points, float factor) {
    for (auto& p : points) p = p * factor;
    return points;
}

}  // namespace

AimPolygon::AimPolygon(float r, Hand hand) {
    righthandPolygonIn = Zt::Util::Polygon2D(Scaled({{r, 0},
                                                     {0, 2 * r},
                                                     {-1.3f * r, 2.1f * r},
                                                     {-1.8f * r, 1.8f * r},
                                                     {-2.1f * r, r},
                                                     {-1.3f * r, 0},
                                                     {-0.4f * r, -0.5f * r},
                                                     {0, -0.6f * r}},
                                                    1.6f));
    righthandPolygonOut = Zt::Util::Polygon2D(Scaled({{2 * r, 0},
                                                      {1.5f * r, 1.5f * r},
                                                      {0, 2 * r},
                                                      {-1.3f * r, 2.1f * r},
                                                      {-1.8f * r, 1.8f * r},
                                                      {-2.1f * r, r},
                                                      {-2 * r, 0},
                                                      {-2.1f * r, -r},
                                                      {-1.8f * r, -1.8f * r},
                                                      {-1.3f * r, -2.1f * r},
                                                      {0, -2 * r},
                                                      {1.5f * r, -1.5f * r}},
                                                     2.6f));
    lefthandPolygonIn = Zt::Util::Inverse_Polygon2D::create(righthandPolygonIn.Vects());
    lefthandPolygonOut = Zt::Util::Inverse_Polygon2D::create(righthandPolygonOut.Vects());
    OnHandLikeChanged(hand);
}

void AimPolygon::OnHandLikeChanged(Hand hand) {
    bool right = hand == Hand::RightHand;
    mPolygonIn = right ? &righthandPolygonIn : &lefthandPolygonIn;
    mPolygonOut = right ? &righthandPolygonOut : &lefthandPolygonOut;
}

PolygonStatus AimPolygon::inPolygon(Vector2 pos) {
    if (status == PolygonStatus::None) {
        if (mPolygonIn->PointInPolygon(pos)) status = PolygonStatus::Enter_Small;
        return status;
    }
    status = mPolygonOut->PointInPolygon(pos) ? PolygonStatus::Enter_Big : PolygonStatus::None;
    return status;
}

void AimPolygon::drawPolygon(Vector3 offset) const {
    for (const auto* poly : {mPolygonIn, mPolygonOut}) {
        const auto& v = poly->Vects();
        for (std::size_t i = 0; i < v.size(); ++i) {
            const Vector2& a = v[i];
            const Vector2& b = v[(i + 1) % v.size()];
            engine::Debug::DrawLine(offset + Vector3(a.x, a.y, 0), offset + Vector3(b.x, b.y, 0));
        }
    }
}

FingerDetect::FingerDetect(engine::Camera* camera, Hand hand)
    : eyeCamera(camera), polygonDetect(0.1f, hand) {}

Vector3 FingerDetect::TouchOffset(const engine::Transform& crosshair, Vector3 touch) const {
    Vector3 centre = crosshair.position();
    if (!eyeCamera) return touch - centre;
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
    out.cover = inside && aimRatio < NearFactor ? CoverCrosshair::FullyCover : CoverCrosshair::Far;
    out.distance = offset.magnitude();
    return out;
}

float LinearAiming::getRadio(float minradio, float maxradio, float clamp, float radius,
                             float distance) const {
    float x = distance / radius;
    if (x < 1) return minradio;
    // With a clamp of 1 there is no slope: one radius or more gives 1.
    if (engine::Mathf::Approximately(clamp, 1.0f)) return 1.0f;
    if (x > clamp) return maxradio;
    return minradio + (x - 1) * (maxradio - minradio) / (clamp - 1);
}

float InOutCubicAiming::getRadio(float minradio, float maxradio, float clamp, float radius,
                                 float distance) const {
    float x = engine::Mathf::Clamp01(distance / (clamp * radius));
    float v = 2 * x;
    float change = maxradio - minradio;
    if (v < 1) return minradio + change * 0.5f * v * v * v;
    float w = v - 2;
    return minradio + change * 0.5f * (w * w * w + 2);
}

std::map<AimParamType, std::unique_ptr<IAiming>>& AimParamMgr::params() {
    static std::map<AimParamType, std::unique_ptr<IAiming>> map;
    return map;
}

IAiming& AimParamMgr::getParam(AimParamType type) {
    auto& map = params();
    auto it = map.find(type);
    if (it != map.end()) return *it->second;
    std::unique_ptr<IAiming> made;
    if (type == AimParamType::InOutCubic)
        made = std::make_unique<InOutCubicAiming>();
    else
        made = std::make_unique<LinearAiming>();
    return *map.emplace(type, std::move(made)).first->second;
}

void CancelShootCtrl::Start() {
    const char* text = Global::isCnVersion() ? "取消" : "CANCEL";
    for (auto& t : {cancelAndroid, cancelIOS, cancelTipsTxt})
        if (t) t->setText(text);
}

ENGINE_COMPONENT_TYPES(CancelShootCtrl) {
    engine::ComponentTypes::Define<CancelShootCtrl>("CancelShootCtrl")
        .Base<engine::Component>()
        .Field("cancelAndroid", &CancelShootCtrl::cancelAndroid)
        .Field("cancelIOS", &CancelShootCtrl::cancelIOS)
        .Field("cancelTipsTxt", &CancelShootCtrl::cancelTipsTxt)
        .Field("cancelTips", &CancelShootCtrl::cancelTips);
}
