/*
 * Runs the settings box with its music, effects, quit, rating and close buttons. OnEnter and
 * OnClose play the first and second clip of the animation, and switchFullSetting plays its clips
 * by name according to the status. All of them end in the same two finished handlers, and the
 * hiding one also turns the object off. Mute changes go out through callbacks, whose returned mask
 * sets the icons.
 */
#include "screens/SettingView.h"

#include <algorithm>

#include "engine/ComponentTypes.h"
#include "engine/Device.h"
#include "engine/ui/EventSystem.h"
#include "frame/core/HostFacade.h"
#include "game/UiSteps.h"
#include "screens/LiveCall.h"
#include "screens/MuteMask.h"
#include "screens/Panels.h"

namespace screens {

using LiveCall::Call;
using MuteMask::Has;

namespace {
using game::ui::PlaySound;
const char* OnOff(bool on) {
    return on ? "on" : "off";
}
}  // namespace

// Registered in the constructor, so the handlers are in place even when the box is opened before
// Start has run.
SettingView::SettingView() {
    AddEventHandler("showFullSettingFinished", [this] { showFullSettingFinished(); });
    AddEventHandler("hideFullSettingFinished", [this] { hideFullSettingFinished(); });
}

// The market scheme is opened by the store app on Android; the page is chosen by this
// application's own identifier.
std::string SettingView::StorePage() {
    return "market://details?id=" + engine::Application::identifier();
}

void SettingView::Start() {
    CollectClips();
    if (btn) listeners_ += btn->onClick.AddListener(Call(this, &SettingView::OnClose));
    if (btnBgm) listeners_ += btnBgm->onClick.AddListener(Call(this, &SettingView::BgmSwitch));
    if (btnSoundeff) listeners_ += btnSoundeff->onClick.AddListener(Call(this, &SettingView::SoundSwitch));
    if (btnQuit) listeners_ += btnQuit->onClick.AddListener(Call(this, &SettingView::QuitGame));
    if (btn_evaluate) listeners_ += btn_evaluate->onClick.AddListener(Call(this, &SettingView::ToEvaluate));
    status = SettingAnimStatus::None;
    showOrHide = false;
}

// Keeps the order of the animation's states, on which OnEnter and OnClose depend: entry 0 opens
// and entry 1 closes.
void SettingView::CollectClips() {
    // The box starts hidden, so the first opening may come before its first frame.
    aniClipName.clear();
    if (ani)
        for (engine::AnimationState* s : ani->states()) aniClipName.push_back(s->name());
}

// The flags in the mask stand for muted channels, so each is inverted. The results are kept
// because the trace lines report them.
void SettingView::ShowIcons(Zt::Data::MuteType mask) {
    musicOn_ = !Has(mask, Zt::Data::MuteType::BG);
    effectsOn_ = !Has(mask, Zt::Data::MuteType::SoundEff);
    if (bgm) bgm->setSprite(musicOn_ ? bgmOn.get() : bgmOff.get());
    if (soundeff) soundeff->setSprite(effectsOn_ ? soundOn.get() : soundOff.get());
}

void SettingView::Init(Zt::Data::MuteType mute) {
    ShowIcons(mute);
}

// The callback does the switching and returns the new mask; without one the box shows both
// channels as on.
void SettingView::BgmSwitch() {
    ShowIcons(SwitchBGM ? SwitchBGM() : Zt::Data::MuteType::None);
    Trace(Path + ": music " + OnOff(musicOn_) + ", effects " + OnOff(effectsOn_));
}

void SettingView::SoundSwitch() {
    ShowIcons(SwitchSound ? SwitchSound() : Zt::Data::MuteType::None);
    Trace(Path + ": music " + OnOff(musicOn_) + ", effects " + OnOff(effectsOn_));
}

// A box without an animation passes, since it opens and closes without clips. Otherwise fewer than
// two names trigger one more collection before the error is logged, which covers an opening before
// Start.
bool SettingView::HasBothClips() {
    if (!ani) return true;
    if (aniClipName.size() < 2) CollectClips();
    if (aniClipName.size() >= 2) return true;
    engine::Debug::LogError("can not found this clip>>>>>>>>>>>>>>>>>>>>");
    return false;
}

void SettingView::OnEnter() {
    if (!HasBothClips()) return;
    // Closing switches the object off, so it has to be active again before its clip is started.
    gameObject().SetActive(true);
    if (ani)
        ani->Play(aniClipName[0]);
    else
        showFullSettingFinished();  // a box without clips opens at once
    PlaySound("UI_BUTTON");
    Trace(Path + ": enter (music " + OnOff(musicOn_) + ", effects " + OnOff(effectsOn_) + ")");
}

// The clip only plays the exit; the object is turned off later, when hideFullSettingFinished
// arrives. If the clips are missing, the box stays as it is.
void SettingView::OnClose() {
    if (!HasBothClips()) return;
    if (ani)
        ani->Play(aniClipName[1]);
    else
        hideFullSettingFinished();
    PlaySound("UI_SETTINGMISS");
    Trace(Path + ": exit");
}

// Acts only from a settled state, so a call during Showing or Hiding is ignored. The status is
// written first because, without an animation, the finished handler runs inside this call and
// replaces it.
void SettingView::switchFullSetting() {
    if (status == SettingAnimStatus::None || status == SettingAnimStatus::Hide) {
        status = SettingAnimStatus::Showing;
        gameObject().SetActive(true);
        if (ani)
            ani->Play("SettingAniEnter");
        else
            showFullSettingFinished();
        PlaySound("UI_BUTTON");
    } else if (status == SettingAnimStatus::Show) {
        status = SettingAnimStatus::Hiding;
        if (ani)
            ani->Play("SeetingAniOut");
        else
            hideFullSettingFinished();
        PlaySound("UI_SETTINGMISS");
    }
}

void SettingView::showFullSettingFinished() {
    status = SettingAnimStatus::Show;
    showOrHide = !showOrHide;
}

void SettingView::hideFullSettingFinished() {
    status = SettingAnimStatus::Hide;
    showOrHide = !showOrHide;
    // Comes last, once the state already says Hide.
    gameObject().SetActive(false);
}

void SettingView::QuitGame() {
    ZtCore::HostFacade::Instance().SendNotification("quit");
}

// Only opens the store page; nothing is recorded about the rating here.
void SettingView::ToEvaluate() {
    engine::Device::OpenURL(StorePage());
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(SettingView) {
    using screens::SettingView;
    engine::ComponentTypes::Define<SettingView>("SettingView")
        .Base<engine::Component>()
        .Field("btn", &SettingView::btn)
        .Field("bgm", &SettingView::bgm)
        .Field("soundeff", &SettingView::soundeff)
        .Field("btnBgm", &SettingView::btnBgm)
        .Field("btnSoundeff", &SettingView::btnSoundeff)
        .Field("btnQuit", &SettingView::btnQuit)
        .Field("btn_evaluate", &SettingView::btn_evaluate)
        .Field("bgmOn", &SettingView::bgmOn)
        .Field("bgmOff", &SettingView::bgmOff)
        .Field("soundOn", &SettingView::soundOn)
        .Field("soundOff", &SettingView::soundOff)
        .Field("ani", &SettingView::ani);
}
