// The shooter's cameras: the scope camera and its picture, the scope's clips, and where the eye and the
// follow camera stand on a field.
#include <cstdio>
#include <string>

#include "data/DataService.h"
#include "engine/Messenger.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "shooting/Shooter.h"
#include "shooting/camera/LocalMoveCamera.h"
#include "shooting/weapons/CrosshairObject.h"
#include "shooting/weapons/CrosshairsMonitor.h"

using engine::Vector3;

namespace {

// The far clip of the open range and of every other field.
constexpr float kOpenRangeFarClip = 3000;
constexpr float kFieldFarClip = 1300;
// The eye and the follow camera stand this far above the player's place.
const Vector3 kEyeHeight{0, 5, 0};

// A field record's player place, "x,y,z"; false for an empty or unreadable one.
bool ParsePlace(const std::string& text, Vector3& out) {
    float x = 0, y = 0, z = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), " %f , %f , %f %c", &x, &y, &z, &tail) != 3) return false;
    out = {x, y, z};
    return true;
}

void PlayClip(engine::Camera* camera, const char* clip, float speed) {
    auto* anim = camera ? camera->gameObject().GetComponent<engine::Animation>() : nullptr;
    if (!anim) return;
    if (auto* state = anim->GetState(clip)) state->setSpeed(speed);
    anim->Play(clip);
}

}  // namespace

void Shooter::BindScopeChannels() {
    scopeChannels_.emplace_back(
        "SCOPE_ANI_FIRE", engine::Messenger::AddListener("SCOPE_ANI_FIRE", [this] { PlayScopeFireAni(); }));
    scopeChannels_.emplace_back(
        "SCOPE_ANI_RELOAD",
        engine::Messenger::AddListener("SCOPE_ANI_RELOAD", [this] { PlayScopeReloadAni(); }));
    scopeChannels_.emplace_back(
        "ON_SWITCH_SCOPE",
        engine::Messenger::AddListener("ON_SWITCH_SCOPE", [this](bool open) { OnSwitchScope(open); }));
}

namespace {

// The spreading crosshair: the loaded crosshair's, else the one of the match screen.
CrosshairsMonitor* MonitorOf(engine::GameObject* crosshair) {
    CrosshairsMonitor* monitor =
        crosshair ? crosshair->GetComponentInChildren<CrosshairsMonitor>(true) : nullptr;
    // A hidden crosshair is an inactive one: it must still be found to come back.
    return monitor ? monitor : engine::FindObjectOfType<CrosshairsMonitor>(true);
}

}  // namespace

void Shooter::SwitchMonitorForScope(bool open) {
    if (!open && isFillingBullets) return;
    if (CrosshairsMonitor* monitor = MonitorOf(Go_Crosshair.get()))
        monitor->setCrossHairState(open ? CrossHairStateType::Hide : CrossHairStateType::Show);
}

void Shooter::BindCrosshairAnimation() {
    // The machine gun's phases go to the spreading crosshair, every other weapon's to the crosshair model.
    OnBowAnimation = [this](Bow_Anim anim) {
        if (weaponType() == tarnix::data::Machinegun) {
            if (CrosshairsMonitor* monitor = MonitorOf(Go_Crosshair.get()))
                monitor->PlayAnimWithMachinegun(anim);
            return;
        }
        if (auto* crosshair =
                Go_Crosshair ? Go_Crosshair->GetComponentInChildren<CrosshairObject>(true) : nullptr)
            crosshair->PlayAnim(anim);
    };
}

void Shooter::UnbindScopeChannels() {
    for (const auto& [channel, id] : scopeChannels_) engine::Messenger::RemoveListener(channel, id);
    scopeChannels_.clear();
}

void Shooter::SetTransScope(engine::Transform* scope, engine::Transform* rayPoint) {
    m_transScopePos = scope;
    m_transRayPoint = rayPoint;
}

void Shooter::UpdateScopeCam() {
    if (!scopeCam) return;
    auto d = tarnix::DataService::instance()->gamePredata();
    if (!d) return;
    engine::Transform& t = scopeCam->transform();
    const auto& at = d->crosshairtrans().position();
    t.setLocalPosition(Vector3(at.x(), at.y(), t.localPosition().z));
    scopeCam->setFieldOfView(d->scopefov());
}

void Shooter::PlayScopeFireAni() {
    if (!armCtrl) return;
    PlayClip(scopeCam.get(), "ScopeFireAni", armCtrl->ScopeFireAniSpeed);
}

void Shooter::PlayScopeReloadAni() {
    if (!armCtrl || !armCtrl->needReload || !HasScope()) return;
    PlayClip(scopeCam.get(), "ScopeReloadAni", armCtrl->ScopeReloadAniSpeed);
}

void Shooter::AutoAim() {
    if (armCtrl) armCtrl->OnShootingPrepared(Vector3::zero(), false);
}

float Shooter::FarClipFor(const std::string& fieldName) {
    return fieldName == "field" ? kOpenRangeFarClip : kFieldFarClip;
}

void Shooter::SetPos(const std::string& fieldName, const Zt::Protobuf::ProFieldDataCfg* fieldCfg) {
    adjustCamera(fieldName, fieldCfg);
}

void Shooter::adjustCamera(const std::string& fieldName, const Zt::Protobuf::ProFieldDataCfg* fieldCfg) {
    const float farClip = FarClipFor(fieldName);
    if (eyeCamera) {
        eyeCamera->setFarClipPlane(farClip);
        if (engine::Transform* stand = eyeCamera->transform().parent()) {
            Vector3 place;
            if (fieldCfg && fieldCfg->DefaultPlayerPos && ParsePlace(*fieldCfg->DefaultPlayerPos, place))
                stand->setPosition(place);
            stand->setPosition(stand->position() + kEyeHeight);
        }
    }
    if (followCam) {
        if (engine::Camera* cam = followCam->curCamera()) cam->setFarClipPlane(farClip);
        followCam->transform().setPosition(followCam->transform().position() + kEyeHeight);
    }
}

LocalMoveCamera* Shooter::FindFollowCamera() const {
    return transform().root().gameObject().GetComponentInChildren<LocalMoveCamera>(true);
}
