/*
 * Turns design rows into what a stage run needs: the order of rooms, the enemies of each wave,
 * award boxes, room builds, monster health and drop groups. RandomRoomInfos is the main path: it
 * draws the rooms, orders them, then fills each one's waves from the assigned text or by weighted
 * draws. The other methods answer single questions about a stage. Nothing is kept between calls,
 * so results depend on the rows passed in and on engine::Random.
 */
#include "data/StageRows.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>

#include "data/WeightedPick.h"
#include "engine/Debug.h"
#include "engine/Object.h"
#include "engine/Random.h"

namespace tarnix {
namespace {

// An id may come up several times. An empty id list or a count of zero or less gives an empty
// list.
std::vector<int32_t> DrawWithRepetition(const google::protobuf::RepeatedField<int32_t>& ids, int count) {
    std::vector<int32_t> out;
    if (ids.empty()) return out;
    for (int i = 0; i < count; ++i) out.push_back(ids.Get(engine::Random::Range(0, ids.size())));
    return out;
}

// Keeps empty parts, so "1;;2" gives "1", "" and "2", and an empty text gives one empty part. The
// parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(sep, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Accepts only a text that is a number to its last character. "12a" returns false although out
// already holds 12, so callers must test the result before using out.
bool ParseInt(std::string_view text, int32_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

int LevelField(const data::MonsterLevelData& row, int level) {
    // level N is field N + 1
    const auto* field = row.GetDescriptor()->FindFieldByNumber(level + 1);
    return field ? row.GetReflection()->GetInt32(row, field) : 0;
}

}  // namespace

// Throws when the stage or a drawn room has no row, so a returned plan has a row for each of its
// rooms.
StagePlan StageRows::RandomRoomInfos(const DesignData& data, int32_t stageId) {
    StageView stage = data.Stage(stageId);
    if (!stage.row) {
        engine::Debug::LogError(fmt::format("StageRows RandomRoomInfos stage is not exist:{0}", stageId));
        throw engine::Exception(fmt::format("no stage {0} in StageDatas", stageId));
    }
    const data::StageData& s = *stage.row;
    StagePlan plan;
    plan.stageId = stageId;
    // Drawn once, so all weighted waves of common rooms in this plan have the same size.
    plan.waveEnemyCount = WeightedPick::GetRandomValue(stage.waveEnemyCount);

    std::vector<int32_t> common = DrawWithRepetition(s.commonrooms(), s.commonroomcount());
    std::vector<int32_t> award = DrawWithRepetition(s.awardrooms(), s.awardroomcount());
    std::vector<int32_t> boss = DrawWithRepetition(s.bossrooms(), s.bossroomcount());

    // The award rooms go in among the first r places; r stays fixed as they go in.
    std::vector<int32_t> order = common;
    const int r = static_cast<int>(common.size());
    for (int32_t id : award) {
        // With three common rooms and no boss, an award room goes in at 0 to 2, which keeps a
        // common room last. With a boss it may go in at 0 to 3, as the boss room is appended
        // afterwards. The r > 0 test avoids drawing from an empty range.
        int at = boss.empty() ? (r > 0 ? engine::Random::Range(0, r) : 0) : engine::Random::Range(0, r + 1);
        order.insert(order.begin() + at, id);
    }
    if (!boss.empty()) order.push_back(boss.front());

    // Counts only common rooms that take assigned enemies. In the order award, common, common, the
    // two common rooms read segments 0 and 1 of the text, wherever the award room landed.
    int commonIndex = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        auto it = data.root().roomdatas().find(order[i]);
        if (it == data.root().roomdatas().end()) {
            engine::Debug::LogError(fmt::format("StageRows RandomRoomInfos room is not exist:{0}", order[i]));
            throw engine::Exception(fmt::format("no room {0} in RoomDatas", order[i]));
        }
        PlannedRoom room;
        room.roomId = order[i];
        room.room = it->second;
        if (room.room.roomtype() == data::CommonRoom && !s.assignenemys().empty())
            room.waves = GetAssignEnemy(s.assignenemys(), commonIndex++);
        else
            room.waves =
                GetEnemyByType(stage, room.room.roomtype(), plan.waveEnemyCount, static_cast<int>(i));
        plan.rooms.push_back(std::move(room));
    }
    return plan;
}

// Weighted waves for one room, numbered from 0. A common room with 2 waves and a waveEnemyCount of
// 3 gets waves 0 and 1 with three draws each; a room type not listed here gets no waves.
RoomWaves StageRows::GetEnemyByType(const StageView& stage, data::RoomType type, int waveEnemyCount,
                                    int position) {
    RoomWaves waves;
    const OrderedWeights* weights = nullptr;
    int waveCount = 0, perWave = 0;
    switch (type) {
        case data::AwardRoom:
            if (position == 0) {
                // An award room that opens the stage takes the first listed enemy without a draw,
                // or id 0 when the list is empty.
                waves[0] = {stage.awardEnemys.empty() ? 0 : stage.awardEnemys.front().first};
                return waves;
            }
            weights = &stage.awardEnemys, waveCount = 1, perWave = 1;
            break;
        case data::BossRoom:
            weights = &stage.bossEnemys, waveCount = 1, perWave = 1;
            break;
        case data::CommonRoom:
            weights = &stage.commonEnemys;
            waveCount = WeightedPick::GetRandomValue(stage.commonEnemyWaves);
            perWave = waveEnemyCount;
            break;
        default:
            return waves;
    }
    for (int w = 0; w < waveCount; ++w) {
        auto& wave = waves[w];
        for (int m = 0; m < perWave; ++m) wave.push_back(WeightedPick::GetRandomValue(*weights));
    }
    return waves;
}

// Reads rooms split by '|', waves by '&' and enemies by ';'. For "101;102&103|104", n = 0 gives
// wave 0 {101, 102} and wave 1 {103}, and n = 1 gives wave 0 {104}. An n beyond the rooms listed
// gives no waves and logs nothing.
RoomWaves StageRows::GetAssignEnemy(const std::string& text, int n) {
    RoomWaves waves;
    auto rooms = Split(text, '|');
    if (n < 0 || n >= static_cast<int>(rooms.size())) return waves;
    if (rooms[n].empty()) {
        engine::Debug::LogError("battleRoomManager GetAssignEnemy room string is null");
        return waves;
    }
    auto waveTexts = Split(rooms[n], '&');
    for (std::size_t k = 0; k < waveTexts.size(); ++k) {
        if (waveTexts[k].empty()) {
            engine::Debug::LogError("battleRoomManager GetAssignEnemy wave string is null");
            // A skipped wave still uses up its number: "1&&2" fills waves 0 and 2.
            continue;
        }
        // Made before the ids are parsed, so a wave whose ids are all rejected is still present,
        // but empty.
        auto& wave = waves[static_cast<int>(k)];
        for (auto enemy : Split(waveTexts[k], ';')) {
            int32_t id = 0;
            if (enemy.empty())
                engine::Debug::LogError("battleRoomManager GetAssignEnemy enemy string is null");
            else if (!ParseInt(enemy, id) || id < 1)
                engine::Debug::LogError("battleRoomManager GetAssignEnemy enemy is not int");
            else
                wave.push_back(id);
        }
    }
    return waves;
}

std::vector<int32_t> StageRows::GetAllAwardBoxes(const StageView& stage) {
    std::vector<int32_t> boxes;
    if (!stage.row) return boxes;
    int count = stage.row->boxminnumber();
    // Without a real range the minimum is used as it is, with no draw.
    if (stage.row->boxminnumber() < stage.row->boxmaxnumber())
        count = engine::Random::Range(stage.row->boxminnumber(), stage.row->boxmaxnumber());
    for (int i = 0; i < count; ++i) boxes.push_back(WeightedPick::GetRandomValue(stage.awardBoxes));
    return boxes;
}

std::vector<int32_t> StageRows::GetBossSoldierList(const StageView& stage) {
    std::vector<int32_t> soldiers;
    // A draw of its own, independent of the waveEnemyCount held in a StagePlan.
    int count = WeightedPick::GetRandomValue(stage.waveEnemyCount);
    for (int i = 0; i < count; ++i) soldiers.push_back(WeightedPick::GetRandomValue(stage.commonEnemys));
    return soldiers;
}

// Takes the entry at buildIndex and moves the index on, even when no build is found, so repeated
// calls walk the stage's list. The returned pointer refers into data's root and is valid only as
// long as that row.
const data::RoomBuildData* StageRows::GetRoomBuild(const DesignData& data, const StageView& stage,
                                                   int& buildIndex, int32_t roomId) {
    if (!stage.row || buildIndex < 0 || buildIndex >= stage.row->buildidcomplex_size()) return nullptr;
    const std::string& entry = stage.row->buildidcomplex(buildIndex++);
    const auto& builds = data.root().roombuilddatas();
    int32_t id = 0;
    if (ParseInt(entry, id)) {
        auto it = builds.find(id);
        return id > 0 && it != builds.end() ? &it->second : nullptr;
    }
    // An entry that is not a number names a group: one build is drawn from those with that
    // complexname and this room id.
    std::vector<int32_t> members;
    for (int32_t key : data.Keys(Table::roomBuildDatas)) {
        const auto& b = builds.at(key);
        if (b.complexname() == entry && b.roomid() == roomId) members.push_back(key);
    }
    if (members.empty()) return nullptr;
    int32_t key = members[engine::Random::Range(0, static_cast<int>(members.size()))];
    return key > 0 ? &builds.at(key) : nullptr;
}

engine::Vector3 StageRows::GetVecterFromStr(std::string_view text) {
    if (text.empty()) return {};
    auto parts = Split(text, '&');
    if (parts.size() != 3) return {};
    float v[3];
    for (int i = 0; i < 3; ++i) {
        // strtof needs a terminated string, which a string_view does not promise.
        std::string part(parts[i]);
        char* end = nullptr;
        v[i] = std::strtof(part.c_str(), &end);
        // The empty test is needed: for "" strtof stops at the start, which is also the end, and
        // the part would pass as 0.
        if (part.empty() || end != part.c_str() + part.size()) return {};
    }
    return {v[0], v[1], v[2]};
}

int StageRows::GetMonsterHp(const DesignData& data, const StageView* stage, data::MonsterType type,
                            int32_t monsterId) {
    if (!stage || !stage->row) return 0;
    int level = 0;
    if (type == data::Enemy || type == data::Zombie)
        level = stage->row->commonenemylevel();
    else if (type == data::Boss || type == data::ZombieBoss)
        level = stage->row->bossenemylevel();
    // Monster types outside the two groups above keep level 0 and end here with 0.
    if (level <= 0 || level > 100) return 0;
    auto it = data.root().monsterleveldatas().find(monsterId);
    if (it == data.root().monsterleveldatas().end()) {
        engine::Debug::LogError(
            fmt::format("StageRows GetMonsterHp monsterLevelData is not exist:{0}", monsterId));
        return 0;
    }
    return LevelField(it->second, level);
}

int32_t StageRows::GetDropIdByType(const StageView& stage, data::MonsterType type) {
    for (const auto& [monsterType, group] : stage.dropGroups)
        if (monsterType == static_cast<int32_t>(type)) return group;
    return 0;
}

int32_t StageRows::DropGroupOfDeath(const data::MonsterData& monster, const StageView* stage) {
    // Group 0 on the monster counts as its own setting; only a negative value falls back to the
    // stage's groups.
    if (monster.dropgroupid() >= 0) return monster.dropgroupid();
    return stage ? GetDropIdByType(*stage, monster.monstertype()) : 0;
}

}  // namespace tarnix
