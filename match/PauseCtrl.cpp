/*
 * Builds a TargetPause whose hooks reach the view, the targets, the level clock and the HUD, and
 * lends it to the ShootView as a raw pointer. PauseCtrl stays the owner, so OnDestroy takes the
 * pointer back before the object goes. PauseOrStart and the frame updates are passed on to it, and
 * do nothing before Awake has built it.
 */
#include "match/PauseCtrl.h"

#include "engine/ComponentTypes.h"
#include "match/ShootMediator.h"
#include "match/ShootView.h"
#include "match/TargetStateContrlUI.h"
#include "shooting/PlayerInfo.h"
#include "targets/TargetManager.h"

void PauseCtrl::Awake() {
    if (!view) view = GetComponent<ShootView>();
    // The hooks capture this Ref instead of the component and test it on every call, so they do
    // nothing once the view is gone.
    engine::Ref<ShootView> v = view;
    TargetPauseHooks h;
    h.viewPause = [v](bool paused) {
        if (v) v->OnPause(paused);
    };
    h.targets = [v](bool running) {
        TargetManager* targets = TargetManager::Instance();
        ShootMediator* mediator = v ? v->mMediator : nullptr;
        // The targets of the player's current round get the factor 1 to run and 0 to stand still.
        if (targets && mediator && mediator->CurPlayer())
            targets->OnPauseOrStart(mediator->CurPlayer()->curRound, running ? 1.0f : 0.0f);
    };
    // Only a timed level has a clock to hold.
    h.levelTimer = [v](bool enabled) {
        ShootMediator* mediator = v ? v->mMediator : nullptr;
        // A resume within the start count-down leaves the clock to the count-down's end.
        if (mediator && mediator->challenge().ConstraintType == Zt::Protobuf::Enum_ConstraintType::Time)
            v->timerEnable = enabled && v->clockStarted() && !v->over();
    };
    h.hud = [v](bool paused) {
        if (v && v->targetStateContrlUI) v->targetStateContrlUI->OnPauseOrStart(paused);
    };
    // Set whatever the level; the levelTimer hook tests the constraint type itself at the time of
    // the call.
    h.timedLevel = true;
    pause_ = std::make_unique<TargetPause>(std::move(h));
    if (view) view->pauseCtrl = pause_.get();
}

void PauseCtrl::Update() {
    // The first frame does nothing: the match is still being set up.
    if (!started_) {
        started_ = true;
        return;
    }
    if (pause_) pause_->Update();
}

void PauseCtrl::OnDestroy() {
    // Cleared only while the view still points at this object, so a pointer set by another owner
    // survives.
    if (view && pause_ && view->pauseCtrl == pause_.get()) view->pauseCtrl = nullptr;
}

void PauseCtrl::PauseOrStart(bool isPause) {
    if (pause_) pause_->PauseOrStart(isPause);
}

ENGINE_COMPONENT_TYPES(PauseCtrl) {
    engine::ComponentTypes::Define<PauseCtrl>("PauseCtrl")
        .Base<engine::Component>()
        .Field("view", &PauseCtrl::view);
}
