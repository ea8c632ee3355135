/*
 * Runs a settings panel that slides open and shut and carries the music, effects and quit buttons.
 * The status goes None, Showing, Show, Hiding, Hide; switchFullSetting starts each move and the
 * two finished handlers complete it. The mute state itself lives behind the SwitchBGM and
 * SwitchSound callbacks, and the icons follow the mask they return.
 */
#include "screens/SettingPanel.h"

#include <algorithm>

#include "engine/ComponentTypes.h"
#include "engine/Input.h"
#include "engine/ui/EventSystem.h"
#include "frame/core/HostFacade.h"
#include "game/UiSteps.h"
#include "screens/LiveCall.h"
#include "screens/MuteMask.h"

namespace screens {

using LiveCall::Call;
using MuteMask::Has;

namespace {
using game::ui::PlaySound;
}  // namespace

// With an animator, these named events are what complete a move. If one does not arrive, the
// status stays at Showing or Hiding and further switches do nothing.
SettingPanel::SettingPanel() {
    AddEventHandler("showFullSettingFinished", [this] { showFullSettingFinished(); });
    AddEventHandler("hideFullSettingFinished", [this] { hideFullSettingFinished(); });
}

void SettingPanel::Start() {
    if (btnBgm) listeners_ += btnBgm->onClick.AddListener(Call(this, &SettingPanel::BgmSwitch));
    if (btnSoundeff) listeners_ += btnSoundeff->onClick.AddListener(Call(this, &SettingPanel::SoundSwitch));
    if (btnQuit) listeners_ += btnQuit->onClick.AddListener(Call(this, &SettingPanel::QuitGame));
    animator = GetComponent<engine::Animator>();
    status = SettingAnimStatus::None;
}

// While the panel is fully open, a touch closes it unless the ray meets an object tagged MissTag.
// Checking the status also keeps a held finger from starting the close twice.
void SettingPanel::Update() {
    if (engine::Input::touchCount() < 1 || status != SettingAnimStatus::Show) return;
    const engine::Vector2 at = engine::Input::GetTouch(0).position;
    for (const auto& hit : engine::EventSystem::current().RaycastAll(at))
        if (hit.gameObject && hit.gameObject->CompareTag(MissTag)) return;
    switchFullSetting();
}

// A set flag means muted, so both states are the inverse of the mask.
void SettingPanel::ShowIcons(Zt::Data::MuteType mask) {
    musicOn_ = !Has(mask, Zt::Data::MuteType::BG);
    effectsOn_ = !Has(mask, Zt::Data::MuteType::SoundEff);
    if (bgm) bgm->setSprite(musicOn_ ? bgmOn.get() : bgmOff.get());
    if (soundeff) soundeff->setSprite(effectsOn_ ? soundOn.get() : soundOff.get());
}

void SettingPanel::Init(Zt::Data::MuteType mute) {
    ShowIcons(mute);
}

// One returned mask refreshes both icons. With no callback set, None is used and both show as on.
void SettingPanel::BgmSwitch() {
    ShowIcons(SwitchBGM ? SwitchBGM() : Zt::Data::MuteType::None);
}

void SettingPanel::SoundSwitch() {
    ShowIcons(SwitchSound ? SwitchSound() : Zt::Data::MuteType::None);
}

void SettingPanel::switchFullSetting() {
    if (status == SettingAnimStatus::None || status == SettingAnimStatus::Hide) {
        // Set before the move starts: without an animator the finished handler runs at once and
        // must have the last word on the status.
        status = SettingAnimStatus::Showing;
        if (animator)
            animator->Play(ShowState);
        else
            showFullSettingFinished();
        PlaySound("UI_BUTTON");
    } else if (status == SettingAnimStatus::Show) {
        status = SettingAnimStatus::Hiding;
        if (animator)
            animator->Play(HideState);
        else
            hideFullSettingFinished();
        PlaySound("UI_SETTINGMISS");
    }
}

void SettingPanel::showFullSettingFinished() {
    status = SettingAnimStatus::Show;
    showOrHide = !showOrHide;
}

void SettingPanel::hideFullSettingFinished() {
    status = SettingAnimStatus::Hide;
    showOrHide = !showOrHide;
}

void SettingPanel::QuitGame() {
    ZtCore::HostFacade::Instance().SendNotification("quit");
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(ScreenSettingPanel) {
    using screens::SettingPanel;
    // The block's id, ScreenSettingPanel, is the one in the list of screen types, while the
    // component is defined under the name SettingPanel.
    engine::ComponentTypes::Define<SettingPanel>("SettingPanel")
        .Base<engine::Component>()
        .Field("bgm", &SettingPanel::bgm)
        .Field("soundeff", &SettingPanel::soundeff)
        .Field("btnBgm", &SettingPanel::btnBgm)
        .Field("btnSoundeff", &SettingPanel::btnSoundeff)
        .Field("btnQuit", &SettingPanel::btnQuit)
        .Field("bgmOn", &SettingPanel::bgmOn)
        .Field("bgmOff", &SettingPanel::bgmOff)
        .Field("soundOn", &SettingPanel::soundOn)
        .Field("soundOff", &SettingPanel::soundOff);
}
