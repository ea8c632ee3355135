// The hooks of the platform services.
#include "GameHookWiring.h"
#include "Wiring.h"
#include "economy/AdController.h"

namespace host {

void AddServiceHooks(Services& s) {
    // The economy's ad controller keeps the spacing between two interstitials.
    s.game.services.canPlayInterstitial = [] { return AdController::CanPlayInterstitial(); };
}

}  // namespace host
