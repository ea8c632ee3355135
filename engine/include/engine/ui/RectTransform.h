// The transform of a UI element: a rectangle placed by anchors in its parent's rectangle.
#pragma once

#include <array>

#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

// The local position stays the one truth of where the element is; anchored position is read and written
// through it against the parent's rectangle, so moves of either kind agree.
class RectTransform : public Transform {
  public:
    RectTransform() = default;
    RectTransform(const RectTransform& o) = default;

    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vector2 a);
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vector2 a);
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 p);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 s) { sizeDelta_ = s; }

    // The pivot's position relative to the anchor reference point.
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 p);
    Vector3 anchoredPosition3D() const;
    void setAnchoredPosition3D(Vector3 p);

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 v);

    // Size along one axis, keeping the pivot in place.
    enum class Axis { Horizontal, Vertical };
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In local space: origin at the pivot.
    Rect rect() const;
    // The four corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Point in this element's local plane for a world point (z dropped).
    Vector2 WorldToLocal(Vector3 world) const;

    // Set by the canvas on a root rectangle it drives (screen-space canvases): the size in canvas units.
    void SetDrivenSize(bool driven, Vector2 size = {});

  private:
    Vector2 ParentSize() const;
    Vector2 ParentPivot() const;
    Vector2 AnchorReference() const;  // in the parent's local space

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    bool driven_ = false;
    Vector2 drivenSize_{};
};

}  // namespace engine
