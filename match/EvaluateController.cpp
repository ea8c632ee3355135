/*
 * Asks the player to rate the game at certain levels and stores the answer in the global config.
 * DoEvaluate checks Due, loads the prompt that fits the layout and shows it; its two buttons lead
 * to OnClickGo or OnClickLater, which save the answer, report it, run the caller's callback and
 * close the prompt. alertEvaluateLv carries the state from one prompt to the next: a positive
 * value is the one level to ask at, a negative value means not to ask, and 0 falls back to the
 * list mPopUplevels.
 */
#include "match/EvaluateController.h"

#include <algorithm>

#include "config/DataServiceCfgs.h"
#include "config/loader/ResLoaderMgr.h"
#include "data/SaveManager.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "frame/boot/Global.h"
#include "frame/language/MultipleLanguagesInfo.h"
#include "frame/text/UiTextLayoutTarget.h"
#include "screens/EnterViewPanel.h"
#include "screens/Panels.h"
#include "screens/SettingPanel.h"
#include "screens/SettingView.h"
#include "screens/ToEvaluate.h"
#include "screens/UIManager.h"
#include "services/AdManager.h"
#include "services/ContrastTest.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace {
morlen::GlobalConfig& Cfg() {
    return morlen::SaveManager::Instance()->globalConfig;
}
int MaxLevel() {
    return morlen::SaveManager::Instance()->playerConfig.maxLevel;
}

void SetBanner(bool visible) {
    // The singleton is touched only once ads are initialized; before that the request is dropped.
    if (tarnix::AdManager::IsInitialized()) tarnix::AdManager::Instance()->SetBannerVisible(visible);
}
}  // namespace

bool EvaluateController::IsEvaluateLv(int level) {
    int alert = Cfg().alertEvaluateLv;
    if (alert > 0) return level == alert;
    if (alert < 0) return false;
    return std::find(mPopUplevels.begin(), mPopUplevels.end(), level) != mPopUplevels.end();
}

bool EvaluateController::Due() {
    // Once isEvaluate is saved, no level brings the prompt back, whatever alertEvaluateLv holds.
    return !Cfg().isEvaluate && IsEvaluateLv(MaxLevel());
}

bool EvaluateController::DoEvaluate(OnClicked cbYes, OnClicked cbNo) {
    // A false result here or below means that no prompt is open and neither callback will run, so
    // a caller waiting for an answer has to go on by itself.
    if (!Due()) return false;
    const bool portrait = tarnix::ContrastTest::touchBtnShoot() || tarnix::ContrastTest::hengTouchBtnShoot();
    const std::string& path = portrait ? mBlueprintName_h : mBlueprintName;
    auto* bp = Zt::Loader::ResLoaderMgr::Instance()->Load<engine::Blueprint>(path, "", 5);
    engine::GameObject* g = bp ? engine::Instantiate(bp) : nullptr;
    auto* prompt = g ? g->GetComponent<EvaluateController>() : nullptr;
    if (!prompt) {
        engine::Debug::LogWarning("EvaluateController: no prompt in " + path);
        // An instance without the component has nothing to answer or close it, so it is removed at
        // once.
        if (g) engine::Destroy(g);
        return false;
    }
    // Must be set before Show, which chooses the clip by it.
    prompt->portrait = portrait;
    prompt->Show(std::move(cbYes), std::move(cbNo));
    return true;
}

void EvaluateController::SaveRated() {
    Cfg().isEvaluate = true;
    Cfg().alertEvaluateLv = 0;
    morlen::SaveManager::Instance()->SaveGloableCfg();
}

void EvaluateController::SaveLater() {
    int level = MaxLevel();
    // The next prompt level is the entry after the current one. With a list of 5, 10 and 20,
    // answering at 10 saves 20, and answering at 20 saves -1, which ends the prompts. A level that
    // is not in the list saves 0.
    auto it = std::find(mPopUplevels.begin(), mPopUplevels.end(), level);
    if (it == mPopUplevels.end())
        Cfg().alertEvaluateLv = 0;
    else
        Cfg().alertEvaluateLv = it + 1 == mPopUplevels.end() ? -1 : *(it + 1);
    morlen::SaveManager::Instance()->SaveGloableCfg();
}

void EvaluateController::Start() {
    // The listeners hold a Ref and not a bare this, so a click that arrives after the prompt is
    // gone does nothing.
    engine::Ref<EvaluateController> self(this);
    if (btn_go)
        listeners_ += btn_go->onClick.AddListener([self] {
            if (self) self->OnClickGo();
        });
    if (btn_later)
        listeners_ += btn_later->onClick.AddListener([self] {
            if (self) self->OnClickLater();
        });
}

void EvaluateController::Show(OnClicked cbYes, OnClicked cbNo) {
    if (inviteLanguage) {
        morlen::FixText(*inviteLanguage, Global::GetLanguage(mEvaluateLanguageID));
    }
    clickYes = std::move(cbYes);
    clickNo = std::move(cbNo);
    if (mAni) mAni->Play(portrait ? AniVertical : AniHorizontal);
    // The banner stays hidden while the prompt is open; CloseUI shows it again.
    SetBanner(false);
    engine::Debug::Log("rating: the battle prompt at level " + std::to_string(MaxLevel()));
}

void EvaluateController::OnClickGo() {
    if (closed_) return;
    engine::Device::OpenURL("market://details?id=" + engine::Application::identifier());
    // The answer is saved before the callback runs, so code in the callback already sees the new
    // state.
    SaveRated();
    engine::Debug::Log("rating: rated");
    tarnix::PmzExt::LogReview(tarnix::Pmz::instance(), MaxLevel(), true);
    if (clickYes) clickYes();
    CloseUI();
}

void EvaluateController::OnClickLater() {
    if (closed_) return;
    // This must come before the log line, which reads the level that SaveLater has just chosen.
    SaveLater();
    engine::Debug::Log("rating: later, asked again at " + std::to_string(Cfg().alertEvaluateLv));
    tarnix::PmzExt::LogReview(tarnix::Pmz::instance(), MaxLevel(), false);
    if (clickNo) clickNo();
    CloseUI();
}

void EvaluateController::CloseUI() {
    if (closed_) return;
    // Gone at the frame's end: a second press in between must not answer twice.
    closed_ = true;
    engine::Destroy(&gameObject());
    // Clearing the callbacks releases whatever they captured now, without waiting for the object
    // to be destroyed.
    clickYes = nullptr;
    clickNo = nullptr;
    SetBanner(true);
}

ENGINE_COMPONENT_TYPES(EvaluateController) {
    engine::ComponentTypes::Define<EvaluateController>("EvaluateController")
        .Base<engine::Component>()
        .Field("inviteLanguage", &EvaluateController::inviteLanguage)
        .Field("later", &EvaluateController::later)
        .Field("rateIt", &EvaluateController::rateIt)
        .Field("btn_go", &EvaluateController::btn_go)
        .Field("btn_later", &EvaluateController::btn_later)
        .Field("mAni", &EvaluateController::mAni);
}
