/*
 * Holds which targets come in each wave of a room and how long each door is needed for them.
 * MatchPathForEnemy builds the door table that GetDoorDuring reads, so until it has run the answer
 * is 0.
 */
#include "battle/BattleRoomInfo.h"

#include <algorithm>

#include "battle/EnemyPathfinding.h"

std::vector<int> BattleRoomInfo::GetTargets(int wave) const {
    auto it = mAllWaveEnemys.find(wave);
    return it == mAllWaveEnemys.end() ? std::vector<int>{} : it->second;
}

void BattleRoomInfo::MatchPathForEnemy(const PathLists& allPaths) {
    if (allPaths.empty()) return;
    mAllWaveDoorTimes.clear();
    for (const auto& [wave, ids] : mAllWaveEnemys) {
        std::map<int, float> doors;
        for (const auto& [type, paths] : allPaths)
            for (const EnemyPathfinding* path : paths) {
                if (!path || !path->roomDoor) continue;
                // A door starts at 0 and keeps its slowest path: move times of 2 and 3.5 through
                // one door give 3.5.
                float& longest = doors[path->roomDoor->GetInstanceID()];
                longest = std::max(longest, path->GetMoveTime(wave));
            }
        mAllWaveDoorTimes[wave] = std::move(doors);
    }
}

float BattleRoomInfo::GetDoorDuring(int wave, int doorId) const {
    auto w = mAllWaveDoorTimes.find(wave);
    if (w == mAllWaveDoorTimes.end()) return 0;
    auto d = w->second.find(doorId);
    return d == w->second.end() ? 0 : d->second;
}
