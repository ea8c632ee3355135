/*
 * Sits between the main view and the player data: on the "ready" notification it either shows the
 * result of the match just played or opens the main panel. It also answers for the mute state,
 * which is put together from the stored sound switch and a music flag held in memory, and flips
 * either of them on request. The proxy is fetched once, at construction, and may be null.
 */
#include "screens/GameMediator.h"

#include "data/SaveManager.h"
#include "engine/Messenger.h"
#include "frame/fsm/GamePlayFSM.h"
#include "frame/sound/SoundController.h"
#include "merge/ComposeGameController.h"
#include "screens/KpGameView.h"
#include "screens/MainScreenShared.h"
#include "screens/Panels.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace screens {

using mainscreen::kRoot;
using mainscreen::Proxy;

namespace {
// The music flag of this run; the effects flag is the stored sound switch.
bool musicMuted = false;
}  // namespace

GameMediator::GameMediator(std::string name, engine::GameObject* view)
    : Mediator(std::move(name), view), pProxy(Proxy()) {
    if (view) kpGameView = view->GetComponent<KpGameView>();
    if (kpGameView) kpGameView->registerMediator(this);
}

void GameMediator::HandleNotification(const ZtCore::Notification& n) {
    if (n.Name() != "ready") return;
    Zt::Data::PlayerShootParam result = pProxy ? pProxy->shootParam() : Zt::Data::PlayerShootParam{};
    if (result.phase != Zt::Data::ShootPhase::None) {
        Trace(kRoot + ": ready with a result (phase " + std::to_string(static_cast<int>(result.phase)) + ")");
        showWinOrLose();
    } else {
        Trace(kRoot + ": ready, no result: the main panel");
        if (kpGameView) kpGameView->ShowMainPanel();
    }
}

void GameMediator::showWinOrLose() {
    int maxLevel = morlen::SaveManager::Instance()->playerConfig.maxLevel;
    engine::Messenger::Broadcast("ON_PLAY_INTERSTITIAL", maxLevel, SaveDataCom::Instance().MaxGunLevel());
    if (!pProxy) return;
    // Outcome and field are copied out before changeParam() runs, so the log entry at the end
    // tells of the values before that call, while the view is handed the proxy after it.
    bool win = pProxy->shootParam().winLose == Zt::Data::WinOrLose::Win;
    int field = pProxy->param().choosenFieldID;
    pProxy->changeParam();
    if (kpGameView) kpGameView->showWinOrlose(*pProxy);
    tarnix::PmzExt::LogLevelEnd(tarnix::Pmz::instance(), field, win);
}

Zt::Data::MuteType GameMediator::CurrentMask() {
    int mask = SoundController::IsSoundOn() ? 0 : static_cast<int>(Zt::Data::MuteType::ALL);
    if (musicMuted) mask |= static_cast<int>(Zt::Data::MuteType::BG);
    return static_cast<Zt::Data::MuteType>(mask);
}

void GameMediator::ResetMask() {
    musicMuted = false;
}

Zt::Data::MuteType GameMediator::checkMuteFlag(Zt::Data::MuteType flag) {
    // XOR flips the given flag against the current state. Further down, the mask's bit of value 1
    // is read as music off and the bit of value 2 as effects off.
    int mask = static_cast<int>(CurrentMask()) ^ static_cast<int>(flag);
    if (flag == Zt::Data::MuteType::BG) {
        musicMuted = (mask & 1) != 0;
        Zt::FSM::StateParam<Zt::FSM::GameState> p;
        p.obj = static_cast<Zt::Data::MuteType>(mask);
        Zt::FSM::GamePlayFSM::Instance().handleStateChg(p, Zt::FSM::GameState::MuteChanged);
    } else {
        // Effects on again also brings the music back when it was off only through the stored switch.
        SoundController::setIsSoundOn((mask & 2) == 0);
        // For example, mask 3 flipped by 2 leaves 1; with musicMuted false the music bit is
        // dropped as well and 0 is returned.
        if ((mask & 2) == 0 && !musicMuted) mask &= ~1;
    }
    return static_cast<Zt::Data::MuteType>(mask);
}

}  // namespace screens
