// The field loader behind the level starts of the screens and the splash, and the range demo of
// `--range-level`: after the login the host starts that target level as its card would.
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
#include "shooting/weapons/ArmController.h"
#include "targets/FieldLoadSources.h"
#include "targets/StaticObjectManager.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"

namespace host {

namespace {

// A loaded field's match root gets the match set-up: the range's or the battle's view drives the match from
// "sready" on, and the mediator leaves for the main scene at the match end.
void StartMatchRoot(engine::GameObject& root, ArmController* arm, int weapon, int gameType) {
    auto* shoot = root.GetComponent<Shoot>();
    if (!shoot) shoot = root.AddComponent<Shoot>();
    if (auto* shooter = root.GetComponentInChildren<Shooter>(true))
        shoot->mTranShooter = &shooter->transform();
    else
        shoot->mTranShooter = root.transform().Find("Shooter");
    // The battle's machine gun fires through the shooter of the root: its damage, accuracy and clip.
    if (gameType != 0 && arm && shoot->mTranShooter) {
        auto* shooter = shoot->mTranShooter->GetComponent<Shooter>();
        if (!shooter) shooter = shoot->mTranShooter->gameObject().AddComponent<Shooter>();
        if (!shooter->armCtrl) shooter->armCtrl = arm;
        arm->mShooter = shooter;
    }
    shoot->Init(weapon, gameType);
}

}  // namespace

int& RangeLevel() {
    static int level = 0;
    return level;
}

const char* RangeScript() {
    return "until-interactable KpLoginPanel(Clone)/LoginBtn 5000\n"
           "press KpLoginPanel(Clone)/LoginBtn\n"
           "until-interactable PraBattleResultPanel(Clone)/FailButtons/BtnNext 3000\n"
           "press PraBattleResultPanel(Clone)/FailButtons/BtnNext\n"
           "until-interactable GameRootNew(Clone)/BtnLevel 600\n"
           "wait 300\n"
           "quit\n";
}

void AddFieldServices(Services& s) {
    s.game.shooting.keptObject = [](Zt::Loader::EquipType type) -> engine::GameObject* {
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
    s.listeners.push_back([]() -> std::function<void()> {
        StaticObjectManager::Reset();
        StaticObjectManager::Sources().matchReady = [](engine::GameObject& root, ArmController* arm,
                                                       int weapon, int gameType) {
            StartMatchRoot(root, arm, weapon, gameType);
        };
        int frameSystem = -1;
        if (RangeLevel() > 0) {
            // The range demo starts its level the way the level card does, once the main scene is up.
            auto started = std::make_shared<bool>(false);
            frameSystem = engine::Application::AddSystem(engine::FramePhase::AfterUpdate, [started] {
                if (*started || !Zt::Data::DataCore::Instance().DataReady() ||
                    engine::SceneManager::GetActiveScene().name() != "Game")
                    return;
                *started = true;
                engine::Debug::Log(fmt::format("range: level {}: started from the host", RangeLevel()));
                screens::StartTargetLevel(RangeLevel());
            });
        }
        return [frameSystem] {
            if (frameSystem >= 0) engine::Application::RemoveSystem(frameSystem);
            TargetManager::SetInstance(nullptr);
            StaticObjectManager::Reset();
        };
    });
}

}  // namespace host
