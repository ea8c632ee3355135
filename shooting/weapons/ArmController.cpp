/*
 * Drives the weapon arm through preparing, firing, filling, reloading and returning to rest, with
 * the effects and sounds that go with them. Preparing and firing take one of two paths: with
 * NewModel() they go to armView, whose callbacks run once its animator reaches the wanted state,
 * otherwise named clips play on _anim. Awake copies the rig's tuning into the shared game data,
 * while InitWeaponInfo and the modifiers set the fighting values. OnShootingPrepared arms a timer
 * that Update runs before announcing that a scoped weapon may aim. Other objects learn of shots
 * and resets through broadcast messages.
 */
#include "shooting/weapons/ArmController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/DataService.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Messenger.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "frame/Game.h"
#include "frame/scene/HostUtils.h"
#include "frame/sound/SoundController.h"
#include "services/ContrastTest.h"
#include "shooting/AimController.h"
#include "shooting/PlayerInfo.h"
#include "shooting/ShootData.h"
#include "shooting/Shooter.h"
#include "shooting/ShootingHooks.h"
#include "shooting/weapons/GunShellController.h"
#include "shooting/weapons/InfraredRayContrl.h"
#include "shooting/weapons/WeaponSounds.h"

using engine::Vector3;

namespace {

// An unset hook counts as not pressed, which makes Update end the aim of a scoped weapon.
bool Pressed() {
    const auto& isPress = ShootingHooks::Get().isPress;
    return isPress && isPress();
}

void PlayParticles(engine::GameObject* g) {
    for (auto* ps : g->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play(false);
}

}  // namespace

void ArmController::Awake() {
    mPartsOfGunDict.clear();
    currCritRate = 0;
    accuracyRate = 0;
    hasScope = _hasScope;
    if (auto d = tarnix::DataService::instance()->gamePredata()) {
        // The rig's tuning is the design data's: the eye camera, the scope and the aim follow it.
        d->set_eyecamreadyfov(eyeCamFOV);
        d->set_eyecamreadyposz(eyeCamPosZ);
        d->set_scopefov(scopeFOV);
        d->mutable_humanrotratio()->set_x(rotateSpeedRatio.x);
        d->mutable_humanrotratio()->set_y(rotateSpeedRatio.y);
        // Fast shooting replaces the rig's own bulletSpeed with 1000, so tuning that field has no
        // effect in that mode.
        d->set_bulletflyratio(tarnix::ContrastTest::fastShooting() ? 1000.0f : bulletSpeed);
        d->set_shootingpreparationspeed(shootingPreparationSpeed);
        d->set_shootingfocusdelay(shootingFocusDelay);
        d->set_shootingfocusduration(shootingFocusDuration);
    }
    InitTime();
    // The clip player is switched off when the new model does the animating; OnPlayerMove turns it
    // on again for the run clip.
    if (NewModel() && _anim) _anim->setEnabled(false);
}

// Turns clip lengths into playing times: a Ready clip of 2 seconds at readySpeed 4 gives a
// readyTime of 0.5. A speed of 0, a missing view or a missing clip gives 0, and Update then
// announces the aim on its next pass. The times are not recomputed when armView or a speed
// changes, so call this again after such a change.
void ArmController::InitTime() {
    float reloadLen = armView ? armView->GetAnimLen("Reload") : 0;
    float readyLen = armView ? armView->GetAnimLen("Ready") : 0;
    reloadTime = reloadSpeed != 0 ? reloadLen / reloadSpeed : 0;
    readyTime = readySpeed != 0 ? readyLen / readySpeed : 0;
}

// An unknown weapon or absent game data leaves all values as they were. Otherwise currHitDamage is
// overwritten, so attack modifiers have to be applied after this call to last.
void ArmController::InitWeaponInfo(int weaponID, const std::shared_ptr<PlayerInfo>& player) {
    auto d = tarnix::DataService::instance()->gamePredata();
    if (!d) return;
    auto it = d->weapons().find(weaponID);
    if (it == d->weapons().end()) return;
    const auto& w = it->second;
    if (armView) armView->SetFillWeaponSpeed(w.reload());
    shootIncreaseRate = w.speed();
    currHitDamage = w.attack();
    if (player) player->ModifyBulletsClip(w.clip());
    ShowLaserSights(weaponID);
}

// Finds the sights on inactive parts too, since it is also what switches them on. AttachToGun
// calls it again when a newly mounted part carries a sight.
void ArmController::ShowLaserSights(int weaponId) {
    for (InfraredRayContrl* ir : GetComponentsInChildren<InfraredRayContrl>(true)) {
        // A part put on by an item is a copy of its blueprint, named after it.
        std::string name = ir->gameObject().name();
        // The offset is looked up by plain name, so "LaserSight_01(Clone)" has to become
        // "LaserSight_01" or it would count as an unknown sight with offset 0.
        if (auto p = name.find("(Clone)"); p != std::string::npos) name.erase(p);
        ir->SetIRLaunchPoint(weaponId, name);
        ir->gameObject().SetActive(true);
        const float z = ir->launchingPoint ? ir->launchingPoint->localPosition().z : 0.0f;
        engine::Debug::Log(fmt::format("arm: laser sight {} on, its launch point {:.2f} ahead", name, z));
    }
}

// Parents the view without keeping its world pose, then resets its local pose so that it sits
// exactly on this rig. A null view leaves the present one in place.
void ArmController::SetHumanWithGun(tarnix::ArmView* view) {
    if (!view) return;
    view->transform().SetParent(&transform(), false);
    view->transform().setLocalPosition(Vector3::zero());
    view->transform().setLocalRotation(engine::Quaternion::identity());
    view->transform().setLocalScale(Vector3::one());
    armView = view;
}

// Keeps one hidden copy of each effect per weapon id, so switching back to a weapon reuses its
// copy. The current slot is pointed at that copy, and OnShootGo shows it.
void ArmController::LoadMuzzleEffect(int weaponId) {
    auto make = [&](engine::Blueprint* bp, std::map<int, engine::Ref<engine::GameObject>>& dic,
                    engine::Ref<engine::GameObject>& slot) {
        if (!bp) return;
        auto it = dic.find(weaponId);
        // The entry may outlive its object, so the reference is tested as well; a dead one is
        // replaced with a new copy.
        if (it != dic.end() && it->second) {
            slot = it->second;
            return;
        }
        engine::GameObject* g = engine::Instantiate(bp);
        g->SetActive(false);
        dic[weaponId] = g;
        slot = g;
    };
    make(muzzleEffectBlueprint.get(), muzzleEffectDic, muzzleEffect);
    make(muzzleBulletEffectBlueprint.get(), muzzleBulletEffectDic, muzzleBulletEffect);
}

// For an unknown weapon the result is the bare folder prefix, not an empty string, so callers
// cannot test for failure with empty().
std::string ArmController::GetWeaponSrc(int weaponId) {
    auto d = tarnix::DataService::instance()->gamePredata();
    if (d) {
        auto it = d->weapons().find(weaponId);
        if (it != d->weapons().end()) return "Blueprints/" + it->second.srcname();
    }
    return "Blueprints/";
}

// Modifiers.

void ArmController::AddAttackVal(int n) {
    currHitDamage = std::max(0, currHitDamage + n);
}
void ArmController::ReplaceAttackVal(int n) {
    currHitDamage = std::max(0, n);
}
// The share is rounded up before it is added: 33 damage with p 10 gives 3.3, so 4 is added and the
// result is 37. With p -10 the share of -3.3 rounds up to -3, leaving 30.
void ArmController::AddAttackPercent(float p) {
    AddAttackVal(static_cast<int>(std::ceil(static_cast<float>(currHitDamage) * p * 0.01f)));
}
// Sets the damage to a share of itself rather than adding one: 33 with p 50 gives 16.5, rounded up
// to 17. Repeated calls compound, since each starts from the current value.
void ArmController::ReplaceAttackPercent(float p) {
    ReplaceAttackVal(static_cast<int>(std::ceil(static_cast<float>(currHitDamage) * p * 0.01f)));
}
// A positive percentage lowers changeMagazineSpeed, so the value behaves like a duration: 2.0 with
// p 25 becomes 1.5. The floor is 0.5, so p 90 gives 0.5 and not 0.2.
void ArmController::AddReloadSpeed(float p) {
    changeMagazineSpeed = std::max(0.5f, changeMagazineSpeed - changeMagazineSpeed * p * 0.01f);
}
void ArmController::ReplaceReloadSpeed(float n) {
    changeMagazineSpeed = std::max(0.5f, n);
}
// Values of 0 or less are ignored, so this cannot lower the rate. The sum is held to 60: 55 plus
// 10 gives 60.
void ArmController::AddCurrentCrit(float n) {
    if (n > 0) currCritRate += n;
    currCritRate = std::clamp(currCritRate, 0.0f, 60.0f);
}
// A value of 0 or less keeps the present rate, so this cannot be used to clear it.
void ArmController::ReplaceCurrentCrit(float n) {
    if (n > 0) currCritRate = n;
    currCritRate = std::clamp(currCritRate, 0.0f, 60.0f);
}
// Unlike the crit rate this has no upper limit; only positive values are added.
void ArmController::AddCurrentAccuracy(float n) {
    if (n > 0) accuracyRate += n;
    accuracyRate = std::max(0.0f, accuracyRate);
}
void ArmController::ReplaceCurrentAccuracy(float n) {
    if (n > 0) accuracyRate = n;
    accuracyRate = std::max(0.0f, accuracyRate);
}

// Shot and state operations.

void ArmController::PlayClip(const std::string& name, float speed) {
    if (!_anim) return;
    if (auto* s = _anim->GetState(name)) s->setSpeed(speed);
    _anim->Play(name);
}

// Hides the last shot's bullet effect and leaves the idle state, so that Update stops falling back
// to the give-up clip. On the new model playReloadAnim plays no part.
void ArmController::OnShootingPrepared(Vector3 /*startPos*/, bool playReloadAnim) {
    if (muzzleBulletEffect) muzzleBulletEffect->SetActive(false);
    _isIdle = false;
    if (NewModel()) {
        armView->Ready([this] {
            // Reaching the Ready state starts the countdown in Update; the aim message follows
            // only after readyTime.
            if (Shooter::curWeapon().hasscope()) isReadyToAim = true;
            PlayReloadSound(0.5f, 1.5f);
        });
        return;
    }
    PlayClip(SHOOTING_PREPARATION_ANIM_NAME(), shootingPreparationSpeed);
    if (playReloadAnim) {
        PlayReloadAnim();
        PlayReloadSound(0.4f, 1.5f);
    }
}

// Places and plays the effects first, then animates the shot, and tells the bullet last. Without
// data nothing happens at all, not even the sound.
void ArmController::OnShootGo(const std::shared_ptr<ShootData>& data, AimController* aimCtrl) {
    if (!data) return;
    Vector3 at = muzzleEffectPos ? muzzleEffectPos->position() : transform().position();
    if (muzzleEffect) {
        // The position is set before LookAt, because the direction to the target is measured from
        // where the effect stands.
        muzzleEffect->transform().setPosition(at);
        muzzleEffect->transform().LookAt(data->fireDirectDestPos);
        if (!muzzleEffect->activeSelf()) muzzleEffect->SetActive(true);
        PlayEffect();
    }
    if (muzzleBulletEffect) {
        muzzleBulletEffect->transform().setPosition(at);
        muzzleBulletEffect->transform().LookAt(data->fireDirectDestPos);
        muzzleBulletEffect->SetActive(true);
        OnPalyBulletEffect(muzzleBulletEffect.get());
    }
    if (SoundController::IsSoundOn() && emissionSound) emissionSound->Play();
    bool machinegun = data->weaponType == tarnix::data::Machinegun;
    // Here the machine gun alone throws out a shell, adds recoil and sends the two animation
    // messages; other weapons only get the Fire call.
    if (NewModel()) {
        armView->Fire();
        if (machinegun) {
            if (gunShellObj)
                GunShellController::SpawnFromWeapon(gunShellOuter ? gunShellOuter.get() : &transform(),
                                                    gunShellObj.get(), gunShellOutDisorderly);
            if (aimCtrl) aimCtrl->ShootWithRecoil();
            engine::Messenger::Broadcast("CHECK_FIRE_ANIM");
            engine::Messenger::Broadcast("SCOPE_ANI_FIRE");
        }
    } else {
        PlayClip("ShootingFire", 1.5f);
        if (data->weaponType == tarnix::data::Shotgun) {
            // The stored length of the clip, not divided by its speed.
            float len = 0;
            // The clip plays at speed 1.5, so a clip of 1.5 seconds ends after 1 second and the
            // reload follows half a second later. With no such clip the delay is 0.
            if (_anim)
                if (auto* c = _anim->GetClip("ShootingFire")) len = c->length();
            // The rig may be destroyed before the delay is over, so the callback holds a checked
            // reference instead of a bare this.
            engine::Ref<ArmController> self(this);
            // The handle is kept so that SwapFocusPrepareGiveupAnim can cancel a reload still
            // waiting.
            playReloadCor = tarnix::Game::DelayedCall(
                [self] {
                    if (!self) return;
                    self->PlayReloadAnim();
                    self->PlayReloadSound(0.4f, 1.5f);
                },
                len);
        }
    }
    // ArcheryAdapter answers this message by starting its bullet's flight, so machine gun shots
    // show no such bullet.
    if (!machinegun) engine::Messenger::Broadcast("SHOOT_GO", data);
}

// Brings the rig back to rest after a shot or a given-up aim. A cancelled shot always plays the
// release clip. Otherwise the release clip needs both fast shooting and a previous status of
// Aiming or Loosing; an Aiming status without fast shooting plays the give-up clip.
void ArmController::OnBattleReset(AimController* ctrl, int prevStatus, bool isCancelShoot) {
    engine::Debug::Log("OnShootingGiveUp Successfully");
    bool released = prevStatus == static_cast<int>(Shooter::Shoot_Status::Aiming) ||
                    prevStatus == static_cast<int>(Shooter::Shoot_Status::Loosing);
    if ((released && tarnix::ContrastTest::fastShooting()) || isCancelShoot)
        PlayClip("ShootingRelease", 1.5f);
    else if (_anim)
        _anim->Play("ShootingGiveup");
    _isIdle = true;
    if (armView) {
        if (auto* gun = armView->gunAnimator()) gun->setEnabled(true);
        for (engine::Animator* a :
             {armView->gunAnimator(), armView->armAnimator(), armView->shellAnimator()}) {
            if (!a || !a->hasController()) continue;
            // Undoes the flag set by PlayReloadAnim before Idle is started, so that the animators
            // do not rest with reloading still on.
            a->SetBool("IsReloading", false);
            a->Play("Idle");
        }
    }
    PlayBattleResetSound();
    if (Shooter::curWeapon().weapontype() != tarnix::data::Machinegun)
        engine::Messenger::Broadcast("BATTLE_RESET", ctrl, static_cast<Shooter::Shoot_Status>(prevStatus),
                                     isCancelShoot);
}

// Passes both callbacks to the view, which runs each at most once: enter when the fill begins and
// exit when it ends. On the old model neither is called, so a caller must not wait for them there.
void ArmController::OnWeaponFill(int costBullets, std::function<void(int)> onFillEnterOnce,
                                 std::function<void()> onFillExitOnce) {
    if (!Pressed() && mShooter) mShooter->checkCrossHair = false;
    if (!NewModel()) return;
    armView->Fill(
        costBullets,
        [this, costBullets, enter = std::move(onFillEnterOnce)] {
            if (Shooter::curWeapon().weapontype() != tarnix::data::Machinegun)
                PlayFillBulletsSound(fillByClip ? 1 : costBullets, fillDelay, fillInterval);
            if (enter) enter(costBullets);
            engine::Messenger::Broadcast("ON_SWITCH_SCOPE", false);
        },
        std::move(onFillExitOnce));
}

// Sound and scope message wait for the view to reach its Reload state, so they start with the
// movement and not with the request.
void ArmController::OnReload() {
    if (!NewModel()) return;
    armView->Reload([this] {
        engine::Messenger::Broadcast("SCOPE_ANI_RELOAD");
        PlayReloadSound(0, 1);
    });
}

// On the old model the action is dropped without being run; the same holds for OnAim and OnReday.
void ArmController::OnIdle(std::function<void()> action) {
    if (NewModel()) armView->Idle(std::move(action));
}
void ArmController::OnAim(std::function<void()> action) {
    if (NewModel()) armView->Aim(std::move(action));
}
void ArmController::OnReday(std::function<void()> action) {
    if (NewModel()) armView->Ready(std::move(action));
}
void ArmController::OnRelax() {
    if (NewModel()) armView->Relax();
}

// Playing time of the preparation clip: 1.2 seconds at speed 1.5 gives 0.8. A speed of 0 or a
// missing clip gives 0.
float ArmController::prepareAnimDuration() const {
    if (!_anim || shootingPreparationSpeed == 0) return 0;
    auto* c = _anim->GetClip(SHOOTING_PREPARATION_ANIM_NAME());
    return c ? c->length() / shootingPreparationSpeed : 0;
}

float ArmController::GetAnimReadyLen() const {
    float len = armView ? armView->GetAnimLen("Ready") : 0;
    // GetAnimLen reports a missing clip as 0, so a length near zero means falling back to the old
    // model's preparation clip. The view's length is returned as stored, not divided by
    // readySpeed.
    return std::fabs(len) < 1e-6f ? prepareAnimDuration() : len;
}

// Used by the clip path as well, since the gun, arm and shell animators belong to armView. An
// animator that is absent or has no controller is passed over.
void ArmController::PlayReloadAnim() {
    if (!armView) return;
    for (engine::Animator* a : {armView->gunAnimator(), armView->armAnimator(), armView->shellAnimator()}) {
        if (!a || !a->hasController()) continue;
        a->SetBool("IsReloading", true);
        a->Play("Reload");
        a->setSpeed(shootingPreparationSpeed);
    }
}

// Scoped weapons and those that need no reload stay silent. A rig with its own reloadSound uses
// reloadSoundDelay, and both arguments are then ignored.
void ArmController::PlayReloadSound(float reloadDelay, float bulletDelay) {
    if (!needReload || Shooter::curWeapon().hasscope()) return;
    if (!reloadSound) {
        WeaponSounds::Play("clip_sidefront", reloadDelay);
        WeaponSounds::Play("casing_45mm", bulletDelay);
    } else if (SoundController::IsSoundOn()) {
        reloadSound->PlayDelayed(reloadSoundDelay);
    }
}

// Stops the two reload sounds first, so that a reset during a reload does not leave them playing
// over the closing one.
void ArmController::PlayBattleResetSound() {
    WeaponSounds::Stop("clip_sidefront");
    WeaponSounds::Stop("casing_45mm");
    WeaponSounds::Play("clip_sideback", 0);
}

void ArmController::PlayFillBulletsSound(int loopCount, float delay, float interval) {
    if (hasFillOpenSound) {
        WeaponSounds::Play("gun_S686_open", 0);
        WeaponSounds::Play("gun_S686_close", static_cast<float>(loopCount) * interval + delay);
    }
    for (int i = 0; i < loopCount; ++i)
        Invoke([] { WeaponSounds::Play("wep_insert_bul", 0); }, static_cast<float>(i) * interval + delay);
}

void ArmController::PlayEffect() {
    if (muzzleEffect) PlayParticles(muzzleEffect.get());
}

void ArmController::OnPalyBulletEffect(engine::GameObject* effect) {
    if (!effect) return;
    if (!particlesCached_) {
        particles = effect->GetComponentsInChildren<engine::ParticleSystem>(true);
        particlesCached_ = true;
    }
    for (auto* ps : particles)
        if (ps) ps->Play(false);
}

// Takes the handle by reference and empties it, so a second call finds nothing to cancel.
void ArmController::OnStopRoutine(engine::RoutineHandle& routine) {
    if (routine) tarnix::Game::CancelCall(routine);
    routine = {};
}

// Each attachment point holds one part, so the former part is destroyed before the new one is
// loaded. If the blueprint cannot be found, the point is left empty.
void ArmController::AttachToGun(const std::string& blueprintName, const std::string& blueprintAttach) {
    if (blueprintName.empty() || blueprintAttach.empty()) return;
    if (auto it = mPartsOfGunDict.find(blueprintAttach); it != mPartsOfGunDict.end()) {
        if (it->second) engine::Destroy(it->second.get());
        mPartsOfGunDict.erase(it);
    }
    auto* bp = engine::Resources::Load<engine::Blueprint>("Blueprints/PartsOfGun/" + blueprintName);
    if (!bp) {
        engine::Debug::LogError("PartsOfGun blueprint is null !!!");
        return;
    }
    engine::Transform* node =
        HostUtils::FindChild(partsOfGunAttach ? partsOfGunAttach.get() : &transform(), blueprintAttach);
    engine::GameObject* part = engine::Instantiate(bp, node);
    part->transform().setLocalPosition(Vector3::zero());
    part->transform().setLocalScale(Vector3::one());
    part->transform().setLocalRotation(engine::Quaternion::identity());
    mPartsOfGunDict[blueprintAttach] = part;
    if (part->GetComponentInChildren<InfraredRayContrl>(true)) ShowLaserSights(Shooter::curWeapon().id());
}

// Switches between magazines that are already children of the node: the one with the given name is
// shown and its siblings are hidden. If no name matches, all of them end up hidden.
void ArmController::DisplayGunMagzine(const std::string& blueprintName, const std::string& blueprintAttach) {
    if (blueprintName.empty() || blueprintAttach.empty()) return;
    engine::Transform* node =
        HostUtils::FindChild(partsOfGunAttach ? partsOfGunAttach.get() : &transform(), blueprintAttach);
    if (!node) return;
    for (int i = 0; i < node->childCount(); ++i) {
        engine::Transform* c = node->GetChild(i);
        c->gameObject().SetActive(c->gameObject().name() == blueprintName);
    }
}

void ArmController::OnPlayerMove(float ratio) {
    if (!_anim) return;
    // The player may have been switched off by Awake or by the last OnMoveOver, so it is enabled
    // before the run clip starts.
    _anim->setEnabled(true);
    PlayClip("Run", ratio);
}

void ArmController::OnMoveOver() {
    if (!_anim) return;
    if (_anim->IsPlaying("Run")) _anim->Stop("Run");
    _anim->setEnabled(false);
}

// Exchanges the clips behind fixed names, so the rest of the class can go on playing the same
// names. The first call puts the focus clip under the preparation, release and give-up names and
// keeps the originals under the backup and focus names; the next call puts them back.
void ArmController::SwapFocusPrepareGiveupAnim() {
    if (!_anim) return;
    isShotgunFocus = !isShotgunFocus;
    // Turning the mode off also drops a reload still waiting from the last shotgun shot.
    if (!isShotgunFocus) OnStopRoutine(playReloadCor);
    const std::string P = SHOOTING_PREPARATION_ANIM_NAME(), PB = P + "_backup";
    engine::Ref<engine::AnimationClip> G = _anim->GetClip("ShootingGiveup");
    engine::Ref<engine::AnimationClip> F = _anim->GetClip("ShootingFocus");
    engine::Ref<engine::AnimationClip> Pc = _anim->GetClip(P);
    engine::Ref<engine::AnimationClip> PBc = _anim->GetClip(PB);
    // On the first call no backup exists, so the focus clip is stored there and then swapped into
    // the preparation name.
    if (!PBc && F) {
        _anim->AddClip(F.get(), PB);
        PBc = F;
    }
    engine::Ref<engine::AnimationClip> R = _anim->GetClip("ShootingRelease");
    engine::Ref<engine::AnimationClip> RB = _anim->GetClip("ShootingRelease_backup");
    if (!RB && F) {
        _anim->AddClip(F.get(), "ShootingRelease_backup");
        RB = F;
    }
    // Both names are cleared before either is filled again. The clips were fetched earlier, since
    // they could no longer be looked up by name after the removal.
    auto swap = [&](const std::string& a, engine::Ref<engine::AnimationClip> ca, const std::string& b,
                    engine::Ref<engine::AnimationClip> cb) {
        _anim->RemoveClip(a);
        _anim->RemoveClip(b);
        if (ca) _anim->AddClip(ca.get(), b);
        if (cb) _anim->AddClip(cb.get(), a);
    };
    swap(P, Pc, PB, PBc);
    swap("ShootingRelease", R, "ShootingRelease_backup", RB);
    swap("ShootingGiveup", G, "ShootingFocus", F);
}

void ArmController::Update() {
    // Checks that the state exists, because not every rig needs to have a give-up clip.
    if (_anim && _anim->enabled() && !_anim->isPlaying() && _isIdle && _anim->GetState("ShootingGiveup"))
        _anim->Play("ShootingGiveup");
    // Runs before the countdown below, so that letting go in the very frame the time is up still
    // cancels the aim. The message is sent on each update for as long as the condition holds.
    if (armView && (armView->isAim() || armView->isReady()) && !Pressed() &&
        Shooter::curWeapon().hasscope()) {
        readyTimer = 0;
        isReadyToAim = false;
        engine::Messenger::Broadcast("ON_END_TOUCH_TO_IDLE");
    }
    if (isReadyToAim) {
        readyTimer += engine::Time::deltaTime();
        if (readyTimer >= readyTime) {
            isReadyToAim = false;
            readyTimer = 0;
            engine::Messenger::Broadcast("ON_READY_TO_AIM");
        }
    }
}

// The text "hasScope" is bound to _hasScope, not to the hasScope member that Awake fills from it.
ENGINE_COMPONENT_TYPES(ArmController) {
    engine::ComponentTypes::Define<ArmController>("ArmController")
        .Base<engine::Component>()
        .Field("anim", &ArmController::_anim)
        .Field("armView", &ArmController::armView)
        .Field("crosshairName", &ArmController::crosshairName)
        .Field("hasScope", &ArmController::_hasScope)
        .Field("crosshairPosition", &ArmController::crosshairPosition)
        .Field("crosshairRotation", &ArmController::crosshairRotation)
        .Field("crosshairScale", &ArmController::crosshairScale)
        .Field("eyeCamFOV", &ArmController::eyeCamFOV)
        .Field("eyeCamPosZ", &ArmController::eyeCamPosZ)
        .Field("scopeFOV", &ArmController::scopeFOV)
        .Field("rotateSpeedRatio", &ArmController::rotateSpeedRatio)
        .Field("bulletSpeed", &ArmController::bulletSpeed)
        .Field("shootingDelay", &ArmController::shootingDelay)
        .Field("bulletsInOneShoot", &ArmController::bulletsInOneShoot)
        .Field("oneBulletShootDelay", &ArmController::oneBulletShootDelay)
        .Field("changeMagazineSpeed", &ArmController::changeMagazineSpeed)
        .Field("fireSpeed", &ArmController::fireSpeed)
        .Field("reloadSpeed", &ArmController::reloadSpeed)
        .Field("readySpeed", &ArmController::readySpeed)
        .Field("recoilOffset", &ArmController::recoilOffset)
        .Field("recoilOffsetTime", &ArmController::recoilOffsetTime)
        .Field("shootingPreparationSpeed", &ArmController::shootingPreparationSpeed)
        .Field("ZoomInCallDelay", &ArmController::ZoomInCallDelay)
        .Field("shootingFocusDelay", &ArmController::shootingFocusDelay)
        .Field("shootingFocusDuration", &ArmController::shootingFocusDuration)
        .Field("partsOfGunAttach", &ArmController::partsOfGunAttach)
        .Field("glove", &ArmController::glove)
        .Field("needReload", &ArmController::needReload)
        .Field("reloadSoundDelay", &ArmController::reloadSoundDelay)
        .Field("fillDelay", &ArmController::fillDelay)
        .Field("fillInterval", &ArmController::fillInterval)
        .Field("hasFillOpenSound", &ArmController::hasFillOpenSound)
        .Field("fillByClip", &ArmController::fillByClip)
        .Field("gunShellOuter", &ArmController::gunShellOuter)
        .Field("gunShellObj", &ArmController::gunShellObj)
        .Field("gunShellOutDisorderly", &ArmController::gunShellOutDisorderly)
        .Field("emissionSound", &ArmController::emissionSound)
        .Field("reloadSound", &ArmController::reloadSound)
        .Field("muzzleEffectPos", &ArmController::muzzleEffectPos)
        .Field("muzzleEffectBlueprint", &ArmController::muzzleEffectBlueprint)
        .Field("muzzleBulletEffectBlueprint", &ArmController::muzzleBulletEffectBlueprint);
}
