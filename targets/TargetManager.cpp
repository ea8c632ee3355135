/*
 * Builds the targets of a level or room from config records and answers questions about them by
 * round. Loading walks records, children and successors, registers each target in a flat list and
 * in its round's list, then applies looks, links successors and shuffles the random lists. Round
 * queries, collision switches and animation control then work on the round lists. Those lists
 * share ownership with the flat list, while most queries return raw pointers that hold only as
 * long as the targets stay loaded.
 */
#include "targets/TargetManager.h"

#include <algorithm>
#include <charconv>

#include "battle/BattleRoomInfo.h"
#include "battle/BattleRoomManager.h"
#include "battle/MissCollider.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "frame/Game.h"
#include "frame/core/Core.h"
#include "frame/util/TextParts.h"
#include "game/GameRandom.h"
#include "services/DetectHardware.h"
#include "targets/FieldManager.h"
#include "targets/IDropItem.h"
#include "targets/TargetEnterLocation.h"
#include "targets/TargetRendererGather.h"
#include "targets/TargetSources.h"

namespace {

// A plain pointer that owns nothing. It is null until SetInstance is called, so callers of
// Instance must test it.
TargetManager* g_targetManager = nullptr;

// How far behind the farthest target the miss catcher stands.
constexpr float kMissCatcherBehind = 130;

bool EmptyText(const Zt::Protobuf::NullableString& s) {
    // The text "none" counts as empty, just like a missing value.
    return !s || s->empty() || *s == "none";
}

ObstacleType TypeOf(const TargetObject& t) {
    // A target without a controller reads as None, which checkRoundTarget treats as an ordinary
    // target.
    auto* c = t.targetCtrl();
    return c ? c->TcType : ObstacleType::None;
}

}  // namespace

TargetManager::TargetManager(TargetSources s) : sources(std::move(s)) {
    SetMaxTargetZ(sources.timeChallenge ? 200.0f : 0.0f);
    // Zero stands for "not set yet". LoadTree replaces it with the z of the first real target.
    Min_Target_Z = 0;
}

TargetManager* TargetManager::Instance() {
    return g_targetManager;
}

void TargetManager::SetInstance(TargetManager* mgr) {
    g_targetManager = mgr;
}

void TargetManager::load(int roundFactGroupID, const std::string& markable, IBaseField* fieldEnv,
                         int gameType) {
    mFieldEnv = fieldEnv;
    std::vector<float> randoms;
    // Drawn before the game type is looked at, so the generator moves on by five values in either
    // mode.
    for (int i = 0; i < 5; ++i) randoms.push_back(GameRandom::Get().value());
    if (gameType != 0) {
        loadRoom("");
    } else {
        missColl = MissCollider::ctorOne();
        LoadMarkTargets(markable);
        Zt::Protobuf::ProRoundFactorGCfg group;
        group.ID = group.GroupID = roundFactGroupID;
        group.TargetGroupID = std::to_string(roundFactGroupID);
        mRoundGroup = {group};
        // Maps record ids to rounds. A record that is not in the map goes to round 0.
        std::map<int, int> roundMap =
            sources.roundMap ? sources.roundMap(roundFactGroupID) : std::map<int, int>{};
        for (std::size_t i = 0; i < mRoundGroup.size(); ++i) {
            auto rows = GetTargetIDs(mRoundGroup[i].TargetGroupID.value_or(""), randoms, static_cast<int>(i));
            if (rows.empty()) continue;
            bool keyField = CheckLevelKey();
            int field = sources.choosenFieldID ? sources.choosenFieldID() : 0;
            bool gotKey = sources.isGetKey && sources.isGetKey(field);
            bool backPack = sources.isOpenBackPack && sources.isOpenBackPack();
            for (const auto& row : rows) {
                const Record* cfg = sources.record ? sources.record(row.TargetID) : nullptr;
                if (!cfg) {
                    engine::Debug::LogError("Unknow Target ID: " + std::to_string(row.TargetID));
                    continue;
                }
                auto it = roundMap.find(cfg->ID);
                int round = it == roundMap.end() ? 0 : it->second;
                // With the back pack closed, every record listed in keyTargetIds is left out. With
                // it open, only the level's own key is left out, and only on a key field whose key
                // has already been taken.
                bool skip = false;
                if (!backPack)
                    skip = std::find(sources.keyTargetIds.begin(), sources.keyTargetIds.end(), cfg->ID) !=
                           sources.keyTargetIds.end();
                else
                    skip = keyField && gotKey && sources.levelKey && sources.levelKey(field) == cfg->ID;
                if (!skip) smartLoadTree(nullptr, *cfg, nullptr, round, markable);
            }
        }
    }
    // Has to wait until every target exists, because linking successors searches the whole list.
    postProcessIfLoadFinished(markable, fieldEnv);
    sortRandomTargets();
    if (gameType == 1) BattleRoomManager::Instance().MatchPathForEnemy();
    // The field is built: its clip bundles go, the clips taken from them stay.
    clearAll();
    // Comes last because Max_Target_Z keeps growing while targets load, and the catcher is placed
    // from its final value.
    if (gameType == 0 && missColl)
        missColl->SetEnvs(Max_Target_Z, kMissCatcherBehind,
                          sources.targetRoot ? sources.targetRoot() : nullptr);
}

void TargetManager::loadRoom(const std::string& markable) {
    BattleRoomManager& rooms = BattleRoomManager::Instance();
    const BattleRoomInfo* room = rooms.GetCurRoomData();
    if (!room) return;
    // An unknown id is logged and skipped, so one bad entry does not stop the rest of the room.
    auto loadId = [&](int id, int round) {
        if (const Record* cfg = sources.record ? sources.record(id) : nullptr)
            smartLoadTree(nullptr, *cfg, nullptr, round, markable);
        else
            engine::Debug::LogError("Unknow Target ID: " + std::to_string(id));
    };
    // The wave number becomes the round of its targets. The lasting targets and the award boxes
    // below go to round 0.
    for (const auto& [wave, ids] : room->GetAllWaveEnemys())
        for (int id : ids) loadId(id, wave);
    for (int id : room->roomData.forevertargets())
        if (id > 0) loadId(id, 0);
    // An award room gets neither the award boxes nor the room build.
    if (room->roomData.roomtype() != tarnix::data::AwardRoom) {
        for (int id : rooms.GetAllAwardBoxes())
            if (id > 0) loadId(id, 0);
        CreateRoomBuild(room->roomData.id());
    }
}

void TargetManager::ChangeRoomLoad(const std::string& markable) {
    // The old targets must go before the new ones are loaded into the same lists. The field kept
    // by load is used again, so load has to run first.
    ClearAll();
    loadRoom(markable);
    postProcessIfLoadFinished(markable, mFieldEnv);
    sortRandomTargets();
}

std::shared_ptr<TargetObject> TargetManager::LoadTree(TargetObject* father, const Record& cfg,
                                                      engine::Transform* parentTrans, int round,
                                                      const std::string& markable) {
    engine::Transform* parent =
        parentTrans ? parentTrans : (sources.targetRoot ? sources.targetRoot() : nullptr);
    auto target = TargetObject::GetTarget(father, round, cfg, parent, markable, this);
    if (!target) return nullptr;
    // Registered before its children are loaded, so a parent stands ahead of its children in both
    // lists.
    roundTargets[round].push_back(target);
    targets.push_back(target);
    auto& random = roundRandomTargets[round];
    // Bit 64 of Attrib marks a member of the round's random group: 65 has it, 63 does not.
    if ((cfg.Attrib & 64) != 0) random.push_back(target);

    // PosZ is added to the parent's world z only if a parent was passed in. A parent at 20 and a
    // PosZ of 5 give 25, while without a parent the result is 5.
    float z = parentTrans ? parentTrans->position().z + cfg.PosZ : cfg.PosZ;
    SetMaxTargetZ(std::max(Max_Target_Z, z));
    // Only real targets count. Real targets at 50, 30 and 40 in turn leave 30 here.
    if (target->isRealTarget && (Min_Target_Z == 0 || Min_Target_Z > z)) Min_Target_Z = z;

    if (EmptyText(cfg.Child)) return target;
    // Child and cNode are parallel lists split at "#". "101#102" with nodes "a#b" hangs 101 under
    // a and 102 under b.
    auto ids = Zt::Util::Split(*cfg.Child, '#');
    for (std::size_t i = 0; i < ids.size(); ++i) {
        engine::Transform* p = parentTransNode(cfg, *target, static_cast<int>(i));
        int id = 0;
        // Text that is no whole number is skipped silently, while a number without a record is
        // logged.
        if (!Zt::Util::ParseWholeInt(ids[i], id)) continue;
        const Record* child = sources.record ? sources.record(id) : nullptr;
        if (!child) {
            engine::Debug::LogError("Unknow Target ID: " + ids[i]);
            continue;
        }
        smartLoadTree(target.get(), *child, p, round, markable);
    }
    return target;
}

engine::Transform* TargetManager::parentTransNode(const Record& cfg, TargetObject& target, int i) const {
    if (!EmptyText(cfg.cNode)) {
        auto nodes = Zt::Util::Split(*cfg.cNode, '#');
        // When there are fewer nodes than children, the remaining children hang under the target
        // root. A null node ends there too, since LoadTree replaces a null parent with the root.
        if (i < static_cast<int>(nodes.size())) return target.FindNode(nodes[static_cast<std::size_t>(i)]);
    }
    return sources.targetRoot ? sources.targetRoot() : nullptr;
}

void TargetManager::smartLoadTree(TargetObject* father, const Record& cfg, engine::Transform* parent,
                                  int round, const std::string& markable) {
    const Record* cur = &cfg;
    // A chain of successors ends at an unknown id; a record naming itself would not end at all.
    for (int guard = 0; cur && guard < 64; ++guard) {
        LoadTree(father, *cur, parent, round, markable);
        // DieRule 1 and 2 name a successor that is loaded right away with the same father, parent
        // and round. A record 10 with rule 1 and ReID 11 loads 10 and then 11, and the chain stops
        // at 11 if its rule is neither 1 nor 2.
        if (cur->DieRule != 1 && cur->DieRule != 2) return;
        cur = sources.record ? sources.record(cur->ReID) : nullptr;
    }
}

void TargetManager::LoadMarkTargets(const std::string& markable) {
    if (markable.empty()) return;
    // Only the text before "@" holds distances, and the largest of them sets how far the signs go.
    std::string head = markable.substr(0, markable.find('@'));
    int count = 0;
    for (const auto& part : Zt::Util::Split(head, ',')) {
        int v = 0;
        if (Zt::Util::ParseWholeInt(part, v)) count = std::max(count, v);
    }
    // Signs stand every 20 from 30 on, with ids d and -d. A largest distance of 70 loads 30, -30,
    // 50, -50, 70 and -70, while 60 stops after 50, and anything below 30 loads none.
    for (int d = 30; d <= count; d += 20)
        for (int id : {d, -d})
            if (const Record* cfg = sources.record ? sources.record(id) : nullptr)
                LoadTree(nullptr, *cfg, nullptr, -1, markable);
}

std::vector<Zt::Protobuf::ProTargetGroupCfg> TargetManager::GetTargetIDs(const std::string& strGroupId,
                                                                         const std::vector<float>& randoms,
                                                                         int index) {
    if (strGroupId.empty()) return {};
    auto parts = Zt::Util::Split(strGroupId, ',');
    std::string pick = parts.front();
    if (parts.size() > 1) {
        float r = randoms.empty() ? 0.0f : randoms[static_cast<std::size_t>(index) % randoms.size()];
        // For "7,8,9" a random value of 0.5 gives 1.5, cut to index 1, so 8 is picked. The min
        // keeps a value of exactly 1 on the last entry instead of one past it.
        std::size_t at =
            std::min(parts.size() - 1, static_cast<std::size_t>(r * static_cast<float>(parts.size())));
        pick = parts[at];
    }
    int group = 0;
    if (!Zt::Util::ParseWholeInt(pick, group)) return {};
    return sources.groupRows ? sources.groupRows(group) : std::vector<Zt::Protobuf::ProTargetGroupCfg>{};
}

// Looks at the last digit of the chosen field: 14 ends in 4 and is a key field, 15 is not.
// Negative fields are refused first.
bool TargetManager::CheckLevelKey() const {
    int field = sources.choosenFieldID ? sources.choosenFieldID() : 0;
    if (field < 0) return false;
    int d = field % 10;
    return d == 1 || d == 4 || d == 7;
}

namespace {
// The look of one loaded target on the field: its planar shadow and highlight, and a grey distance sign for a
// distance the level does not mark.
void ApplyLook(TargetObject& t, const std::string& markable, IBaseField* fieldEnv) {
    auto* gather = t.gameObject ? t.gameObject->GetComponent<TargetRendererGather>() : nullptr;
    // Without the gather component nothing is applied, not even the grey of an unmarked sign.
    if (!gather) return;
    // Without hardware data the shadow is disabled and the plain diffuse material feature is used.
    const DetectHardware* probe = ZtCore::Core::hardware.get();
    // A distance sign passes its own height to the shadow, and other targets pass 0.
    const float h = t.isDistanceMark ? t.gameObject->transform().position().y : 0;
    gather->ApplyShadow(probe ? probe->s_feature() : Shadow_Feature::Disable_Shadow, fieldEnv, h);
    gather->ApplySpecular(probe ? probe->m_feature() : Material_Feature::MOBILEDIFF, fieldEnv);
    if (!t.isDistanceMark || t.theSpecDistance(markable)) return;
    // Inactive children are included, so parts shown later are grey as well.
    for (auto* r : t.gameObject->GetComponentsInChildren<engine::Renderer>(true))
        for (engine::Material* m : r->sharedMaterials())
            if (m) {
                // The two keywords form a pair, so one is switched off before the other is
                // switched on.
                m->DisableKeyword("GRAY_OFF");
                m->EnableKeyword("GRAY_ON");
            }
}
}  // namespace

// Gives a single reborn target the look the others got after loading. Nothing happens before load
// has stored a field.
void TargetManager::PostProcessTargetReborn(TargetObject* target, const std::string& markable) {
    if (target && mFieldEnv) ApplyLook(*target, markable, mFieldEnv);
}

void TargetManager::postProcessIfLoadFinished(const std::string& markable, IBaseField* fieldEnv) {
    for (auto& t : targets) ApplyLook(*t, markable, fieldEnv);
    // The markers that stand with the match view go under it once their targets are built.
    for (auto& t : targets)
        if (t->gameObject)
            for (auto* at : t->gameObject->GetComponentsInChildren<TargetEnterLocation>(true)) at->OnInit();
    for (auto& t : targets) {
        if (!t->hasNextObjCreateImmediately()) continue;
        for (auto& other : targets) {
            // A target that already has a predecessor is passed over, so equal records pair off
            // one to one. Two targets with ReID 20 and two targets with ID 20 form two separate
            // pairs.
            if (other == t || other->m_targetData.ID != t->m_targetData.ReID || other->prevTarObj) continue;
            t->nextTarObj = other.get();
            other->prevTarObj = t.get();
            // The successor is parked away from the field until its predecessor hands over.
            other->gameObject->transform().setPosition({0, -50, -50});
            break;
        }
    }
}

void TargetManager::sortRandomTargets() {
    mCurRandomIdx = 0;
    // Each round's list is emptied into scratch and refilled by drawing one entry at a time. Range
    // must leave out its upper bound here, since the result is used as an index.
    for (auto& [round, list] : roundRandomTargets) {
        TargetList scratch;
        scratch.swap(list);
        while (!scratch.empty()) {
            int at = GameRandom::Get().Range(0, static_cast<int>(scratch.size()));
            list.push_back(scratch[static_cast<std::size_t>(at)]);
            scratch.erase(scratch.begin() + at);
        }
    }
}

void TargetManager::RemoveTree(int round, TargetObject* target) {
    auto drop = [target](TargetList& list) {
        std::erase_if(list, [target](const std::shared_ptr<TargetObject>& t) { return t.get() == target; });
    };
    // Keep the object alive until the caller is done with it.
    std::shared_ptr<TargetObject> keep;
    // The shared pointer has to be found before the lists drop theirs, or there would be nothing
    // left to hold on to.
    for (auto& t : targets)
        if (t.get() == target) keep = t;
    if (auto it = roundTargets.find(round); it != roundTargets.end()) drop(it->second);
    drop(targets);
    // The empty call exists for its capture: it holds the object until the delayed call has run,
    // so a target may ask for its own removal from inside one of its methods.
    if (keep) tarnix::Game::DelayedCall([keep] {}, 0);
}

// Adds to the round and flat lists only. The random group and the z range are not touched. The
// target must not be null, as the loops over these lists use it unchecked.
std::shared_ptr<TargetObject> TargetManager::Add(int round, std::shared_ptr<TargetObject> target) {
    roundTargets[round].push_back(target);
    targets.push_back(target);
    return target;
}

void TargetManager::showRoundTarget(int round) {
    for (auto& t : GetRoundTargets(round)) t->Activate();
    auto it = roundRandomTargets.find(round);
    if (it == roundRandomTargets.end() || it->second.empty()) return;
    auto& list = it->second;
    // Moves on before choosing, so with three members and an index of 0 the calls pick 1, 2, 0 and
    // so on. The whole round was activated above, and the members not picked are sent back to
    // waiting.
    mCurRandomIdx = (mCurRandomIdx + 1) % static_cast<int>(list.size());
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (i != mCurRandomIdx) list[static_cast<std::size_t>(i)]->Wait();
}

// Tells whether a round is finished. An unknown round counts as finished, and only real targets of
// type None or KPMonster can hold it open.
bool TargetManager::checkRoundTarget(int round) const {
    auto it = roundTargets.find(round);
    if (it == roundTargets.end()) return true;
    for (const auto& t : it->second) {
        ObstacleType type = TypeOf(*t);
        if (!t->isRealTarget || (type != ObstacleType::None && type != ObstacleType::KPMonster)) continue;
        // A dead target with DieRule 4 and a ReID of at least 1 is still to come back, so it keeps
        // the round open.
        bool reborn = t->IsDead && t->m_targetData.DieRule == 4 && t->m_targetData.ReID >= 1;
        if (!t->IsDead || reborn) return false;
    }
    return true;
}

// True when no living monster or monster bullet is left, which includes a round without targets.
bool TargetManager::CheckAllMonsterAndBullets(int round) const {
    for (const auto& t : GetRoundTargets(round))
        if (!t->IsDead && (t->isMonster() || t->isMonsterBullet())) return false;
    return true;
}

TargetManager::TargetList& TargetManager::GetRoundTargets(int round) {
    static TargetList none;
    auto it = roundTargets.find(round);
    if (it != roundTargets.end()) return it->second;
    // Unknown rounds share this one list, so it is emptied on each such call in case an earlier
    // caller wrote into it. Nothing added to it reaches roundTargets.
    none.clear();
    return none;
}

const TargetManager::TargetList& TargetManager::GetRoundTargets(int round) const {
    static const TargetList none;
    auto it = roundTargets.find(round);
    return it == roundTargets.end() ? none : it->second;
}

// Dead targets are searched too, so callers that need a living one must test IsDead themselves.
TargetObject* TargetManager::foundTarget(int round, const engine::Collider* collider) const {
    if (!collider) return nullptr;
    for (const auto& t : GetRoundTargets(round))
        if (t->FindCollider(collider)) return t.get();
    return nullptr;
}

TargetObject* TargetManager::FindObject(int round, int id) const {
    for (const auto& t : GetRoundTargets(round))
        if (t->ID() == id) return t.get();
    return nullptr;
}

std::vector<TargetObject*> TargetManager::foundRealTarget(int round) const {
    std::vector<TargetObject*> out;
    for (const auto& t : GetRoundTargets(round))
        if (t->isRealTarget && !t->IsDead) out.push_back(t.get());
    return out;
}

// Returns everything with a controller that is neither None nor KPMonster, dead targets included.
std::vector<TargetObject*> TargetManager::FoundObstacleTarget(int round) const {
    std::vector<TargetObject*> out;
    for (const auto& t : GetRoundTargets(round))
        if (auto* c = t->targetCtrl();
            c && c->TcType != ObstacleType::None && c->TcType != ObstacleType::KPMonster)
            out.push_back(t.get());
    return out;
}

std::vector<TargetObject*> TargetManager::FoundPromptTarget(int round) const {
    std::vector<TargetObject*> out;
    for (const auto& t : GetRoundTargets(round))
        if (auto* c = t->targetCtrl(); c && c->promptType != TargetPromptType::None) out.push_back(t.get());
    return out;
}

// True as soon as one target lets arrows keep moving. An empty round gives false.
bool TargetManager::isInteractive(int round) const {
    for (const auto& t : GetRoundTargets(round))
        if (!t->IsStopArrowMoving()) return true;
    return false;
}

void TargetManager::roundCollision(int round, bool enable) {
    // This call can only switch colliders on, and false changes nothing. roundInteractiveCollision
    // works both ways, but only for targets that do not stop arrows.
    if (!enable) return;
    for (const auto& t : GetRoundTargets(round)) t->ActivateCollider(true);
}

void TargetManager::roundInteractiveCollision(int round, bool enable) {
    for (const auto& t : GetRoundTargets(round))
        if (!t->IsStopArrowMoving()) t->ActivateCollider(enable);
}

void TargetManager::StopRoundAnim(int round) {
    for (const auto& t : GetRoundTargets(round))
        if (!t->IsDead) t->StopAnimation();
}

void TargetManager::PauseRoundAnim(int round) {
    for (const auto& t : GetRoundTargets(round))
        if (!t->IsDead) t->PauseAnimation();
}

// Dead targets are left out here, as in the stop and pause calls above, so an ending animation
// keeps its own pace.
void TargetManager::ChangeRoundAnimSpeed(int round, float ratio) {
    for (const auto& t : GetRoundTargets(round))
        if (!t->IsDead) t->ChangeAnimationSpeed(ratio);
}

void TargetManager::SetDestroyDelay(int round) {
    for (const auto& t : GetRoundTargets(round))
        if (!t->IsDead && t->isRealTarget) t->ChangeDestoryDelay();
}

void TargetManager::OnPauseOrStart(int round, float pauseFactor) {
    for (const auto& t : GetRoundTargets(round)) {
        if (t->IsDead) continue;
        t->SetAniPauseOrStart(pauseFactor);
        auto* c = t->targetCtrl();
        // Switched off on pausing and on resuming alike, whatever pauseFactor is.
        if (t->isRealTarget && c) c->destoryTimerEnable = false;
        // A Woman's player is given the factor directly as well, on top of the call on the target.
        if (c && c->TcType == ObstacleType::Woman)
            if (auto* p = t->animPlayer()) p->PauseAnimation(pauseFactor);
    }
}

void TargetManager::ResetRoundTargets(int round) {
    auto it = roundTargets.find(round);
    if (it == roundTargets.end()) {
        engine::Debug::LogError("ResetRoundTargets round not find:" + std::to_string(round));
        return;
    }
    // Living targets of earlier rounds move into this one and the dead stay behind. With round 2,
    // a living A and a dead B in round 0 end up as A in round 2 and B still in round 0. Round -1
    // is not touched.
    for (int r = 0; r < round; ++r) {
        TargetList earlier = roundTargets[r];
        TargetList dead;
        for (auto& t : earlier) (t->IsDead ? dead : roundTargets[round]).push_back(t);
        roundTargets[r] = dead;
    }
}

// Collects monsters from round 0 up to and including maxRound. The dead are included, and the
// remaining-enemy queries below filter them out.
std::vector<TargetObject*> TargetManager::FoundCurRoomEnemys(int maxRound) const {
    std::vector<TargetObject*> out;
    for (int r = 0; r <= maxRound; ++r)
        for (const auto& t : GetRoundTargets(r))
            if (t->isMonster()) out.push_back(t.get());
    return out;
}

std::vector<TargetObject*> TargetManager::FoundCurRoomBoss(int maxRound) const {
    std::vector<TargetObject*> out;
    for (TargetObject* t : FoundCurRoomEnemys(maxRound))
        if (t->monsterType == tarnix::data::Boss || t->monsterType == tarnix::data::ZombieBoss)
            out.push_back(t);
    return out;
}

// Counts over all rounds up to the given one, not just that round.
int TargetManager::GetRemainEnemys(int round) const {
    return static_cast<int>(GetRemainEnemyList(round).size());
}

std::vector<TargetObject*> TargetManager::GetRemainEnemyList(int round) const {
    std::vector<TargetObject*> out;
    for (TargetObject* t : FoundCurRoomEnemys(round))
        if (!t->IsDead) out.push_back(t);
    return out;
}

int TargetManager::GetRemainBoss(int round) const {
    int n = 0;
    for (TargetObject* t : FoundCurRoomBoss(round))
        if (!t->IsDead) ++n;
    return n;
}

void TargetManager::AddDropItem(engine::Component* item) {
    if (item) dropItems.emplace_back(item);
}

void TargetManager::RemoveDropItem(engine::Component* item) {
    // Also drops entries whose item no longer exists, so the list tidies itself whenever an item
    // is removed.
    std::erase_if(dropItems,
                  [item](const engine::Ref<engine::Component>& d) { return !d || d.get() == item; });
}

void TargetManager::PickUpItem() {
    // The list is moved out first, so an item that adds or removes drop items while being picked
    // up does not change the list being walked.
    auto taken = std::move(dropItems);
    dropItems.clear();
    // An entry that is gone or does not implement IDropItem gives null in the cast and is skipped.
    for (auto& d : taken)
        if (auto* item = dynamic_cast<IDropItem*>(d.get())) item->PickUp();
}

void TargetManager::ClearAll() {
    // Must run before the lists are cleared, since it finds the monsters through targets.
    DestroyAllMonster();
    for (auto& t : targets) t->ClearAll();
    targets.clear();
    roundTargets.clear();
    mRoundGroup.clear();
    DestroyAllBuild();
}

void TargetManager::DestroyAllMonster() {
    for (auto& t : targets) {
        ObstacleType type = TypeOf(*t);
        if ((type == ObstacleType::KPMonster || type == ObstacleType::KPMonsterBullet) && t->gameObject) {
            // Deactivated first, so the monster is out of play at once whenever the destruction
            // itself takes effect.
            t->gameObject->SetActive(false);
            engine::Destroy(t->gameObject.get());
        }
    }
}

// Switches off every target that has a controller and is not Immortal, not only monsters. The
// targets stay in the lists and are not marked dead here.
void TargetManager::ClearCurRoomMonster() {
    for (auto& t : targets)
        if (t->targetCtrl() && t->mDeadEvent != DeadEventType::Immortal)
            t->targetCtrl()->gameObject().SetActive(false);
}
