/*
 * Fills the hooks through which the shooting code reaches player data, sound, touch input and the
 * UI, so that it calls a member and not those services directly. The constructor stores lambdas
 * that look up their service when they are called, so building the hooks does not touch the
 * services. Some hooks get no value there; Unfilled hands hooks with their names to Need to report
 * on them. Shooter::lookAtTarget, for one, tests a hook before it calls it.
 */
#include "shooting/ShootingHooks.h"

#include "config/DataCore.h"
#include "config/ItemEffectProxy.h"
#include "data/Player.h"
#include "engine/Input.h"
#include "frame/Game.h"
#include "frame/input/InputHelper.h"
#include "frame/scene/HostUtils.h"
#include "frame/scene/SceneHooks.h"
#include "frame/sound/MuteType.h"
#include "frame/sound/SoundController.h"
#include "frame/sound/SoundManager.h"
#include "game/HookCheck.h"
#include "shooting/camera/LocalMoveCamera.h"

namespace {

// Dereferences the instance without a null test, so the hooks built on it need the sound manager
// to exist when they run.
Zt::Sound::SoundManager& Sounds() {
    return *Zt::Sound::SoundManager::Instance();
}

constexpr int kSoundEff = static_cast<int>(Zt::Sound::MuteType::SoundEff);

}  // namespace

ShootingHooks::ShootingHooks() {
    // A missing proxy gives null, so callers must be ready for no effect.
    firstItemEffect = [](Zt::Protobuf::Enum_EffectType type) -> std::shared_ptr<Zt::Protobuf::ProItemEffect> {
        auto proxy = Zt::Data::DataCore::Instance().getConfigProxy<Zt::Data::ItemEffectProxy>();
        return proxy ? proxy->first(type) : nullptr;
    };
    weaponInUse = [] { return tarnix::Player::instance().GetWeaponInUseKP(); };
    shotgunRangeRatio = [] { return tarnix::Player::instance().shotgunRangeRatio(); };

    shooterSounds.play = [](Zt::Sound::SoundEnum sound, bool loop) {
        return Sounds().PlaySoundfx(sound, loop);
    };
    shooterSounds.stop = [](int track) { Sounds().Stop(track); };
    shooterSounds.length = [](Zt::Sound::SoundEnum sound) {
        return Sounds().getSoundTime(static_cast<int>(sound));
    };
    windSounds.fadeIn = [](int sound, bool loop, float fade) {
        return Sounds().FadeInSound(static_cast<Zt::Sound::SoundEnum>(sound), loop, fade);
    };
    windSounds.fadeOut = [](int channel, float fade) { Sounds().FadeOutSound(channel, fade); };
    casingPlaying = [] { return Sounds().IsPlaying("casing_45mm", kSoundEff); };
    // The delayed lambda captures nothing, so it does not depend on the life of this hooks object.
    // It plays the same name and kSoundEff value that casingPlaying asks about; change them
    // together.
    playCasing = [](float delay) {
        tarnix::Game::DelayedCall([] { Sounds().Play("casing_45mm", kSoundEff, false, 1); }, delay);
    };
    // With no sound controller the request is silently dropped.
    weaponSoundPlay = [](const std::string& name, float delay) {
        if (auto* c = SoundController::instance()) c->Play(name, delay);
    };
    weaponSoundStop = [](const std::string& name) {
        if (auto* c = SoundController::instance()) c->Stop(name);
    };
    hitSound = [](int sound) { Sounds().PlaySoundfx(sound, false); };

    // The front-most widget under the finger decides: what lies behind the match's own touch area is hidden
    // by it.
    ui.overUi = [](const std::string& exceptTag) {
        // The first hit that is not empty settles it: a front widget with the excepted tag gives
        // false even if others lie behind it, and with an empty exceptTag any widget counts.
        for (engine::GameObject* hit : SceneHooks::Ui().RaycastAtPointer())
            if (!engine::IsEmpty(hit)) return exceptTag.empty() || hit->tag() != exceptTag;
        return false;
    };
    ui.touchNamed = [](const std::string& name) { return HostUtils::IsTouchNameedUI(name); };
    ui.touchTagged = [](const std::string& tag) { return HostUtils::IsTouchTaggedUI(tag); };
    touch.hasTouch = [] { return engine::Input::touchCount() > 0; };
    // Reads touch 0 without asking whether there is one; hasTouch answers that.
    touch.delta = [] { return engine::Input::GetTouch(0).deltaPosition; };
    touch.position = [] { return Zt::Util::InputHelper::TouchPos(); };
    touch.deltaRev = [] { return Zt::Util::InputHelper::TouchDeltaRev(); };
    isPress = [] { return Zt::Util::InputHelper::IsPress(); };

    chosenFieldId = [] { return LocalMoveCamera::BoundFieldId(); };
    fieldRoot = [] { return LocalMoveCamera::BoundFieldRoot(); };
}

void ShootingHooks::Unfilled(std::vector<std::string>& out) const {
    using game::Need;
    Need(out, "shooting.firstItemEffect", firstItemEffect);
    Need(out, "shooting.weaponInUse", weaponInUse);
    Need(out, "shooting.shotgunRangeRatio", shotgunRangeRatio);
    // The constructor gives rewardDue, arrowConfig and challengeCondition no value, so they have
    // to be assigned after construction.
    Need(out, "shooting.rewardDue", rewardDue);
    Need(out, "shooting.arrowConfig", arrowConfig);
    Need(out, "shooting.challengeCondition", challengeCondition);
    Need(out, "shooting.ui.overUi", ui.overUi);
    Need(out, "shooting.ui.touchNamed", ui.touchNamed);
    Need(out, "shooting.ui.touchTagged", ui.touchTagged);
    Need(out, "shooting.touch.hasTouch", touch.hasTouch);
    Need(out, "shooting.touch.delta", touch.delta);
    Need(out, "shooting.touch.position", touch.position);
    Need(out, "shooting.touch.deltaRev", touch.deltaRev);
    Need(out, "shooting.isPress", isPress);
    Need(out, "shooting.chosenFieldId", chosenFieldId);
    Need(out, "shooting.fieldRoot", fieldRoot);
}
