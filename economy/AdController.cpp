/*
 * Spaces out interstitial ads by server time: a broadcast on RefreshChannel stamps the present
 * time, and CanPlayInterstitial compares against that stamp.
 */
#include "economy/AdController.h"

#include "economy/EconomyHooks.h"
#include "engine/ComponentTypes.h"
#include "engine/Messenger.h"

bool AdController::CanPlayInterstitial() {
    return EconomyHooks::Get().serverNow() - lastAdPlayTime > TimeInterval;
}

void AdController::RefreshLastPlayTime() {
    lastAdPlayTime = EconomyHooks::Get().serverNow();
}

void AdController::Awake() {
    listener_ = engine::Messenger::Listen(RefreshChannel, [] { RefreshLastPlayTime(); });
    engine::Messenger::MarkAsPermanent(RefreshChannel);
}

// Stamps the start as if an ad had just played, so the first interstitial also waits out
// TimeInterval. Awake must have added the listener before.
void AdController::Start() {
    engine::Messenger::Broadcast(RefreshChannel);
}

ENGINE_COMPONENT_TYPES(AdController) {
    engine::ComponentTypes::Define<AdController>("AdController").Base<engine::Component>();
}
