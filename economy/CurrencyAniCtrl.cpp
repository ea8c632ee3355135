#include "economy/CurrencyAniCtrl.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

#include "data/Player.h"
#include "economy/Purchase.h"
#include "engine/ComponentTypes.h"
#include "frame/Game.h"
#include "frame/boot/Global.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"

namespace economy {

void CurrencyAniCtrl::Later(std::function<void()> fn, float seconds) {
    engine::Ref<CurrencyAniCtrl> self(this);
    flights_.push_back(tarnix::Game::DelayedCall(
        [self, fn = std::move(fn)] {
            if (self) fn();
        },
        seconds));
}

void CurrencyAniCtrl::PlayCurrencyAni(int, bool hasItem) {
    if (!hasItem) return;
    tarnix::Player& p = tarnix::Player::instance();
    const int currCoins = p.dollars(), currDiamonds = p.diamonds();
    const int tempCoins = screens::UIManager::TempCoins(), tempDiamonds = screens::UIManager::TempDiamonds();
    Grant g;
    g.dollars = tempCoins;
    g.diamonds = tempDiamonds;
    if (tempCoins != 0 || tempDiamonds != 0) Purchase::Give(g, Purchase::ForLevel);
    coinPartShown = tempCoins != 0;
    diamondPartShown = tempDiamonds != 0;
    screens::UIManager::OnClearCurrency();
    screens::Trace(fmt::format("payout: dollars {} diamonds {} paid, balances now {} {}", tempCoins,
                               tempDiamonds, p.dollars(), p.diamonds()));

    Later(
        [this, currCoins, currDiamonds, tempCoins, tempDiamonds] {
            playedClip = tempCoins != 0 && tempDiamonds != 0 ? "CurrencyPopupAni"
                         : tempCoins != 0                    ? "CurrencyPopupMoneyAni"
                                                             : "CurrencyPopupDiamondAni";
            Later(
                [this, currCoins, currDiamonds, tempCoins, tempDiamonds] {
                    // Icons leave 0.1 s apart and land after 0.6 s; the two kinds fly side by side.
                    for (int i = 0; tempCoins > 0 && i < coinIcons; ++i)
                        Later([this] { ++coinsLanded; }, 0.1f * static_cast<float>(i) + 0.6f);
                    for (int i = 0; tempDiamonds > 0 && i < diamondIcons; ++i)
                        Later([this] { ++diamondsLanded; }, 0.1f * static_cast<float>(i) + 0.6f);
                    // The counters run for 0.5 s from 0.6 s on, in ten steps.
                    for (int k = 0; k <= 10; ++k)
                        Later(
                            [this, currCoins, currDiamonds, tempCoins, tempDiamonds, k] {
                                Count(currCoins, currCoins + tempCoins, currDiamonds,
                                      currDiamonds + tempDiamonds, static_cast<float>(k) / 10.0f);
                                if (k == 10)
                                    screens::Trace(fmt::format("payout: {} icons landed, counters {} {}",
                                                               coinsLanded + diamondsLanded, coinsTxt,
                                                               diamondsTxt));
                            },
                            0.6f + 0.05f * static_cast<float>(k));
                },
                GetAniLength());
        },
        0.2f);
}

void CurrencyAniCtrl::Count(int fromCoins, int toCoins, int fromDiamonds, int toDiamonds, float t) {
    auto at = [t](int from, int to) {
        return std::nearbyint(static_cast<double>(from) + (static_cast<double>(to) - from) * t);
    };
    coinsTxt = Global::CurrencyScaleConversion(at(fromCoins, toCoins));
    diamondsTxt = Global::CurrencyScaleConversion(at(fromDiamonds, toDiamonds));
}

void CurrencyAniCtrl::OnDestroy() {
    for (const auto& h : flights_) tarnix::Game::CancelCall(h);
    flights_.clear();
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(CurrencyAniCtrl) {
    engine::ComponentTypes::Define<economy::CurrencyAniCtrl>("CurrencyAniCtrl").Base<engine::Component>();
}
