#include "devtools/EditorBattleLevelProxy.h"

#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "data/PlayerProxy.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "frame/core/Core.h"
#include "frame/sound/SoundManager.h"
#include "shooting/weapons/ArmController.h"
#include "targets/StaticObjectManager.h"

namespace tarnix {

void EditorBattleLevelProxy::Start() {
    engine::DontDestroyOnLoad(&gameObject());
    StartCoroutine(AutoBattleLevel());
}

engine::Routine EditorBattleLevelProxy::AutoBattleLevel() {
    co_yield engine::WaitUntil{[] {
        return ZtCore::Core::phase == ZtCore::Init_Phase::phase_finish && ZtCore::Core::DCore &&
               ZtCore::Core::DCore->DataReady();
    }};
    // Unset records or a shape the tables lack would start a level without a field: stop and say so.
    if (!challengeCfg || !fieldCfg) {
        engine::Debug::LogError("EditorBattleLevelProxy: the challenge or the field record is not set");
        outcome_ = Outcome::MissingRecord;
        co_return;
    }
    DataServiceCfgs::challengeDataCfgs().Set(challengeCfg->ID, challengeCfg);
    DataServiceCfgs::fieldDataCfgs().Set(fieldCfg->ID, fieldCfg);
    auto* shape = DataServiceCfgs::fieldShapeCfgs().Find(fieldCfg->FieldShapeID);
    if (!shape || !*shape) {
        engine::Debug::LogError("EditorBattleLevelProxy: no field shape " +
                                std::to_string(fieldCfg->FieldShapeID));
        outcome_ = Outcome::MissingShape;
        co_return;
    }

    if (auto proxy = Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>())
        proxy->create(1, 100, 100, 100, challengeCfg->FieldID, proxy->curHand(), Zt::Data::GameMode::Play,
                      Zt::Data::GameType::TargetPractice);
    Zt::Sound::SoundManager::Instance()->FadeOutSound(0, 1.0f);

    // A level the design data lacks loads with a plain level record (no weapon of its own).
    data::Level level;
    if (auto pre = DataService::instance()->gamePredata()) {
        auto it = pre->levels().find(challengeCfg->ID);
        if (it != pre->levels().end()) {
            level = it->second;
            Player::instance().SetDefaultWeaponDirectly(level.fittedweapon());
        }
    }
    std::string weaponPath = ArmController::GetWeaponSrc(-1);
    engine::Debug::Log("EditorBattleLevelProxy: level " + std::to_string(challengeCfg->ID) + " on " +
                       (*shape)->ResourceName.value_or("") + " with " + weaponPath);
    outcome_ = Outcome::Started;
    // The editor's field loader brings up the shape's field, the weapon and the match root; this routine
    // ends with it.
    const auto& cfg = **shape;
    co_yield StaticObjectManager::LoadFieldBeforeJumpSceneForEditor(
        cfg.LoadMethod, cfg.ResourceName.value_or(""), weaponPath, level.fittedweapon(), level);
    outcome_ = Outcome::LoaderEnded;
}

}  // namespace tarnix
