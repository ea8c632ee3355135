/*
 * Sends billing commands to the Java store bridge and passes its answers on to listeners. Init and
 * Purchase go out through NativeInterface, whose OnNativeCall brings results back to
 * OnPurchasesUpdated or OnError. Errors in startup, purchase query or acknowledgement book a
 * delayed new Init through reinit, limited by loopCount, which a purchase update refills.
 */
#include "services/IAPManager.h"

#include <algorithm>
#include <charconv>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/services/PlatformServices.h"
#include "frame/Game.h"
#include "frame/util/TextParts.h"
#include "services/NativeInterface.h"

namespace tarnix {

// Sends the context that NativeInterface::Awake stores, so Awake has to run first.
void IAPManager::Init() {
    NativeInterface::InvokePlayStoreIAB("init", {NativeInterface::context});
}

void IAPManager::Purchase(const std::string& sku) {
    NativeInterface::InvokePlayStoreIAB("startPurchaseFlow", {sku});
}

void IAPManager::OnPurchasesUpdated(const std::vector<std::string>& skus) {
    loopCount = MaxRestarts;
    // A bridge that names a pack twice in one update must not grant it twice.
    std::vector<std::string> once;
    for (const auto& s : skus)
        if (std::find(once.begin(), once.end(), s) == once.end()) once.push_back(s);
    OnSkusQueryRespond.Invoke(once);
}

void IAPManager::OnError(int code, const std::string& error) {
    switch (code) {
        case ERR_STARTUP:
            OnInitError.Invoke();
            reinit(RestartDelay);
            break;
        case ERR_QUERY_PURCHASED:
            OnSkusQueryError.Invoke();
            reinit(RestartDelay);
            break;
        case ERR_PURCHASE:
            OnPurchaseError.Invoke();
            break;
        case ERR_ACKNOWLEDGED:
            OnAcknowledgedError.Invoke();
            reinit(RestartDelay);
            break;
        case ERR_NOTRANS_RESTORE:
            OnNoTransRestore.Invoke();
            break;
        default:
            break;
    }
    engine::Debug::LogError("IAPManager OnError: " + std::to_string(code) + " - " + error);
}

void IAPManager::reinit(float delaySec) {
    // One restart can be pending at a time, so further errors during the delay neither add a
    // second nor use up loopCount.
    if (reinitCor || loopCount < 1) return;
    reinitCor = Game::DelayedCall(
        [] {
            // Cleared before Init, because reinit returns while it is set and an error reported
            // from within Init would then book nothing.
            reinitCor = {};
            Init();
            --loopCount;
        },
        delaySec);
}

void IAPManager::ResetStatics() {
    Game::CancelCall(reinitCor);
    reinitCor = {};
    loopCount = MaxRestarts;
    OnSkusQueryRespond.Clear();
    OnInitError.Clear();
    OnSkusQueryError.Clear();
    OnPurchaseError.Clear();
    OnAcknowledgedError.Clear();
    OnNoTransRestore.Clear();
    NativeInterface::context.clear();
}

}  // namespace tarnix
