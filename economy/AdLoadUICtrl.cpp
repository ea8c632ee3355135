/*
 * Swaps the ad mark for the loading mark and back, keeping a matching loading flag.
 */
#include "economy/AdLoadUICtrl.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"

// Sets fixed states and toggles nothing, so a repeated call changes nothing; either object may be
// unset.
void AdLoadUICtrl::OnLoading() {
    loading_ = true;
    if (goAdPoint) goAdPoint->SetActive(false);
    if (goLoadPoint) goLoadPoint->SetActive(true);
}

void AdLoadUICtrl::OnCancelLoad() {
    loading_ = false;
    if (goAdPoint) goAdPoint->SetActive(true);
    if (goLoadPoint) goLoadPoint->SetActive(false);
}

ENGINE_COMPONENT_TYPES(AdLoadUICtrl) {
    engine::ComponentTypes::Define<AdLoadUICtrl>("AdLoadUICtrl")
        .Base<engine::Component>()
        .Field("goAdPoint", &AdLoadUICtrl::goAdPoint)
        .Field("goLoadPoint", &AdLoadUICtrl::goLoadPoint);
}
