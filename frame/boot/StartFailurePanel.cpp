/*
 * Waits on the failure screen for a click on the retry button, then closes the screen and asks
 * Global to start again.
 */
#include "frame/boot/StartFailurePanel.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "frame/boot/Global.h"

void StartFailurePanel::Start() {
    if (!btnRetry) return;
    engine::Ref<StartFailurePanel> self(this);
    retry_ += btnRetry->onClick.AddListener([self] {
        // A click that arrives after the panel is gone finds a null Ref and does nothing.
        if (StartFailurePanel* p = self.get()) p->OnRetry();
    });
}

void StartFailurePanel::OnRetry() {
    // Closed before the retry, which may show the screen again at once.
    engine::Destroy(&gameObject());
    Global::RetryStart();
}

ENGINE_COMPONENT_TYPES(StartFailurePanel) {
    engine::ComponentTypes::Define<StartFailurePanel>("StartFailurePanel")
        .Base<engine::Component>()
        .Field("btnRetry", &StartFailurePanel::btnRetry);
}
