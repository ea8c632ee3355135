#include "screens/Settings.h"

#include <algorithm>

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "frame/boot/Global.h"
#include "frame/core/HostFacade.h"
#include "frame/sound/SoundManager.h"
#include "screens/Panels.h"

namespace screens {

namespace {
template <class F>
std::function<void()> Call(SettingView* c, F f) {
    engine::Ref<SettingView> self(c);
    return [self, f] {
        if (self) (self.get()->*f)();
    };
}
void PlaySound(const char* name) {
    Zt::Sound::SoundManager::Instance()->Play(name, 2, false, 1);
}
bool Has(Zt::Data::MuteType mask, Zt::Data::MuteType flag) {
    int m = static_cast<int>(mask);
    if (m < 0 || m > 3) m = 0;  // not a defined mask: nothing muted
    return (m & static_cast<int>(flag)) != 0;
}
const char* OnOff(bool on) {
    return on ? "on" : "off";
}
}  // namespace

void SettingView::Start() {
    aniClipName.clear();
    if (ani)
        for (engine::AnimationState* s : ani->states()) aniClipName.push_back(s->name());
    if (btn) listeners_ += btn->onClick.AddListener(Call(this, &SettingView::OnClose));
    if (btnBgm) listeners_ += btnBgm->onClick.AddListener(Call(this, &SettingView::BgmSwitch));
    if (btnSoundeff) listeners_ += btnSoundeff->onClick.AddListener(Call(this, &SettingView::SoundSwitch));
    if (btnQuit) listeners_ += btnQuit->onClick.AddListener(Call(this, &SettingView::QuitGame));
    status = SettingAnimStatus::None;
    showOrHide = false;
}

void SettingView::ShowIcons(Zt::Data::MuteType mask) {
    musicOn_ = !Has(mask, Zt::Data::MuteType::BG);
    effectsOn_ = !Has(mask, Zt::Data::MuteType::SoundEff);
    if (bgm) bgm->setSprite(musicOn_ ? bgmOn.get() : bgmOff.get());
    if (soundeff) soundeff->setSprite(effectsOn_ ? soundOn.get() : soundOff.get());
}

void SettingView::Init(Zt::Data::MuteType mute) {
    ShowIcons(mute);
}

void SettingView::BgmSwitch() {
    ShowIcons(SwitchBGM ? SwitchBGM() : Zt::Data::MuteType::None);
    Trace(Path + ": music " + OnOff(musicOn_) + ", effects " + OnOff(effectsOn_));
}

void SettingView::SoundSwitch() {
    ShowIcons(SwitchSound ? SwitchSound() : Zt::Data::MuteType::None);
    Trace(Path + ": music " + OnOff(musicOn_) + ", effects " + OnOff(effectsOn_));
}

void SettingView::OnEnter() {
    if (ani) {
        if (aniClipName.size() < 2) {
            engine::Debug::LogError("can not found this clip>>>>>>>>>>>>>>>>>>>>");
            return;
        }
        ani->Play(aniClipName[0]);
    } else {
        // A box without clips opens at once.
        gameObject().SetActive(true);
        showFullSettingFinished();
    }
    PlaySound("UI_BUTTON");
    Trace(Path + ": enter (music " + OnOff(musicOn_) + ", effects " + OnOff(effectsOn_) + ")");
}

void SettingView::OnClose() {
    if (ani) {
        if (aniClipName.size() < 2) {
            engine::Debug::LogError("can not found this clip>>>>>>>>>>>>>>>>>>>>");
            return;
        }
        ani->Play(aniClipName[1]);
    } else {
        hideFullSettingFinished();
        gameObject().SetActive(false);
    }
    PlaySound("UI_SETTINGMISS");
    Trace(Path + ": exit");
}

void SettingView::switchFullSetting() {
    if (status == SettingAnimStatus::None || status == SettingAnimStatus::Hide) {
        status = SettingAnimStatus::Showing;
        if (ani) ani->Play("SettingAniEnter");
        PlaySound("UI_BUTTON");
    } else if (status == SettingAnimStatus::Show) {
        status = SettingAnimStatus::Hiding;
        if (ani) ani->Play("SeetingAniOut");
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
}

void SettingView::QuitGame() {
    ZtCore::HostFacade::Instance().SendNotification("quit");
}

std::vector<int> ToEvaluate::popUplevels(bool newEvaluate) {
    if (newEvaluate) return {7, 25, 50, 100};
    return {25, 50, 100};
}

void ToEvaluate::OnClickLater(bool newEvaluate) {
    std::vector<int> levels = popUplevels(newEvaluate);
    int stored = Global::assessmentLevel();
    auto it = std::find(levels.begin(), levels.end(), stored);
    if (it == levels.end()) return;
    ++it;
    Global::setAssessmentLevel(it == levels.end() ? -1 : *it);
}

void ToEvaluate::OnClickGo() {
    Global::setAssessmentLevel(-1);
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(Settings) {
    using screens::SettingView;
    engine::ComponentTypes::Define<SettingView>("SettingView")
        .Base<engine::Component>()
        .Field("btn", &SettingView::btn)
        .Field("bgm", &SettingView::bgm)
        .Field("soundeff", &SettingView::soundeff)
        .Field("btnBgm", &SettingView::btnBgm)
        .Field("btnSoundeff", &SettingView::btnSoundeff)
        .Field("btnQuit", &SettingView::btnQuit)
        .Field("bgmOn", &SettingView::bgmOn)
        .Field("bgmOff", &SettingView::bgmOff)
        .Field("soundOn", &SettingView::soundOn)
        .Field("soundOff", &SettingView::soundOff)
        .Field("ani", &SettingView::ani);
}
