/*
 * Switches on the marker of one room in the room display, both on entering and on leaving it.
 */
#include "battle/UIRoom.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

void UIRoom::EnterRoom(tarnix::data::RoomType type) {
    roomType = type;
    // A type outside 0 to 4 is stored but leaves the marker as it is.
    if (type >= 0 && type <= 4 && inRoom) inRoom->SetActive(true);
}

void UIRoom::LeaveRoom() {
    // Passed rooms stay marked.
    if (inRoom) inRoom->SetActive(true);
}

ENGINE_COMPONENT_TYPES(UIRoom) {
    engine::ComponentTypes::Define<UIRoom>("UIRoom")
        .Base<engine::Component>()
        .Field("inRoom", &UIRoom::inRoom)
        .Field("roomTypeImg", &UIRoom::roomTypeImg);
}
