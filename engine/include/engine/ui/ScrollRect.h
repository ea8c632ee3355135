// A viewport over larger content, scrolled by dragging or by setting the normalized position.
#pragma once

#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* c) { content_ = Ref<RectTransform>(c); }
    // The visible area; its own rectangle when none is set.
    RectTransform* viewport() const;
    void setViewport(RectTransform* v) { viewport_ = Ref<RectTransform>(v); }
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    bool inertia = true;
    float scrollSensitivity = 1;

    // 0 at the left / bottom edge of the content, 1 at the right / top.
    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void setNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v) { SetNormalized(1, v); }
    Vector2 velocity;
    void StopMovement() { velocity = {}; }
    bool isDragging() const { return dragging_; }
    UIEvent<Vector2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

  private:
    struct Bounds2 {
        Vector2 min, max;
    };
    Bounds2 ViewBounds() const;
    Bounds2 ContentBounds() const;  // in the viewport's local space
    void SetNormalized(int axis, float v);
    void MoveContent(Vector2 viewportDelta);
    void Clamp();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool dragging_ = false;
    Vector2 lastLocal_;
};

}  // namespace engine
