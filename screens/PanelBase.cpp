/*
 * Shows and hides a panel as it enters and leaves, and announces both by broadcast. Entering sends
 * HideMianPanelModel with false before the panel appears; leaving sends it with true, hides the
 * panel and then broadcasts ON_PLAY_INTERSTITIAL with the saved highest level and gun level.
 */
#include "screens/PanelBase.h"

#include "data/SaveDataCom.h"
#include "data/SaveManager.h"
#include "engine/ComponentTypes.h"
#include "engine/Messenger.h"
#include "frame/ComEventCenter.h"

namespace screens {

void PanelBase::OnEnter() {
    ComEventCenter::Broadcast(ComEventTypeEnum::HideMianPanelModel, false);
    ToBig();
}

void PanelBase::OnExit() {
    ComEventCenter::Broadcast(ComEventTypeEnum::HideMianPanelModel, true);
    ToSmall();
    int maxLevel = morlen::SaveManager::Instance()->playerConfig.maxLevel;
    int maxGun = SaveDataCom::Instance().MaxGunLevel();
    engine::Messenger::Broadcast("ON_PLAY_INTERSTITIAL", maxLevel, maxGun);
}

void PanelBase::ToBig() {
    gameObject().SetActive(true);
}

void PanelBase::ToSmall() {
    gameObject().SetActive(false);
}

}  // namespace screens

// String and member are paired by hand, so renaming a member leaves the registered field name as
// it was.
ENGINE_COMPONENT_TYPES(PanelBase) {
    engine::ComponentTypes::Define<screens::PanelBase>("PanelBase")
        .Base<engine::Component>()
        .Field("color_Green", &screens::PanelBase::color_Green)
        .Field("color_Grey", &screens::PanelBase::color_Grey)
        .Field("color_Orange", &screens::PanelBase::color_Orange);
}
