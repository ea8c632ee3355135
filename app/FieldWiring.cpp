// The field loader behind the level starts of the screens and the splash, and the range demo of
// `--range-level`: a target level's field loaded behind the loading notifications, its first round's targets
// listed, and one scripted shot at the first of them.
#include <fmt/format.h>

#include <memory>

#include "Wiring.h"
#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "config/loader/ResLoaderMgr.h"
#include "data/DataService.h"
#include "economy/PhysicalContrl.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "frame/core/HostFacade.h"
#include "match/Shoot.h"
#include "screens/LevelStart.h"
#include "shooting/ShootData.h"
#include "shooting/Shooter.h"
#include "targets/FieldPlugins.h"
#include "targets/StaticObjectManager.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"

namespace host {

namespace {

// Until the match flow lands, a loaded match spends its stamina as a match would and comes straight back to
// the main scene with no result; the rigs and the field are kept for the next start.
void BackFromMatch() {
    if (PhysicalContrl::physicalVaule > 0) PhysicalContrl::Spend();
    StaticObjectManager::safeReuse();
    if (StaticObjectManager::goField) StaticObjectManager::goField->SetActive(false);
    Zt::Loader::ResLoaderMgr::Instance()->LoadSceneAsync(
        "Game", 4, {}, [](const std::string&) { screens::PrventMultipleCall::reset(); });
}

// The target range's root and mediator come up and hear "sready"; the rounds are not driven from here yet.
void StartMatchRoot(engine::GameObject& root, int weapon, int gameType) {
    if (gameType != 0) return;
    auto* shoot = root.GetComponent<Shoot>();
    if (!shoot) shoot = root.AddComponent<Shoot>();
    if (auto* shooter = root.GetComponentInChildren<Shooter>(true))
        shoot->mTranShooter = &shooter->transform();
    shoot->Init(weapon, gameType);
}

const char* KindOf(const TargetObject& t) {
    if (t.isDistanceMark) return "mark";
    auto* ctrl = t.targetCtrl();
    switch (ctrl ? ctrl->TcType : ObstacleType::None) {
        case ObstacleType::Woman:
        case ObstacleType::KPObstacle:
            return "obstacle";
        case ObstacleType::Bee:
            return "bee";
        case ObstacleType::OilDrum:
            return "oildrum";
        case ObstacleType::KPMonster:
            return "monster";
        default:
            return "target";
    }
}

// The demo's match: the first round's targets under the match root, each printed, then one shot at the
// first living target that is not an obstacle.
struct RangeDemo {
    int level = 0;
    bool started = false, done = false;
    std::unique_ptr<TargetManager> targets;
    engine::Ref<engine::GameObject> root;

    void Start() {
        started = true;
        engine::Debug::Log(fmt::format("range: level {}: loading its field", level));
        StaticObjectManager::Sources().matchReady = [this](engine::GameObject& r, ArmController*, int weapon,
                                                           int) {
            root = &r;
            StartMatchRoot(r, weapon, 0);
            engine::Debug::Log(fmt::format("range: field \"{}\" and match root ready, weapon {}",
                                           StaticObjectManager::goField->name(), weapon));
        };
        // Started as the level cards start a target level, so the match's set-up (its level, its kind) is
        // this level's and not whatever the login left behind: the mediator counts the level's rounds only in
        // a target match.
        if (!screens::StartTargetLevel(level))
            engine::Debug::LogError(fmt::format("range: level {}: another start is still loading", level));
    }

    void Round() {
        done = true;
        auto* field = tarnix::DataServiceCfgs::fieldDataCfgs().Find(level);
        if (!field || !*field) {
            engine::Debug::LogError(fmt::format("range: level {} has no field record", level));
            return;
        }
        // The targets' root stands at the scene's origin, as the match view makes it: the records place the
        // targets on the field, not relative to the shooter.
        auto* groupRoot = engine::GameObject::Create("TargetGroup");
        TargetSources s = TargetSources::Defaults();
        s.targetRoot = [groupRoot] { return &groupRoot->transform(); };
        s.curRound = [] { return 1; };
        s.choosenFieldID = [this] { return level; };
        s.roundMap = [](int group) {
            std::map<int, int> out;
            if (auto pre = tarnix::DataService::instance()->gamePredata())
                if (auto it = pre->levels().find(group); it != pre->levels().end())
                    for (const auto& [id, round] : it->second.roundtargetids()) out[id] = round;
            return out;
        };
        targets = std::make_unique<TargetManager>(s);
        TargetManager::SetInstance(targets.get());
        auto* plugin = StaticObjectManager::goField->GetComponent<BaseField>();
        targets->load((*field)->RoundFactorGroupID, (*field)->Mark.value_or(""), plugin, 0);
        TargetObject* aim = nullptr;
        for (auto& t : targets->GetRoundTargets(1)) {
            const auto p = t->gameObject ? t->gameObject->transform().position() : engine::Vector3{};
            engine::Debug::Log(fmt::format("range: round 1: {} ({}) at ({:.1f}, {:.1f}, {:.1f}) life {}",
                                           t->gameObject ? t->gameObject->name() : "?", KindOf(*t), p.x, p.y,
                                           p.z, t->Life()));
            if (!aim && t->IsActivated() && std::string(KindOf(*t)) == "target") aim = t.get();
        }
        engine::Debug::Log(fmt::format("range: round 1 has {} targets", targets->GetRoundTargets(1).size()));
        if (!aim) return;
        Shoot(*aim);
    }

    void Shoot(TargetObject& t) {
        const int before = t.Life();
        auto data = ShootData::GetData({}, {}, {}, {}, 0, EnvMaterials::None, HitObjectType::None, 1);
        data->hitDamage = data->baseDamage = std::max(before, 1);
        const engine::Vector3 at =
            t.transCenter ? t.transCenter->position() : t.gameObject->transform().position();
        auto result = ShootResult::GetData(0, {}, at, 0, 0, 1, nullptr, data->hitDamage, false);
        result->hitScoreIndex = 0;
        data->listResults.push_back(result);
        engine::Debug::Log(
            fmt::format("range: shot at {}: hit, damage {}", t.gameObject->name(), data->hitDamage));
        t.MultiOnCollider(*data, *result, 0);
        if (auto* fx = t.fxPool.getFxList(TargetEffStatus::Hit, 1); fx && fx->activeSelf())
            engine::Debug::Log(fmt::format("range: {}: effect {} at ({:.1f}, {:.1f}, {:.1f})",
                                           t.gameObject->name(), fx->name(), at.x, at.y, at.z));
        engine::Debug::Log(fmt::format("range: {}: life {} -> {}, reaction {}, {}", t.gameObject->name(),
                                       before, t.Life(),
                                       result->isDodge     ? "dodged"
                                       : t.Life() < before ? "hit"
                                                           : "none",
                                       t.IsActivated() ? "still standing" : "dead"));
    }
};

}  // namespace

int& RangeLevel() {
    static int level = 0;
    return level;
}

const char* RangeScript() {
    return "until-interactable KpLoginPanel(Clone)/LoginBtn 5000\n"
           "press KpLoginPanel(Clone)/LoginBtn\n"
           "until-interactable GameRootNew(Clone)/BtnLevel 600\n"
           "wait 600\n"
           "quit\n";
}

void AddFieldServices(Services& s) {
    s.listeners.push_back([]() -> std::function<void()> {
        StaticObjectManager::Reset();
        StaticObjectManager::Sources().matchReady = [](engine::GameObject& root, ArmController*, int weapon,
                                                       int gameType) {
            StartMatchRoot(root, weapon, gameType);
            BackFromMatch();
        };
        Shooter::keptObject = [](Zt::Loader::EquipType type) -> engine::GameObject* {
            if (!StaticObjectManager::activeReused(type)) return nullptr;
            switch (type) {
                case Zt::Loader::EquipType::Arm:
                    return StaticObjectManager::goArm.get();
                case Zt::Loader::EquipType::Bow:
                    return StaticObjectManager::goBow.get();
                default:
                    return StaticObjectManager::goCrossHair.get();
            }
        };
        int frameSystem = -1;
        if (RangeLevel() > 0) {
            auto demo = std::make_shared<RangeDemo>();
            demo->level = RangeLevel();
            frameSystem = engine::Application::AddSystem(engine::FramePhase::AfterUpdate, [demo] {
                if (!demo->started) {
                    if (Zt::Data::DataCore::Instance().DataReady() &&
                        engine::SceneManager::GetActiveScene().name() == "Game")
                        demo->Start();
                } else if (!demo->done && demo->root) {
                    demo->Round();
                }
            });
        }
        return [frameSystem] {
            if (frameSystem >= 0) engine::Application::RemoveSystem(frameSystem);
            Shooter::keptObject = nullptr;
            TargetManager::SetInstance(nullptr);
            StaticObjectManager::Reset();
        };
    });
}

}  // namespace host
