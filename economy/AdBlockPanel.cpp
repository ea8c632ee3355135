/*
 * Shows the player's dollars and wires the back button when the panel starts. Going back reloads
 * the map and destroys the panel.
 */
#include "economy/AdBlockPanel.h"

#include "data/Player.h"
#include "economy/RestorePanelForIOS.h"
#include "engine/Component.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "frame/boot/Global.h"
#include "screens/GameBGView.h"
#include "screens/GameEnterCtrl.h"
#include "screens/GameMainMenu.h"
#include "screens/GameView.h"
#include "screens/ReloadMap.h"

namespace economy {

void AdBlockPanel::Start() {
    // The click handler holds this reference and not a bare pointer, so a click after the panel is
    // destroyed does nothing.
    engine::Ref<AdBlockPanel> me(this);
    if (btn_Back)
        listeners_ += btn_Back->onClick.AddListener([me] {
            if (me) me->OnClickBack();
        });
    SetCoinText();
}

// Reads the balance at the moment of the call; whoever changes it while the panel is open must
// call this again.
void AdBlockPanel::SetCoinText() {
    if (coinText) coinText->setText(Global::CurrencyScaleConversion(tarnix::Player::instance().dollars()));
}

void AdBlockPanel::OnClickBack() {
    screens::ReloadMap();
    engine::Destroy(&gameObject());
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(AdBlockPanel) {
    using namespace economy;
    engine::ComponentTypes::Define<AdBlockPanel>("AdBlockPanel")
        .Base<engine::Component>()
        .Field("btn_Back", &AdBlockPanel::btn_Back)
        .Field("coinText", &AdBlockPanel::coinText)
        .Field("restorePanel", &AdBlockPanel::restorePanel);
}
