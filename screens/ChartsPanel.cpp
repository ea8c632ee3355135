/*
 * Handles the close button of the charts panel: it plays a click if audio is available, traces the
 * exit and destroys the panel.
 */
#include "screens/ChartsPanel.h"

#include "engine/ComponentTypes.h"
#include "frame/sound/ComAudio.h"
#include "screens/LiveCall.h"
#include "screens/Panels.h"

namespace screens {

using LiveCall::Call;

void ChartsPanel::Start() {
    if (btnClose) listeners_ += btnClose->onClick.AddListener(Call(this, &ChartsPanel::Close));
}

void ChartsPanel::Close() {
    if (ComAudio* audio = ComAudio::Instance()) audio->PlaySound(AudioType::Click);
    Trace(Path + ": exit");
    // The whole object goes, not just this component, so a later opening needs a new panel.
    engine::Destroy(&gameObject());
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(ChartsPanel) {
    using namespace screens;
    engine::ComponentTypes::Define<ChartsPanel>("ChartsPanel")
        .Base<engine::Component>()
        .Field("btnClose", &ChartsPanel::btnClose);
}
