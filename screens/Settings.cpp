/*
 * Holds three screen components: the settings box, the sliding settings panel and the prompt that
 * asks for a rating. The first two work alike: buttons call the mute callbacks, the returned mask
 * sets the icons, and finished handlers settle the status after a clip. The rating prompt is
 * opened through ToEvaluate::Open, takes one answer and stores the level for the next prompt in
 * Global. It then runs the caller's callback, may schedule a level card and destroys itself. It
 * shares the store page address with the settings box.
 */
#include "screens/Settings.h"

#include <algorithm>

#include "config/DataServiceCfgs.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "frame/boot/Global.h"
#include "frame/core/HostFacade.h"
#include "frame/language/MultipleLanguagesInfo.h"
#include "frame/sound/SoundManager.h"
#include "frame/text/UiTextLayoutTarget.h"
#include "game/UiSteps.h"
#include "match/RatingPrompts.h"
#include "screens/LevelStart.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace screens {

namespace {
// Wraps a member function for a button. The lambda holds an engine::Ref instead of the raw pointer
// and tests it at click time, so a click after the component has gone does nothing.
template <class C, class F>
std::function<void()> Call(C* c, F f) {
    engine::Ref<C> self(c);
    return [self, f] {
        if (self) (self.get()->*f)();
    };
}
using game::ui::PlaySound;
// The range check comes before the bit test because -1, for example, has all its bits set and
// would read as everything muted.
bool Has(Zt::Data::MuteType mask, Zt::Data::MuteType flag) {
    int m = static_cast<int>(mask);
    if (m < 0 || m > 3) m = 0;  // not a defined mask: nothing muted
    return (m & static_cast<int>(flag)) != 0;
}
const char* OnOff(bool on) {
    return on ? "on" : "off";
}
}  // namespace

// These names must match the events that announce the end of a clip; with an animation present,
// nothing else settles the status.
SettingView::SettingView() {
    AddEventHandler("showFullSettingFinished", [this] { showFullSettingFinished(); });
    AddEventHandler("hideFullSettingFinished", [this] { hideFullSettingFinished(); });
}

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

// Start calls this, and HasBothClips calls it again when names are lacking. Clearing first keeps a
// repeat from adding the same names twice.
void SettingView::CollectClips() {
    // The box starts hidden, so the first opening may come before its first frame.
    aniClipName.clear();
    if (ani)
        for (engine::AnimationState* s : ani->states()) aniClipName.push_back(s->name());
}

// Turns the mask into two "on" states by inverting its mute flags. A missing Image is skipped, but
// the states are still stored for the trace.
void SettingView::ShowIcons(Zt::Data::MuteType mask) {
    musicOn_ = !Has(mask, Zt::Data::MuteType::BG);
    effectsOn_ = !Has(mask, Zt::Data::MuteType::SoundEff);
    if (bgm) bgm->setSprite(musicOn_ ? bgmOn.get() : bgmOff.get());
    if (soundeff) soundeff->setSprite(effectsOn_ ? soundOn.get() : soundOff.get());
}

void SettingView::Init(Zt::Data::MuteType mute) {
    ShowIcons(mute);
}

// Switching happens in the callback, and this only shows the outcome. If SwitchBGM is empty, the
// mask None marks both music and effects as on.
void SettingView::BgmSwitch() {
    ShowIcons(SwitchBGM ? SwitchBGM() : Zt::Data::MuteType::None);
    Trace(Path + ": music " + OnOff(musicOn_) + ", effects " + OnOff(effectsOn_));
}

void SettingView::SoundSwitch() {
    ShowIcons(SwitchSound ? SwitchSound() : Zt::Data::MuteType::None);
    Trace(Path + ": music " + OnOff(musicOn_) + ", effects " + OnOff(effectsOn_));
}

// True also when there is no animation at all, as opening and closing then need no clips. With an
// animation, two names are required, because entries 0 and 1 are read without a further check.
bool SettingView::HasBothClips() {
    if (!ani) return true;
    if (aniClipName.size() < 2) CollectClips();
    if (aniClipName.size() >= 2) return true;
    engine::Debug::LogError("can not found this clip>>>>>>>>>>>>>>>>>>>>");
    return false;
}

// Opens the box with the first clip. The check comes first, so a box lacking its clips is neither
// activated nor announced by a sound.
void SettingView::OnEnter() {
    if (!HasBothClips()) return;
    gameObject().SetActive(true);
    if (ani)
        ani->Play(aniClipName[0]);
    else
        showFullSettingFinished();  // a box without clips opens at once
    PlaySound("UI_BUTTON");
    Trace(Path + ": enter (music " + OnOff(musicOn_) + ", effects " + OnOff(effectsOn_) + ")");
}

// Starts the second clip and leaves the object active while it plays; hideFullSettingFinished
// turns it off afterwards.
void SettingView::OnClose() {
    if (!HasBothClips()) return;
    if (ani)
        ani->Play(aniClipName[1]);
    else
        hideFullSettingFinished();
    PlaySound("UI_SETTINGMISS");
    Trace(Path + ": exit");
}

// Toggles by status and addresses the clips by name, unlike OnEnter and OnClose, which go by
// position in the list. While a move is under way the status is Showing or Hiding and the call has
// no effect.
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

// The box is inactive after this, so both ways of opening it activate the object again.
void SettingView::hideFullSettingFinished() {
    status = SettingAnimStatus::Hide;
    showOrHide = !showOrHide;
    gameObject().SetActive(false);
}

void SettingView::QuitGame() {
    ZtCore::HostFacade::Instance().SendNotification("quit");
}

void SettingView::ToEvaluate() {
    engine::Device::OpenURL(StorePage());
}

// The same two event names as in the settings box, here completing the animator states ShowState
// and HideState.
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

// Closes the open panel on a touch outside it. The touch count is tested before GetTouch(0) is
// read, and one hit on an object tagged MissTag is enough to keep the panel open.
void SettingPanel::Update() {
    if (engine::Input::touchCount() < 1 || status != SettingAnimStatus::Show) return;
    const engine::Vector2 at = engine::Input::GetTouch(0).position;
    for (const auto& hit : engine::EventSystem::current().RaycastAll(at))
        if (hit.gameObject && hit.gameObject->CompareTag(MissTag)) return;
    switchFullSetting();
}

// Both icons are redrawn from the whole mask, so they agree with it even if a callback changed
// more than its own flag.
void SettingPanel::ShowIcons(Zt::Data::MuteType mask) {
    musicOn_ = !Has(mask, Zt::Data::MuteType::BG);
    effectsOn_ = !Has(mask, Zt::Data::MuteType::SoundEff);
    if (bgm) bgm->setSprite(musicOn_ ? bgmOn.get() : bgmOff.get());
    if (soundeff) soundeff->setSprite(effectsOn_ ? soundOn.get() : soundOff.get());
}

void SettingPanel::Init(Zt::Data::MuteType mute) {
    ShowIcons(mute);
}

void SettingPanel::BgmSwitch() {
    ShowIcons(SwitchBGM ? SwitchBGM() : Zt::Data::MuteType::None);
}

void SettingPanel::SoundSwitch() {
    ShowIcons(SwitchSound ? SwitchSound() : Zt::Data::MuteType::None);
}

// Unlike the settings box, the panel's object is not switched on or off here; only the animator
// state changes. The new status is stored before the finished handler can run directly, otherwise
// Showing would overwrite Show.
void SettingPanel::switchFullSetting() {
    if (status == SettingAnimStatus::None || status == SettingAnimStatus::Hide) {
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

namespace {
// The level's record; a bare one with only the id when the table has none.
EnterViewPanel::Record ChallengeRecord(int id) {
    auto record = std::make_shared<Zt::Protobuf::ProChallengeData>();
    // Set before the lookup, so the fallback record can still start the right level.
    record->ID = id;
    try {
        // Find yields a pointer to a shared pointer, and either can be empty; both are tested
        // before the record is used.
        if (auto* found = tarnix::DataServiceCfgs::challengeDataCfgs().Find(id))
            if (*found) return *found;
    } catch (const std::exception& e) {
        // A table that cannot be read is logged and not passed on, so the card still opens with
        // the bare record.
        engine::Debug::LogError(std::string("ToEvaluate: no challenge table: ") + e.what());
    }
    return record;
}
}  // namespace

std::vector<int> ToEvaluate::Milestones(bool newEvaluate) {
    return FiveStarPromptLevels(newEvaluate);
}

// Returns null when the panel or its component is absent, and the callback is then not run. The
// callback and level are set only after OpenPanel returns, so code that runs during opening cannot
// count on them.
ToEvaluate* ToEvaluate::Open(std::function<void()> item, int level) {
    engine::GameObject* g = OpenPanel(Path);
    ToEvaluate* prompt = g ? g->GetComponent<ToEvaluate>() : nullptr;
    if (!prompt) return nullptr;
    prompt->item = std::move(item);
    prompt->level = level;
    return prompt;
}

void ToEvaluate::Awake() {
    // The milestones are fixed here from the flag's value at this moment; OnClickLater uses this
    // copy.
    popUplevels = Milestones(UIManager::isNewEvaluate);
    if (mAni) mAni->Play(EnterClip);
}

void ToEvaluate::Start() {
    SetTheLanguage();
    if (btn_go) listeners_ += btn_go->onClick.AddListener(Call(this, &ToEvaluate::OnClickGo));
    if (btn_later) listeners_ += btn_later->onClick.AddListener(Call(this, &ToEvaluate::OnClickLater));
}

void ToEvaluate::SetTheLanguage() {
    const auto* row = MultipleLanguagesInfo::Find(MultipleLanguagesInfo::languageDic());
    // If the current language has no row, the text already on the label stays.
    if (row && inviteLanguage) morlen::FixText(*inviteLanguage, row->inviteLanguage);
}

void ToEvaluate::OnClickGo() {
    if (answered_) return;
    engine::Device::OpenURL(SettingView::StorePage());
    // Stored before Ending, whose trace line prints the level of the next prompt.
    Global::setAssessmentLevel(-1);
    Ending(true);
}

void ToEvaluate::OnClickLater() {
    if (answered_) return;
    // The next level is worked out from the stored one and the milestones, so the old value has to
    // be read before it is replaced.
    Global::setAssessmentLevel(FiveStarLater(Global::assessmentLevel(), popUplevels));
    Ending(false);
}

void ToEvaluate::Ending(bool rated) {
    // The object goes at the end of the frame: a second press in between must not answer twice.
    answered_ = true;
    Trace(Path + (rated ? ": rate" : ": later") + " (next prompt at " +
          std::to_string(Global::assessmentLevel()) + ")");
    // The caller's callback runs while the prompt still exists, before the card is scheduled and
    // the object is destroyed.
    if (item) item();
    // A level of 0 or below means that no card follows the prompt.
    if (level > 0) OnChoise(level);
    OnClose();
    // Still valid after OnClose, since it uses only global state and the argument.
    tarnix::PmzExt::LogReview(tarnix::Pmz::instance(), Global::currLevel, rated);
}

void ToEvaluate::OnClose() {
    Trace(Path + ": exit");
    engine::Destroy(&gameObject());
}

// Looks the record up now and captures it by value, so the shared pointer keeps it alive until the
// delayed call opens the card.
void ToEvaluate::OnChoise(int lv) {
    EnterViewPanel::Record record = ChallengeRecord(lv);
    // Not tied to the prompt, which is gone by then.
    engine::Tweens::DelayedCall(CardDelay, [record] { EnterViewPanel::Open(record, &ToEvaluate::worker); });
}

// Receives the card's record and starts that level. It touches no member, as the prompt has been
// destroyed by then; an empty record is ignored.
void ToEvaluate::worker(const EnterViewPanel::Record& record) {
    if (record) StartTargetLevel(record->ID);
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
        .Field("btn_evaluate", &SettingView::btn_evaluate)
        .Field("bgmOn", &SettingView::bgmOn)
        .Field("bgmOff", &SettingView::bgmOff)
        .Field("soundOn", &SettingView::soundOn)
        .Field("soundOff", &SettingView::soundOff)
        .Field("ani", &SettingView::ani);
    using screens::SettingPanel;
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
    using screens::ToEvaluate;
    // later and rateIt are bound from the scene data here, although SetTheLanguage writes only
    // inviteLanguage.
    engine::ComponentTypes::Define<ToEvaluate>("ToEvaluate")
        .Base<engine::Component>()
        .Field("inviteLanguage", &ToEvaluate::inviteLanguage)
        .Field("later", &ToEvaluate::later)
        .Field("rateIt", &ToEvaluate::rateIt)
        .Field("btn_go", &ToEvaluate::btn_go)
        .Field("btn_later", &ToEvaluate::btn_later)
        .Field("mAni", &ToEvaluate::mAni);
}
