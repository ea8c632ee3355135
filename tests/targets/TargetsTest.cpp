// Targets built from the sample tables and the blueprint files of content/: the round build of a level, the
// activation rules, hits with dodge and critical, area kills, the oil-drum blast, the countdown and the
// special targets.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "battle/BattleComponentTypes.h"
#include "battle/MissCollider.h"
#include "config/loader/ResLoaderMgr.h"
#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/Blueprints.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "frame/core/Core.h"
#include "game/GameHooks.h"
#include "match/BaseShootView.h"
#include "match/ShootView.h"
#include "services/DetectHardware.h"
#include "shooting/arrows/ArrowObject.h"
#include "targets/AnimationPlayer.h"
#include "targets/ExplodingFruit.h"
#include "targets/FieldManager.h"
#include "targets/RoleHaemalStrandCtrl.h"
#include "targets/StaticObjectManager.h"
#include "targets/TargetBaseAnimatorManager.h"
#include "targets/TargetComponentTypes.h"
#include "targets/TargetEnterLocation.h"
#include "targets/TargetEventAnimClip.h"
#include "targets/TargetExplodEffect.h"
#include "targets/TargetHoneyFlyingEffect.h"
#include "targets/TargetManager.h"
#include "targets/TargetRendererGather.h"
#include "targets/TargetSources.h"
#include "targets/TargetTypeManager.h"

using Zt::Protobuf::ProTargetDataCfg;
using Zt::Protobuf::ProTargetGroupCfg;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::optional<std::string> Text(const nlohmann::json& j, const char* key) {
    if (!j.contains(key)) return std::nullopt;
    return j[key].get<std::string>();
}

// The sample tables and blueprints, and a manager over them.
class Range : public ::testing::Test {
  protected:
    void SetUp() override {
        targets::LinkComponentTypes();
        battle::LinkComponentTypes();  // the battle monsters' bodies carry their behaviours
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        engine::Physics::setAutoSyncTransforms(true);
        const std::string dir = std::string(SKARNWELL_CONTENT_DIR) + "/config/";
        for (const auto& j : nlohmann::json::parse(ReadFile(dir + "TargetData.json"))) {
            ProTargetDataCfg r;
            r.ID = j.value("ID", 0);
            r.ResourceName = Text(j, "ResourceName");
            r.Life = j.value("Life", 0);
            r.PosX = j.value("PosX", 0.0f), r.PosY = j.value("PosY", 0.0f), r.PosZ = j.value("PosZ", 0.0f);
            r.CtrlAniFileName = Text(j, "CtrlAniFileName");
            r.Attrib = j.value("Attrib", 0);
            r.CtrlAniStartDelay = j.value("CtrlAniStartDelay", 0.0f);
            r.Child = Text(j, "Child"), r.cNode = Text(j, "cNode");
            r.Material = j.value("Material", 0);
            r.Hit = Text(j, "Hit"), r.Death = Text(j, "Death");
            r.CtrlAniSpeed = j.value("CtrlAniSpeed", 0.0f), r.Scale = j.value("Scale", 1.0f);
            r.DieRule = j.value("DieRule", 0), r.ReID = j.value("ReID", 0);
            records[r.ID] = r;
        }
        for (const auto& j : nlohmann::json::parse(ReadFile(dir + "TargetGroup.json"))) {
            ProTargetGroupCfg g;
            g.ID = j["ID"], g.GroupID = j["GroupID"], g.TargetID = j["TargetID"];
            groups.push_back(g);
        }
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
            ReadFile(std::string(SKARNWELL_CONTENT_DIR) + "/design/levels.txtpb"), &design));
        root = engine::GameObject::Create("TargetGroup");
        TargetManager::SetInstance(&mgr);
        mgr = TargetManager(Sources());
        // The dodge and critical draws (percentages) come from `rolls`, 50 once they run out; the other
        // draws stay the engine's.
        auto& random = GameHooks::Get().random;
        random.real = [this, engineDraw = random.real](float min, float max) {
            if (min != 0 || max != 100) return engineDraw(min, max);
            if (rolls.empty()) return 50.0f;
            float r = rolls.front();
            rolls.pop_front();
            return r;
        };
    }
    void TearDown() override {
        TargetManager::SetInstance(nullptr);
        engine::Physics::setAutoSyncTransforms(false);
        engine::Application::Reset();
    }

    TargetSources Sources() {
        TargetSources s;
        s.record = [this](int id) -> const ProTargetDataCfg* {
            auto it = records.find(id);
            return it == records.end() ? nullptr : &it->second;
        };
        s.groupRows = [this](int group) {
            std::vector<ProTargetGroupCfg> out;
            for (auto& g : groups)
                if (g.GroupID == group) out.push_back(g);
            return out;
        };
        s.roundMap = [this](int level) {
            std::map<int, int> out;
            for (const auto& [id, r] : design.levels().at(level).roundtargetids()) out[id] = r;
            return out;
        };
        s.monster = [this](int id) -> const tarnix::data::MonsterData* {
            auto it = monsters.find(id);
            return it == monsters.end() ? nullptr : &it->second;
        };
        s.monsterHp = [this](tarnix::data::MonsterType, int) { return stageHp; };
        s.scoreGroup = [this](int) { return &scoreList; };
        s.targetRoot = [this] { return &root->transform(); };
        s.curRound = [] { return 1; };
        s.choosenFieldID = [this] { return field; };
        s.isGetKey = [this](int) { return gotKey; };
        s.levelKey = [](int) { return 1105; };
        s.isOpenBackPack = [this] { return backPack; };
        s.keyTargetIds = {1105};
        return s;
    }

    std::shared_ptr<TargetObject> Make(int id, int round = 1) {
        return mgr.LoadTree(nullptr, records.at(id), nullptr, round, "");
    }
    static std::vector<int> Ids(const TargetManager::TargetList& list) {
        std::vector<int> out;
        for (auto& t : list) out.push_back(t->m_targetData.ID);
        return out;
    }
    static bool Has(const TargetManager::TargetList& list, int id) {
        for (auto& t : list)
            if (t->m_targetData.ID == id) return true;
        return false;
    }
    // A shot of `damage` at one target, scored on its first collider.
    static std::pair<std::shared_ptr<ShootData>, std::shared_ptr<ShootResult>> Shot(int damage, float crit,
                                                                                    int score = 2) {
        auto d = ShootData::GetData({}, {}, {}, {}, 0, EnvMaterials::None, HitObjectType::None, 1);
        d->hitDamage = d->baseDamage = damage;
        d->hitCrit = crit;
        auto r = ShootResult::GetData(0, {}, {}, 0, 0, score, nullptr, damage, false);
        d->listResults.push_back(r);
        return {d, r};
    }

    std::map<int, ProTargetDataCfg> records;
    std::vector<ProTargetGroupCfg> groups;
    tarnix::data::GamePredata design;
    std::map<int, tarnix::data::MonsterData> monsters;
    std::vector<int> scoreList{10, 9, 8};
    int stageHp = 0;
    int field = 1;
    bool gotKey = false, backPack = true;
    std::deque<float> rolls;
    engine::GameObject* root = nullptr;
    TargetManager mgr;
};

// Every sample range level plays several rounds over its field's distance mark row, with a key target and
// an obstacle among its targets.
TEST_F(Range, EverySampleRangeLevelHasRoundsMarksAKeyTargetAndAnObstacle) {
    const std::string dir = std::string(SKARNWELL_CONTENT_DIR) + "/config/";
    std::map<int, std::pair<int, std::string>> fields;
    for (const auto& j : nlohmann::json::parse(ReadFile(dir + "FieldData.json")))
        fields[j["ID"]] = {j["RoundFactorGroupID"], j["Mark"]};
    int checked = 0;
    for (const auto& [id, level] : design.levels()) {
        if (level.gametype() != tarnix::data::Common) continue;
        ++checked;
        SCOPED_TRACE("level " + std::to_string(id));
        ASSERT_TRUE(fields.count(id));
        engine::Application::Reset();
        root = engine::GameObject::Create("TargetGroup");
        mgr = TargetManager(Sources());
        mgr.load(fields[id].first, fields[id].second, nullptr, 0);
        int rounds = 0;
        bool key = false, obstacle = false;
        for (int r = 1; r <= 4; ++r) {
            if (!mgr.GetRoundTargets(r).empty()) ++rounds;
            for (auto& t : mgr.GetRoundTargets(r)) {
                key = key || t->m_targetData.ID == 1105;
                auto* ctrl = t->targetCtrl();
                obstacle = obstacle || (ctrl && ctrl->TcType != ObstacleType::None &&
                                        ctrl->TcType != ObstacleType::OilDrum);
            }
        }
        EXPECT_GE(rounds, 3);
        // The match root takes the level's pose: the shooter looks down the field at the first round.
        const engine::Vector3 eye{level.posx(), level.posy(), level.posz()};
        const engine::Vector3 ahead =
            engine::Quaternion::Euler(level.rotx(), level.roty(), level.rotz()) * engine::Vector3::forward();
        for (auto& t : mgr.GetRoundTargets(1))
            EXPECT_GT(engine::Vector3::Dot(ahead, t->gameObject->transform().position() - eye), 10)
                << t->m_targetData.ID << " is not before the shooter";
        EXPECT_FALSE(mgr.GetRoundTargets(-1).empty()) << "no distance mark row";
        EXPECT_TRUE(key);
        EXPECT_TRUE(obstacle);
    }
    EXPECT_GE(checked, 6);
}

// Every target a round of a sample range level lists stands when its round is shown and can be hurt: a
// round that shows nothing would pass on any shot.
TEST_F(Range, EveryTargetOfASampleRoundStandsWhenItsRoundIsShown) {
    const std::string dir = std::string(SKARNWELL_CONTENT_DIR) + "/config/";
    std::map<int, std::pair<int, std::string>> fields;
    for (const auto& j : nlohmann::json::parse(ReadFile(dir + "FieldData.json")))
        fields[j["ID"]] = {j["RoundFactorGroupID"], j["Mark"]};
    for (const auto& [id, level] : design.levels()) {
        if (level.gametype() != tarnix::data::Common) continue;
        SCOPED_TRACE("level " + std::to_string(id));
        engine::Application::Reset();
        root = engine::GameObject::Create("TargetGroup");
        mgr = TargetManager(Sources());
        mgr.load(fields[id].first, fields[id].second, nullptr, 0);
        for (int r = 0; r <= 4; ++r)
            for (auto& t : mgr.GetRoundTargets(r)) {
                if (!t->isRealTarget || t->prevTarObj) continue;  // a successor waits for its predecessor
                t->Activate();
                SCOPED_TRACE("target " + std::to_string(t->m_targetData.ID));
                EXPECT_TRUE(t->gameObject->activeSelf());
                EXPECT_TRUE(t->IsActivated());
                EXPECT_NE(t->m_targetData.Attrib & 6, 0) << "hits take its life";
            }
    }
}

// Each monster and room target the battle stages name builds its body from its record and blueprint.
TEST_F(Range, EveryBattleStageTargetHasItsBody) {
    tarnix::data::GamePredata stages;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
        ReadFile(std::string(SKARNWELL_CONTENT_DIR) + "/design/stages.txtpb"), &stages));
    std::set<int> ids;
    for (const auto& [id, stage] : stages.stagedatas())
        for (const auto* m : {&stage.commonenemys(), &stage.bossenemys(), &stage.awardenemys()})
            for (const auto& [monster, weight] : *m) ids.insert(monster);
    for (const auto& [id, room] : stages.roomdatas())
        for (int t : room.forevertargets())
            if (t > 0) ids.insert(t);
    ASSERT_FALSE(ids.empty());
    for (int id : ids) {
        SCOPED_TRACE("target " + std::to_string(id));
        ASSERT_TRUE(records.count(id));
        auto t = Make(id, 1);
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->targetCtrl());
        EXPECT_FALSE(t->gameObject->GetComponentsInChildren<engine::BoxCollider>(true).empty());
        EXPECT_GT(t->Life(), 0);
    }
}

// A shot finds a target by its controller or, without one, by the "target" tag of the collider it hits: every
// sample target can be hit.
TEST_F(Range, EverySampleTargetCanBeHit) {
    for (const auto& [id, record] : records) {
        if (id < 1000 || id >= 2000) continue;  // the range's targets; the battle's monsters have controllers
        SCOPED_TRACE("target " + std::to_string(id));
        auto t = Make(id);
        ASSERT_TRUE(t && t->gameObject);
        if (t->targetCtrl() || !t->isRealTarget) continue;  // scenery and marks are not shot at
        int hittable = 0;
        for (auto* c : t->gameObject->GetComponentsInChildren<engine::Collider>(true))
            if (c->gameObject().CompareTag("target")) ++hittable;
        EXPECT_GT(hittable, 0) << record.ResourceName.value_or("");
    }
}

TEST_F(Range, SampleLevelBuildsItsRoundsMarksAndRoundRecord) {
    mgr.load(1, "70@12@0", nullptr, 0);
    ASSERT_EQ(mgr.mRoundGroup.size(), 1u);
    EXPECT_EQ(mgr.mRoundGroup[0].ID, 1);
    EXPECT_EQ(mgr.mRoundGroup[0].GroupID, 1);
    EXPECT_EQ(*mgr.mRoundGroup[0].TargetGroupID, "1");
    EXPECT_EQ(mgr.mRoundGroup[0].WindRate, 0);

    // Marks every 20 units from 30 up to the head, one on each side, placed by the markable's x.
    EXPECT_EQ(Ids(mgr.GetRoundTargets(-1)), (std::vector<int>{30, -30, 50, -50, 70, -70}));
    for (auto& m : mgr.GetRoundTargets(-1)) {
        EXPECT_TRUE(m->isDistanceMark);
        EXPECT_FLOAT_EQ(std::fabs(m->gameObject->transform().localPosition().x), 12);
        EXPECT_EQ(m->gameObject->transform().localPosition().x < 0, m->m_targetData.ID < 0);
    }
    EXPECT_EQ(Ids(mgr.GetRoundTargets(1)), (std::vector<int>{1101, 1102}));
    EXPECT_TRUE(Has(mgr.GetRoundTargets(2), 1111));
    EXPECT_TRUE(Has(mgr.GetRoundTargets(2), 1112)) << "the swing's child shares its round";
    EXPECT_TRUE(Has(mgr.GetRoundTargets(3), 1105));
    EXPECT_TRUE(Has(mgr.GetRoundTargets(3), 1106));
    EXPECT_TRUE(Has(mgr.GetRoundTargets(0), 1001)) << "a record the round map lacks goes to round 0";
    for (int r = 1; r <= 4; ++r) EXPECT_FALSE(mgr.GetRoundTargets(r).empty()) << r;
    EXPECT_FLOAT_EQ(mgr.Max_Target_Z, 70);
    EXPECT_FLOAT_EQ(TargetManager::Max_Tractor_Z, 90);
    EXPECT_GT(mgr.Min_Target_Z, 0);
    TargetObject* child = nullptr;
    for (auto& t : mgr.GetRoundTargets(2))
        if (t->m_targetData.ID == 1112) child = t.get();
    ASSERT_TRUE(child && child->FatherObj);
    EXPECT_EQ(child->FatherObj->m_targetData.ID, 1111);
}

TEST_F(Range, AShootingLevelPutsOneMissCatcherBehindItsFarthestTarget) {
    mgr.load(1, "70@12@0", nullptr, 0);
    MissCollider* catcher = mgr.missColl.get();
    ASSERT_NE(catcher, nullptr);
    EXPECT_EQ(catcher->transform().parent(), &root->transform());
    EXPECT_FLOAT_EQ(catcher->transform().position().z, mgr.Max_Target_Z + 130);
    EXPECT_NE(catcher->GetComponent<engine::Collider>(), nullptr) << "it catches the shots";

    TargetManager next(Sources());
    next.load(1, "", nullptr, 0);
    EXPECT_EQ(next.missColl.get(), catcher) << "the catcher in use is taken again";
    TargetManager room(Sources());
    room.load(0, "", nullptr, 1);
    EXPECT_EQ(room.missColl, nullptr) << "a battle room has none";
}

TEST_F(Range, BuildingAFieldDropsTheClipBundlesItCached) {
    Zt::Loader::ResLoaderMgr::Instance();  // the loader installs its bundle load when first made
    int bundleLoads = 0;
    CachedManager::InstallBundleLoader([&](const std::string& file) -> engine::AssetBundle* {
        ++bundleLoads;
        return engine::AssetBundle::FromAssets(
            file, {{"Clip", std::make_shared<engine::TextAsset>("Clip", "clip data")}});
    });
    engine::Object* clip = mgr.loadAsset("TargetsEtc/fx", "Clip");
    ASSERT_NE(clip, nullptr);
    mgr.load(1, "70@12@0", nullptr, 0);
    EXPECT_TRUE(clip->IsAlive()) << "a clip taken while building outlives its bundle";
    EXPECT_NE(mgr.loadAsset("TargetsEtc/fx", "Clip"), nullptr);
    EXPECT_EQ(bundleLoads, 2) << "the next field loads the bundle again";
    CachedManager::InstallBundleLoader(nullptr);
}

TEST_F(Range, MarkHeadsBelowThirtyLoadNoMark) {
    for (const char* markable : {"20@12", "", "harbor"}) {
        TargetManager m(Sources());
        m.LoadMarkTargets(markable);
        EXPECT_TRUE(m.GetRoundTargets(-1).empty()) << markable;
    }
}

TEST_F(Range, KeyTargetSkips) {
    struct Case {
        bool backPack;
        int field;
        bool gotKey;
        bool loaded;
    } cases[] = {
        {false, 2, false, false},                         // without the backpack the key target never loads
        {true, 1, true, false},                           // a key field whose key is already won
        {true, 1, false, true},   {true, 2, true, true},  // not a key field
        {true, 17, true, false},  {true, -1, true, true},
    };
    for (const auto& c : cases) {
        backPack = c.backPack, field = c.field, gotKey = c.gotKey;
        TargetManager m(Sources());
        m.load(1, "", nullptr, 0);
        EXPECT_EQ(Has(m.GetRoundTargets(3), 1105), c.loaded)
            << c.backPack << " " << c.field << " " << c.gotKey;
    }
}

TEST_F(Range, ActivateFollowsAttribAndDieRule) {
    struct Case {
        int attrib;
        bool deadBefore;
        bool firstTime;
        bool deadAfter;
        bool shown;
    } cases[] = {
        {1, false, true, true, false}, {0, true, false, false, true},  {8, true, false, false, true},
        {9, true, false, false, true}, {2, false, false, false, true}, {2, true, false, true, false},
        {4, true, false, true, false}, {8, false, true, false, true},
    };
    for (const auto& c : cases) {
        records[1101].Attrib = c.attrib;
        auto t = Make(1101);
        if (!c.firstTime) t->Activate();
        t->IsDead = c.deadBefore;
        if (c.deadBefore) t->m_life = 0;
        t->Activate();
        EXPECT_EQ(t->IsDead, c.deadAfter) << c.attrib << " " << c.deadBefore;
        EXPECT_EQ(t->shown(), c.shown) << c.attrib << " " << c.deadBefore;
        if ((c.attrib & 8) && c.deadBefore) {
            EXPECT_EQ(t->m_life, records[1101].Life);
        }
    }
}

TEST_F(Range, DeadTargetsHandOnToTheirSuccessors) {
    // Rule 2: the waiting successor comes in at its own place.
    records[1101].DieRule = 2;
    records[1101].ReID = 1102;
    mgr.smartLoadTree(nullptr, records[1101], nullptr, 1, "");
    mgr.postProcessIfLoadFinished("", nullptr);
    auto& round = mgr.GetRoundTargets(1);
    ASSERT_EQ(Ids(round), (std::vector<int>{1101, 1102}));
    TargetObject* first = round[0].get();
    TargetObject* next = round[1].get();
    EXPECT_EQ(first->nextTarObj, next);
    EXPECT_FLOAT_EQ(next->gameObject->transform().position().y, -50);
    first->IsDead = true;
    first->Activate();
    EXPECT_EQ(next->prevTarObj, nullptr);
    EXPECT_TRUE(next->shown());
    EXPECT_FLOAT_EQ(next->gameObject->transform().localPosition().z, records[1102].PosZ);

    // Rule 4: the dead target is replaced by a new target of its ReID in the round it died.
    auto d = Make(1113, 4);
    d->IsDead = true;
    d->mShootRound = 4;
    d->Activate();
    EXPECT_EQ(Ids(mgr.GetRoundTargets(4)), (std::vector<int>{1101}));
}

TEST_F(Range, RoundClearedUnlessAPendingTargetOrAReborn) {
    auto plate = Make(1101, 5);
    EXPECT_FALSE(mgr.checkRoundTarget(5));
    plate->IsDead = true;
    EXPECT_TRUE(mgr.checkRoundTarget(5));
    plate->m_targetData.DieRule = 4;
    plate->m_targetData.ReID = 0;
    EXPECT_TRUE(mgr.checkRoundTarget(5));
    plate->m_targetData.ReID = 5;
    EXPECT_FALSE(mgr.checkRoundTarget(5));
    Make(1106, 6);  // an obstacle never keeps a round open
    EXPECT_TRUE(mgr.checkRoundTarget(6));
    EXPECT_TRUE(mgr.checkRoundTarget(99));
    EXPECT_TRUE(mgr.CheckAllMonsterAndBullets(99));
    EXPECT_FALSE(mgr.isInteractive(99));
}

TEST_F(Range, ResetRoundTargetsMovesSurvivorsForward) {
    auto a = Make(1101, 0), b = Make(1102, 0), c = Make(1104, 1), own = Make(1114, 2);
    b->IsDead = true;
    mgr.ResetRoundTargets(2);
    EXPECT_EQ(Ids(mgr.GetRoundTargets(0)), (std::vector<int>{1102}));
    EXPECT_TRUE(mgr.GetRoundTargets(1).empty());
    EXPECT_EQ(Ids(mgr.GetRoundTargets(2)), (std::vector<int>{1114, 1101, 1104}));
    engine::LogCapture log;
    mgr.ResetRoundTargets(9);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(Range, RandomChoiceShowsOneAtATime) {
    for (int id : {1101, 1102, 1104}) records[id].Attrib = 64 | 2;
    std::vector<TargetObject*> list;
    for (int id : {1101, 1102, 1104}) Make(id, 1);
    mgr.sortRandomTargets();
    for (auto& t : mgr.roundRandomTargets[1]) list.push_back(t.get());
    for (int expected : {1, 2, 0, 1}) {
        mgr.showRoundTarget(1);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(list[static_cast<std::size_t>(i)]->IsWait, i != expected) << i;
    }
}

TEST_F(Range, DodgeAndOneCriticalOverThreeTargetsOfOneShot) {
    monsters[2001].set_monstertype(tarnix::data::Enemy);
    monsters[2001].set_dodgepercent(30);
    stageHp = 60;
    auto a = Make(2001), b = Make(2001), c = Make(2001);
    auto [data, result] = Shot(5, 50);
    rolls = {99, 10, 99, 99, 5};  // a: no dodge, critical; b: neither; c: dodged
    a->MultiOnCollider(*data, *result, 0);
    EXPECT_EQ(a->Life(), 50);
    EXPECT_TRUE(data->isCrit);
    EXPECT_EQ(data->hitDamage, 5) << "the doubled value stays with the first target";
    b->MultiOnCollider(*data, *result, 1);
    EXPECT_EQ(b->Life(), 55);
    c->MultiOnCollider(*data, *result, 2);
    EXPECT_EQ(c->Life(), 60);
    EXPECT_TRUE(result->isDodge && data->isDodge);

    // The head area costs half as much again, rounded up.
    auto [d2, r2] = Shot(5, 0, 1);
    rolls = {99, 99};
    b->MultiOnCollider(*d2, *r2, 0);
    EXPECT_EQ(b->Life(), 47);
    EXPECT_EQ(r2->hitDamage, 8);
}

TEST_F(Range, MonsterLifeNeverStartsAboveItsMaximum) {
    monsters[2001].set_monstertype(tarnix::data::Enemy);
    for (auto [stage, rec, expected] : {std::tuple{40, 60, 60}, {80, 60, 80}, {0, 60, 60}}) {
        stageHp = stage;
        records[2001].Life = rec;
        auto m = Make(2001);
        EXPECT_EQ(m->MaxLife, expected);
        EXPECT_EQ(m->Life(), expected);
        m->AddLife(25);
        EXPECT_EQ(m->Life(), expected);
        m->AddLife(-100);
        EXPECT_EQ(m->Life(), 0);
    }
}

TEST_F(Range, HitsOnTargetsThatCannotBeHurtOrCannotDie) {
    auto immortal = Make(1101);
    immortal->viewAttribute = 1;
    auto [d, r] = Shot(1, 0);
    immortal->MultiOnCollider(*d, *r, 0);
    EXPECT_EQ(immortal->Life(), 1) << "neither bit 2 nor 4: the hit only plays";
    auto obstacle = Make(1106);
    // The woman's three lives show as a strand of two segments, shown from the first hit on.
    auto* strand = obstacle->gameObject->GetComponent<RoleHaemalStrandCtrl>();
    ASSERT_TRUE(strand && strand->haemalStrandInfo);
    EXPECT_EQ(strand->haemalStrandInfo->currHP, 2);
    EXPECT_FALSE(strand->haemalStrandInfo->shown());
    obstacle->MultiOnCollider(*d, *r, 0);
    EXPECT_TRUE(strand->haemalStrandInfo->shown());
    for (int i = 0; i < 3; ++i) obstacle->MultiOnCollider(*d, *r, 0);
    EXPECT_FALSE(obstacle->IsDead);
    EXPECT_EQ(obstacle->Life(), 1);
    auto plate = Make(1101);
    auto [d3, r3] = Shot(1, 0, -1);
    plate->MultiOnCollider(*d3, *r3, 0);
    EXPECT_EQ(plate->Life(), 1) << "a result scored -1 is ignored";
}

TEST_F(Range, AreaKillsByRadiusAndPolygon) {
    auto bomb = Make(1106);  // has a controller: the synthetic hits need one on the victims only
    std::vector<std::shared_ptr<TargetObject>> around;
    for (float x : {5.0f, 4.9f, -3.0f}) {
        auto t = Make(1107);
        t->Activate();
        t->gameObject->transform().setPosition({x, 0, 0});
        around.push_back(t);
    }
    bomb->gameObject->transform().setPosition({0, 0, 0});
    bomb->KilledWithRadius(1, 3, 5);
    EXPECT_FALSE(around[0]->IsDead) << "exactly at the radius is spared";
    EXPECT_TRUE(around[1]->IsDead);
    EXPECT_TRUE(around[2]->IsDead);
    around[0]->IsDead = false;
    around[0]->m_life = 1;
    around[0]->gameObject->transform().setPosition({5, 0, 5});
    around[1]->IsDead = false;
    around[1]->m_life = 1;
    around[1]->gameObject->transform().setPosition({6, 0, 5});
    bomb->KilledWithRectangle(1, 1, {{4, 0, 4}, {6, 0, 4}, {6, 0, 6}, {4, 0, 6}});
    EXPECT_TRUE(around[0]->IsDead);
    EXPECT_TRUE(around[1]->IsDead) << "on the far side's line: one crossing on its left still counts";
    auto far = Make(1107);
    far->gameObject->transform().setPosition({50, 0, 50});
    bomb->KilledWithRadius(1, 1, 0);
    EXPECT_TRUE(far->IsDead) << "radius 0 takes every other target of the round";
}

TEST_F(Range, OilDrumBlastReachesOpenVictimsAndSparesThoseBehindAWall) {
    auto drum = Make(1107);
    auto open = Make(1101), shielded = Make(1102);
    for (auto* t : {drum.get(), open.get(), shielded.get()}) t->Activate();
    drum->gameObject->transform().setPosition({0, 0, 20});
    open->gameObject->transform().setPosition({-6, 0, 20});  // open sky behind it
    shielded->gameObject->transform().setPosition({6, 0, 20});
    open->ActivateCollider(true);
    shielded->ActivateCollider(true);
    auto* wall = engine::GameObject::Create("wall");
    wall->transform().setPosition({3, 0.5f, 20});
    wall->AddComponent<engine::BoxCollider>()->setSize({0.5f, 10, 10});
    auto [d, r] = Shot(1, 0);
    drum->MultiOnCollider(*d, *r, 0);
    ASSERT_TRUE(drum->IsDead);
    EXPECT_TRUE(open->IsDead);
    EXPECT_FALSE(shielded->IsDead);
}

TEST_F(Range, SpreadBlastWorksOnACopyOfTheRound) {
    auto origin = Make(1107);
    auto blocker = Make(1101);
    blocker->IsBlockExplod = true;
    Make(1102);
    std::vector<int> before = Ids(mgr.GetRoundTargets(1));
    origin->CheckSpreadTarget(origin->ID(), 1);
    EXPECT_EQ(Ids(mgr.GetRoundTargets(1)), before);
}

TEST_F(Range, DestroyTimerAndCountdown) {
    auto moving = Make(1115);
    auto* ctrl = moving->gameObject->AddComponent<tarnix::TargetController>();
    ctrl->autoDestoryOnAnimEnd = true;
    int expired = 0;
    ctrl->OnAutoDestory = [&] { ++expired; };
    moving->ChangeAnimationSpeed(2);
    moving->Activate();
    // slide_lr lasts 3 s at speed 1 x ratio 2, no start delay.
    EXPECT_FLOAT_EQ(moving->originalDestroyTime, 1.5f);
    EXPECT_TRUE(ctrl->destoryTimerEnable);
    ctrl->StepCountdown(1.6f);
    EXPECT_TRUE(moving->IsDead);
    EXPECT_EQ(expired, 1);

    struct Case {
        float ratio, pre, delay, left, expected;
    } speed[] = {{2, 1, 0, 3, 2.5f}, {2, 1, 0, 0.5f, 0.25f}, {0.5f, 2, 1, 4, 5}};
    for (const auto& c : speed) {
        tarnix::TargetController t;
        t._destoryCD = c.left;
        t.OnSpeedChanged(c.ratio, c.pre, c.delay);
        EXPECT_FLOAT_EQ(t._destoryCD, c.expected);
    }
    tarnix::TargetController zero;
    std::vector<int> order;
    zero.OnAutoDestory = [&] { order.push_back(2); };
    zero.DestoryDelay(0, [&] { order.push_back(1); });
    zero.StepCountdown(0.02f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(zero.destoryTimerEnable);
    EXPECT_EQ(zero._destoryCD, FLT_MAX);
    // A target shot before its timer ran out is not reported as expired.
    auto shot = Make(1115);
    auto* c2 = shot->gameObject->AddComponent<tarnix::TargetController>();
    c2->autoDestoryOnAnimEnd = true;
    int reported = 0;
    c2->OnAutoDestory = [&] { ++reported; };
    shot->Activate();
    shot->IsDead = true;
    c2->StepCountdown(10);
    EXPECT_EQ(reported, 0);
}

TEST_F(Range, ControllerScoresAndTypeCatalogue) {
    tarnix::TargetController c;
    auto* g = engine::GameObject::Create("c");
    auto* box = g->AddComponent<engine::BoxCollider>();
    c.AddEntity(box, 7);
    c.AddEntity(box, 3);
    EXPECT_EQ(c.GetScore(box), 7);
    EXPECT_EQ(c.GetScore(nullptr), 0);
    EXPECT_EQ(TargetTypeManager::Count(), 171);
    EXPECT_EQ(TargetTypeManager::KindOf("Stoneroadblocks"), -1);
    EXPECT_EQ(TargetTypeManager::KindOf("stoneroadblocks"), -1);
    EXPECT_EQ(TargetTypeManager::KindOf("STONEROADBLOCKS"), 0);
    EXPECT_EQ(TargetTypeManager::KindOf("container_lift 1"), -1);
    EXPECT_EQ(TargetTypeManager::KindOf("balloon_red"), 17);
}

// The range's field manager takes the kept field's plugin and the target load hands it to the targets' look:
// a plate's planar shadow takes the harbour's light (with the ground height) and shadow colour, and a target
// spawned later gets the same.
TEST_F(Range, TheFieldManagersLightFallsInTheTargetsShadows) {
    auto* bp = engine::Resources::Load<engine::Blueprint>("UnPack/Field_Harbor");
    ASSERT_TRUE(bp);
    StaticObjectManager::goField = engine::Instantiate(bp);
    auto probe = std::make_shared<DetectHardware>();
    probe->setPerformance(End_Device::MiddleEnd);  // hard shadows
    ZtCore::Core::hardware = probe;
    auto* fieldMgr = root->AddComponent<FieldManager>();
    ASSERT_TRUE(fieldMgr->mField);
    auto shader = engine::Shader::Register("Mobile/Diffuse");
    std::vector<std::shared_ptr<engine::Material>> materials;
    // The plates get their materials as the field is built, before the look is applied.
    const auto dress = [&](TargetObject& t) {
        auto* gather = t.gameObject->GetComponent<TargetRendererGather>();
        ASSERT_TRUE(gather && !gather->Renderers.empty());
        materials.push_back(std::make_shared<engine::Material>("plate", shader));
        gather->Renderers[0]->setSharedMaterials({materials.back().get()});
    };
    auto plate = Make(1101);
    dress(*plate);
    mgr.PostProcessTargetReborn(plate.get(), "");
    EXPECT_EQ(materials.back()->GetVector("_LightDir"), engine::Vector4(0, 0, 0, 0)) << "no field yet";
    mgr.load(1, "70@12@0", fieldMgr->mField, 0);
    mgr.PostProcessTargetReborn(plate.get(), "");
    const engine::Vector3 sun = fieldMgr->mField->sunDirection();
    EXPECT_EQ(materials.back()->shader()->name(), TargetRendererGather::HARD_SHADOW);
    EXPECT_EQ(materials.back()->GetVector("_LightDir"), engine::Vector4(sun.x, sun.y, sun.z, 0));
    EXPECT_EQ(materials.back()->GetColor("_ShadowColor"), (engine::Color{0, 0, 0, 0.24f}));
    ZtCore::Core::hardware = nullptr;
    StaticObjectManager::goField = {};
}

// A player that handles nothing leaves the target to its own animations: every state gives 0 and nothing is
// handled or paused, whatever it was asked before; wait plays nothing.
TEST_F(Range, ABasePlayerHandlesNothing) {
    auto* player = engine::GameObject::Create("p")->AddComponent<AnimationPlayer>();
    EXPECT_FALSE(player->PauseAnimation(0));
    EXPECT_FALSE(player->IsAnimPause());
    EXPECT_FALSE(player->PauseAnimation());
    EXPECT_FALSE(player->StopAnimation());
    for (auto state : {TargetObjAniState::idle, TargetObjAniState::reaction, TargetObjAniState::hit,
                       TargetObjAniState::death, TargetObjAniState::wait})
        EXPECT_FLOAT_EQ(player->PlayAnimation(state, nullptr, nullptr, 1), 0);
}

// The walker of level 5's first round: its record's own animator controller plays on an animator of its own,
// whose states use up the flags that led into them; it walks to its goal on its first frame, and its entrance
// marker goes under the range's match view when the field is built.
TEST_F(Range, TheWalkerWalksToItsGoalThroughItsOwnAnimator) {
    auto* viewObject = engine::GameObject::Create("ShootRootPanel");
    viewObject->transform().setPosition({0, 5, 0});
    auto* view = viewObject->AddComponent<ShootView>();
    mgr.load(5, "70@12@0", nullptr, 0);
    TargetObject* walker = nullptr;
    for (auto& t : mgr.GetRoundTargets(1))
        if (t->m_targetData.ID == 1117) walker = t.get();
    ASSERT_TRUE(walker);
    engine::Transform* entrance = walker->gameObject->transform().Find("entrance");
    ASSERT_FALSE(entrance) << "the marker left the walker";
    auto* marker = viewObject->GetComponentInChildren<TargetEnterLocation>(true);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->view.get(), view);
    EXPECT_EQ(marker->transform().position(), (engine::Vector3{-4, 0, 40})) << "where it stood";

    auto* animator = walker->gameObject->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator && animator->runtimeAnimatorController());
    EXPECT_EQ(animator->runtimeAnimatorController()->name(), "1117");
    walker->Activate();
    engine::Application::StepFrames(2);
    auto* agent = walker->gameObject->GetComponent<engine::NavMeshAgent>();
    ASSERT_TRUE(agent);
    EXPECT_EQ(agent->destination(), (engine::Vector3{2, 0, 40}));

    animator->SetBool("PlayAdmission", true);
    animator->SetBool("PlayHitBack", true);
    animator->Play("HitBack");
    animator->Update(0);
    EXPECT_FALSE(animator->GetBool("PlayHitBack"));
    EXPECT_TRUE(animator->GetBool("PlayAdmission"));
    animator->SetInteger("HitCount", 3);
    TargetBaseAnimatorManager().OnStateMachineEnter(*animator, 0);
    EXPECT_EQ(animator->GetInteger("HitCount"), 0);
    EXPECT_FALSE(animator->GetBool("PlayAdmission"));
}

// A woman's player left paused by the round before plays on when her round is shown again.
TEST_F(Range, AWomanLeftPausedPlaysOnWhenShownAgain) {
    records[1109].CtrlAniFileName = "float_up";
    auto woman = Make(1109);
    auto* figure = dynamic_cast<TargetExplodEffect*>(woman->animPlayer());
    ASSERT_TRUE(figure);
    engine::RuntimeAnimatorController controller("woman");
    controller.AddParameter("mSpeed", engine::AnimatorControllerParameterType::Float);
    controller.AddState("baseAction", nullptr);
    figure->anim = woman->gameObject->AddComponent<engine::Animator>();
    figure->anim->setRuntimeAnimatorController(&controller);
    woman->Activate();
    figure->PauseAnimation(0);
    ASSERT_TRUE(figure->IsAnimPause());
    woman->Activate();
    EXPECT_FALSE(figure->IsAnimPause());
}

// A target clip comes from the target clip bundles by "bundle#clip", the bundle's name in lower case; an
// empty name or "none" loads nothing.
TEST_F(Range, ATargetClipLoadsFromItsBundle) {
    Zt::Loader::ResLoaderMgr::Instance();
    std::vector<std::string> files;
    CachedManager::InstallBundleLoader([&](const std::string& file) -> engine::AssetBundle* {
        files.push_back(file);
        return engine::AssetBundle::FromAssets(
            file, {{"Wave", std::make_shared<engine::AnimationClip>("Wave", 1.0f)},
                   {"Text", std::make_shared<engine::TextAsset>("Text", "x")}});
    });
    TargetEventAnimClip loader;
    EXPECT_EQ(loader.load(mgr, ""), nullptr);
    EXPECT_EQ(loader.load(mgr, "none"), nullptr);
    EXPECT_TRUE(files.empty());
    engine::AnimationClip* clip = loader.load(mgr, "Crowd_FX#Wave");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Wave");
    EXPECT_EQ(files, std::vector<std::string>{"TargetsEtc/crowd_fx"});
    EXPECT_EQ(loader.load(mgr, "Crowd_FX#Text"), nullptr) << "no clip";
    CachedManager::InstallBundleLoader(nullptr);
}

// The spark beside an arrow stuck in a real target blinks a tenth of a second on and off for 1.3 s and ends
// hidden; an arrow in a target that does not count sparks nothing.
TEST_F(Range, TheSparkBesideAStuckArrowBlinksAndEndsHidden) {
    auto plate = Make(1101), sign = Make(30);
    auto* holder = engine::GameObject::Create("holder");
    auto* sparkObj = engine::GameObject::Create("Spark");
    sparkObj->transform().SetParent(&holder->transform(), false);
    sparkObj->SetActive(false);
    auto* arrowObj = engine::GameObject::Create("Arrow");
    arrowObj->transform().SetParent(&holder->transform(), false);
    auto* arrow = arrowObj->AddComponent<ArrowObject>();
    sign->sparkleOnCollision(arrow);
    EXPECT_FALSE(sparkObj->activeSelf()) << "a distance sign does not count";
    plate->sparkleOnCollision(arrow);
    EXPECT_TRUE(sparkObj->activeSelf());
    int changes = 0;
    bool was = true;
    for (int f = 0; f < 120; ++f) {
        engine::Application::StepFrames(1);
        if (sparkObj->activeSelf() != was) ++changes, was = !was;
    }
    EXPECT_FALSE(sparkObj->activeSelf()) << "it ends hidden";
    // Seven blinks of 0.2 s: on and off each time, after the first frame.
    EXPECT_GE(changes, 13);
    EXPECT_LE(changes, 15);
}

// A dead target sends out no defence bullet; a living one does, activated under its node.
TEST_F(Range, ADeadTargetSpawnsNoDefenceBullet) {
    auto boss = Make(201);
    engine::Transform* node = &boss->gameObject->transform();
    boss->IsDead = true;
    EXPECT_EQ(boss->CreateDefenceBullet(302, node), nullptr);
    boss->IsDead = false;
    auto bullet = boss->CreateDefenceBullet(302, node);
    ASSERT_TRUE(bullet);
    EXPECT_EQ(bullet->gameObject->transform().parent(), node);
}

// The swarm of a hive killed beside two women (the first dead): it flies from the hit point to the living
// one's head at its speed whatever the frame length, covers her and stings her to death three seconds after
// it arrives; the covering swarm and the buzz go 6.5 s after arrival.
TEST_F(Range, BeeSwarmFliesAtItsSpeedAndStingsTheFirstLivingWoman) {
    for (float dt : {1.0f / 60.0f, 1.0f / 20.0f}) {
        SCOPED_TRACE(dt);
        engine::Application::Reset();
        root = engine::GameObject::Create("TargetGroup");
        mgr = TargetManager(Sources());
        auto deadWoman = Make(1109), woman = Make(1109), hive = Make(1108);
        deadWoman->IsDead = true;
        for (auto* t : {woman.get(), hive.get()}) t->Activate();
        woman->gameObject->transform().setPosition({10, -1.7f, 20});  // her head at (10, 0, 20)
        auto* figure = dynamic_cast<TargetExplodEffect*>(woman->animPlayer());
        auto* swarm = dynamic_cast<TargetHoneyFlyingEffect*>(hive->animPlayer());
        ASSERT_TRUE(figure && swarm);
        EXPECT_EQ(swarm->FlyingSpeed, 5);
        auto [d, r] = Shot(1, 0);
        r->hitRealPos = {0, 0, 20};
        hive->MultiOnCollider(*d, *r, 0);
        EXPECT_TRUE(hive->IsDead);
        EXPECT_EQ(swarm->woman, woman.get());
        EXPECT_TRUE(figure->IsAttackedByBee) << "chosen: she cheers no more";
        ASSERT_TRUE(swarm->honeyFlyingGo);
        EXPECT_EQ(swarm->honeyFlyingGo->name(), "Fx_HoneyAttack(Clone)");
        int frames = 0;
        while (swarm->Flying && frames < 1000) engine::Application::StepFrames(1, dt), ++frames;
        // 9.9 units at 5 a second, and the frame that finds it there.
        EXPECT_NEAR(frames * dt, 9.9f / 5 + dt, dt + 0.001f);
        EXPECT_EQ(figure->state, TargetExplodEffect::ObstacleAnimState::none)
            << "the bee reaction on arrival";
        engine::GameObject* cover = engine::GameObject::Find("Fx_BeeCover(Clone)");
        ASSERT_TRUE(cover);
        EXPECT_EQ(cover->transform().parent(), figure->BeePos.get());
        engine::Ref<engine::GameObject> covering(cover);
        const auto after = [&](float seconds) {
            engine::Application::StepFrames(static_cast<int>(std::lround(seconds / dt)), dt);
        };
        after(TargetHoneyFlyingEffect::kStingDelay - 0.2f);
        EXPECT_FALSE(woman->IsDead);
        after(0.4f);
        EXPECT_TRUE(woman->IsDead) << "stung as a shot would kill her";
        EXPECT_FALSE(swarm->honeyFlyingGo) << "the flying swarm goes with the sting";
        after(TargetHoneyFlyingEffect::kCoverLasts - TargetHoneyFlyingEffect::kStingDelay - 0.4f);
        EXPECT_TRUE(covering);
        after(0.4f);
        EXPECT_FALSE(covering) << "the covering swarm lasts 6.5 s";
    }
}

// Without a living woman in the round the hive bursts and shows its burst effect for a second; its buzz stops
// and no swarm flies. A swarm whose woman died on the way disperses where it was going: the swarm stays 2 s,
// its dispersal 2.5 s.
TEST_F(Range, BeeSwarmWithoutAWomanFadesAway) {
    auto hive = Make(1108);
    hive->Activate();
    auto* swarm = dynamic_cast<TargetHoneyFlyingEffect*>(hive->animPlayer());
    ASSERT_TRUE(swarm && swarm->ExplodeEffect);
    auto [d, r] = Shot(1, 0);
    hive->MultiOnCollider(*d, *r, 0);
    EXPECT_FALSE(swarm->Flying);
    EXPECT_FALSE(swarm->honeyFlyingGo);
    EXPECT_TRUE(swarm->ExplodeEffect->activeSelf());
    engine::Application::StepFrames(66);
    EXPECT_FALSE(swarm->ExplodeEffect->activeSelf()) << "shown for a second";

    auto hive2 = Make(1108), woman = Make(1109);
    for (auto* t : {woman.get(), hive2.get()}) t->Activate();
    auto* swarm2 = dynamic_cast<TargetHoneyFlyingEffect*>(hive2->animPlayer());
    auto [d2, r2] = Shot(1, 0);
    hive2->MultiOnCollider(*d2, *r2, 0);
    ASSERT_TRUE(swarm2->Flying);
    woman->IsDead = true;
    engine::Ref<engine::GameObject> flying = swarm2->honeyFlyingGo;
    while (swarm2->Flying) engine::Application::StepFrames(1);
    engine::Ref<engine::GameObject> gone(engine::GameObject::Find("Fx_BeeDisperse(Clone)"));
    ASSERT_TRUE(gone);
    engine::Application::StepFrames(114);  // 1.9 s
    EXPECT_TRUE(flying);
    engine::Application::StepFrames(12);
    EXPECT_FALSE(flying) << "the lost swarm stays 2 s";
    EXPECT_TRUE(gone);
    engine::Application::StepFrames(30);
    EXPECT_FALSE(gone) << "its dispersal lasts 2.5 s";
}

// With the sound effects off the hive neither buzzes nor splashes, and stopping its buzz says nothing; with
// them on it buzzes from its first frame, splashes at the burst and its buzz stops without a woman to attack.
TEST_F(Range, AHiveSoundsOnlyWithTheSoundEffectsOn) {
    for (bool muted : {true, false}) {
        SCOPED_TRACE(muted);
        GameHooks::Get().targets.muteType = [muted] { return muted ? 2 : 0; };
        engine::LogCapture log;
        auto hive = Make(1108);
        hive->Activate();
        engine::Application::StepFrames(1);
        auto [d, r] = Shot(1, 0);
        hive->MultiOnCollider(*d, *r, 0);
        EXPECT_EQ(log.Contains("target: Hive(Clone) sound Bee_Buzz"), !muted);
        EXPECT_EQ(log.Contains("target: Hive(Clone) sound Hive_Break"), !muted);
        EXPECT_EQ(log.Contains("target: Hive(Clone) buzz stops"), !muted);
        EXPECT_TRUE(log.Contains("target: Hive(Clone) bursts: 3 pieces thrown"));
    }
}

// The bursts of the fruit, the key pig and the hive: which of a hit or a death bursts, the force every piece
// gets (the default 300 along z plus the spread forward + up r1 + left r2 of that strength), the one burst,
// and the key drop of the pig's death.
TEST_F(Range, BurstsThrowEveryPieceWithTheirForce) {
    auto& random = GameHooks::Get().random;
    random.real = [engineDraw = random.real](float min, float max) {
        if (min == 0.4f && max == 0.8f) return 0.6f;
        if (min == -0.9f && max == 0.9f) return -0.5f;
        return engineDraw(min, max);
    };
    int keyOf = 0;
    engine::Vector3 keyAt;
    GameHooks::Get().targets.dropKey = [&](int id, engine::Vector3 at) { keyOf = id, keyAt = at; };
    struct Case {
        int id;
        std::size_t pieces;
        bool hitBursts;
    };
    for (const Case& c : {Case{1110, 4, true}, Case{1105, 5, false}, Case{1108, 3, true}}) {
        SCOPED_TRACE(c.id);
        auto t = Make(c.id);
        t->Activate();
        auto* fruit = dynamic_cast<ExplodingFruit*>(t->animPlayer());
        ASSERT_TRUE(fruit);
        EXPECT_FLOAT_EQ(fruit->defaultExplosionForce, 300);
        EXPECT_EQ(fruit->parts.size(), c.pieces);
        auto [d, r] = Shot(1, 0);
        r->hitCollider =
            engine::Ref<engine::Collider>(t->gameObject->GetComponentInChildren<engine::Collider>());
        EXPECT_FLOAT_EQ(fruit->hit(r.get(), d.get(), 1), 10);
        EXPECT_EQ(fruit->hasExploded, c.hitBursts);
        keyOf = 0;
        EXPECT_FLOAT_EQ(fruit->death(r.get(), d.get()), 10);
        EXPECT_FLOAT_EQ(fruit->death(r.get(), d.get()), 10);
        EXPECT_EQ(fruit->bursts, 1) << "a second burst does nothing";
        ASSERT_EQ(fruit->thrown.size(), c.pieces);
        for (const auto& f : fruit->thrown) {
            EXPECT_FLOAT_EQ(f.x, 150);  // left -0.5
            EXPECT_FLOAT_EQ(f.y, 180);
            EXPECT_FLOAT_EQ(f.z, 600);
        }
        EXPECT_TRUE(fruit->partsInnerRoot->gameObject().activeSelf());
        EXPECT_FALSE(fruit->partsOuterRoot->gameObject().activeSelf());
        for (auto& p : fruit->parts) EXPECT_FALSE(p.part->GetComponent<engine::Rigidbody>()->isKinematic());
        EXPECT_EQ(keyOf, c.id == 1105 ? 1105 : 0);
        if (c.id == 1105) {
            EXPECT_EQ(keyAt, r->hitCollider->transform().position()) << "where it was hit";
        }
    }
    // The spread of the engine's own draws stays between 1.08 and 1.57 times the strength.
    random = GameRandom{};
    auto fruit = Make(1110);
    auto* f = dynamic_cast<ExplodingFruit*>(fruit->animPlayer());
    f->Explode();
    for (const auto& push : f->thrown) {
        EXPECT_GE(push.magnitude(), 1.077f * 300);
        EXPECT_LE(push.magnitude(), 1.573f * 300);
    }
    // Whole again: the pieces back where they were and hidden, the outer shape still off.
    f->Reset();
    EXPECT_FALSE(f->hasExploded);
    EXPECT_FALSE(f->partsInnerRoot->gameObject().activeSelf());
    EXPECT_FALSE(f->partsOuterRoot->gameObject().activeSelf());
    for (auto& p : f->parts) EXPECT_EQ(p.part->localPosition(), p.position);
}

}  // namespace

TEST_F(Range, ATargetGoneBeforeItsPausedDelayedStartIsNotCalledBack) {
    // 1004 starts its float half a second after it is shown; a shot pauses the round's animations first.
    auto t = Make(1004);
    ASSERT_TRUE(t);
    t->Activate();
    t->PauseAnimation();
    engine::Application::StepFrames(36);  // the delay is over: the start now waits for the pause to end
    std::weak_ptr<TargetObject> gone = t;
    // The match's manager goes, and its targets with it.
    t.reset();
    mgr = TargetManager(Sources());
    ASSERT_TRUE(gone.expired());
    engine::Application::StepFrames(60);  // the waiting start must not reach the freed target
}

TEST_F(Range, AControlClipStartsAtItsFirstFrameAndWaitsOutItsStartDelay) {
    auto swing = Make(1006);  // no start delay, speed 1.2
    auto slide = Make(1005);  // a 1-second start delay, speed 0.8
    ASSERT_TRUE(swing->m_aniEventCtrl && slide->m_aniEventCtrl);
    swing->Activate();
    slide->Activate();
    engine::AnimationState* now = swing->m_aniEventCtrl->GetState(swing->getCtrlAnimName());
    engine::AnimationState* later = slide->m_aniEventCtrl->GetState(slide->getCtrlAnimName());
    ASSERT_TRUE(now && later);
    EXPECT_TRUE(swing->m_aniEventCtrl->IsPlaying(now->name()));
    EXPECT_FLOAT_EQ(now->speed(), 1.2f);
    EXPECT_TRUE(slide->m_aniEventCtrl->IsPlaying(later->name()));
    EXPECT_FLOAT_EQ(later->time(), 0.0f);
    EXPECT_FLOAT_EQ(later->speed(), 0.0f) << "held until its delay is over";
    engine::Application::StepFrames(30, 1.0f / 60);
    EXPECT_FLOAT_EQ(later->speed(), 0.0f);
    EXPECT_FLOAT_EQ(later->time(), 0.0f);
    engine::Application::StepFrames(40, 1.0f / 60);
    EXPECT_FLOAT_EQ(later->speed(), 0.8f);
}
