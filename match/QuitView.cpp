/*
 * Runs the quit dialog, which has one face for leaving a match and one for ending the game.
 * Opening it pauses the play beneath, and delayed calls timed to the fades move dialog_ through
 * its states until FadeOut_Complete resumes play and hides the dialog. PauseOrStart handles two
 * kinds of play: a target match is paused through its pauseCtrl, a practice battle by global
 * settings saved in battle_. Every way back to the main screen ends in LeaveMatchForMain, which
 * PausePanelManager uses too.
 */
#include "match/QuitView.h"

#include <fmt/format.h>

#include "battle/PracticeShootView.h"
#include "config/loader/ResLoaderMgr.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "frame/boot/Global.h"
#include "frame/core/HostFacade.h"
#include "frame/fsm/FramerateController.h"
#include "frame/input/DragProcessor.h"
#include "frame/sound/SoundManager.h"
#include "game/UiSteps.h"
#include "match/BaseShootView.h"
#include "match/ShootMediator.h"
#include "match/ShootView.h"
#include "match/TargetPause.h"
#include "screens/LevelStart.h"
#include "screens/PrventMultipleCall.h"
#include "screens/UIManager.h"
#include "services/PlayReports.h"
#include "shooting/Shooter.h"
#include "targets/StaticObjectManager.h"

namespace {

void Sound(const char* name) {
    Zt::Sound::SoundManager::Instance()->Play(name, static_cast<int>(Zt::Sound::MuteType::SoundEff), false,
                                              1);
}

using game::ui::Shown;

}  // namespace

// Any BaseShootView in the scene counts as a match; this choice decides which face shows and
// whether quitting ends the game.
bool QuitView::InMatch() {
    return engine::FindObjectOfType<BaseShootView>() != nullptr;
}

void QuitView::Start() {
    game::ui::OnClick(listeners_, btnClose, this, [](QuitView& v) { v.CanelShootQuit(); });
    game::ui::OnClick(listeners_, btnCancel, this, [](QuitView& v) { v.CanelGameQuit(); });
    game::ui::OnClick(listeners_, btnContinue, this, [](QuitView& v) { v.Repaly(); });
    game::ui::OnClick(listeners_, btnQuit, this,
                      [](QuitView& v) { v.Quit(v.aniGameQuit.get(), "GameQuitFadeOut"); });
    game::ui::OnClick(listeners_, btnHome, this,
                      [](QuitView& v) { v.Quit(v.aniShootQuit.get(), "ShootQuitOut"); });
    if (txtContent) txtContent->setText(Global::isCnVersion() ? "\xE9\x80\x80\xE5\x87\xBA?" : "QUIT?");
    dialog_.Status = QuitStatus::None;
    ShowChildren(false);
}

void QuitView::Update() {
    // Pressing Escape again while the dialog is open or fading does nothing, because showQuit_View
    // checks the status first.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !screens::UIManager::isEnterShop)
        showQuit_View();
}

void QuitView::OnDestroy() {
    for (auto& t : calls_) t.Kill();
    calls_.clear();
}

float QuitView::Play(engine::Animation* animation, const std::string& clipName) {
    // Without an animation or a state the length is 0, so the step that waits for the clip follows
    // at once and the dialog does not get stuck between states.
    if (!animation) return 0;
    animation->Play(clipName);
    engine::AnimationState* state = animation->GetState(clipName);
    return state ? state->length() : 0;
}

// Steps run only while this view exists, so callers may capture plain this. OnDestroy also kills
// those still pending.
void QuitView::After(float seconds, std::function<void()> fn) {
    engine::Ref<QuitView> self(this);
    // Real time: the dialog's own steps go on while a paused battle stands still.
    calls_.push_back(engine::Tweens::DelayedCall(
        seconds,
        [self, fn = std::move(fn)] {
            if (self) fn();
        },
        true));
}

void QuitView::ShowChildren(bool shown) {
    for (auto& c : children) Shown(c, shown);
}

void QuitView::showQuit_View() {
    // The same test sits in dialog_, but the pause below comes before that one. Without it here, a
    // second call would pause again, and PauseBattle would save the frozen values, time scale 0
    // among them, as those to bring back.
    if (Status() != QuitStatus::None && Status() != QuitStatus::FadeOut_End) return;
    const bool match = InMatch();
    if (match) PauseOrStart(true);
    // Null because the pause was already made above by this view's own PauseOrStart; the dialog
    // only moves to FadeIn_Begin.
    dialog_.showQuit_View(nullptr);
    ShowChildren(true);
    Shown(ShootQuit, match);
    Shown(GameQuit, !match);
    engine::Debug::Log(fmt::format("quit: the dialog opens {}", match ? "over the match" : "over the game"));
    const float length =
        match ? Play(aniShootQuit.get(), "ShootQuitFadeIn") : Play(aniGameQuit.get(), "GameQuitFadeIn");
    After(length, [this] { FadeIn_Complete(); });
}

// Works as a toggle: it opens a closed dialog, closes one that is fully open and ignores calls
// during a fade. It uses animCtrl and the fixed t_FadeInOut instead of the clip's length, and
// opening this way pauses nothing.
void QuitView::showQuitView() {
    if (Status() == QuitStatus::None || Status() == QuitStatus::FadeOut_End) {
        const bool match = InMatch();
        Shown(ShootQuit, match);
        Shown(GameQuit, !match);
        ShowChildren(true);
        Play(animCtrl.get(), Anim_Name);
        dialog_.Status = QuitStatus::FadeIn_Begin;
        After(t_FadeInOut, [this] { FadeIn_Complete(); });
    } else if (Status() == QuitStatus::FadeIn_End) {
        Play(animCtrl.get(), Anim_Out_Name);
        dialog_.Status = QuitStatus::FadeOut_Begin;
        After(t_FadeInOut, [this] { FadeOut_Complete(); });
    }
}

void QuitView::PauseOrStart(bool isPause) {
    if (isPause) {
        auto* view = engine::FindObjectOfType<ShootView>();
        // Without a ShootView that has a pauseCtrl, the play beneath can only be a practice
        // battle.
        if (!view || !view->pauseCtrl) {
            PauseBattle();
            return;
        }
        // Remembered so that the resume reaches the same view that was paused.
        paused_ = view;
        view->pauseCtrl->PauseOrStart(true);
        Pause = true;
        engine::Debug::Log("quit: the match is paused");
        return;
    }
    // A resume with nothing paused does nothing, so FadeOut_Complete may call this even after
    // showQuitView, which never pauses.
    if (!Pause) return;
    Pause = false;
    // A filled battle_ tells that the practice battle was the one held.
    if (battle_) {
        ResumeBattle();
        return;
    }
    if (paused_ && paused_->pauseCtrl) {
        paused_->pauseCtrl->PauseOrStart(false);
        engine::Debug::Log("quit: the match goes on");
    }
    paused_ = nullptr;
}

void QuitView::PauseBattle() {
    auto* battle = engine::FindObjectOfType<PracticeShootView>();
    // Pause stays false here, so the later resume is skipped too.
    if (!battle) return;
    // The battle stands still under the dialog: its monsters, its clock and the shooter; what it was before
    // (a revive offer may hold it already) comes back with the resume.
    battle_ = BattleHold{engine::Time::timeScale(), Zt::Util::DragProcessor::IsActivated,
                         Shooter::Bound() && Shooter::Bound()->isStopShoot};
    Zt::Util::DragProcessor::IsActivated = false;
    // Without a bound shooter there is nothing to stop, and the saved flag is false.
    if (auto* s = Shooter::Bound()) s->isStopShoot = true;
    engine::Time::setTimeScale(0);
    Pause = true;
    engine::Debug::Log("quit: the battle is paused");
}

void QuitView::ResumeBattle() {
    // Copied out first, because reset() destroys the stored values. Emptying battle_ also lets the
    // next pause choose its kind afresh.
    const BattleHold held = *battle_;
    battle_.reset();
    engine::Time::setTimeScale(held.timeScale);
    Zt::Util::DragProcessor::IsActivated = held.drag;
    if (auto* s = Shooter::Bound()) s->isStopShoot = held.stopShoot;
    engine::Debug::Log("quit: the battle goes on");
}

// Closes either face. Play stays paused during the clip; FadeOut_Complete lifts the pause after
// its length.
void QuitView::OnFadeOut(engine::Animation* animation, const std::string& clipName) {
    Sound("UI_SETTINGMISS");
    const float length = Play(animation, clipName);
    dialog_.OnFadeOut();
    After(length, [this] { FadeOut_Complete(); });
}

void QuitView::FadeIn_Complete() {
    dialog_.FadeIn_Complete();
}

void QuitView::FadeOut_Complete() {
    // From this status on, showQuit_View accepts a new opening.
    dialog_.Status = QuitStatus::FadeOut_End;
    PauseOrStart(false);
    ShowChildren(false);
}

void QuitView::Cancel() {
    Sound("UI_SETTINGMISS");
    // Refused unless the dialog is fully open, so a second press during the fade-out does not
    // schedule a second FadeOut_Complete. The sound plays either way.
    if (!dialog_.Cancel()) return;
    Play(animCtrl.get(), Anim_Out_Name);
    After(t_FadeInOut, [this] { FadeOut_Complete(); });
}

void QuitView::CanelShootQuit() {
    OnFadeOut(aniShootQuit.get(), "ShootQuitOut");
}

void QuitView::CanelGameQuit() {
    OnFadeOut(aniGameQuit.get(), "GameQuitFadeOut");
}

void QuitView::BackToMain(std::function<void()> then) {
    // A held battle has set the time scale to 0 and switched drag input off. Both are global and
    // would stay that way in the main scene, so they are brought back before leaving.
    if (Pause) PauseOrStart(false);
    calls_.clear();
    LeaveMatchForMain(std::move(then));
}

// Tells the listeners "free", stops the tweens and then loads the main scene. KillAll also ends
// delayed calls of other objects, so work meant for afterwards has to travel in then. It runs only
// after a successful load, and not at all without a loader.
void LeaveMatchForMain(std::function<void()> then) {
    ZtCore::HostFacade::Instance().SendNotification("free");
    engine::Tweens::KillAll();
    auto* loader = Zt::Loader::ResLoaderMgr::Instance();
    if (!loader) return;
    engine::Debug::Log("quit: back to the main screen");
    loader->LoadSceneAsync("Game", 4, {}, [then = std::move(then)](const std::string& name) {
        screens::PrventMultipleCall::reset();
        // The callback alone does not prove that the scene is there, so the scene is looked up by
        // name; on failure preScene keeps its value and then is not called.
        if (!engine::SceneManager::GetSceneByName(name).isLoaded()) {
            engine::Debug::LogError("quit: the main scene " + name + " did not load");
            return;
        }
        FramerateController::preScene = "Splash";
        if (then) then();
    });
}

// Outside a match this ends the game. In a match it fades the dialog out and goes to the main
// screen once the clip's length has passed.
void QuitView::Quit(engine::Animation* animation, const std::string& clipName) {
    Sound("UI_BUTTON");
    if (!InMatch()) {
        engine::Debug::Log("quit: the game ends");
        engine::Application::Quit();
        return;
    }
    OnFadeOut(animation, clipName);
    tarnix::PlayReports::LevelLeft();
    StaticObjectManager::safeReuse();
    // Read again because OnFadeOut returns nothing. Its FadeOut_Complete is due after the same
    // time as the step below; BackToMain tests Pause itself, so play is resumed once whichever
    // comes first.
    const float length =
        animation && animation->GetState(clipName) ? animation->GetState(clipName)->length() : 0;
    After(length, [this] { BackToMain({}); });
}

// The form without a clip: it goes through the showQuitView toggle, which closes a fully open
// dialog, and leaves after a fixed 0.2 seconds.
void QuitView::Quit() {
    Sound("UI_BUTTON");
    if (!InMatch()) {
        engine::Debug::Log("quit: the game ends");
        engine::Application::Quit();
        return;
    }
    showQuitView();
    tarnix::PlayReports::LevelLeft();
    StaticObjectManager::safeReuse();
    After(0.2f, [this] { BackToMain({}); });
}

void QuitView::Repaly() {
    engine::Ref<ShootView> view(engine::FindObjectOfType<ShootView>());
    // The level is noted now, since the view and its mediator may be gone when the replay starts.
    // Without them it is 0, and the method ends after closing the dialog.
    const int level = view && view->mMediator ? view->mMediator->challenge().ID : 0;
    CanelShootQuit();
    if (!view || !view->mMediator) return;
    // After guards only its own step. The callback given to OnReplay may run later, so it needs a
    // Ref of its own to test.
    engine::Ref<QuitView> self(this);
    // The match may be gone by then (its end, another way out): its mediator goes with its view.
    After(0.8f, [self, view, level] {
        if (!view || !view->mMediator) return;
        engine::Debug::Log(fmt::format("quit: level {} again", level));
        view->mMediator->OnReplay([self, level] {
            if (self) self->worker(level);
        });
    });
}

void QuitView::worker(int id) {
    screens::StartTargetLevel(id);
}

ENGINE_COMPONENT_TYPES(QuitView) {
    engine::ComponentTypes::Define<QuitView>("QuitView")
        .Base<engine::Component>()
        .Field("btnClose", &QuitView::btnClose)
        .Field("btnCancel", &QuitView::btnCancel)
        .Field("btnQuit", &QuitView::btnQuit)
        .Field("btnContinue", &QuitView::btnContinue)
        .Field("btnHome", &QuitView::btnHome)
        .Field("txtContent", &QuitView::txtContent)
        .Field("children", &QuitView::children)
        .Field("GameQuit", &QuitView::GameQuit)
        .Field("ShootQuit", &QuitView::ShootQuit)
        .Field("aniGameQuit", &QuitView::aniGameQuit)
        .Field("aniShootQuit", &QuitView::aniShootQuit)
        .Field("animCtrl", &QuitView::animCtrl)
        .Field("t_FadeInOut", &QuitView::t_FadeInOut);
}
