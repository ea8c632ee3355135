/*
 * Handles the back and restore buttons of the purchase screen. A tap on restore only starts
 * IAPManager::Restore; the hint in tips is played later, when the OnNoTransRestore event arrives.
 */
#include "economy/IapUIController.h"

#include "PackHint.h"
#include "engine/Component.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "services/IAPManager.h"

namespace economy {

using namespace pack_hint;

void IapUIController::Start() {
    // The button starts hidden but is still wired below, so it works as soon as something shows
    // it.
    if (btnRestore) btnRestore->gameObject().SetActive(false);
    engine::Ref<IapUIController> me(this);
    if (btn_Back)
        listeners_ += btn_Back->onClick.AddListener([me] {
            if (me) me->OnClickBack();
        });
    if (btnRestore)
        listeners_ += btnRestore->onClick.AddListener([me] {
            if (me) me->OnClickRestore();
        });
    // The event belongs to IAPManager, not to this panel, so the callback checks that the panel
    // still exists.
    listeners_ += tarnix::IAPManager::OnNoTransRestore.Add([me] {
        if (me) me->NoTransRestore();
    });
}

void IapUIController::OnClickRestore() {
    tarnix::IAPManager::Restore();
}

void IapUIController::NoTransRestore() {
    PlayHint(tips);
}

void IapUIController::OnClickBack() {
    engine::Destroy(&gameObject());
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(IapUIController) {
    using namespace economy;
    engine::ComponentTypes::Define<IapUIController>("IapUIController")
        .Base<engine::Component>()
        .Field("btn_Back", &IapUIController::btn_Back)
        .Field("btnRestore", &IapUIController::btnRestore)
        .Field("tips", &IapUIController::tips);
}
