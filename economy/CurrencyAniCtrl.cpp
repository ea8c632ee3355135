/*
 * Pays the waiting dollars and diamonds at once and then shows the payout as a timed sequence.
 * PlayCurrencyAni notes the old balances, grants through Purchase::Give and from there on works
 * with copies of the numbers. Through Later it chains the popup, then the icon flights of OnFly
 * side by side with the counter steps of Count. Later keeps the handle of each scheduled call in
 * flights_, and OnDestroy cancels them, so destroying the component cuts the show short while the
 * payment stands.
 */
#include "economy/CurrencyAniCtrl.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

#include "data/Player.h"
#include "economy/Purchase.h"
#include "engine/ComponentTypes.h"
#include "engine/Tweens.h"
#include "frame/Game.h"
#include "frame/boot/Global.h"
#include "frame/sound/SoundManager.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"

namespace economy {

// Callers pass lambdas that hold a bare this. The self check runs before fn, so a step is skipped
// once the component is gone; a new delayed step has to go through here to get that check. Delays
// count from the moment Later is called, so a Later inside a callback adds to the time already
// spent.
void CurrencyAniCtrl::Later(std::function<void()> fn, float seconds) {
    engine::Ref<CurrencyAniCtrl> self(this);
    flights_.push_back(tarnix::Game::DelayedCall(
        [self, fn = std::move(fn)] {
            if (self) fn();
        },
        seconds));
}

// The wait before the icons fly is measured on CurrencyPopupAni whichever of the three popup clips
// is playing; aniLength serves when ani or that clip is missing.
float CurrencyAniCtrl::GetAniLength() const {
    if (ani && ani->GetClip("CurrencyPopupAni")) return ani->GetClip("CurrencyPopupAni")->length();
    return aniLength;
}

void CurrencyAniCtrl::PlayCurrencyAni(int level, bool hasItem, engine::Transform* startPos) {
    if (!hasItem) return;
    tarnix::Player& p = tarnix::Player::instance();
    // Read before Give so that the counters can start from the old balances: with 500 dollars held
    // and 200 waiting, Count later runs from 500 to 700.
    const int currCoins = p.dollars(), currDiamonds = p.diamonds();
    const int tempCoins = screens::UIManager::TempCoins(), tempDiamonds = screens::UIManager::TempDiamonds();
    Grant g;
    g.dollars = tempCoins;
    g.diamonds = tempDiamonds;
    if (tempCoins != 0 || tempDiamonds != 0) Purchase::Give(g, Purchase::ForLevel);
    coinPartShown = tempCoins != 0;
    diamondPartShown = tempDiamonds != 0;
    if (trans_Coin && coinPartShown) trans_Coin->SetActive(true);
    if (trans_Diamond && diamondPartShown) trans_Diamond->SetActive(true);
    // Has to follow the reads of TempCoins and TempDiamonds; the steps scheduled below use the
    // copies and don't ask UIManager again.
    screens::UIManager::OnClearCurrency();
    screens::Trace(fmt::format("payout: dollars {} diamonds {} paid, balances now {} {} (level {})",
                               tempCoins, tempDiamonds, p.dollars(), p.diamonds(), level));

    // The start transform may be destroyed during the 0.2 s wait, so it is held as a Ref and
    // tested again; without it the popup opens at its present position.
    engine::Ref<engine::Transform> from(startPos);
    Later(
        [this, from, currCoins, currDiamonds, tempCoins, tempDiamonds] {
            // Two non-zero amounts pick the shared clip, dollars alone the money clip, and what
            // remains the diamond clip.
            playedClip = tempCoins != 0 && tempDiamonds != 0 ? "CurrencyPopupAni"
                         : tempCoins != 0                    ? "CurrencyPopupMoneyAni"
                                                             : "CurrencyPopupDiamondAni";
            if (go) {
                if (from) go->transform().setPosition(from->position());
                go->SetActive(true);
            }
            if (ani && ani->GetState(playedClip)) ani->Play(playedClip);
            Zt::Sound::SoundManager::Instance()->Play("SE_OPEN_BOX", 2, false, 1);
            screens::Trace("payout: popup " + playedClip);
            Later(
                [this, currCoins, currDiamonds, tempCoins, tempDiamonds] {
                    if (tempCoins > 0) OnFly(mCoins, coinIcons, mTransCoin, true);
                    if (tempDiamonds > 0) OnFly(mDiamonds, diamondIcons, mTransDiamond, false);
                    // The counters run for 0.5 s from 0.6 s on, in ten steps.
                    for (int k = 0; k <= 10; ++k)
                        Later(
                            [this, currCoins, currDiamonds, tempCoins, tempDiamonds, k] {
                                // With k running from 0 to 10, t goes from 0 to 1. The last step,
                                // 0.6 + 0.5 = 1.1 s after the icons start, therefore writes the
                                // exact final balances.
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

// When no icon objects are wired, fallback gives the number of landings, so the sounds and bumps
// still play with nothing flying. The fifth icon (i = 4) leaves at 0.4 s and lands at 1.0 s.
void CurrencyAniCtrl::OnFly(const std::vector<engine::Ref<engine::GameObject>>& icons, int fallback,
                            const engine::Ref<engine::Transform>& end, bool dollars) {
    // Icons leave 0.1 s apart and land after 0.6 s; the two kinds fly side by side.
    const int count = icons.empty() ? fallback : static_cast<int>(icons.size());
    for (int i = 0; i < count; ++i) {
        engine::Ref<engine::GameObject> icon =
            icons.empty() ? engine::Ref<engine::GameObject>() : icons[static_cast<std::size_t>(i)];
        const float leave = 0.1f * static_cast<float>(i);
        if (icon && end)
            Later(
                [icon, end] {
                    if (icon && end) engine::Tweens::Move(icon->transform(), end->position(), 0.6f);
                },
                leave);
        // The 0.6 s here must match the duration given to Tweens::Move: shorter hides the icon in
        // mid-air, longer leaves it resting on the target. An icon without an end transform
        // doesn't move but is still hidden and counted.
        Later(
            [this, icon, dollars] {
                if (icon) icon->SetActive(false);
                if (dollars) {
                    ++coinsLanded;
                    Zt::Sound::SoundManager::Instance()->Play("SE_GETCURRENCY", 2, false, 1);
                } else {
                    ++diamondsLanded;
                }
                const std::string bump = dollars ? "CurrencyMoneyAni" : "CurrencyMasonryAni";
                if (aniRoot && aniRoot->GetState(bump)) aniRoot->Play(bump);
            },
            leave + 0.6f);
    }
}

void CurrencyAniCtrl::Count(int fromCoins, int toCoins, int fromDiamonds, int toDiamonds, float t) {
    // Interpolates in double, so the difference of two ints can't overflow, and rounds to a whole
    // number: from 100 to 350 at t = 0.5 gives 225. Under the default rounding mode a half goes to
    // the even neighbour, so 12.5 becomes 12.
    auto at = [t](int from, int to) {
        return std::nearbyint(static_cast<double>(from) + (static_cast<double>(to) - from) * t);
    };
    coinsTxt = Global::CurrencyScaleConversion(at(fromCoins, toCoins));
    diamondsTxt = Global::CurrencyScaleConversion(at(fromDiamonds, toDiamonds));
    if (coinsLabel) coinsLabel->setText(coinsTxt);
    if (diamondsLabel) diamondsLabel->setText(diamondsTxt);
}

void CurrencyAniCtrl::OnDestroy() {
    for (const auto& h : flights_) tarnix::Game::CancelCall(h);
    flights_.clear();
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(CurrencyAniCtrl) {
    using economy::CurrencyAniCtrl;
    // The names "coinsTxt" and "diamondsTxt" bind to the label members coinsLabel and
    // diamondsLabel; the members called coinsTxt and diamondsTxt are the strings last written by
    // Count.
    engine::ComponentTypes::Define<CurrencyAniCtrl>("CurrencyAniCtrl")
        .Base<engine::Component>()
        .Field("mCoins", &CurrencyAniCtrl::mCoins)
        .Field("mDiamonds", &CurrencyAniCtrl::mDiamonds)
        .Field("mTransCoin", &CurrencyAniCtrl::mTransCoin)
        .Field("mTransDiamond", &CurrencyAniCtrl::mTransDiamond)
        .Field("go", &CurrencyAniCtrl::go)
        .Field("trans_Coin", &CurrencyAniCtrl::trans_Coin)
        .Field("trans_Diamond", &CurrencyAniCtrl::trans_Diamond)
        .Field("parent", &CurrencyAniCtrl::parent)
        .Field("ani", &CurrencyAniCtrl::ani)
        .Field("aniRoot", &CurrencyAniCtrl::aniRoot)
        .Field("coinsTxt", &CurrencyAniCtrl::coinsLabel)
        .Field("diamondsTxt", &CurrencyAniCtrl::diamondsLabel);
}
