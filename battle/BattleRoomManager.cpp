#include "battle/BattleRoomManager.h"

#include <cstdlib>

#include "data/DataService.h"

BattleRoomManager& BattleRoomManager::Instance() {
    static BattleRoomManager mgr;
    return mgr;
}

void BattleRoomManager::RandomRoomInfos(const tarnix::data::StageData& stage,
                                        const std::map<int, tarnix::data::RoomData>& roomRecords) {
    Reset();
    mStageData = stage;
    auto add = [&](int id) {
        auto it = roomRecords.find(id);
        if (it == roomRecords.end()) return;
        BattleRoomInfo info;
        info.roomData = it->second;
        if (info.roomData.roomtype() == tarnix::data::CommonRoom)
            for (const auto& [monster, wave] : stage.commonenemys()) info.waveEnemys[wave].push_back(monster);
        rooms.push_back(std::move(info));
    };
    for (int id : stage.commonrooms()) add(id);
    for (int id : stage.awardrooms()) add(id);
    for (int id : stage.bossrooms()) add(id);
    for (const auto& [box, count] : stage.awardboxes())
        for (int i = 0; i < count; ++i) awardBoxes.push_back(box);
}

void BattleRoomManager::RandomRoomInfos(int stageId) {
    auto pre = tarnix::DataService::instance()->gamePredata();
    auto stage = pre ? pre->stagedatas().find(stageId) : decltype(pre->stagedatas().end()){};
    if (!pre || stage == pre->stagedatas().end()) {
        Reset();
        return;
    }
    std::map<int, tarnix::data::RoomData> records(pre->roomdatas().begin(), pre->roomdatas().end());
    RandomRoomInfos(stage->second, records);
}

const BattleRoomInfo* BattleRoomManager::GetCurRoomData() const {
    if (curRoom < 0 || curRoom >= static_cast<int>(rooms.size())) return nullptr;
    return &rooms[static_cast<std::size_t>(curRoom)];
}

int BattleRoomManager::GetMaxRound() const {
    const BattleRoomInfo* room = GetCurRoomData();
    return room && !room->waveEnemys.empty() ? room->waveEnemys.rbegin()->first : 0;
}

int BattleRoomManager::GetMonsterHp(tarnix::data::MonsterType /*type*/, int id) const {
    auto it = monsterHp.find(id);
    return it == monsterHp.end() ? 0 : it->second;
}

engine::Vector3 BattleRoomManager::GetVecterFromStr(const std::string& text) {
    float v[3];
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        std::size_t at = text.find('&', start);
        if ((i < 2) == (at == std::string::npos)) return {};
        std::string part = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
        char* end = nullptr;
        v[i] = std::strtof(part.c_str(), &end);
        if (part.empty() || *end) return {};
        start = at + 1;
    }
    return {v[0], v[1], v[2]};
}

void BattleRoomManager::Reset() {
    rooms.clear();
    curRoom = 0;
    awardBoxes.clear();
}
