/*
 * Builds the default lookups through which target code reads design tables, battle data and the
 * scene. Each closure asks its source when called, not when the set is built, so later changes of
 * the data are seen. An ID or group that is not found gives null or an empty container, which
 * callers have to handle.
 */
#include "targets/TargetSources.h"

#include "battle/BattleRoomManager.h"
#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "config/TargetEffectProxy.h"
#include "config/TargetScoreProxy.h"
#include "data/DataService.h"
#include "engine/GameObject.h"

TargetSources TargetSources::Defaults() {
    TargetSources s;
    // The table yields a pointer to a smart pointer, so an absent row must be caught before the
    // second step.
    s.record = [](int id) -> const Zt::Protobuf::ProTargetDataCfg* {
        auto* found = tarnix::DataServiceCfgs::targetDataCfgs().Find(id);
        return found ? found->get() : nullptr;
    };
    // Rows are copied out in table order, so the result stays valid on its own.
    s.groupRows = [](int group) {
        std::vector<Zt::Protobuf::ProTargetGroupCfg> out;
        for (const auto& r : tarnix::DataServiceCfgs::targetGroupCfgs())
            if (r && r->GroupID == group) out.push_back(*r);
        return out;
    };
    // Maps target IDs to rounds for one level; without design data or without that level the map
    // is empty.
    s.roundMap = [](int level) {
        std::map<int, int> out;
        if (auto root = tarnix::DataService::instance()->gamePredata())
            if (auto it = root->levels().find(level); it != root->levels().end())
                for (const auto& [id, round] : it->second.roundtargetids()) out[id] = round;
        return out;
    };
    // The row handed out points into the design data: the root read last is held until the next lookup.
    auto held = std::make_shared<std::shared_ptr<tarnix::data::GamePredata>>();
    // The extra pointer layer lets the const closure replace the root. Copies of the set share it,
    // so a lookup through one copy also ends the hold on a row obtained through another.
    s.monster = [held](int id) -> const tarnix::data::MonsterData* {
        *held = tarnix::DataService::instance()->gamePredata();
        const auto& root = *held;
        if (!root) return nullptr;
        auto it = root->monsterdatas().find(id);
        return it == root->monsterdatas().end() ? nullptr : &it->second;
    };
    s.effect = [](int id) -> const Zt::Protobuf::ProTargetEffectCfg* {
        auto effects = Zt::Data::DataCore::Instance().getConfigProxy<Zt::Data::TargetEffectProxy>();
        auto rec = effects ? effects->get(id) : nullptr;
        return rec.get();
    };
    s.monsterHp = [](tarnix::data::MonsterType type, int id) {
        return BattleRoomManager::Instance().GetMonsterHp(type, id);
    };
    s.scoreGroup = [](int group) -> const std::vector<int>* {
        auto proxy = Zt::Data::DataCore::Instance().getConfigProxy<Zt::Data::TargetScoreProxy>();
        return proxy ? proxy->getByGroup(group) : nullptr;
    };
    // Searched by name on each call; null if the scene has no such object.
    s.targetRoot = [] {
        engine::GameObject* g = engine::GameObject::Find("TargetGroup");
        return g ? &g->transform() : nullptr;
    };
    return s;
}
