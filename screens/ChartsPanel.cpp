#include "screens/ChartsPanel.h"

#include <fmt/format.h>

#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "config/loader/ResLoaderMgr.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "data/PlayerProxy.h"
#include "data/SaveManager.h"
#include "economy/CurrencyAniCtrl.h"
#include "economy/GivingWeaponsPanel.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "frame/boot/Global.h"
#include "frame/sound/ComAudio.h"
#include "frame/sound/SoundManager.h"
#include "match/LevelStrip.h"
#include "match/RatingPrompts.h"
#include "screens/LiveCall.h"
#include "screens/Panels.h"
#include "screens/Settings.h"
#include "screens/UIManager.h"

namespace screens {

using LiveCall::Call;

void ChartsPanel::Start() {
    if (btnClose) listeners_ += btnClose->onClick.AddListener(Call(this, &ChartsPanel::Close));
}

void ChartsPanel::Close() {
    if (ComAudio* audio = ComAudio::Instance()) audio->PlaySound(AudioType::Click);
    Trace(Path + ": exit");
    engine::Destroy(&gameObject());
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(ChartsPanel) {
    using namespace screens;
    engine::ComponentTypes::Define<ChartsPanel>("ChartsPanel")
        .Base<engine::Component>()
        .Field("btnClose", &ChartsPanel::btnClose);
}
