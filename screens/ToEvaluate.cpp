/*
 * Asks the player to rate the game and then carries on to what was waiting behind the question.
 * Open creates the prompt and gives it a callback and a level; Awake loads the milestone levels
 * that the later answer needs, and Start connects the two buttons. Both answers store a new
 * assessment level first and then meet in Ending, which runs the callback, schedules the level's
 * entry view, destroys the prompt and logs the answer. The entry view opens after the prompt is
 * gone, so that step relies on captured data alone.
 */
#include "screens/ToEvaluate.h"

#include <algorithm>

#include "config/DataServiceCfgs.h"
#include "engine/ComponentTypes.h"
#include "engine/Device.h"
#include "engine/Tweens.h"
#include "frame/boot/Global.h"
#include "frame/language/MultipleLanguagesInfo.h"
#include "frame/text/UiTextLayoutTarget.h"
#include "match/EvaluateController.h"
#include "match/EvaluationPanel.h"
#include "screens/LevelStart.h"
#include "screens/LiveCall.h"
#include "screens/Panels.h"
#include "screens/SettingView.h"
#include "screens/UIManager.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace screens {

using LiveCall::Call;

namespace {
// The level's record; a bare one with only the id when the table has none.
EnterViewPanel::Record ChallengeRecord(int id) {
    // The fallback is built first, so each way out returns a usable record and never null, even
    // when the table lookup throws.
    auto record = std::make_shared<Zt::Protobuf::ProChallengeData>();
    record->ID = id;
    try {
        // Two checks are needed: Find may give no entry, and the entry found may itself hold an
        // empty pointer.
        if (auto* found = tarnix::DataServiceCfgs::challengeDataCfgs().Find(id))
            if (*found) return *found;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("ToEvaluate: no challenge table: ") + e.what());
    }
    return record;
}
}  // namespace

std::vector<int> ToEvaluate::Milestones(bool newEvaluate) {
    return FiveStarPromptLevels(newEvaluate);
}

// Returns null when the panel does not open or lacks the component; the callback is then dropped
// without being run.
ToEvaluate* ToEvaluate::Open(std::function<void()> item, int level) {
    engine::GameObject* g = OpenPanel(Path);
    ToEvaluate* prompt = g ? g->GetComponent<ToEvaluate>() : nullptr;
    if (!prompt) return nullptr;
    // Both values arrive only after OpenPanel has returned, so code that runs during the opening
    // must not depend on them.
    prompt->item = std::move(item);
    prompt->level = level;
    return prompt;
}

void ToEvaluate::Awake() {
    popUplevels = Milestones(UIManager::isNewEvaluate);
    if (mAni) mAni->Play(EnterClip);
}

void ToEvaluate::Start() {
    SetTheLanguage();
    if (btn_go) listeners_ += btn_go->onClick.AddListener(Call(this, &ToEvaluate::OnClickGo));
    if (btn_later) listeners_ += btn_later->onClick.AddListener(Call(this, &ToEvaluate::OnClickLater));
}

// Without a row for the current language, the label keeps the text it already has.
void ToEvaluate::SetTheLanguage() {
    const auto* row = MultipleLanguagesInfo::Find(MultipleLanguagesInfo::languageDic());
    if (row && inviteLanguage) morlen::FixText(*inviteLanguage, row->inviteLanguage);
}

void ToEvaluate::OnClickGo() {
    if (answered_) return;
    engine::Device::OpenURL(SettingView::StorePage());
    // Must be stored before Ending, which traces the value as the next prompt level.
    Global::setAssessmentLevel(-1);
    Ending(true);
}

void ToEvaluate::OnClickLater() {
    if (answered_) return;
    // The next prompt level is worked out from the stored one and the milestones loaded in Awake.
    Global::setAssessmentLevel(FiveStarLater(Global::assessmentLevel(), popUplevels));
    Ending(false);
}

void ToEvaluate::Ending(bool rated) {
    // The object goes at the end of the frame: a second press in between must not answer twice.
    answered_ = true;
    Trace(Path + (rated ? ": rate" : ": later") + " (next prompt at " +
          std::to_string(Global::assessmentLevel()) + ")");
    // The callback runs while the prompt still exists, ahead of the entry view and the
    // destruction.
    if (item) item();
    // A level of 0 or less means that no entry view follows; a level of 12 opens the one for
    // record 12.
    if (level > 0) OnChoise(level);
    OnClose();
    tarnix::PmzExt::LogReview(tarnix::Pmz::instance(), Global::currLevel, rated);
}

void ToEvaluate::OnClose() {
    Trace(Path + ": exit");
    engine::Destroy(&gameObject());
}

void ToEvaluate::OnChoise(int lv) {
    // The record is looked up now and captured by value, so the delayed call owns a share of it
    // and needs nothing from the prompt.
    EnterViewPanel::Record record = ChallengeRecord(lv);
    // Not tied to the prompt, which is gone by then.
    engine::Tweens::DelayedCall(CardDelay, [record] { EnterViewPanel::Open(record, &ToEvaluate::worker); });
}

void ToEvaluate::worker(const EnterViewPanel::Record& record) {
    if (record) StartTargetLevel(record->ID);
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(ToEvaluate) {
    using screens::ToEvaluate;
    engine::ComponentTypes::Define<ToEvaluate>("ToEvaluate")
        .Base<engine::Component>()
        .Field("inviteLanguage", &ToEvaluate::inviteLanguage)
        .Field("later", &ToEvaluate::later)
        .Field("rateIt", &ToEvaluate::rateIt)
        .Field("btn_go", &ToEvaluate::btn_go)
        .Field("btn_later", &ToEvaluate::btn_later)
        .Field("mAni", &ToEvaluate::mAni);
}
