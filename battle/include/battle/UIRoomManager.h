// The strip of room markers of a battle run: one marker per room, the current room's logo and the count of
// monsters left in it, and the wave marker beside the strip.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "battle/UIRoom.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class BattleRoomInfo;
class TargetManager;
namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

class UIRoomManager : public engine::Component {
  public:
    static constexpr float kWaveMarkerDelay = 0.1f;

    std::vector<engine::Ref<UIRoom>> allRooms;
    std::vector<const BattleRoomInfo*> roomList;
    const BattleRoomInfo* currRoomInfo = nullptr;
    engine::Ref<engine::Image> roomLogo;
    engine::Ref<engine::Text> enemyCount;
    // The logo sprites by room type, by name.
    std::string commRoom, bossRoom, awardRoom, angleRoom, demonRoom;
    TargetManager* targetMgr = nullptr;
    engine::Ref<engine::Transform> mWaveTrans;
    float offsetX = 0.02f;
    // The shoot buttons lie side by side in the player's test group: the wave marker stands further off.
    bool horizontalShootButtons = false;
    engine::RoutineHandle ltd;

    void Start() override;
    void OnDestroy() override;
    void Init();
    void SetRoomInfo(tarnix::data::RoomType type);
    void ShowCurEnemy();
    void OnRoomChanged();
    void OnBossComing(const std::function<void()>& then);
    // The sprite name the logo shows, empty when hidden or none.
    std::string logoSprite;
};
