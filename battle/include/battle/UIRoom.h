// One room marker of the strip of a battle run.
#pragma once

#include "GamePredata.pb.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// One marker of the strip.
class UIRoom : public engine::Component {
  public:
    engine::Ref<engine::GameObject> inRoom;
    engine::Ref<engine::Image> roomTypeImg;
    tarnix::data::RoomType roomType = tarnix::data::CommonRoom;

    void EnterRoom(tarnix::data::RoomType type);
    void LeaveRoom();
};
