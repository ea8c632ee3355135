/*
 * Lays out a rectangle against its parent by anchors, pivot and size delta. The position is kept
 * as the transform's localPosition; the anchored position and the offsets are worked out from it
 * on demand, measured from a reference point that the anchors and pivot fix within the parent.
 * Setters that change these inputs must therefore write the position back.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ComponentTypes.h"

namespace engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

void RectTransform::setAnchorMin(Vector2 a) {
    // Read while the old anchors still hold. Writing it back afterwards moves localPosition, so
    // that the anchored position is what stays the same.
    Vector2 keep = anchoredPosition();
    anchorMin_ = a;
    setAnchoredPosition(keep);
}

void RectTransform::setAnchorMax(Vector2 a) {
    Vector2 keep = anchoredPosition();
    anchorMax_ = a;
    setAnchoredPosition(keep);
}

void RectTransform::setPivot(Vector2 p) {
    // The rectangle stays where it is; the pivot point moves within it.
    Vector2 size = rect().size();
    // The shift is in the rectangle's own units, so it is scaled before it is added to the
    // position: pivot x from 0 to 0.5 on a width of 100 at scale 2 moves localPosition by 100.
    Vector2 shift = Mul(p - pivot_, size);
    pivot_ = p;
    Vector3 lp = localPosition();
    Vector3 s = localScale();
    setLocalPosition({lp.x + shift.x * s.x, lp.y + shift.y * s.y, lp.z});
}

Vector2 RectTransform::ParentSize() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect().size();
    // Under a plain transform, or none, the size is zero: the anchors then have no effect and the
    // size delta is the full size.
    return {};
}

Vector2 RectTransform::ParentPivot() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->pivot();
    return {0.5f, 0.5f};
}

Vector2 RectTransform::AnchorReference() const {
    Vector2 ps = ParentSize();
    Vector2 lo = Mul(anchorMin_ - ParentPivot(), ps);
    Vector2 hi = Mul(anchorMax_ - ParentPivot(), ps);
    // The own pivot picks a point between the two anchors. In a parent 200 wide with a centred
    // pivot, anchors 0 and 1 lie at -100 and 100, and an own pivot of 0.25 gives -50.
    return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 lp = localPosition();
    return Vector2{lp.x, lp.y} - AnchorReference();
}

void RectTransform::setAnchoredPosition(Vector2 p) {
    Vector2 ref = AnchorReference();
    setLocalPosition({ref.x + p.x, ref.y + p.y, localPosition().z});
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::setAnchoredPosition3D(Vector3 p) {
    setAnchoredPosition({p.x, p.y});
    // Read again after the x and y move, which kept the old z.
    Vector3 lp = localPosition();
    setLocalPosition({lp.x, lp.y, p.z});
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}

void RectTransform::setOffsetMin(Vector2 v) {
    // Taken before the size changes, since offsetMin depends on it. The opposite edge stays put:
    // size 100, centred pivot, position 0, minimum set from -50 to -30 gives size 80 and position
    // 10, so the maximum is still 50.
    Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    setAnchoredPosition(anchoredPosition() + Mul(offset, Vector2::one() - pivot_));
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::setOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    setAnchoredPosition(anchoredPosition() + Mul(offset, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 ps = ParentSize();
    // The span between the anchors already supplies part of the size: in a parent 200 wide with
    // anchors 0.25 and 0.75, a width of 150 needs a delta of 50.
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
}

Rect RectTransform::rect() const {
    // A driven size replaces both the anchors' span and the size delta, which keep their values
    // for when driving ends.
    Vector2 size = driven_ ? drivenSize_ : Mul(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    // The order is minimum corner, then up, across and down.
    return {TransformPoint({r.xMin(), r.yMin(), 0}), TransformPoint({r.xMin(), r.yMax(), 0}),
            TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.yMin(), 0})};
}

Vector2 RectTransform::WorldToLocal(Vector3 world) const {
    Vector3 l = InverseTransformPoint(world);
    return {l.x, l.y};
}

void RectTransform::SetDrivenSize(bool driven, Vector2 size) {
    driven_ = driven;
    drivenSize_ = size;
}

}  // namespace engine

// The anchors, pivot and size come first: the anchored position is measured from them.
ENGINE_COMPONENT_TYPES(RectTransform) {
    using namespace engine;
    ComponentTypes::Define<RectTransform>("RectTransform")
        .Base<Transform>()
        .Hide("localPosition")
        .Prop("anchorMin", &RectTransform::anchorMin, &RectTransform::setAnchorMin)
        .Prop("anchorMax", &RectTransform::anchorMax, &RectTransform::setAnchorMax)
        .Prop("pivot", &RectTransform::pivot, &RectTransform::setPivot)
        .Prop("sizeDelta", &RectTransform::sizeDelta, &RectTransform::setSizeDelta)
        .Prop("anchoredPosition3D", &RectTransform::anchoredPosition3D,
              &RectTransform::setAnchoredPosition3D);
}
