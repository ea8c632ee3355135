// A one-row carousel of 3D items.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"

namespace screens {

// Lets a row of items be moved by drags, by single steps or by a jump to an index, with the
// current index and its upper bound held in public fields. The row that moves is the component's
// own transform.
enum class MoveDirection { None = 0, Left = 1, Right = 2 };

// Item k is centred when the row is shifted by -k item widths.
class ScrollView3DUtil : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
  public:
    float SingleItemWidth = 0;
    // Null until Awake runs; not owned.
    engine::Transform* transContent = nullptr;
    float DragMinValue = 5;
    MoveDirection direction = MoveDirection::None;
    int CurIndex = 0;
    int MaxIndex = 0;
    bool canMove = true;
    float maxDeltaX = 0;
    // Empty until assigned, and calling an empty std::function throws.
    std::function<void(int)> OnPageChange;

    void Awake() override { transContent = &transform(); }
    // Takes the number of items, not the last index: 5 gives a MaxIndex of 4, and 0 gives -1.
    void SetMaxIndex(int count) { MaxIndex = count - 1; }
    void SetIndex(int index);
    void MoveLeft();
    void MoveRight();
    void OnClickToJump(int index);
    void MoveToNext();
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

  private:
    void Step(int by, float seconds);
};

}  // namespace screens
