#include "battle/BattleRoomManager.h"

#include "data/DataService.h"
#include "data/DesignData.h"
#include "engine/Random.h"

BattleRoomManager* BattleRoomManager::Instance() {
    static BattleRoomManager instance;
    return &instance;
}

namespace {
// `count` draws with repetition from the ids.
std::vector<int> Draw(int count, const google::protobuf::RepeatedField<int32_t>& ids) {
    std::vector<int> out;
    if (ids.empty()) return out;
    for (int i = 0; i < count; ++i) out.push_back(ids.Get(engine::Random::Range(0, ids.size())));
    return out;
}
}  // namespace

void BattleRoomManager::RandomRoomInfos(int stageId) {
    mRoomInfoList.clear();
    mStageData = nullptr;
    mCurRoomIndex = 0;
    std::shared_ptr<tarnix::DesignData> design = tarnix::DataService::instance()->designData();
    if (!design) return;
    tarnix::StageView stage = design->Stage(stageId);
    if (!stage.row) return;
    // The record lives as long as the design data it belongs to.
    mStageData = std::shared_ptr<const tarnix::data::StageData>(design, stage.row);
    const tarnix::data::StageData& s = *stage.row;
    mWaveEnemyCount = tarnix::WeightedPick::GetRandomValue(stage.waveEnemyCount);
    std::vector<int> common = Draw(s.commonroomcount(), s.commonrooms());
    std::vector<int> award = Draw(s.awardroomcount(), s.awardrooms());
    std::vector<int> boss = Draw(s.bossroomcount(), s.bossrooms());
    // The award rooms go in among the common rooms; without a boss room one is never last.
    int r = static_cast<int>(common.size());
    mRoomInfoList = common;
    for (int room : award) {
        int at = boss.empty() ? (r > 0 ? engine::Random::Range(0, r) : 0) : engine::Random::Range(0, r + 1);
        mRoomInfoList.insert(mRoomInfoList.begin() + at, room);
    }
    if (!boss.empty()) mRoomInfoList.push_back(boss.front());
}
