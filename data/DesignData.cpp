/*
 * Holds the GamePredata message together with the key order its maps had in the stored bytes,
 * because protobuf maps iterate in no defined order. Parse fills both, while Default and FromRoot
 * set the message alone. Keys, Stage and RoundTargetIds combine the two, so callers see entries in
 * stored order.
 */
#include "data/DesignData.h"

#include <algorithm>
#include <unordered_set>

namespace tarnix {
namespace {

// Every key of a root table, whatever its row type.
std::vector<int32_t> AllKeys(const data::GamePredata& r, Table t) {
    // The root maps differ in their row types, so a generic lambda collects the keys. The order of
    // the result is arbitrary, and Keys sorts that out.
    std::vector<int32_t> keys;
    auto take = [&](const auto& map) {
        for (const auto& entry : map) keys.push_back(entry.first);
    };
    switch (t) {
        case Table::weapons:
            take(r.weapons());
            break;
        case Table::oriWeapons:
            take(r.oriweapons());
            break;
        case Table::levels:
            take(r.levels());
            break;
        case Table::levelRoundTargets:
            take(r.levelroundtargets());
            break;
        case Table::monsterDatas:
            take(r.monsterdatas());
            break;
        case Table::playerPathDatas:
            take(r.playerpathdatas());
            break;
        case Table::StageDatas:
            take(r.stagedatas());
            break;
        case Table::RoomDatas:
            take(r.roomdatas());
            break;
        case Table::skillDatas:
            take(r.skilldatas());
            break;
        case Table::skillBulletDatas:
            take(r.skillbulletdatas());
            break;
        case Table::itemDatas:
            take(r.itemdatas());
            break;
        case Table::monsterLevelDatas:
            take(r.monsterleveldatas());
            break;
        case Table::weaponPropertiesDatas:
            take(r.weaponpropertiesdatas());
            break;
        case Table::dropGroupDatas:
            take(r.dropgroupdatas());
            break;
        case Table::skillBuffDatas:
            take(r.skillbuffdatas());
            break;
        case Table::roomBuildDatas:
            take(r.roombuilddatas());
            break;
        case Table::WeaponsParameters:
            take(r.weaponsparameters());
            break;
        case Table::languageDatas:
            take(r.languagedatas());
            break;
        case Table::UnlimitedFirepowerOutputs:
            take(r.unlimitedfirepoweroutputs());
            break;
    }
    return keys;
}

void SetRange(data::FloatRange* r, float min, float max) {
    r->set_min(min);
    r->set_max(max);
}

}  // namespace

// The same bytes are read twice: once for the message and once for the key order, which the parsed
// maps no longer have.
std::shared_ptr<DesignData> DesignData::Parse(const std::string& bytes) {
    auto d = std::make_shared<DesignData>();
    if (!d->root_.ParseFromString(bytes))
        throw InvalidDataError("InvalidProtocolBufferException: the bytes are not a valid GamePredata");
    d->order_ = MapOrder::Read(bytes);
    return d;
}

std::shared_ptr<DesignData> DesignData::Default() {
    auto d = std::make_shared<DesignData>();
    auto& r = d->root_;
    auto* cross = r.mutable_crosshairtrans();
    // Calling a mutable_ accessor is enough to mark a sub-message as present, so position,
    // rotation and scale exist here with their default values.
    cross->mutable_position();
    cross->mutable_rotation();
    cross->mutable_scale();
    SetRange(r.mutable_camerahorizontalfreerange(), 0, 0);
    SetRange(r.mutable_cameraverticalfreerange(), 0, 0);
    SetRange(r.mutable_humanhorizontalfreearea(), -15, 15);
    SetRange(r.mutable_humanverticalfreearea(), -10, 4);
    r.set_eyecamreadyfov(34);
    r.set_eyecamreadyposz(0.85f);
    r.set_scopefov(15);
    r.mutable_humanrotratio()->set_x(0.004f);
    r.mutable_humanrotratio()->set_y(0.004f);
    r.set_bulletflyratio(100);
    r.set_shootingpreparationspeed(1);
    r.set_shootingfocusdelay(0.5f);
    r.set_shootingfocusduration(0.6f);
    return d;
}

// Takes the root by value and moves it in, so a caller that passes a temporary avoids a deep copy.
std::shared_ptr<DesignData> DesignData::FromRoot(data::GamePredata root) {
    auto d = std::make_shared<DesignData>();
    d->root_ = std::move(root);
    return d;
}

// Lists each key of the table once, stored order first. With table keys 3, 5, 7, 9 and the stored
// order 9, 3, 9, the loop yields 9, 3 and the remainder adds 5, 7.
std::vector<int32_t> DesignData::Keys(Table table) const {
    std::vector<int32_t> all = AllKeys(root_, table);
    std::unordered_set<int32_t> present(all.begin(), all.end());
    std::vector<int32_t> out;
    out.reserve(all.size());
    std::unordered_set<int32_t> listed;
    // The stored order can name a key twice or name one the table lacks; listed and present filter
    // out these cases.
    for (int32_t k : order_.tableKeys(static_cast<int>(table)))
        if (present.count(k) && listed.insert(k).second) out.push_back(k);
    // Map keys are unique, so equal sizes mean that nothing was left out.
    if (out.size() < all.size()) {
        std::vector<int32_t> rest;
        for (int32_t k : all)
            if (!listed.count(k)) rest.push_back(k);
        // Keys without a stored position are sorted, as their order would otherwise depend on the
        // map's hashing.
        std::sort(rest.begin(), rest.end());
        out.insert(out.end(), rest.begin(), rest.end());
    }
    return out;
}

// An unknown stage gives a view that carries just the id, so callers have to check row before
// using it.
StageView DesignData::Stage(int32_t stageId) const {
    StageView v;
    v.id = stageId;
    auto it = root_.stagedatas().find(stageId);
    if (it == root_.stagedatas().end()) return v;
    const data::StageData& s = it->second;
    // Points into root_, so the view must not outlive this DesignData or a change to its stage
    // table.
    v.row = &s;
    constexpr int t = static_cast<int>(Table::StageDatas);
    // Each map is paired with its own number in rowMapKeys; a mismatched pair would apply the key
    // order of another map.
    v.commonEnemys = InStoredOrder(s.commonenemys(), order_.rowMapKeys(t, stageId, 12));
    v.bossEnemys = InStoredOrder(s.bossenemys(), order_.rowMapKeys(t, stageId, 14));
    v.awardEnemys = InStoredOrder(s.awardenemys(), order_.rowMapKeys(t, stageId, 15));
    v.waveEnemyCount = InStoredOrder(s.waveenemycount(), order_.rowMapKeys(t, stageId, 18));
    v.commonEnemyWaves = InStoredOrder(s.commonenemywaves(), order_.rowMapKeys(t, stageId, 19));
    v.dropGroups = InStoredOrder(s.dropgroups(), order_.rowMapKeys(t, stageId, 26));
    v.awardBoxes = InStoredOrder(s.awardboxes(), order_.rowMapKeys(t, stageId, 27));
    return v;
}

// An unknown level gives an empty result, not an error.
OrderedWeights DesignData::RoundTargetIds(int32_t levelId) const {
    auto it = root_.levels().find(levelId);
    if (it == root_.levels().end()) return {};
    return InStoredOrder(it->second.roundtargetids(),
                         order_.rowMapKeys(static_cast<int>(Table::levels), levelId, 8));
}

}  // namespace tarnix
