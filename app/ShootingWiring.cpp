#include "ShootingWiring.h"

#include "Wiring.h"
#include "config/ArrowCfgProxy.h"
#include "config/BowCfgProxy.h"
#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "economy/RewardRandomInfo.h"
#include "engine/Debug.h"
#include "shooting/Shooter.h"
#include "shooting/camera/ShadowUtils.h"

namespace host {

Zt::Protobuf::ProArrowCfg ArrowRecordFor(int arrowId) {
    auto proxy = Zt::Data::DataCore::Instance().getConfigProxy<Zt::Data::ArrowCfgProxy>();
    if (auto record = proxy ? proxy->get(arrowId) : nullptr) return *record;
    engine::Debug::LogWarning("Arrow " + std::to_string(arrowId) +
                              " has no record; the built-in arrow is used");
    return Shooter::BuiltInArrowConfig();
}

std::optional<Zt::Protobuf::ProBowCfg> BowRecordFor(int weaponId) {
    auto proxy = Zt::Data::DataCore::Instance().getConfigProxy<Zt::Data::BowCfgProxy>();
    if (auto record = proxy ? proxy->get(weaponId) : nullptr) return *record;
    return std::nullopt;
}

std::string ChallengeConditionFor(int fieldId) {
    auto challenge = tarnix::DataServiceCfgs::GetChallengeDataByFieldId(fieldId);
    return challenge && challenge->Condition ? *challenge->Condition : std::string();
}

bool WeaponPrizeDue(int fieldId) {
    return economy::RewardRandomInfo::CheckReward(fieldId) == economy::LotteryResults::RewardWeapon;
}

void AddShootingServices(Services& s) {
    // The other hooks of the part keep their defaults: the sound manager, the rig's named sounds on the
    // match root's sound controller, the frame's input and interface queries, the saved player and the
    // bound shooter's field.
    auto& h = s.game.shooting;
    h.arrowConfig = ArrowRecordFor;
    h.bowConfig = BowRecordFor;
    h.challengeCondition = ChallengeConditionFor;
    h.rewardDue = WeaponPrizeDue;
    s.frame.render.lightCameraFitter = [](const engine::Bounds& box, engine::Camera& camera) {
        Assets::Script::Utils::ShadowUtils::SetLightCamera(box, camera);
    };
}

}  // namespace host
