/*
 * Sorts the challenge records into a common and a practice set, keyed by each level's realid.
 * InitChallengeData has to run first, because it fetches the level data that the two lookups read.
 */
#include "screens/ChallengeManager.h"

#include "config/DataServiceCfgs.h"
#include "screens/LevelMapShared.h"

namespace screens {

using levelmap::LevelOf;

ChallengeManager& ChallengeManager::instance() {
    static ChallengeManager m;
    return m;
}

void ChallengeManager::InitChallengeData() {
    // Fetched before the loop, which already calls GetGameType. Clearing both sets lets the method
    // run again without keeping old records.
    levels = tarnix::DataService::instance()->gamePredata();
    commonChallengeData.clear();
    practiceChallengeData.clear();
    try {
        for (auto& [key, record] : tarnix::DataServiceCfgs::challengeDataCfgs()) {
            if (!record) continue;
            const tarnix::data::Level* level = LevelOf(levels.get(), record->ID);
            // A record with no level of its own keeps its id as its place.
            const int realId = level ? level->realid() : record->ID;
            auto& set = GetGameType(record->ID) != 0 ? practiceChallengeData : commonChallengeData;
            // Two records with the same place in one set leave the later one.
            set[realId] = record;
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("ChallengeManager: no challenge table: ") + e.what());
    }
}

int ChallengeManager::GetRealID(const Zt::Protobuf::ProChallengeData& challengeData) const {
    if (!levels || levels->levels().empty()) {
        engine::Debug::Log("===== Initialization failed====");
        return 0;
    }
    const tarnix::data::Level* level = LevelOf(levels.get(), challengeData.ID);
    // A missing level gives 0 here, unlike the fallback to the record's own id in
    // InitChallengeData.
    return level ? level->realid() : 0;
}

int ChallengeManager::GetGameType(int level) const {
    const tarnix::data::Level* l = LevelOf(levels.get(), level);
    return l ? static_cast<int>(l->gametype()) : 0;
}

}  // namespace screens
