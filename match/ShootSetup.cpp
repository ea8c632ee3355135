#include "match/ShootSetup.h"

#include <algorithm>

namespace tarnix::LevelBattleFieldLoader {
std::vector<std::string> DistanceSignPaths(int distance) {
    std::vector<std::string> out;
    int n = std::min(130, distance);
    for (int d = 30; d <= n; d += 20)
        out.push_back("Blueprints/Targets/cmsdistancesign@" + std::to_string(d));
    return out;
}
}  // namespace tarnix::LevelBattleFieldLoader

std::string MatchRootPanelPath(int gameType, bool horizontalVersion) {
    if (gameType == 0) return "UnPack/ShootRootPanel";
    return horizontalVersion ? "UnPack/DungeonPorTrait/PracticeShootRoot"
                             : "UnPack/Dungeon/PracticeShootRoot";
}
