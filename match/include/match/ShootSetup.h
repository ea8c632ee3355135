// The match set-up's resources: the match root by game type and the field's distance signs.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace tarnix::LevelBattleFieldLoader {
// The sign blueprints for a field of `distance` metres: every 20 m from 30 m up to the distance, at most 130
// m.
std::vector<std::string> DistanceSignPaths(int distance);
// The field's distance signs made from those blueprints, in order; a sign without its blueprint is null.
std::vector<engine::GameObject*> LoadDistanceSigns(int distance);
// The old match root "UnPack/ShootRoot" made from its blueprint; null without it.
engine::GameObject* LoadUI();
}  // namespace tarnix::LevelBattleFieldLoader

// The match root of a game type: the target range's, or the battle's (its portrait form in the horizontal
// version).
std::string MatchRootPanelPath(int gameType, bool horizontalVersion);
