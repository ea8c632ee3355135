/*
 * Ends a reload when the "OnFillComplete" event arrives: the shooter goes back to aiming and drag
 * input is switched on again.
 */
#include "match/OnFillAfterEvent.h"

#include "engine/ComponentTypes.h"
#include "frame/input/DragProcessor.h"
#include "shooting/Shooter.h"
#include "shooting/weapons/ArmController.h"

void OnFillAfterEvent::Awake() {
    if (!armContrl) armContrl = GetComponentInParent<ArmController>();
    AddEventHandler("OnFillComplete", [this] { OnFillComplete(); });
}

void OnFillAfterEvent::OnFillComplete() {
    Shooter* shooter = armContrl ? armContrl->mShooter : nullptr;
    // isFillComplete works once: it is cleared below, so a repeated event does nothing until it is
    // set again. A Machinegun leaves here with its flags untouched.
    if (!shooter || !shooter->isFillComplete || shooter->weaponType() == tarnix::data::Machinegun) return;
    shooter->isFillComplete = false;
    shooter->SetStatusAim();
    Zt::Util::DragProcessor::IsActivated = true;
    shooter->isFillingBullets = false;
}

ENGINE_COMPONENT_TYPES(OnFillAfterEvent) {
    engine::ComponentTypes::Define<OnFillAfterEvent>("OnFillAfterEvent")
        .Base<engine::Component>()
        .Field("armContrl", &OnFillAfterEvent::armContrl);
}
