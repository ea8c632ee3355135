#include "ShootingWiring.h"

#include <map>
#include <memory>
#include <vector>

#include "Wiring.h"
#include "config/ArrowCfgProxy.h"
#include "config/BowCfgProxy.h"
#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "economy/RewardRandomInfo.h"
#include "engine/Debug.h"
#include "frame/Game.h"
#include "frame/sound/MuteType.h"
#include "frame/sound/SoundController.h"
#include "frame/sound/SoundManager.h"
#include "shooting/Shooter.h"
#include "shooting/camera/CameraHelpers.h"

namespace host {

namespace {

// The rig's named sounds (reload, fill, casing) on the sound manager: the host's scenes have no sound
// controller of named sources. As on a controller, a sound already playing or waiting is not started again,
// and a stop also drops the play still waiting.
class RigSounds {
  public:
    void Play(const std::string& name, float delay) {
        if (!SoundController::IsSoundOn() || Manager().IsPlaying(name, kSoundEff)) return;
        auto& waiting = waiting_[name];
        if (waiting.IsRunning()) return;
        if (delay <= 0) {
            Manager().Play(name, kSoundEff, false, 1);
            return;
        }
        waiting = tarnix::Game::DelayedCall([name] { Manager().Play(name, kSoundEff, false, 1); }, delay);
    }
    void Stop(const std::string& name) {
        if (auto it = waiting_.find(name); it != waiting_.end()) {
            tarnix::Game::CancelCall(it->second);
            waiting_.erase(it);
        }
        Manager().Stop(name, kSoundEff);
    }

  private:
    static constexpr int kSoundEff = static_cast<int>(Zt::Sound::MuteType::SoundEff);
    static Zt::Sound::SoundManager& Manager() { return *Zt::Sound::SoundManager::Instance(); }
    std::map<std::string, engine::RoutineHandle> waiting_;
};

}  // namespace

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
    // The other hooks of the part keep their defaults: the sound manager, the frame's input and interface
    // queries, the saved player and the bound shooter's field.
    auto& h = s.game.shooting;
    h.arrowConfig = ArrowRecordFor;
    h.bowConfig = BowRecordFor;
    h.challengeCondition = ChallengeConditionFor;
    h.rewardDue = WeaponPrizeDue;
    auto rig = std::make_shared<RigSounds>();
    h.weaponSoundPlay = [rig](const std::string& name, float delay) { rig->Play(name, delay); };
    h.weaponSoundStop = [rig](const std::string& name) { rig->Stop(name); };
    s.frame.render.lightCameraFitter = [](const engine::Bounds& box, engine::Camera& camera) {
        Assets::Script::Utils::ShadowUtils::SetLightCamera(box, camera);
    };
}

}  // namespace host
