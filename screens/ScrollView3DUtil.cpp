/*
 * Pages a row of equally wide items sideways, by buttons or by dragging. Button and drag input
 * both end in Step, which slides the row by one item width. canMove is the shared lock: Step
 * clears it, and the end of the tween sets it again after reporting the page.
 */
#include "screens/ScrollView3DUtil.h"

#include <cmath>

#include "engine/ComponentTypes.h"
#include "engine/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "frame/sound/SoundManager.h"

namespace screens {

// Jumps without a tween. The shift is taken from where the row stands now: with items 300 wide and
// the row at 0, index 2 puts it at -600.
void ScrollView3DUtil::SetIndex(int index) {
    if (index < 0 || index > MaxIndex) return;
    CurIndex = index;
    engine::Transform& row = transContent ? *transContent : transform();
    engine::Vector3 p = row.localPosition();
    p.x -= SingleItemWidth * index;
    row.setLocalPosition(p);
    if (OnPageChange) OnPageChange(CurIndex);
    canMove = true;
}

void ScrollView3DUtil::Step(int by, float seconds) {
    canMove = false;
    CurIndex += by;
    // The tween can outlive this component, so the callback holds a Ref and tests it before
    // touching any member.
    engine::Ref<ScrollView3DUtil> self(this);
    engine::Transform& row = transContent ? *transContent : transform();
    engine::Tweens::LocalMoveX(row, row.localPosition().x - by * SingleItemWidth, seconds).OnComplete([self] {
        if (!self) return;
        if (self->OnPageChange) self->OnPageChange(self->CurIndex);
        self->canMove = true;
    });
}

void ScrollView3DUtil::MoveLeft() {
    if (CurIndex <= 0 || !canMove) return;
    Zt::Sound::SoundManager::Instance()->Play("SE_CHANGEWEAPON", 2, false, 1);
    OnClickToJump(CurIndex - 1);
}

void ScrollView3DUtil::MoveRight() {
    if (CurIndex >= MaxIndex || !canMove) return;
    Zt::Sound::SoundManager::Instance()->Play("SE_CHANGEWEAPON", 2, false, 1);
    OnClickToJump(CurIndex + 1);
}

// Moves one page towards the index, whatever the distance; the buttons pass a direct neighbour.
void ScrollView3DUtil::OnClickToJump(int index) {
    if (index == CurIndex) return;
    Step(index < CurIndex ? -1 : 1, 0.25f);
}

// Dragging to the right uncovers the previous page, so Right steps back and Left steps on.
void ScrollView3DUtil::MoveToNext() {
    if (direction == MoveDirection::Right && CurIndex >= 1) Step(-1, 0.5f);
    if (direction == MoveDirection::Left && CurIndex < MaxIndex) Step(1, 0.5f);
}

void ScrollView3DUtil::OnBeginDrag(engine::PointerEventData& e) {
    direction = e.delta.x > 0   ? MoveDirection::Right
                : e.delta.x < 0 ? MoveDirection::Left
                                : MoveDirection::None;
    maxDeltaX = std::max(maxDeltaX, std::fabs(e.delta.x));
}

void ScrollView3DUtil::OnDrag(engine::PointerEventData& e) {
    maxDeltaX = std::max(maxDeltaX, std::fabs(e.delta.x));
}

void ScrollView3DUtil::OnEndDrag(engine::PointerEventData& e) {
    maxDeltaX = std::max(maxDeltaX, std::fabs(e.delta.x));
    // The largest single movement of the drag decides, not the distance covered, so a short quick
    // flick also turns the page.
    if (maxDeltaX > DragMinValue && canMove) MoveToNext();
    maxDeltaX = 0;
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(ScrollView3DUtil) {
    using namespace screens;
    engine::ComponentTypes::Define<ScrollView3DUtil>("ScrollView3DUtil")
        .Base<engine::Component>()
        .Field("SingleItemWidth", &ScrollView3DUtil::SingleItemWidth)
        .Field("DragMinValue", &ScrollView3DUtil::DragMinValue);
}
