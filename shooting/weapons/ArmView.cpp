/*
 * Turns requests such as Ready, Aim or Fill into animator triggers and tells the caller when the
 * animator gets there. A request stores its callback and sets a trigger; Update looks at the state
 * on layer 0 each frame and runs the matching callback once. A new request of the same kind
 * replaces a callback that has not run yet. Without the new model or a controller, Update does
 * nothing and the callbacks stay stored.
 */
#include "shooting/weapons/ArmView.h"

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "shooting/Shooter.h"

namespace tarnix {

void ArmView::Set(const std::string& trigger) {
    if (_anim) _anim->SetTrigger(trigger);
}
void ArmView::Reset(const std::string& trigger) {
    if (_anim) _anim->ResetTrigger(trigger);
}
void ArmView::SetInt(const std::string& name, int v) {
    if (_anim) _anim->SetInteger(name, v);
}

void ArmView::RunOnce(Action& a) {
    // Cleared before it runs, so that the callback may store the next one.
    if (!a) return;
    Action run = std::move(a);
    a = nullptr;
    run();
}

bool ArmView::ScopedWeapon() {
    return Shooter::curWeapon().hasscope();
}

// Compares against the state the animator is in now, so a trigger just set does not count until
// the animator has moved.
bool ArmView::InState(std::initializer_list<const char*> names) const {
    if (!testNewModel || !_anim || !_anim->hasController()) return false;
    auto info = _anim->GetCurrentAnimatorStateInfo(0);
    for (const char* n : names)
        if (info.IsName(n)) return true;
    return false;
}

void ArmView::Idle(Action onIdleOnce) {
    onShootIdleOnce = std::move(onIdleOnce);
    if (ScopedWeapon()) {
        SetInt("CostBullets", 0);
        Reset("Ready");
        Reset("Fill");
        Set("Idle");
    } else {
        Set("Idle");
        Reset("Ready");
    }
}

void ArmView::Ready(Action once) {
    onReadyOnce = std::move(once);
    Reset("Idle");
    Set("Ready");
}

// Clears the triggers that have not been used yet, so that a late fill or reload does not pull the
// arm out of the aim.
void ArmView::Aim(Action once) {
    onAimEnterOnce = std::move(once);
    Reset("Fill");
    Reset("Ready");
    Reset("Reload");
    Set("Aim");
}

void ArmView::Reload(Action once) {
    onShootReloadOnce = std::move(once);
    Set("Reload");
}

void ArmView::Fill(int costBullets, Action onEnter, Action onExit) {
    onFillEnterOnce = std::move(onEnter);
    onFillExitOnce = std::move(onExit);
    // The count is set before the trigger, so it is already in place when the animator takes the
    // transition.
    SetInt("CostBullets", costBullets);
    // A reload asked for while the last one played would cut the fill short, and its end would never come.
    Reset("Fire");
    Reset("Reload");
    Set("Fill");
}

void ArmView::LayDown() {
    Reset("Fill");
    Set("LayDown");
}
void ArmView::LayUp() {
    Reset("LayDown");
    Set("LayUp");
}
void ArmView::LayUpIdle() {
    Reset("LayDownIdle");
    Set("LayUpIdle");
}

// Values of 0 or less are ignored and the animator keeps its last multiplier.
void ArmView::SetFillWeaponSpeed(float speed) {
    if (speed > 0 && _anim) _anim->SetFloat("MulSpeed", speed);
}
void ArmView::SetFireSpeed(float speed) {
    if (speed > 0 && _anim) _anim->SetFloat("FireSpeed", speed);
}

// Gives the stored length of the first clip with this name, without any speed applied.
// ArmController relies on the 0 for a missing clip.
float ArmView::GetAnimLen(const std::string& clipName) const {
    if (!_anim || !_anim->runtimeAnimatorController()) return 0;
    for (engine::AnimationClip* c : _anim->runtimeAnimatorController()->animationClips())
        if (c && c->name() == clipName) return c->length();
    return 0;
}

void ArmView::OnFillEnd() {
    // Reset before the callback runs, because the callback may start another fill with a count of
    // its own.
    SetInt("CostBullets", 0);
    RunOnce(onFillExitOnce);
}

void ArmView::OnIdleEnter() {
    // A fill asked for on the way back to rest is still to play: its end is what the caller waits for.
    if (!ScopedWeapon() && !onFillExitOnce) {
        SetInt("CostBullets", 0);
        Reset("Idle");
        Reset("Fill");
    }
    RunOnce(onShootIdleOnce);
}

// Runs every frame spent in a state, so the callbacks depend on RunOnce to fire a single time. If
// the animator is already in the requested state, the callback runs on the next pass.
void ArmView::Update() {
    if (!testNewModel || !_anim || !_anim->hasController()) return;
    auto info = _anim->GetCurrentAnimatorStateInfo(0);
    if (info.IsName("Fill_Before"))
        RunOnce(onFillEnterOnce);
    else if (info.IsName("Fill_After"))
        OnFillEnd();
    else if (info.IsName("Idle"))
        OnIdleEnter();
    else if (info.IsName("Ready"))
        RunOnce(onReadyOnce);
    else if (info.IsName("Reload"))
        RunOnce(onShootReloadOnce);
    else if (info.IsName("Aim"))
        RunOnce(onAimEnterOnce);
}

}  // namespace tarnix

ENGINE_COMPONENT_TYPES(ArmView) {
    using tarnix::ArmView;
    engine::ComponentTypes::Define<ArmView>("ArmView")
        .Base<engine::Component>()
        .Field("gunAnimator", &ArmView::_gunAnimator)
        .Field("armAnimator", &ArmView::_armAnimator)
        .Field("shellAnimator", &ArmView::_shellAnimator)
        .Field("anim", &ArmView::_anim)
        .Field("testNewModel", &ArmView::testNewModel);
}
