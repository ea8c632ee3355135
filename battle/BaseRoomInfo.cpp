#include "battle/BaseRoomInfo.h"

#include <algorithm>

#include "battle/BattleHooks.h"
#include "battle/BattleRoomManager.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/rendering/Material.h"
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
    if (mDoorState != DoorState::Opened) return;
    mDoorState = DoorState::Playing;
    float length = 0;
    if (engine::AnimationState* state = mAnim && !mClip.empty() ? mAnim->GetState(mClip) : nullptr) {
        length = state->length();
        state->setSpeed(-1);
        state->setTime(length);
        mAnim->Play(mClip);
    }
    PlaySound();
    closing_ = tarnix::Game::DelayedCall([this] { mDoorState = DoorState::Closed; }, length);
}

void BattleRoomDoorCtrl::PlaySound() {
    const auto& play = BattleHooks::Get().playSound;
    if (SoundController::IsSoundOn() && play) play(mDoorSoundName);
}

engine::Vector3 PathPointInfo::postion() const {
    return transform().position();
}

float EnemyPathfinding::GetMoveTime(int wave) const {
    auto it = mMoveEnemyTime.find(wave);
    return it == mMoveEnemyTime.end() ? 0 : it->second;
}

void BaseRoomInfo::Awake() {
    if (!pathNode) {
        const char* set = BattleRoomManager::Instance().UnlimitedFirepower() ? kPathSetUnlimited : kPathSet;
        if (auto* blueprint = engine::Resources::Load<engine::Blueprint>(set)) {
            engine::GameObject* node = engine::Instantiate(blueprint, &transform(), false);
            node->transform().setLocalPosition({});
            pathNode = &node->transform();
        } else {
            engine::Debug::LogWarning(std::string("BaseRoomInfo no path set ") + set);
        }
    }
    CollectPaths();
}

void BaseRoomInfo::CollectPaths() {
    allPaths.clear();
    if (!pathNode) return;
    for (EnemyPathfinding* path : pathNode->gameObject().GetComponentsInChildren<EnemyPathfinding>(true))
        if (path->pathType > 0) allPaths[path->pathType].push_back(path);
}

std::vector<EnemyPathfinding*>& BaseRoomInfo::GetAllBoxPaths(int pathType) {
    auto it = mAllBoxPaths.find(pathType);
    if (it == mAllBoxPaths.end()) it = mAllBoxPaths.emplace(pathType, &allPaths[pathType]).first;
    return *it->second;
}

bool BaseRoomInfo::HasBoxPath(int pathType) const {
    auto it = mAllBoxPaths.find(pathType);
    return it != mAllBoxPaths.end() && !it->second->empty();
}

void BaseRoomInfo::RemoveBoxPath(int pathType, EnemyPathfinding* path) {
    auto& list = GetAllBoxPaths(pathType);
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
}

ENGINE_COMPONENT_TYPES(BaseRoomInfo) {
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
    engine::ComponentTypes::Define<PathPointInfo>("PathPointInfo")
        .Base<engine::Component>()
        .Field("attackNextPoint", &PathPointInfo::attackNextPoint)
        .Field("mRadius", &PathPointInfo::mRadius)
        .Field("mTheta", &PathPointInfo::mTheta)
        .Field("mDisplay", &PathPointInfo::mDisplay);
    engine::ComponentTypes::Define<EnemyPathfinding>("EnemyPathfinding")
        .Base<engine::Component>()
        .Field("pathType", &EnemyPathfinding::pathType)
        .Field("roomDoor", &EnemyPathfinding::roomDoor)
        .Field("waypoints", &EnemyPathfinding::waypoints)
        .Field("attackPoints", &EnemyPathfinding::attackPoints);
    engine::ComponentTypes::Define<BaseRoomInfo>("BaseRoomInfo")
        .Base<engine::Component>()
        .Field("pathNode", &BaseRoomInfo::pathNode)
        .Field("bossDoorNode", &BaseRoomInfo::bossDoorNode)
        .Field("playerDestination", &BaseRoomInfo::playerDestination)
        .Field("displayAllPoint", &BaseRoomInfo::displayAllPoint)
        .Field("moveSpeed", &BaseRoomInfo::moveSpeed)
        .Field("roomMat", &BaseRoomInfo::roomMat);
}
