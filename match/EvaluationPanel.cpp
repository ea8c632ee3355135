/*
 * Shows a star rating panel and stores in Global when to ask again. Open creates the panel and
 * gives it a callback and a level; Start fills the texts and wires the buttons. A star press sets
 * selectIndex, and OnRateInfo shows the feedback that fits it. OnRateOnStore, OnBackground and
 * OnLater settle the next prompt level and then go to Continue, which runs the callback, may
 * schedule the challenge view, removes the panel and reports the answer. answered_ lets only the
 * first answer through.
 */
#include "match/EvaluationPanel.h"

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

std::vector<int> FiveStarPromptLevels(bool newEvaluate) {
    std::vector<int> levels;
    // The new variant asks at 7, 25, 50 and 100, the other one starts at 25. The order matters,
    // because FiveStarLater takes the following entry as the next prompt.
    if (newEvaluate) levels.push_back(7);
    for (int l : {25, 50, 100}) levels.push_back(l);
    return levels;
}

int FiveStarLater(int assessmentLevel, const std::vector<int>& levels) {
    // With 25, 50 and 100, a level of 25 gives 50 and 100 gives -1, as nothing follows it. A level
    // that is not listed, such as 30, comes back unchanged.
    auto it = std::find(levels.begin(), levels.end(), assessmentLevel);
    if (it == levels.end()) return assessmentLevel;
    return it + 1 == levels.end() ? -1 : *(it + 1);
}

EvaluationPanel* EvaluationPanel::Open(std::function<void()> item, int level) {
    engine::GameObject* g = screens::OpenPanel(Path);
    auto* panel = g ? g->GetComponent<EvaluationPanel>() : nullptr;
    if (!panel) {
        engine::Debug::LogError("EvaluationPanel: no panel in " + Path);
        if (g) engine::Destroy(g);
        // When the panel fails to open, item is not called, so the caller has to handle the null
        // result.
        return nullptr;
    }
    panel->item = std::move(item);
    // Only a level above 0 makes Continue open a challenge view afterwards.
    panel->level = level;
    return panel;
}

void EvaluationPanel::Start() {
    if (const auto* row = MultipleLanguagesInfo::Find(MultipleLanguagesInfo::languageDic())) {
        if (inviteTxt) morlen::FixText(*inviteTxt, row->inviteLanguage);
        if (rateTxt) morlen::FixText(*rateTxt, row->toEvaluate);
    }
    // No star is chosen yet, so the rate button starts with its gray look.
    SetRateLook(false);
    popUplevels = FiveStarPromptLevels(screens::UIManager::isNewEvaluate);
    if (ani) ani->Play(EnterClip);
    engine::Ref<EvaluationPanel> self(this);
    // This helper may capture by reference because it runs only within Start. The listener it adds
    // lives longer and therefore copies self and fn.
    auto on = [&](engine::Button* b, void (EvaluationPanel::*fn)()) {
        if (b)
            listeners_ += b->onClick.AddListener([self, fn] {
                if (self) (self.get()->*fn)();
            });
    };
    on(btn_rate.get(), &EvaluationPanel::OnRateInfo);
    on(btn_RateOnStore.get(), &EvaluationPanel::OnRateOnStore);
    on(btn_bg.get(), &EvaluationPanel::OnBackground);
    if (node_star_btn)
        for (int i = 0; i < node_star_btn->transform().childCount(); ++i) {
            engine::GameObject& star = node_star_btn->transform().GetChild(i)->gameObject();
            if (auto* b = star.GetComponent<engine::Button>()) {
                // The object's name tells the stars apart: OnStar reads it as an index that starts
                // at 0.
                const std::string name = star.name();
                listeners_ += b->onClick.AddListener([self, name] {
                    if (self) self->OnStar(name);
                });
            }
        }
    screens::Trace(Path + ": shown (next prompt at " + std::to_string(Global::assessmentLevel()) + ")");
}

void EvaluationPanel::SetRateLook(bool chosen) {
    // The look is recorded even if the button or the sprite is missing and nothing changes on
    // screen.
    rateLook_ = chosen ? "btn_red" : "btn_gray";
    engine::Sprite* sprite = chosen ? btn_red.get() : btn_gray.get();
    if (btn_rate && sprite)
        if (auto* image = btn_rate->image()) image->setSprite(sprite);
}

void EvaluationPanel::OnStar(const std::string& starName) {
    int n = 0;
    // std::stoi throws when the name does not start with a number or the number is too large; the
    // earlier choice then stays as it was.
    try {
        n = std::stoi(starName);
    } catch (const std::exception&) {
        engine::Debug::LogWarning("EvaluationPanel: a star named " + starName + " is no index");
        return;
    }
    if (hintAni) hintAni->Stop();
    SetRateLook(true);
    // Names count from 0 but selectIndex from 1, which leaves 0 to mean that nothing is chosen. A
    // star named 3 gives selectIndex 4 and lights images 0 to 3.
    selectIndex = n + 1;
    for (int i = 0; i < static_cast<int>(imgStarList.size()); ++i)
        if (imgStarList[i]) imgStarList[i]->SetActive(i <= n);
    screens::Trace(Path + ": " + std::to_string(selectIndex) + " stars");
}

void EvaluationPanel::OnRateInfo() {
    // Both are hidden first, so a second press after another star choice does not leave the part
    // for the earlier choice visible.
    if (text) text->SetActive(false);
    if (arrow) arrow->SetActive(false);
    const auto* row = MultipleLanguagesInfo::Find(MultipleLanguagesInfo::languageDic());
    if (btn_text && row) morlen::FixText(*btn_text, row->rateOnStore);
    // Without a star the press goes no further than the hint, which is not restarted while it is
    // still playing.
    if (selectIndex == 0) {
        if (hintAni && !hintAni->IsPlaying(HintClip)) hintAni->Play(HintClip);
        screens::Trace(Path + ": no star chosen yet");
        return;
    }
    if (selectIndex >= 5) {
        if (feedback_text && row) morlen::FixText(*feedback_text, row->goStore);
        if (text) text->SetActive(true);
    } else {
        if (feedback_text && row) morlen::FixText(*feedback_text, row->acknowledgments);
        if (arrow) arrow->SetActive(true);
    }
    if (feedBack) feedBack->SetActive(true);
    if (ani) ani->Play(FeedbackClip);
    screens::Trace(Path + ": the feedback for " + std::to_string(selectIndex) + " stars");
}

void EvaluationPanel::OnRateOnStore() {
    if (answered_) return;
    // Only five stars open the store page, but any press here counts as final: it stores -1, the
    // value FiveStarLater gives when no prompt level is left.
    const bool five = selectIndex >= 5;
    if (five) engine::Device::OpenURL(screens::SettingView::StorePage());
    Global::setAssessmentLevel(-1);
    Continue(five);
}

void EvaluationPanel::OnBackground() {
    if (answered_) return;
    // Choosing five stars and then pressing the background counts as later, so the next listed
    // level is stored. With fewer stars, or none, -1 is stored instead.
    if (selectIndex >= 5) return OnLater();
    Global::setAssessmentLevel(-1);
    Continue(false);
}

void EvaluationPanel::OnLater() {
    if (answered_) return;
    // popUplevels was built in Start, so this step depends on Start having run.
    Global::setAssessmentLevel(FiveStarLater(Global::assessmentLevel(), popUplevels));
    Continue(false);
}

void EvaluationPanel::Continue(bool rated) {
    // The panel goes at the end of the frame: a second press in between must not answer twice.
    answered_ = true;
    screens::Trace(Path + (rated ? ": rated" : ": not rated") + " (next prompt at " +
                   std::to_string(Global::assessmentLevel()) + ")");
    // The caller's callback runs before the challenge lookup, while the panel still exists.
    if (item) item();
    if (level > 0) {
        screens::EnterViewPanel::Record record;
        // A table that cannot be read is logged and then treated like a missing challenge, so the
        // panel still closes and the answer is still reported.
        try {
            if (auto* found = tarnix::DataServiceCfgs::challengeDataCfgs().Find(level)) record = *found;
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("EvaluationPanel: no challenge table: ") + e.what());
        }
        if (record)
            // Not tied to the panel, which is gone by then.
            engine::Tweens::DelayedCall(
                CardDelay, [record] { screens::EnterViewPanel::Open(record, &screens::ToEvaluate::worker); });
        else
            engine::Debug::LogWarning("EvaluationPanel: no challenge " + std::to_string(level));
    }
    engine::Destroy(&gameObject());
    // The report uses only globals and the argument, so it does not depend on the panel that was
    // just destroyed.
    tarnix::PmzExt::LogReview(tarnix::Pmz::instance(), Global::currLevel, rated);
}

ENGINE_COMPONENT_TYPES(EvaluationPanel) {
    engine::ComponentTypes::Define<EvaluationPanel>("EvaluationPanel")
        .Base<engine::Component>()
        .Field("btn_rate", &EvaluationPanel::btn_rate)
        .Field("btn_bg", &EvaluationPanel::btn_bg)
        .Field("btn_RateOnStore", &EvaluationPanel::btn_RateOnStore)
        .Field("node_star_btn", &EvaluationPanel::node_star_btn)
        .Field("imgStarList", &EvaluationPanel::imgStarList)
        .Field("feedback_text", &EvaluationPanel::feedback_text)
        .Field("btn_text", &EvaluationPanel::btn_text)
        .Field("inviteTxt", &EvaluationPanel::inviteTxt)
        .Field("rateTxt", &EvaluationPanel::rateTxt)
        .Field("text", &EvaluationPanel::text)
        .Field("arrow", &EvaluationPanel::arrow)
        .Field("feedBack", &EvaluationPanel::feedBack)
        .Field("btn_red", &EvaluationPanel::btn_red)
        .Field("btn_gray", &EvaluationPanel::btn_gray)
        .Field("ani", &EvaluationPanel::ani)
        .Field("hintAni", &EvaluationPanel::hintAni);
}
