/*
 * Shows the outcome of a practice level and pays out its coins. showWinOrLose works out the
 * amounts from the stage data and the shooting result, pays the sum through the battle hooks, then
 * fills either the win or the fail labels and logs the level. The buttons then lead on to a replay
 * through the game view or back to the main panel.
 */
#include "battle/WinOrLoseOfPractice.h"

#include "battle/BattleCoins.h"
#include "battle/BattleHooks.h"
#include "detail/OfferSteps.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/core/HostFacade.h"
#include "screens/EventListener.h"
#include "screens/GameBGView.h"
#include "screens/GameEnterCtrl.h"
#include "screens/GameMainMenu.h"
#include "screens/GameMediator.h"
#include "screens/GameView.h"
#include "screens/KpGameView.h"
#include "screens/MorlenUIEventListener.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

using battle::detail::SetShown;
using battle::detail::SetText;

namespace {

// Passed along with the payment as its reason.
constexpr const char* kBattleReward = "Battle Reward";

}  // namespace

void WinOrLoseOfPractice::Start() {
    if (btn_replay) listeners_ += btn_replay->onClick.AddListener([this] { OnPlay(); });
    // Next after a win and main after a loss do the same thing, so they share a handler.
    for (auto* b : {btn_next, btn_main_fail})
        if (b) listeners_ += b->onClick.AddListener([this] { EnterMainPanel(); });
}

// Payment is part of showing, so calling this twice for one result pays twice.
void WinOrLoseOfPractice::showWinOrLose(const Zt::Data::PlayerShootParam& param) {
    auto& src = BattleHooks::Get().results;
    const tarnix::data::StageData* stage = src.stage ? src.stage(param.stageId) : nullptr;
    // Without stage data the amounts are a default BattleCoins, and the labels are still filled
    // from it.
    amounts = stage ? BattleCoins::Of(*stage, param) : BattleCoins{};
    // A sum of 0 makes no payment, which keeps empty entries away from the pay hook.
    if (amounts.sum() != 0) src.pay(amounts.sum(), kBattleReward);
    // The same amounts go to one of two label sets, chosen by the flag, so the win and fail sides
    // cannot show different figures.
    auto rows = [this](bool win) {
        SetText(win ? kill_coin_win : kill_coin_fail, std::to_string(amounts.kill));
        SetText(win ? headShot_coin_win : headShot_coin_fail, std::to_string(amounts.head));
        SetText(win ? hp_coin_win : hp_coin_fail, std::to_string(amounts.hp));
        SetText(win ? level_coin_win : level_coin_fail, std::to_string(amounts.level));
        SetText(win ? allCoins_win : allCoins_fail, std::to_string(amounts.sum()));
    };
    // Just Lose takes this branch; any other value is shown and logged as a win.
    if (param.winLose == Zt::Data::WinOrLose::Lose) {
        SetText(curLevel_fail, std::to_string(param.stageId));
        rows(false);
        // The fail panel is switched on after its labels are filled, so it does not appear with
        // old figures.
        SetShown(failPanel, true);
        tarnix::PmzExt::LogKPLevelFail(tarnix::Pmz::instance(), param.stageId);
        return;
    }
    SetText(currLevel, std::to_string(param.stageId));
    // Level 1 has no level before it, so the label stays empty: stage 1 shows "", 1 and 2, while
    // stage 7 shows 6, 7 and 8.
    SetText(preLevel, param.stageId > 1 ? std::to_string(param.stageId - 1) : "");
    SetText(nextLevel, std::to_string(param.stageId + 1));
    rows(true);
    tarnix::PmzExt::LogKPLevelWin(tarnix::Pmz::instance(), param.stageId);
}

void WinOrLoseOfPractice::OnPlay() {
    // This panel does not close itself here; the game view handles the new start.
    if (csView) csView->OnLevelEnter();
}

void WinOrLoseOfPractice::EnterMainPanel() {
    // The object is destroyed at once, before the notification, so receivers of "ready" no longer
    // find this panel. No member may be used after this line.
    engine::DestroyImmediate(&gameObject());
    ZtCore::HostFacade::Instance().SendNotification("ready");
}

ENGINE_COMPONENT_TYPES(WinOrLoseOfPractice) {
    engine::ComponentTypes::Define<WinOrLoseOfPractice>("WinOrLoseOfPractice")
        .Base<engine::Component>()
        .Field("preLevel", &WinOrLoseOfPractice::preLevel)
        .Field("currLevel", &WinOrLoseOfPractice::currLevel)
        .Field("nextLevel", &WinOrLoseOfPractice::nextLevel)
        .Field("curLevel_fail", &WinOrLoseOfPractice::curLevel_fail)
        .Field("kill_coin_win", &WinOrLoseOfPractice::kill_coin_win)
        .Field("headShot_coin_win", &WinOrLoseOfPractice::headShot_coin_win)
        .Field("hp_coin_win", &WinOrLoseOfPractice::hp_coin_win)
        .Field("level_coin_win", &WinOrLoseOfPractice::level_coin_win)
        .Field("allCoins_win", &WinOrLoseOfPractice::allCoins_win)
        .Field("kill_coin_fail", &WinOrLoseOfPractice::kill_coin_fail)
        .Field("headShot_coin_fail", &WinOrLoseOfPractice::headShot_coin_fail)
        .Field("hp_coin_fail", &WinOrLoseOfPractice::hp_coin_fail)
        .Field("level_coin_fail", &WinOrLoseOfPractice::level_coin_fail)
        .Field("allCoins_fail", &WinOrLoseOfPractice::allCoins_fail)
        .Field("failPanel", &WinOrLoseOfPractice::failPanel)
        .Field("btn_replay", &WinOrLoseOfPractice::btn_replay)
        .Field("btn_next", &WinOrLoseOfPractice::btn_next)
        .Field("btn_main_fail", &WinOrLoseOfPractice::btn_main_fail);
}
