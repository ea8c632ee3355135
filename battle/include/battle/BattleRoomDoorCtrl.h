// A door of a loaded room scene, which the monsters' paths and the boss pass through.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Animation;
}  // namespace engine

enum class DoorState { Closed = 0, Opened = 1, Playing = 2 };

class BattleRoomDoorCtrl : public engine::Component {
  public:
    engine::Animation* mAnim = nullptr;
    std::string mClip;  // the state of mAnim that opens the door
    DoorState mDoorState = DoorState::Closed;
    float mCloseDoorTimeDelta = 0;
    float mDoorOpenDuring = 0;
    std::string mDoorSoundName = "tiemen";

    void Awake() override;
    void OnDestroy() override;
    // Seconds to wait before the player walks through; the doors play nothing on opening.
    float OnOpenTheDoor(int wave);
    // Plays the clip backwards from its end; only an open door closes.
    void OnCloseTheDoor();
    void PlaySound();

  private:
    engine::RoutineHandle closing_;
};
