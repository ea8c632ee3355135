/*
 * Counts up the dollars and diamonds of a match and pays them once, either plainly or multiplied
 * for a watched ad. Open fills the amounts; PalyEnterAni then picks a clip whose event starts the
 * count in PlayfigureAni, where a waiting lottery buff may raise them. OnClickReceive and
 * OnClickDouble share paid_, so one of them pays and the other is shut out. The same widget also
 * serves as a win panel, which pays directly to the player and closes only itself.
 */
#include "match/CountdownSettlement.h"

#include <cmath>
#include <memory>

#include "data/LevelRows.h"
#include "data/Player.h"
#include "economy/BackpackItemUI.h"
#include "economy/BackpackPanelMgr.h"
#include "economy/Purchase.h"
#include "economy/PurchaseSuccess.h"
#include "economy/PurchaseTip.h"
#include "economy/RewardRandomInfo.h"
#include "economy/RewardedAd.h"
#include "economy/WeaponAttributeItem.h"
#include "economy/WeaponItemUI.h"
#include "economy/WeaponShopPanel.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Tweens.h"
#include "frame/Game.h"
#include "frame/sound/SoundManager.h"
#include "match/LotteryBuff.h"
#include "match/MatchHooks.h"
#include "match/Settlement.h"
#include "match/ShootMediator.h"
#include "match/ShootView.h"
#include "match/WinOrLosePanel.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

CountdownSettlement::CountdownSettlement() {
    // The event may carry the count's length; zero or less falls back to figureLength.
    AddEventHandler("PlayfigureAni", [this](const engine::AnimationEvent& e) {
        PlayfigureAni(e.floatParameter > 0 ? e.floatParameter : figureLength);
    });
}

// The challenge ID is set before OnSettleCurrency, which uses it to look for a lottery reward.
// Returns null if the panel or its component is missing, and leaves the call to PalyEnterAni to
// the caller.
CountdownSettlement* CountdownSettlement::Open(ShootView* v, const Zt::Data::PlayerShootParam& record) {
    auto* go = screens::OpenPanel(Path);
    auto* s = go ? go->GetComponentInChildren<CountdownSettlement>(true) : nullptr;
    if (!s) return nullptr;
    s->view = v;
    if (v && v->mMediator) s->challengeId = v->mMediator->challenge().ID;
    s->OnSettleCurrency(record);
    return s;
}

// Adds to the fields instead of replacing them, so call it once per widget. Dollar entries of 30
// and 20 give 50; entries of other types than dollars and diamonds are passed over.
void CountdownSettlement::OnSettleCurrency(const Zt::Data::PlayerShootParam& param) {
    if (dollarText) dollarText->setText("0");
    if (diamondText) diamondText->setText("0");
    if (param.getCurrencies.empty()) engine::Debug::Log("No data have been collected");
    for (const auto& c : param.getCurrencies) {
        if (c.type() == tarnix::data::Dollar)
            dollars += c.value();
        else if (c.type() == tarnix::data::Diamond)
            diamonds += c.value();
    }
    // With a lottery buff waiting, the buttons come with the multiplier.
    if (!isWinPanel &&
        economy::RewardRandomInfo::CheckReward(challengeId) == economy::LotteryResults::RewardBuff) {
        if (clickToReceive) clickToReceive->gameObject().SetActive(false);
        if (doubleReward) doubleReward->gameObject().SetActive(false);
    }
}

// With backpack set, only the dollars are replaced and the diamonds keep their value.
void CountdownSettlement::ThreeStarCurrency(const tarnix::data::Level& level, bool backpack) {
    dollars = tarnix::LevelRows::AllStarCoins(level);
    if (!backpack) diamonds = 10;
}

// The backpack clip takes precedence over the amounts. Zero dollars picks the diamond clip even if
// the diamonds are zero too.
std::string CountdownSettlement::EnterClip(bool backpack) const {
    if (backpack) return "CountMoneyNewAni";
    if (dollars == 0) return "CountDownMasonryAni";
    return diamonds != 0 ? "CountDownMoneyAni" : "CountDownOnlyMoneyAni";
}

// Takes the buff and multiplies the fields themselves, so a later pay(1) already includes it: 40
// dollars at factor 2 become 80. A result of 1 means nothing to show.
int CountdownSettlement::OnDouble(int id) {
    if (isWinPanel) return 1;
    auto reward = LotteryBuff::Take(id);
    if (!reward) return 1;
    int factor = LotteryBuff::Factor(*reward);
    dollars *= factor;
    diamonds *= factor;
    return factor;
}

namespace {
// What one payment gives; kept apart from the widget so a payment after the widget closed still lands.
struct Payout {
    int dollars = 0, diamonds = 0;
    // True credits the player through Purchase; false adds to the UIManager's temporary totals.
    bool toPlayer = false;
    // The multiple applies to dollars and diamonds but not to adViews. With the temporary totals,
    // a watched ad still needs its own grant, as those totals do not hold ad views.
    void Pay(int multiple, int adViews) const {
        if (toPlayer) {
            economy::Grant g;
            g.dollars = multiple * dollars;
            g.diamonds = multiple * diamonds;
            g.adViews = adViews;
            economy::Purchase::Give(g,
                                    adViews ? economy::Purchase::ForRewardedAd : economy::Purchase::ForLevel);
            return;
        }
        screens::UIManager::setTempCoins(screens::UIManager::TempCoins() + multiple * dollars);
        screens::UIManager::setTempDiamonds(screens::UIManager::TempDiamonds() + multiple * diamonds);
        if (adViews) {
            economy::Grant g;
            g.adViews = adViews;
            economy::Purchase::Give(g, economy::Purchase::ForRewardedAd);
        }
    }
};
}  // namespace

// Does not look at paid_ itself; pay is the guarded way in.
void CountdownSettlement::SetCurrency(int multiple) {
    Payout{dollars, diamonds, isReward || isWinPanel}.Pay(multiple, 0);
}

void CountdownSettlement::pay(int multiple) {
    // One payment per settlement, whichever button is pressed first.
    if (paid_) return;
    // Set before paying, so an onPaid hook that calls back in here cannot pay a second time.
    paid_ = true;
    SetCurrency(multiple);
    if (onPaid) onPaid();
}

void CountdownSettlement::Start() {
    engine::Ref<CountdownSettlement> me(this);
    if (clickToReceive)
        listeners_ += clickToReceive->onClick.AddListener([me] {
            if (me) me->OnClickReceive();
        });
    if (doubleReward)
        listeners_ += doubleReward->onClick.AddListener([me] {
            if (me) me->OnClickDouble();
        });
}

void CountdownSettlement::OnDestroy() {
    countD_.Kill();
    countM_.Kill();
    tarnix::Game::CancelCall(later_);
}

// Returns the length of the entry clip so the caller can wait for it, or 0 when there is none.
// Both texts are blanked first so that no old figure shows before the count.
float CountdownSettlement::PalyEnterAni() {
    Show(Box, true);
    if (dollarText) dollarText->setText("");
    if (diamondText) diamondText->setText("");
    const std::string clip = EnterClip(screens::UIManager::isOpenBackPack);
    screens::Trace(Path + ": count " + clip + " (" + std::to_string(dollars) + " dollars, " +
                   std::to_string(diamonds) + " diamonds)");
    if (!ani || !ani->GetClip(clip)) {
        // Without the clip its event never comes: the count runs at once.
        PlayfigureAni(figureLength);
        return 0;
    }
    ani->Play(clip);
    return ani->GetClip(clip)->length();
}

// Runs two tweens that round to whole numbers for display. A dollarSeconds of 0 or less means both
// take the same time. The done step hangs on the diamond tween, so with 0.5 and 1.0 seconds it
// would come while the dollars are still counting.
void CountdownSettlement::Count(int fromD, int toD, int fromM, int toM, float seconds,
                                std::function<void()> done, float dollarSeconds) {
    engine::Ref<engine::Text> d = dollarText, m = diamondText;
    const float ds = dollarSeconds > 0 ? dollarSeconds : seconds;
    countD_ = engine::Tweens::Float(static_cast<float>(fromD), static_cast<float>(toD), ds, [d](float v) {
        if (d) d->setText(std::to_string(static_cast<int>(std::nearbyint(v))));
    });
    countD_.SetTarget(this);
    countM_ =
        engine::Tweens::Float(static_cast<float>(fromM), static_cast<float>(toM), seconds, [m](float v) {
            if (m) m->setText(std::to_string(static_cast<int>(std::nearbyint(v))));
        });
    countM_.SetTarget(this);
    if (done) countM_.OnComplete(std::move(done));
}

// Without a badge clip the step runs within this call, not on a later frame.
void CountdownSettlement::AfterBadge(float seconds, std::function<void()> step) {
    if (seconds <= 0) {
        step();
        return;
    }
    badge_ = tarnix::Game::DelayedCall(std::move(step), seconds);
}

// The first count shows the amounts as collected, and the buff is taken only when it ends.
void CountdownSettlement::PlayfigureAni(float length) {
    engine::Ref<CountdownSettlement> me(this);
    Count(0, dollars, 0, diamonds, length, [me] {
        if (!me) return;
        // Saved before OnDouble changes the fields, since the second count starts from them. 50
        // dollars at factor 3 count from 50 to 150.
        const int d = me->dollars, m = me->diamonds;
        const int factor = me->OnDouble(me->challengeId);
        if (factor == 1) return;
        screens::Trace(Path + ": lottery x" + std::to_string(factor));
        const float clip = settlement::ShowDoubleTips(
            me->doubleTips.get(), settlement::BuffSprite(factor, false), "DoubleTipsCountDown", 0.5f);
        // The amounts grow once the badge has come in.
        me->AfterBadge(clip, [me, d, m] {
            if (!me) return;
            me->Count(d, me->dollars, m, me->diamonds, 0.5f, [me] {
                if (!me) return;
                // Brings back the buttons that OnSettleCurrency hid; they stay away until the
                // raised amounts have been counted.
                if (me->clickToReceive) me->clickToReceive->gameObject().SetActive(true);
                if (me->doubleReward) me->doubleReward->gameObject().SetActive(true);
            });
        });
    });
}

// Pays the fields as they stand, with any lottery factor already in them.
void CountdownSettlement::OnClickReceive() {
    if (paid_) return;
    pay(1);
    screens::Trace(Path + ": taken (" + std::to_string(dollars) + " dollars, " + std::to_string(diamonds) +
                   " diamonds)");
    if (auto* panel = dynamic_cast<WinOrLosePanel*>(winOrLose.get())) panel->SetCurrency();
    if (doubleReward) doubleReward->setInteractable(false);
    if (auto cancel = economy::RewardedAd::Active().cancelRewardedAdLoadAndPlay) cancel();
    OnReceiveComplete();
}

// paid_ is set before the ad starts, which blocks the plain take and a second press while the ad
// is pending. If no ad comes, noAd clears it again.
void CountdownSettlement::OnClickDouble() {
    if (paid_ || loading()) return;
    Show(rewardLoading, true);
    noAdTipShown = false;
    // The watched ad pays four times once, also when the widget has closed meanwhile.
    const Payout payout{dollars, diamonds, isReward || isWinPanel};
    paid_ = true;
    engine::Ref<CountdownSettlement> me(this);
    economy::AdRequest r;
    r.times = {economy::AdLook::Spinner, 3, 3, false};
    // Does the paying without touching the widget; onResult below handles just the display and
    // stops if the widget is gone.
    r.grant = [payout, paidHook = onPaid] {
        payout.Pay(adMultiple, 1);
        if (paidHook) paidHook();
        tarnix::PmzExt::LogRewardedAd(tarnix::Pmz::instance(), "DOUBLE");
    };
    // Shared by a failed result, a give-up and a request that does not start, so each of them
    // unlocks the plain take and shows the tip.
    auto noAd = [me] {
        if (!me) return;
        me->paid_ = false;  // nothing was paid: the plain take stays open
        me->Show(me->rewardLoading, false);
        me->noAdTipShown = true;
        if (auto* tip = screens::OpenPanel(TipPath))
            if (auto* t = tip->GetComponent<economy::PurchaseTip>())
                t->OnCoinInsufficient(tarnix::data::RewardAdView);
    };
    r.onResult = [me, noAd](bool success) {
        if (!me) return;
        if (!success) {
            tarnix::PmzExt::LogRewardedAd(tarnix::Pmz::instance(), "DOUBLE");
            noAd();
            return;
        }
        me->Show(me->rewardLoading, false);
        if (me->clickToReceive) me->clickToReceive->setInteractable(false);
        if (me->doubleReward) me->doubleReward->setInteractable(false);
        screens::Trace(Path + ": taken by ad x" + std::to_string(adMultiple));
        if (auto* panel = dynamic_cast<WinOrLosePanel*>(me->winOrLose.get())) panel->SetCurrency();
        const float clip = settlement::ShowDoubleTips(
            me->doubleTips.get(), settlement::BuffSprite(adMultiple, false), "DoubleTipsCountDown", 0.8f);
        me->AfterBadge(clip, [me] {
            if (!me) return;
            Zt::Sound::SoundManager::Instance()->Play("SE_SCORE_SHOW", 2, false, 1);
            // The dollars count for a second, the diamonds for half of one.
            me->Count(me->dollars, adMultiple * me->dollars, me->diamonds, adMultiple * me->diamonds, 0.5f,
                      nullptr, 1.0f);
            // Waits half a second beyond the one-second dollar count before closing. OnDestroy
            // cancels this call.
            me->later_ = tarnix::Game::DelayedCall(
                [me] {
                    if (me) me->OnReceiveComplete();
                },
                1.5f);
        });
    };
    r.onGiveUp = noAd;
    if (!economy::RewardedAd::Start(*this, std::move(r))) noAd();
}

// A win panel removes itself and leaves the match alone. Otherwise the mediator ends the game,
// except for a reward settlement, where nothing further happens here.
void CountdownSettlement::OnReceiveComplete() {
    if (isWinPanel) {
        engine::Destroy(&gameObject());
        return;
    }
    if (!isReward && view && view->mMediator) view->mMediator->OnGameOver();
}

// Amounts, paid_ and the isReward and isWinPanel flags are not registered; they are set in code
// for each settlement.
ENGINE_COMPONENT_TYPES(CountdownSettlement) {
    engine::ComponentTypes::Define<CountdownSettlement>("CountdownSettlement")
        .Base<engine::Component>()
        .Field("dollarText", &CountdownSettlement::dollarText)
        .Field("diamondText", &CountdownSettlement::diamondText)
        .Field("clickToReceive", &CountdownSettlement::clickToReceive)
        .Field("doubleReward", &CountdownSettlement::doubleReward)
        .Field("ani", &CountdownSettlement::ani)
        .Field("Box", &CountdownSettlement::Box)
        .Field("rewardLoading", &CountdownSettlement::rewardLoading)
        .Field("doubleTips", &CountdownSettlement::doubleTips)
        .Field("parents", &CountdownSettlement::parents)
        .Field("rectTrans", &CountdownSettlement::rectTrans);
}
