/*
 * Gathers the enemy paths under a room's pathNode, grouped by path type, and brings in a stock
 * path set when the room has no node of its own. The box path methods work through mAllBoxPaths,
 * which points at the lists inside allPaths, so a path removed there is gone from allPaths too.
 */
#include "battle/BaseRoomInfo.h"

#include "battle/BattleRoomDoorCtrl.h"
#include "battle/BattleRoomManager.h"
#include "battle/EnemyPathfinding.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/rendering/Material.h"

void BaseRoomInfo::Awake() {
    if (!pathNode) {
        const char* set = BattleRoomManager::Instance().UnlimitedFirepower() ? kPathSetUnlimited : kPathSet;
        if (auto* blueprint = engine::Resources::Load<engine::Blueprint>(set)) {
            engine::GameObject* node = engine::Instantiate(blueprint, &transform(), false);
            node->transform().setLocalPosition({});
            pathNode = &node->transform();
        } else {
            // pathNode stays null after a failed load, and CollectPaths then leaves the lists
            // empty.
            engine::Debug::LogWarning(std::string("BaseRoomInfo no path set ") + set);
        }
    }
    CollectPaths();
}

void BaseRoomInfo::CollectPaths() {
    allPaths.clear();
    if (!pathNode) return;
    // Paths of type 0 or below are left out; two paths of type 3 share the list under key 3.
    for (EnemyPathfinding* path : pathNode->gameObject().GetComponentsInChildren<EnemyPathfinding>(true))
        if (path->pathType > 0) allPaths[path->pathType].push_back(path);
}

std::vector<EnemyPathfinding*>& BaseRoomInfo::GetAllBoxPaths(int pathType) {
    auto it = mAllBoxPaths.find(pathType);
    // The first request links the type to its list; an unknown type gets a new empty list instead
    // of failing.
    if (it == mAllBoxPaths.end()) it = mAllBoxPaths.emplace(pathType, &allPaths[pathType]).first;
    return *it->second;
}

bool BaseRoomInfo::HasBoxPath(int pathType) const {
    // A type that was never linked counts as having no path, even if allPaths holds some.
    auto it = mAllBoxPaths.find(pathType);
    return it != mAllBoxPaths.end() && !it->second->empty();
}

void BaseRoomInfo::RemoveBoxPath(int pathType, EnemyPathfinding* path) {
    auto& list = GetAllBoxPaths(pathType);
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
}

ENGINE_COMPONENT_TYPES(BaseRoomInfo) {
    engine::ComponentTypes::Define<BaseRoomInfo>("BaseRoomInfo")
        .Base<engine::Component>()
        .Field("pathNode", &BaseRoomInfo::pathNode)
        .Field("bossDoorNode", &BaseRoomInfo::bossDoorNode)
        .Field("playerDestination", &BaseRoomInfo::playerDestination)
        .Field("displayAllPoint", &BaseRoomInfo::displayAllPoint)
        .Field("moveSpeed", &BaseRoomInfo::moveSpeed)
        .Field("roomMat", &BaseRoomInfo::roomMat);
}
