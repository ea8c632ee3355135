#include "ShootingWiring.h"

#include "Wiring.h"
#include "config/ArrowCfgProxy.h"
#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "engine/Debug.h"
#include "shooting/Shooter.h"

namespace host {

Zt::Protobuf::ProArrowCfg ArrowRecordFor(int arrowId) {
    auto proxy = Zt::Data::DataCore::Instance().getConfigProxy<Zt::Data::ArrowCfgProxy>();
    if (auto record = proxy ? proxy->get(arrowId) : nullptr) return *record;
    engine::Debug::LogWarning("Arrow " + std::to_string(arrowId) +
                              " has no record; the built-in arrow is used");
    return Shooter::BuiltInArrowConfig();
}

std::string ChallengeConditionFor(int fieldId) {
    auto challenge = tarnix::DataServiceCfgs::GetChallengeDataByFieldId(fieldId);
    return challenge && challenge->Condition ? *challenge->Condition : std::string();
}

void AddShootingServices(Services& s) {
    s.listeners.push_back([]() -> std::function<void()> {
        Shooter::arrowConfig = ArrowRecordFor;
        Shooter::challengeCondition = ChallengeConditionFor;
        return [] {
            Shooter::arrowConfig = nullptr;
            Shooter::challengeCondition = nullptr;
        };
    });
}

}  // namespace host
