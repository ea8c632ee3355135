// The animation player's dispatch, the special targets (fruit, key pig, hive), the clip files and the
// blueprint types of the targets.
#include <algorithm>

#include "battle/BattleRoomManager.h"
#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "config/TargetEffectProxy.h"
#include "config/TargetScoreProxy.h"
#include "data/DataService.h"
#include "engine/ComponentTypes.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "frame/FrameComponentTypes.h"
#include "frame/Game.h"
#include "targets/AnimationPlayer.h"
#include "targets/ExplodEffect.h"
#include "targets/FieldManager.h"
#include "targets/TargetClips.h"
#include "targets/TargetComponentTypes.h"
#include "targets/TargetHooks.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"

float AnimationPlayer::PlayAnimation(TargetObjAniState state, ShootResult* result, ShootData* data,
                                     int life) {
    switch (state) {
        case TargetObjAniState::idle:
            return idle();
        case TargetObjAniState::reaction:
            return reaction();
        case TargetObjAniState::hit:
            return hit(result, data, life);
        case TargetObjAniState::death:
            return death(result, data);
        default:
            return 0;
    }
}

void ExplodingFruit::FallDown() {
    if (!ExtraBody || ExtraCollider.empty()) return;
    for (auto& c : ExtraCollider)
        if (c) c->setEnabled(true);
    ExtraBody->setIsKinematic(false);
    ExtraBody->setUseGravity(true);
}

void ExplodingFruit::Explode(engine::Vector3 /*force*/) {
    if (hasExploded) return;
    ++bursts;
    // The whole fruit hides; its pieces are the inner parts of the blueprint.
    if (engine::Transform* outer = transform().Find("Parts outer")) outer->gameObject().SetActive(false);
    if (engine::Transform* inner = transform().Find("Parts inner")) inner->gameObject().SetActive(true);
    for (auto* c : gameObject().GetComponents<engine::Collider>()) c->setEnabled(false);
    hasExploded = true;
}

float ExplodingFruit::death(ShootResult*, ShootData*) {
    Explode({0, 0, defaultExplosionForce});
    return 0;
}

float ExplodingKeyPig::death(ShootResult* result, ShootData* data) {
    ExplodingFruit::death(result, data);
    const auto& dropKey = TargetHooks::Get().dropKey;
    if (dropKey && targetObj) {
        engine::Vector3 at = result && result->hitCollider ? result->hitCollider->transform().position()
                                                           : transform().position();
        dropKey(targetObj->m_targetData.ID, at);
    }
    return 0;
}

float TargetHoneyFlyingEffect::death(ShootResult* result, ShootData* data) {
    Explode({0, 0, defaultExplosionForce});
    TargetManager* mgr = targetObj ? targetObj->mTargetMgr : TargetManager::Instance();
    int round = data ? data->round : 0;
    woman = nullptr;
    if (mgr)
        for (TargetObject* t : mgr->FoundObstacleTarget(round))
            if (t->targetCtrl()->TcType == ObstacleType::Woman && !t->IsDead && t->shape()) {
                woman = t;
                break;
            }
    if (woman) {
        auto* figure = dynamic_cast<TargetExplodEffect*>(woman->animPlayer());
        // A figure the bees chose no longer cheers.
        if (figure) figure->IsAttackedByBee = true;
        engine::Transform* head =
            figure && figure->head ? figure->head.get() : woman->gameObject->transform().Find("head");
        FlyingEndPos = (head ? head : &woman->gameObject->transform())->position();
        curRound = round;
        Flying = true;
        swarmPos = result ? result->hitRealPos : transform().position();
    }
    return 10;
}

void TargetHoneyFlyingEffect::Update() {
    if (Flying) Fly(1.0f / 60.0f);
}

void TargetHoneyFlyingEffect::Fly(float dt) {
    engine::Vector3 to = FlyingEndPos - swarmPos;
    if (to.magnitude() > 0.1f) {
        float step = std::min(FlyingSpeed * dt, to.magnitude());
        swarmPos = swarmPos + to.normalized() * step;
        return;
    }
    Flying = false;
    if (woman && !woman->IsDead && woman->shape())
        if (auto* figure = dynamic_cast<TargetExplodEffect*>(woman->animPlayer())) figure->BeeAction();
    if (woman && !woman->IsDead && woman->shape())
        stingCall = tarnix::Game::DelayedCall([this] { WomanDeadByBeeAttack(); }, stingTime);
}

void TargetHoneyFlyingEffect::WomanDeadByBeeAttack() {
    if (!woman || woman->IsDead || !woman->shape()) return;
    auto data = ShootData::GetData({}, {}, {}, {}, 0, EnvMaterials::None, HitObjectType::None, curRound);
    auto* ctrl = woman->targetCtrl();
    engine::Collider* c = ctrl && !ctrl->entities.empty() ? ctrl->entities.front().collider.get() : nullptr;
    auto result =
        ShootResult::GetData(woman->ID(), {0, 1, 0}, FlyingEndPos, 0, -1, 0, c, data->hitDamage, false);
    data->listResults.push_back(result);
    woman->setLife(1);
    woman->MultiOnCollider(*data, *result, 0);
}

engine::AnimationClip* TargetClips::Load(const std::string& name) {
    return engine::Resources::Load<engine::AnimationClip>("Blueprints/AnimationClips/" + name);
}

TargetSources TargetSources::Defaults() {
    TargetSources s;
    s.record = [](int id) -> const Zt::Protobuf::ProTargetDataCfg* {
        auto* found = tarnix::DataServiceCfgs::targetDataCfgs().Find(id);
        return found ? found->get() : nullptr;
    };
    s.groupRows = [](int group) {
        std::vector<Zt::Protobuf::ProTargetGroupCfg> out;
        for (const auto& r : tarnix::DataServiceCfgs::targetGroupCfgs())
            if (r && r->GroupID == group) out.push_back(*r);
        return out;
    };
    s.roundMap = [](int level) {
        std::map<int, int> out;
        if (auto root = tarnix::DataService::instance()->gamePredata())
            if (auto it = root->levels().find(level); it != root->levels().end())
                for (const auto& [id, round] : it->second.roundtargetids()) out[id] = round;
        return out;
    };
    // The row handed out points into the design data: the root read last is held until the next lookup.
    auto held = std::make_shared<std::shared_ptr<tarnix::data::GamePredata>>();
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
    s.targetRoot = [] {
        engine::GameObject* g = engine::GameObject::Find("TargetGroup");
        return g ? &g->transform() : nullptr;
    };
    return s;
}

ENGINE_COMPONENT_TYPES(TargetController) {
    using tarnix::TargetController;
    engine::ComponentTypes::DefineEnum<ObstacleType>({{"None", ObstacleType::None},
                                                      {"Woman", ObstacleType::Woman},
                                                      {"Bee", ObstacleType::Bee},
                                                      {"OilDrum", ObstacleType::OilDrum},
                                                      {"KPObstacle", ObstacleType::KPObstacle},
                                                      {"KPMonster", ObstacleType::KPMonster},
                                                      {"KPMonsterBullet", ObstacleType::KPMonsterBullet}});
    engine::ComponentTypes::DefineEnum<TargetPromptType>({{"None", TargetPromptType::None},
                                                          {"CanAttack", TargetPromptType::CanAttack},
                                                          {"ForbidAttack", TargetPromptType::ForbidAttack}});
    engine::ComponentTypes::Define<TargetController>("TargetController")
        .Base<engine::Component>()
        .Field("autoDestoryOnAnimEnd", &TargetController::autoDestoryOnAnimEnd)
        .Field("TcType", &TargetController::TcType)
        .Field("CameraFollow", &TargetController::CameraFollow)
        .Field("DelayMatchedTime", &TargetController::DelayMatchedTime)
        .Field("promptType", &TargetController::promptType)
        .Prop("colliders", &TargetController::colliderRefs, &TargetController::setColliderRefs)
        .Prop("scores", &TargetController::colliderScores, &TargetController::setColliderScores);
    engine::ComponentTypes::Define<AnimationPlayer>("AnimationPlayer").Base<engine::Component>();
    engine::ComponentTypes::Define<ExplodingFruit>("ExplodingFruit")
        .Base<AnimationPlayer>()
        .Field("defaultExplosionForce", &ExplodingFruit::defaultExplosionForce)
        .Field("ExtraCollider", &ExplodingFruit::ExtraCollider)
        .Field("ExtraBody", &ExplodingFruit::ExtraBody);
    engine::ComponentTypes::Define<ExplodingKeyPig>("ExplodingKeyPig").Base<ExplodingFruit>();
    engine::ComponentTypes::Define<TargetHoneyFlyingEffect>("TargetHoneyFlyingEffect")
        .Base<ExplodingFruit>()
        .Field("FlyingSpeed", &TargetHoneyFlyingEffect::FlyingSpeed)
        .Field("stingTime", &TargetHoneyFlyingEffect::stingTime);
    engine::ComponentTypes::Define<TargetData>("TargetData")
        .Base<engine::Component>()
        .Field("TargetScoreAreaGroupID", &TargetData::TargetScoreAreaGroupID)
        .Field("TargetEffectID", &TargetData::TargetEffectID)
        .Prop(
            "center", [](const TargetData& d) { return d.shape.center; },
            [](TargetData& d, engine::Ref<engine::Transform> v) { d.shape.center = v; })
        .Prop(
            "HitDeathNode", [](const TargetData& d) { return d.shape.HitDeathNode; },
            [](TargetData& d, engine::Ref<engine::GameObject> v) { d.shape.HitDeathNode = v; })
        .Prop(
            "EventNodeName", [](const TargetData& d) { return d.shape.EventNodeName; },
            [](TargetData& d, engine::Ref<engine::GameObject> v) { d.shape.EventNodeName = v; })
        .Prop(
            "aniPlayer", [](const TargetData& d) { return d.shape.aniPlayer; },
            [](TargetData& d, engine::Ref<AnimationPlayer> v) { d.shape.aniPlayer = v; });
}

int skarnwell_types_Destruction();
int skarnwell_types_HaemalStrand();
int skarnwell_types_TargetEffects();
int skarnwell_types_ExplodEffect();

namespace targets {
int LinkComponentTypes() {
    // Target and field files name the frame's render components too.
    return Zt::Framework::LinkComponentTypes() + skarnwell_types_TargetController() + LinkFieldPluginTypes() +
           skarnwell_types_Destruction() + skarnwell_types_HaemalStrand() + skarnwell_types_TargetEffects() +
           skarnwell_types_ExplodEffect();
}
}  // namespace targets
