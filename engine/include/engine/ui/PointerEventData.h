// What an event handler is told about the event: the pointer, where it is, what it pressed.
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

class EventSystem;

// One element under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Component* module = nullptr;  // the canvas that found it
    float distance = 0;
    int index = 0;  // place in the sorted list
    int depth = 0;  // draw order within its canvas
    int sortingOrder = 0;
    Vector2 screenPosition;
    Vector3 worldPosition;
    bool isValid() const { return gameObject != nullptr; }
    std::string name() const { return gameObject ? gameObject->name() : std::string(); }
    std::string tag() const { return gameObject ? gameObject->tag() : std::string(); }
};

class BaseEventData {
  public:
    virtual ~BaseEventData() = default;
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    GameObject* selectedObject() const;

  private:
    bool used_ = false;
};

class PointerEventData : public BaseEventData {
  public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = -1;  // a touch's finger id; -1, -2, -3 for the mouse buttons
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    float clickTime = 0;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    // The camera of the canvas under the pointer at the press, and when it entered; null for overlay
    // canvases.
    Component* pressEventCamera = nullptr;
    Component* enterEventCamera = nullptr;

    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
