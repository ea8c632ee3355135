/*
 * Decides what the main screen shows: the merge board, the level map behind it, or the result
 * panel of a finished match. The mediator calls in with either a result or a request for the main
 * panel, and the menu buttons switch between board and map. Board and map are kept opposite to
 * each other, with the last wish remembered in boardWanted_ and the state in force in boardShown_.
 * Result panels load asynchronously, and a failed load leads back to the main panel.
 */
#include "screens/KpGameView.h"

#include <fmt/format.h>

#include "battle/BattleRoomManager.h"
#include "battle/PraBattleResultPanel.h"
#include "battle/WinOrLoseOfPractice.h"
#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "config/loader/ResLoaderMgr.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "data/SaveDataCom.h"
#include "data/SaveManager.h"
#include "economy/PhysicalContrl.h"
#include "economy/Purchase.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/Game.h"
#include "frame/boot/Global.h"
#include "frame/fsm/FramerateController.h"
#include "frame/fsm/GamePlayFSM.h"
#include "frame/scene/HostAnimUtility.h"
#include "frame/sound/SoundController.h"
#include "frame/sound/SoundManager.h"
#include "match/BattleResultPanel.h"
#include "match/Results.h"
#include "match/WinOrLosePanel.h"
#include "merge/ComposeGameController.h"
#include "merge/ComposeUIManager.h"
#include "screens/EnterViewPanel.h"
#include "screens/GameMediator.h"
#include "screens/LevelStart.h"
#include "screens/MainScreenShared.h"
#include "screens/Panels.h"
#include "screens/ToEvaluate.h"
#include "screens/UIManager.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace screens {

using mainscreen::kRoot;

void KpGameView::ShowMainPanel() {
    if (ComposeGameController* board = ComposeGameController::Instance_noneCreate()) {
        // The board outlives the root a shop screen replaced: a second copy would give way to it at once
        // (one board a scene), so the living board is taken up again, shown or hidden as it was left.
        mainPanel_ = engine::Ref<engine::GameObject>(&board->gameObject());
        auto* group = board->gameObject().GetComponent<engine::CanvasGroup>();
        // The living board carries its own visibility in the alpha that ShowBoard() set, which is
        // how a newly built view learns it. A board without a group has not been hidden yet and
        // counts as shown.
        boardShown_ = !group || group->alpha > 0;
        Trace(MainPanelPath + ": kept");
    } else {
        mainPanel_ = engine::Ref<engine::GameObject>(OpenPanel(MainPanelPath));
        boardShown_ = true;
    }
    // The map is matched to the board's present state first, because ShowBoard() returns early
    // when that state is already the wanted one and would then leave the map untouched.
    if (levelMap) levelMap->SetActive(!mainPanel_ || !boardShown_);
    ShowBoard(boardWanted_);
}

void KpGameView::ShowBoard(bool shown) {
    // The wish is noted even when there is no board, so that a later ShowMainPanel() can apply it
    // to the board it finds or opens.
    boardWanted_ = shown;
    if (!mainPanel_) {
        // No board to show: the map is all there is.
        boardShown_ = false;
        if (levelMap) levelMap->SetActive(true);
        return;
    }
    if (boardShown_ == shown) return;
    boardShown_ = shown;
    if (levelMap) levelMap->SetActive(!shown);
    // The board's pop-ups go with it.
    for (engine::GameObject* g : {mainPanel_.get(), engine::GameObject::Find("PopUpWindows")}) {
        if (!g) continue;
        auto* group = g->GetComponent<engine::CanvasGroup>();
        if (!group) group = g->AddComponent<engine::CanvasGroup>();
        // Hiding works through the group and not through SetActive(), so the board stays active
        // and can still be found. Alpha alone wouldn't do: an invisible board would go on catching
        // the touches meant for the map.
        group->alpha = shown ? 1.0f : 0.0f;
        group->interactable = shown;
        group->blocksRaycasts = shown;
    }
    Trace(MainPanelPath + (shown ? ": shown" : ": hidden behind the level map"));
}

void KpGameView::showWinOrlose(const Zt::Data::PlayerProxy& proxy) {
    // Kept in a member because the result panel is filled in a load callback, which may run after
    // the proxy's data has moved on.
    mParam = proxy.shootParam();
    // The level keeps the key its match shot down, unless the match was lost.
    if (mParam.dropKey && mParam.phase != Zt::Data::ShootPhase::Fail) {
        tarnix::Player::instance().SetLevelKey(mParam.currlevel, mParam.targetId);
        Trace(fmt::format("level {} keeps its key (target {})", mParam.currlevel, mParam.targetId));
    }
    switch (proxy.param().gameType) {
        case Zt::Data::GameType::TargetPractice:
            OpenResultPanel(results::TargetPanelPath(mParam));
            break;
        case Zt::Data::GameType::ActualCombat:
            // A battle the merge board started pays onto the board.
            OpenResultPanel(CompoundInterface::ComposeUIManager::TakeBoardBattle() ? ResultPanelPath
                                                                                   : BattleResultPanelPath);
            break;
        default:
            OpenResultPanel(ResultPanelPath);
            break;
    }
}

// Checks twice for a usable blueprint: once by path before loading and once on the loaded object,
// which may be null or of another type. Either failure is logged and falls back to the main panel,
// so the player isn't left without a screen.
void KpGameView::OpenResultPanel(const std::string& path) {
    if (!engine::Resources::Exists(path)) {
        engine::Debug::LogError("KpGameView: no blueprint for " + path);
        Trace(path + ": missing");
        ShowMainPanel();
        return;
    }
    // The view may be destroyed while the load is under way; the Ref lets the callback notice that
    // and stop before it builds a panel.
    engine::Ref<KpGameView> self(this);
    Zt::Loader::ResLoaderMgr::Instance()->LoadAsync(
        path, "", 5, {}, [self, path](engine::Object* o, const std::string&, const std::string&) {
            if (!self) return;
            auto* bp = dynamic_cast<engine::Blueprint*>(o);
            if (!bp) {
                engine::Debug::LogError("KpGameView: no blueprint for " + path);
                Trace(path + ": missing");
                self->ShowMainPanel();
                return;
            }
            engine::GameObject* panel = engine::Instantiate(bp);
            Trace(path + ": open");
            // A target-range result panel takes the result of the match just played.
            results::HandOver(panel, self->mParam);
            // The battle's coin result settles the match it is handed.
            if (auto* coins = panel ? panel->GetComponent<PraBattleResultPanel>() : nullptr) {
                // The panel must know its view before showWinOrLose() runs, so the link is set
                // first.
                coins->csView = self.get();
                coins->showWinOrLose(self->mParam);
            }
        });
}

void KpGameView::OnLevelEnter() {
    // The stage is read once and passed along, so the room, the started battle and both log
    // entries agree even if starting the battle changes what the next stage is. The room is drawn
    // before the battle starts.
    int id = NextBattleStage();
    BattleRoomManager::Instance().RandomRoomInfos(id);
    DoJobPractice(id);
    tarnix::PmzExt::LogKPLevelEnter(tarnix::Pmz::instance(), id);
    tarnix::PmzExt::LogLevelStart(tarnix::Pmz::instance(), id);
}

// Also reached from the level entry set up in GameView::Start(). On that way in no room is drawn
// and no log entry is made here.
void KpGameView::DoJobPractice(int stageId) {
    StartBattleStage(stageId);
}

void KpGameView::Awake() {
    Trace(kRoot + ": enter");
}

void KpGameView::OnDestroy() {
    // Drops the pointer without deleting the mediator; GameView tests this pointer before it wires
    // the sound switches.
    mGameMediator = nullptr;
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(KpGameView) {
    using namespace screens;
    engine::ComponentTypes::Define<KpGameView>("KpGameView")
        .Base<engine::Component>()
        .Field("levelMap", &KpGameView::levelMap);
}
