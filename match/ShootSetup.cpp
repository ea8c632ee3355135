/*
 * Builds blueprint paths for the match scene and instantiates the distance signs and the UI root.
 */
#include "match/ShootSetup.h"

#include <algorithm>

#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

namespace tarnix::LevelBattleFieldLoader {
std::vector<std::string> DistanceSignPaths(int distance) {
    std::vector<std::string> out;
    int n = std::min(130, distance);
    // Signs stand every 20 from 30 up to the distance, 130 at most: 75 gives 30, 50 and 70, 29
    // gives none, and 200 stops at 130.
    for (int d = 30; d <= n; d += 20)
        out.push_back("Blueprints/Targets/cmsdistancesign@" + std::to_string(d));
    return out;
}

namespace {
engine::GameObject* Make(const std::string& path) {
    auto* bp = engine::Resources::Load<engine::Blueprint>(path);
    // A blueprint that doesn't load gives null, and LoadDistanceSigns keeps that null in its list,
    // so callers must test each entry.
    return bp ? engine::Instantiate(bp) : nullptr;
}
}  // namespace

std::vector<engine::GameObject*> LoadDistanceSigns(int distance) {
    std::vector<engine::GameObject*> out;
    for (const auto& path : DistanceSignPaths(distance)) out.push_back(Make(path));
    return out;
}

engine::GameObject* LoadUI() {
    return Make("UnPack/ShootRoot");
}
}  // namespace tarnix::LevelBattleFieldLoader

std::string MatchRootPanelPath(int gameType, bool horizontalVersion) {
    if (gameType == 0) return "UnPack/ShootRootPanel";
    return horizontalVersion ? "UnPack/DungeonPorTrait/PracticeShootRoot"
                             : "UnPack/Dungeon/PracticeShootRoot";
}
