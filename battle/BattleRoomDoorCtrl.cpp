/*
 * Closes a room's door by running its clip backwards, while mDoorState goes from Opened through
 * Playing to Closed. The last change comes from a delayed call kept in closing_, which lets
 * OnDestroy cancel it.
 */
#include "battle/BattleRoomDoorCtrl.h"

#include "battle/BattleHooks.h"
#include "engine/ComponentTypes.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "frame/Game.h"
#include "frame/sound/SoundController.h"

void BattleRoomDoorCtrl::Awake() {
    if (!mAnim) mAnim = GetComponent<engine::Animation>();
}

// A door unloaded with its room while closing must not be written to afterwards.
void BattleRoomDoorCtrl::OnDestroy() {
    tarnix::Game::CancelCall(closing_);
}

float BattleRoomDoorCtrl::OnOpenTheDoor(int /*wave*/) {
    return 0;
}

void BattleRoomDoorCtrl::OnCloseTheDoor() {
    // A second call during the animation would restart the clip and overwrite closing_, and the
    // first delayed call could then no longer be cancelled.
    if (mDoorState != DoorState::Opened) return;
    mDoorState = DoorState::Playing;
    float length = 0;
    if (engine::AnimationState* state = mAnim && !mClip.empty() ? mAnim->GetState(mClip) : nullptr) {
        length = state->length();
        state->setSpeed(-1);
        // Played at speed -1, the clip has to begin at its end; a clip of length 2 runs from 2
        // down to 0.
        state->setTime(length);
        mAnim->Play(mClip);
    }
    PlaySound();
    // Without a usable clip the length is 0, and the door still reaches Closed by this same route.
    closing_ = tarnix::Game::DelayedCall([this] { mDoorState = DoorState::Closed; }, length);
}

void BattleRoomDoorCtrl::PlaySound() {
    const auto& play = BattleHooks::Get().playSound;
    if (SoundController::IsSoundOn() && play) play(mDoorSoundName);
}

ENGINE_COMPONENT_TYPES(BattleRoomDoorCtrl) {
    engine::ComponentTypes::DefineEnum<DoorState>(
        {{"Closed", DoorState::Closed}, {"Opened", DoorState::Opened}, {"Playing", DoorState::Playing}});
    engine::ComponentTypes::Define<BattleRoomDoorCtrl>("BattleRoomDoorCtrl")
        .Base<engine::Component>()
        .Field("mAnim", &BattleRoomDoorCtrl::mAnim)
        .Field("mClip", &BattleRoomDoorCtrl::mClip)
        .Field("mDoorState", &BattleRoomDoorCtrl::mDoorState)
        .Field("mCloseDoorTimeDelta", &BattleRoomDoorCtrl::mCloseDoorTimeDelta)
        .Field("mDoorOpenDuring", &BattleRoomDoorCtrl::mDoorOpenDuring)
        .Field("mDoorSoundName", &BattleRoomDoorCtrl::mDoorSoundName);
}
