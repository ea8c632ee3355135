// The new arm model's front to its animator: triggers, the fill's bullet count, animation speeds, the state
// the model is in, and one-shot callbacks run when a state is entered.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/animation/Animator.h"

namespace tarnix {

// Control goes out through Set, Reset and SetInt, and comes back in two ways: the state queries
// ask through InState, and the enter and end handlers run the callbacks that Idle, Ready, Aim,
// Reload and Fill were given.
class ArmView : public engine::Component {
  public:
    using Action = std::function<void()>;

    engine::Ref<engine::Animator> _gunAnimator, _armAnimator, _shellAnimator, _anim;
    bool testNewModel = false;

    engine::Animator* gunAnimator() const { return _gunAnimator.get(); }
    engine::Animator* armAnimator() const { return _armAnimator.get(); }
    engine::Animator* shellAnimator() const { return _shellAnimator.get(); }

    void Idle(Action onIdleOnce);
    void Exit() { Set("Exit"); }
    void Ready(Action once);
    void Aim(Action once);
    void Fire() { Set("Fire"); }
    void Reload(Action once);
    void Relax() { Set("Relax"); }
    // Takes two callbacks for the two ends of a fill: OnFillEnter runs the one for entering, and
    // the other belongs to the exit.
    void Fill(int costBullets, Action onEnter, Action onExit);
    void LayDown();
    void LayUp();
    void LayDownIdle() { Set("LayDownIdle"); }
    void LayUpIdle();
    void SetRoundCostBullets(int n) { SetInt("CostBullets", n); }
    void ResetRoundCostBullets() { SetInt("CostBullets", 0); }
    // Gives 0 without an animator, so a caller cannot tell that case from a count that was reset
    // to 0.
    int costBullets() const { return _anim ? _anim->GetInteger("CostBullets") : 0; }
    void SetFillWeaponSpeed(float speed);
    void SetFireSpeed(float speed);
    // Length of the first clip of that name in the animator's controller; 0 when there is none.
    float GetAnimLen(const std::string& clipName) const;

    void OnFillEnter() { RunOnce(onFillEnterOnce); }
    void OnReadyEnter() { RunOnce(onReadyOnce); }
    // The reload callback waits in onShootReloadOnce, not in a slot named after this handler.
    void OnReloadEnter() { RunOnce(onShootReloadOnce); }
    void OnAimEnter() { RunOnce(onAimEnterOnce); }
    void OnFillEnd();
    void OnIdleEnter();

    // Wider than isAim: firing and reloading count as aiming too. In the state Fire, isAiming is
    // true while isAim is false.
    bool isAiming() const { return InState({"Aim", "Fire", "Reload"}); }
    bool isAim() const { return InState({"Aim"}); }
    // Idle passes here although isAiming rejects it, and Fire fails here although isAiming accepts
    // it.
    bool isManualFill() const { return InState({"Aim", "Reload", "Idle"}); }
    bool isLayDown() const { return InState({"LayDown"}); }
    bool isFiring() const { return InState({"Fire"}); }
    bool isIdle() const { return InState({"Idle"}); }
    bool isReady() const { return InState({"Ready"}); }
    bool isReload() const { return InState({"Reload"}); }

    void Update() override;

  private:
    void Set(const std::string& trigger);
    void Reset(const std::string& trigger);
    void SetInt(const std::string& name, int v);
    bool InState(std::initializer_list<const char*> names) const;
    // Takes the slot by reference, so it can change the member itself and not just a copy of the
    // callback.
    static void RunOnce(Action& a);
    static bool ScopedWeapon();

    // Each event has a single slot and no queue, so at most one callback can wait for it at a
    // time.
    Action onShootIdleOnce, onReadyOnce, onShootReloadOnce, onFillEnterOnce, onFillExitOnce, onAimEnterOnce;
};

}  // namespace tarnix
