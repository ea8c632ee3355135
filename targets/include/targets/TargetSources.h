#pragma once

#include <functional>
#include <map>
#include <vector>

#include "GamePredata.pb.h"
#include "config/records/ProTargetDataCfg.h"
#include "config/records/ProTargetEffectCfg.h"
#include "config/records/ProTargetGroupCfg.h"
#include "engine/Transform.h"

class TargetObject;

// What the targets read of the rest of the game. `Defaults` wires the tables, the design data, the player
// and the match view; tests give their own.
struct TargetSources {
    std::function<const Zt::Protobuf::ProTargetDataCfg*(int id)> record;
    std::function<std::vector<Zt::Protobuf::ProTargetGroupCfg>(int groupId)> groupRows;
    // The level's round map: target record id -> round.
    std::function<std::map<int, int>(int levelId)> roundMap;
    std::function<const tarnix::data::MonsterData*(int id)> monster;
    // The stage's life of a monster; 0 when unknown.
    std::function<int(tarnix::data::MonsterType type, int id)> monsterHp;
    // The score list of a target-score group, in table order; null for an unknown group.
    std::function<const std::vector<int>*(int groupId)> scoreGroup;
    // The effect record a target blueprint names for its pools; null for none.
    std::function<const Zt::Protobuf::ProTargetEffectCfg*(int id)> effect;
    std::function<engine::Transform*()> targetRoot;
    std::function<int()> curRound;
    std::function<int()> choosenFieldID;
    std::function<bool(int field)> isGetKey;
    std::function<int(int field)> levelKey;
    std::function<bool()> isOpenBackPack;
    std::vector<int> keyTargetIds;
    // The match's challenge is a time challenge.
    bool timeChallenge = false;
    // The mediator's handler of a target that ended with its animation.
    std::function<void(TargetObject*)> onTargetAutoDestory;

    static TargetSources Defaults();
};
