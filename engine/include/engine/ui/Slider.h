// A value between a minimum and a maximum, set by code or by pressing and dragging along the widget.
#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return minValue_; }
    void setMinValue(float v);
    float maxValue() const { return maxValue_; }
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool w);
    Direction direction = Direction::LeftToRight;

    float value() const { return value_; }
    void setValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0..1 between the minimum and the maximum.
    float normalizedValue() const;
    void setNormalizedValue(float n);
    UIEvent<float> onValueChanged;

    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;

  private:
    void Set(float v, bool notify);
    void UpdateFromPointer(const PointerEventData& e);
    float minValue_ = 0, maxValue_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
};

// A bar with a handle; value 0..1.
class Scrollbar : public Selectable {
  public:
    float value() const { return value_; }
    void setValue(float v);
    float size = 0.2f;
    int numberOfSteps = 0;
    UIEvent<float> onValueChanged;

  private:
    float value_ = 0;
};

}  // namespace engine
