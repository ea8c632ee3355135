/*
 * Drives the main screen's background view: the entry animation after the splash scene, the
 * currency texts and the weapon tip marker. Refresh writes the player's balances and ends with
 * CheckWeaponState, so the marker is judged anew each time the texts are.
 */
#include "screens/GameBGView.h"

#include <fmt/format.h>

#include "data/DataService.h"
#include "data/Player.h"
#include "engine/ComponentTypes.h"
#include "frame/boot/Global.h"
#include "frame/fsm/FramerateController.h"
#include "frame/scene/HostAnimUtility.h"
#include "merge/ComposeGameController.h"
#include "screens/MainScreenShared.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"

namespace screens {

using mainscreen::kRoot;

void GameBGView::Start() {
    if (FramerateController::preScene == "Splash") PlayAni();
}

void GameBGView::PlayAni() {
    // A clip that is still playing is left to finish instead of starting over.
    if (!ani || ani->IsPlaying(EnterClip)) return;
    // At speed 0.7 the clip runs longer than authored: 1.4 seconds of animation take 2 seconds.
    HostAnimUtility::SetSpeed(ani.get(), EnterClip, 0.7f);
    HostAnimUtility::SafePlay(ani.get(), EnterClip);
    Trace(kRoot + ": " + EnterClip);
}

void GameBGView::CheckWeaponState() {
    // While the backpack is not open as a feature, the marker keeps its state; it is not hidden.
    if (!UIManager::isOpenBackPack || !tipPoint) return;
    // Hidden first, so that it ends up visible only if the loop finds a match; one weapon is
    // enough, so the search stops there.
    tipPoint->SetActive(false);
    const int32_t dollars = tarnix::Player::instance().dollars();
    auto design = tarnix::DataService::instance()->designData();
    for (int32_t id : design->Keys(tarnix::Table::weapons)) {
        const tarnix::data::Weapon* w = economy::WeaponDesign(id);
        if (w && w->iscommon() && economy::WeaponStateOf(id) == tarnix::data::InStock &&
            w->price() >= dollars) {
            tipPoint->SetActive(true);
            return;
        }
    }
}

void GameBGView::Refresh() {
    if (UIManager::isOpenBackPack && goDiamond) goDiamond->SetActive(false);
    tarnix::Player& p = tarnix::Player::instance();
    // Dollars and coins go through the scale conversion for display, while diamonds are written as
    // the plain number.
    std::string dollars = Global::CurrencyScaleConversion(p.dollars());
    std::string coins = Global::CurrencyScaleConversion(p.coins());
    if (diamondTxt) diamondTxt->setText(std::to_string(p.diamonds()));
    if (dollarTxt) dollarTxt->setText(dollars);
    if (coinTxt) coinTxt->setText(coins);
    Trace(fmt::format("{}: currency dollars {}, coins {}, diamonds {}", kRoot, dollars, coins, p.diamonds()));
    CheckWeaponState();
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(GameBGView) {
    using namespace screens;
    engine::ComponentTypes::Define<GameBGView>("GameBGView")
        .Base<engine::Component>()
        .Field("dollarTxt", &GameBGView::dollarTxt)
        .Field("coinTxt", &GameBGView::coinTxt)
        .Field("diamondTxt", &GameBGView::diamondTxt)
        .Field("ani", &GameBGView::ani)
        .Field("tipPoint", &GameBGView::tipPoint)
        .Field("goDiamond", &GameBGView::goDiamond);
}
