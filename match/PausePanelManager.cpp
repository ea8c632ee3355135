/*
 * Runs the pause panel over a practice battle: it fades in and out, and its buttons close it,
 * leave for the main screen or start the battle again. The close button only tells praShootView.
 * Leaving and replaying share one path: time runs again, the panel fades out, and the real step
 * follows after the clip's length through a delayed call. OnDestroy kills the calls still pending.
 */
#include "match/PausePanelManager.h"

#include "battle/PracticeShootView.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Tweens.h"
#include "game/UiSteps.h"
#include "match/QuitView.h"
#include "match/ShootMediator.h"
#include "screens/LevelStart.h"
#include "screens/UIManager.h"
#include "services/PlayReports.h"
#include "targets/StaticObjectManager.h"

void PausePanelManager::Start() {
    game::ui::OnClick(listeners_, btnMain, this, [](PausePanelManager& p) { p.OnClickBtnMain(); });
    game::ui::OnClick(listeners_, btnReplay, this, [](PausePanelManager& p) { p.OnClickBtnReplay(); });
    game::ui::OnClick(listeners_, btnClose, this, [](PausePanelManager& p) {
        if (p.praShootView) p.praShootView->OnClickPause();
    });
}

void PausePanelManager::OnDestroy() {
    for (auto& t : calls_) t.Kill();
    calls_.clear();
}

// Returns the clip's length so that callers can time the next step. A missing animation or state
// gives 0, and the next step then follows without a wait.
float PausePanelManager::Play(const char* clip) {
    if (!mAnimation) return 0;
    mAnimation->Play(clip);
    engine::AnimationState* state = mAnimation->GetState(clip);
    return state ? state->length() : 0;
}

void PausePanelManager::After(float seconds, std::function<void()> fn) {
    engine::Ref<PausePanelManager> self(this);
    calls_.push_back(engine::Tweens::DelayedCall(seconds, [self, fn = std::move(fn)] {
        // This test lets callers capture plain this in fn.
        if (self) fn();
    }));
}

float PausePanelManager::OnPause() {
    game::ui::Shown(goPoint, true);
    engine::Debug::Log("pause: the panel opens over the battle");
    return Play("ShootQuitFadeIn");
}

float PausePanelManager::OnResume() {
    const float length = Play("ShootQuitOut");
    // The panel goes once it has faded out, unless it was opened again meanwhile.
    After(length, [this] {
        if (!praShootView || !praShootView->isPause) game::ui::Shown(goPoint, false);
    });
    return length;
}

void PausePanelManager::OnClickBtnMain() {
    // The delayed calls of this class do not ask for real time, so time has to run again before
    // OnResume schedules one; at scale 0 they would wait forever.
    engine::Time::setTimeScale(1);
    const float d = OnResume();
    StaticObjectManager::safeReuse();
    // The callback needs nothing from the panel, as LeaveMatchForMain is a free function; still,
    // After drops it if the panel is gone.
    After(d, [] {
        tarnix::PlayReports::LevelLeft();
        LeaveMatchForMain({});
    });
}

void PausePanelManager::OnClickBtnReplay() {
    engine::Time::setTimeScale(1);
    const float d = OnResume();
    engine::Ref<PracticeShootView> view = praShootView;
    After(d, [this, view] {
        // Hidden without asking isPause, unlike the step in OnResume, which keeps the panel up
        // while the view still counts as paused.
        game::ui::Shown(goPoint, false);
        // The view or its mediator may have gone during the fade, so both are tested now and not
        // at the click.
        if (!view || !view->mMediator) return;
        engine::Debug::Log("pause: the battle again");
        view->mMediator->OnReplay([] { OnLevelEnter(); });
    });
}

void PausePanelManager::OnLevelEnter() {
    screens::UIManager::EnterBattle();
}

bool PausePanelManager::DoJob(int stageId) {
    return screens::StartBattleStage(stageId);
}

ENGINE_COMPONENT_TYPES(PausePanelManager) {
    engine::ComponentTypes::Define<PausePanelManager>("PausePanelManager")
        .Base<engine::Component>()
        .Field("btnMain", &PausePanelManager::btnMain)
        .Field("btnReplay", &PausePanelManager::btnReplay)
        .Field("btnClose", &PausePanelManager::btnClose)
        .Field("mAnimation", &PausePanelManager::mAnimation)
        .Field("goPoint", &PausePanelManager::goPoint);
}
