// The single entry that starts a match: the loading overlay goes up, the match root is made, the overlay
// comes down. The field, the kept rigs and the weapon model are loaded by the field loader proper.
#pragma once

#include <string>

class StaticObjectManager {
  public:
    // Starts loading the level (target mode, game type 0) or the battle stage (type 1) and returns at once.
    static void LoadBattleField(int levelId, int gameType);
    // The match root a start makes.
    static std::string MatchRootPath(int gameType);
};
