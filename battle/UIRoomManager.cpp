/*
 * Shows the progress of a battle run: a row of room markers, the logo of the current room and the
 * count of enemies left. Init matches the markers to the rooms of the run and fills in the first
 * state, then OnRoomChanged moves the display on with the run's room index. Both store the current
 * room first, because the enemy count and the boss check read it. A delayed call places the wave
 * marker beside the last room and is cancelled when the component is destroyed.
 */
#include "battle/UIRoomManager.h"

#include "battle/BattleRoomManager.h"
#include "battle/MonsterHits.h"
#include "battle/UIRoom.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/Game.h"
#include "shooting/PlayerInfo.h"
#include "targets/TargetManager.h"

void UIRoomManager::Start() {
    if (!targetMgr) targetMgr = TargetManager::Instance();
    Init();
}

void UIRoomManager::OnDestroy() {
    tarnix::Game::CancelCall(ltd);
}

void UIRoomManager::Init() {
    BattleRoomManager& run = BattleRoomManager::Instance();
    const auto& rooms = run.roomList();
    // Each room needs a marker. With too few, nothing is set up, and the marker call below is not
    // scheduled either.
    if (!rooms.empty() && allRooms.size() < rooms.size()) {
        engine::Debug::Log("room Initialization failure");
        return;
    }
    roomList.clear();
    // These are pointers into the run's own list, so they hold just as long as that list is not
    // changed or moved.
    for (const auto& r : rooms) roomList.push_back(&r);
    // Surplus markers are hidden: with five markers and three rooms, indexes 3 and 4 go off.
    for (std::size_t i = 0; i < allRooms.size(); ++i)
        if (allRooms[i]) allRooms[i]->gameObject().SetActive(i < rooms.size());
    currRoomInfo = run.GetCurRoomData();
    if (currRoomInfo) {
        SetRoomInfo(currRoomInfo->roomData.roomtype());
        ShowCurEnemy();
        if (!allRooms.empty() && allRooms[0]) allRooms[0]->EnterRoom(currRoomInfo->roomData.roomtype());
    }
    const std::size_t last = rooms.size();
    engine::Ref<UIRoomManager> self(this);
    ltd = tarnix::Game::DelayedCall(
        [self, last] {
            // With no rooms, last is 0 and last - 1 would wrap around, so this is tested before
            // the index is used. The size check in Init keeps the index within allRooms.
            if (!self || last == 0 || !self->mWaveTrans || !self->allRooms[last - 1]) return;
            // The horizontal button layout uses a fixed offset in place of the configurable one.
            const float off = self->horizontalShootButtons ? 0.04f : self->offsetX;
            self->mWaveTrans->setPosition(self->allRooms[last - 1]->transform().position() +
                                          engine::Vector3{off, 0, 0});
        },
        kWaveMarkerDelay);
}

void UIRoomManager::SetRoomInfo(tarnix::data::RoomType type) {
    using namespace tarnix::data;
    switch (type) {
        case CommonRoom:
            logoSprite = commRoom;
            break;
        case BossRoom:
            logoSprite = bossRoom;
            break;
        case AwardRoom:
            logoSprite = awardRoom;
            break;
        case AngelRoom:
            logoSprite = angleRoom;
            break;
        case DemonRoom:
            logoSprite = demonRoom;
            break;
        default:
            // Clearing the name makes the logo sprite null, so the picture of the previous room
            // does not stay.
            logoSprite.clear();
            break;
    }
    if (!roomLogo) return;
    roomLogo->setSprite(logoSprite.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(logoSprite));
    roomLogo->SetNativeSize();
    // In an award room the logo object is hidden, although its sprite has been set.
    roomLogo->gameObject().SetActive(type != AwardRoom);
}

void UIRoomManager::ShowCurEnemy() {
    if (!currRoomInfo) return;
    // Looked up here as well, since this can be called before Start has found the manager.
    if (!targetMgr) targetMgr = TargetManager::Instance();
    const PlayerInfo* player = BattleMatch::Player();
    // Counting goes up to the player's highest round, or round 0 without a player.
    const int maxRound = player ? player->maxRoundIndex : 0;
    std::string text;
    if (targetMgr) {
        switch (currRoomInfo->roomData.roomtype()) {
            case tarnix::data::CommonRoom:
                // Shown as remaining over total, so 3 left of 5 reads "3/5". Boss rooms use the
                // same form with bosses, and other room types get an empty text.
                text = std::to_string(targetMgr->GetRemainEnemys(maxRound)) + "/" +
                       std::to_string(targetMgr->FoundCurRoomEnemys(maxRound).size());
                break;
            case tarnix::data::BossRoom:
                text = std::to_string(targetMgr->GetRemainBoss(maxRound)) + "/" +
                       std::to_string(targetMgr->FoundCurRoomBoss(maxRound).size());
                break;
            default:
                break;
        }
    }
    if (enemyCount) enemyCount->setText(text);
}

void UIRoomManager::OnRoomChanged() {
    BattleRoomManager& run = BattleRoomManager::Instance();
    const int index = run.curRoomIndex();
    // The index comes from the run, not from this display, so it is checked against the markers
    // before use.
    if (index < 0 || index >= static_cast<int>(allRooms.size())) {
        engine::Debug::Log("ui room change erro");
        return;
    }
    currRoomInfo = run.GetCurRoomData();
    if (!currRoomInfo) return;
    const tarnix::data::RoomType type = currRoomInfo->roomData.roomtype();
    SetRoomInfo(type);
    // The first room has no predecessor, hence the test for an index above 0.
    if (index > 0 && allRooms[index - 1]) allRooms[index - 1]->LeaveRoom();
    if (allRooms[index]) allRooms[index]->EnterRoom(type);
    ShowCurEnemy();
}

// Calls back at once, and just when the stored room is a boss room; otherwise the callback is
// dropped.
void UIRoomManager::OnBossComing(const std::function<void()>& then) {
    if (currRoomInfo && currRoomInfo->roomData.roomtype() == tarnix::data::BossRoom && then) then();
}

ENGINE_COMPONENT_TYPES(UIRoomManager) {
    engine::ComponentTypes::Define<UIRoomManager>("UIRoomManager")
        .Base<engine::Component>()
        .Field("allRooms", &UIRoomManager::allRooms)
        .Field("roomLogo", &UIRoomManager::roomLogo)
        .Field("enemyCount", &UIRoomManager::enemyCount)
        .Field("commRoom", &UIRoomManager::commRoom)
        .Field("bossRoom", &UIRoomManager::bossRoom)
        .Field("awardRoom", &UIRoomManager::awardRoom)
        .Field("angleRoom", &UIRoomManager::angleRoom)
        .Field("demonRoom", &UIRoomManager::demonRoom)
        .Field("mWaveTrans", &UIRoomManager::mWaveTrans)
        .Field("offsetX", &UIRoomManager::offsetX);
}
