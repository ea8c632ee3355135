/*
 * Shows how a battle ended and pays its coins. showWinOrLose prices the result, pays the sum at
 * once, fills the labels and plays the panel's clip; once the clip's length has passed, a delayed
 * call counts the total up and then frees the ad button. A rewarded ad pays the same sum a second
 * time and sets IsDouble, which shuts out another click and another grant while the panel lives.
 * Callbacks hold an engine::Ref to the panel and test it, since they can arrive after
 * EnterMainPanel has destroyed it.
 */
#include "battle/PraBattleResultPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/BattleCoins.h"
#include "battle/BattleHooks.h"
#include "detail/OfferSteps.h"
#include "economy/Purchase.h"
#include "economy/RewardedAd.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/NumberCulture.h"
#include "engine/ParticleSystem.h"
#include "engine/Tweens.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/boot/Global.h"
#include "frame/core/HostFacade.h"
#include "frame/sound/SoundController.h"
#include "frame/sound/SoundManager.h"
#include "screens/AnimationEvent.h"
#include "screens/ErrorView.h"
#include "screens/EventListener.h"
#include "screens/FlyIconAnim.h"
#include "screens/GameBGView.h"
#include "screens/GameEnterCtrl.h"
#include "screens/GameMainMenu.h"
#include "screens/GameMediator.h"
#include "screens/GameView.h"
#include "screens/KpGameView.h"
#include "screens/MorlenUIEventListener.h"
#include "screens/OfflinePanel.h"
#include "screens/UIManager.h"
#include "screens/UITips.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

using battle::detail::SetShown;
using battle::detail::SetText;

namespace {

constexpr const char* kBattleReward = "Battle Reward";
constexpr const char* GoldCoinClip = "BattleResultPanelVerticalCoinAni";

void Sound(const char* name) {
    Zt::Sound::SoundManager::Instance()->Play(name, static_cast<int>(Zt::Sound::MuteType::SoundEff), false,
                                              1);
}

}  // namespace

// The panel's animation calls back by name: an "AniEventEnter" event in a clip ends in
// AniEventEnter, with its integer as the sound to play.
PraBattleResultPanel::PraBattleResultPanel() {
    AddEventHandler("AniEventEnter",
                    [this](const engine::AnimationEvent& e) { AniEventEnter(e.intParameter); });
}

// Both outcomes start hidden and the ad button starts dead. showWinOrLose reveals one side, and
// the button wakes when the count-up has finished.
void PraBattleResultPanel::Awake() {
    for (auto* g : {go_Win, go_fail, goBtnSuccess, goBtnFail}) SetShown(g, false);
    if (btn_AD) btn_AD->setInteractable(false);
    ShowCoins();
}

void PraBattleResultPanel::Start() {
    // Three buttons lead out by the same way; which of them can be seen depends on the outcome and
    // on the ad offer.
    for (auto* b : {btn_next, btnNextNoAD, btn_next_fail})
        if (b) listeners_ += b->onClick.AddListener([this] { EnterMainPanel(); });
    if (btn_replay) listeners_ += btn_replay->onClick.AddListener([this] { OnPlay(); });
    if (btn_AD) listeners_ += btn_AD->onClick.AddListener([this] { OnClickAd(); });
}

// lTDescr holds the tween stored last, so that is the one stopped here. Tweens it held before are
// kept harmless by the Ref tests in their callbacks.
void PraBattleResultPanel::OnDestroy() {
    if (lTDescr) lTDescr.Kill();
}

// Reads the balance afresh through the hook, so it includes a payment made earlier even though the
// label had not changed until now.
void PraBattleResultPanel::ShowCoins() {
    SetText(coins, Global::CurrencyScaleConversion(BattleHooks::Get().results.coins()));
}

void PraBattleResultPanel::showWinOrLose(const Zt::Data::PlayerShootParam& result) {
    auto& src = BattleHooks::Get().results;
    // Without a stage hook or a row for this stage the amounts stay at a default BattleCoins, and
    // the rest of the panel is still filled in.
    const tarnix::data::StageData* stage = src.stage ? src.stage(result.stageId) : nullptr;
    amounts = stage ? BattleCoins::Of(*stage, result) : BattleCoins{};
    sumCoins = amounts.sum();
    engine::Debug::Log(
        fmt::format("battle result: {} level {}: kills {} for {}, head shots {} for {}, hp left {} "
                    "for {}, the level {}; {} coins",
                    result.winLose == Zt::Data::WinOrLose::Win ? "won" : "lost", result.stageId,
                    result.killEnemeys, amounts.kill, result.headShot, amounts.head,
                    std::max(result.residueHp, 0), amounts.hp, amounts.level, sumCoins));
    // The win is read off the level amount here, not off winLose.
    if (stage && stage->stagetype() == tarnix::data::GoldStage && amounts.level != 0) {
        // A gold stage's win shows its big coin.
        if (aniDouble && aniDouble->transform().childCount() > 0)
            aniDouble->transform().GetChild(0)->setLocalScale({1.2f, 1.2f, 1.2f});
        if (coinImg) {
            coinImg->transform().setLocalPosition({-5, 0, 0});
            if (coinBig) coinImg->setSprite(coinBig.get());
            coinImg->SetNativeSize();
        }
        if (aniDouble && aniDouble->GetState(GoldCoinClip) && aniDouble->Play(GoldCoinClip))
            engine::Debug::Log("battle result: the gold stage's big coin");
    }
    // The total stays blank while the clip runs; DoDigitalGrowth writes its first number.
    SetText(totalCoins, "");
    // Paying comes before the clip and the count-up, so a player who leaves the panel early still
    // has the coins. A sum of 0 makes no payment.
    if (sumCoins != 0) src.pay(sumCoins, kBattleReward);
    SetText(currLevel, std::to_string(result.stageId));
    SetText(killCoins, std::to_string(amounts.kill));
    SetText(headShotCoins, std::to_string(amounts.head));
    SetText(hpCoins, std::to_string(amounts.hp));
    SetText(levelCoins, std::to_string(amounts.level));
    bool win = result.winLose == Zt::Data::WinOrLose::Win;
    if (win) {
        // The hook is asked only when there are coins to double. goHasAd and goNoAd are always set
        // to opposite states, so a win shows one set of buttons.
        bool offer = sumCoins != 0 && src.adOffer && src.adOffer();
        SetShown(goHasAd, offer);
        SetShown(goNoAd, !offer);
        SetShown(goBtnSuccess, true);
        SetShown(go_Win, true);
        if (SoundController::IsSoundOn()) Sound("SE_CLASSIC_RESULT_WIN");
        tarnix::PmzExt::LogKPLevelWin(tarnix::Pmz::instance(), result.stageId);
    } else {
        SetShown(goBtnFail, true);
        SetShown(go_fail, true);
        if (SoundController::IsSoundOn()) Sound("SE_RESULT_LOSE");
        tarnix::PmzExt::LogKPLevelFail(tarnix::Pmz::instance(), result.stageId);
    }
    std::string clip =
        screens::UIManager::isHorizontalVersion ? "BattleResultPanelAni" : "BattleResultPanelVerticalAni";
    float length = 0;
    // A panel without the clip counts its total up at once.
    if (auto* state = mAnimation ? mAnimation->GetState(clip) : nullptr; state && mAnimation->Play(clip))
        length = state->length();
    engine::Ref<PraBattleResultPanel> self(this);
    // The celebration comes before the count-up because both store their tween in lTDescr: the
    // count-up's is the one that stays there for OnDestroy to kill.
    lTDescr = engine::Tweens::DelayedCall(length, [self, win] {
        if (!self) return;
        if (win) self->PlaySettleFx();
        self->DoDigitalGrowth(self->totalCoins, 0, self->sumCoins, [self] {
            if (self && self->btn_AD) self->btn_AD->setInteractable(true);
        });
    });
}

// Counts the label from one number to the other in 0.8 s after a pause of 0.1 s, then calls
// finished, which may be empty. The label is held by its own Ref because it can go while the tween
// runs.
void PraBattleResultPanel::DoDigitalGrowth(engine::Text* label, int from, int to,
                                           std::function<void()> finished) {
    engine::Ref<PraBattleResultPanel> self(this);
    engine::Ref<engine::Text> text(label);
    lTDescr = engine::Tweens::Float(
                  static_cast<float>(from), static_cast<float>(to), 0.8f,
                  [text](float v) {
                      // Rounding up keeps the shown number whole: a tween value of 12.3 shows as
                      // 13.
                      if (text) text->setText(engine::NumberCulture::current().FormatNumber(std::ceil(v), 0));
                  })
                  .SetDelay(0.1f)
                  .SetTarget(&gameObject())
                  .OnComplete([self, finished] {
                      // After the first count-up the coin label takes the new balance. Once the
                      // coins are doubled this is left to OnComplete, which waits for the flying
                      // coins if there are any.
                      if (self && !self->IsDouble) self->ShowCoins();
                      if (finished) finished();
                  });
}

void PraBattleResultPanel::OnClickAd() {
    auto ads = economy::RewardedAd::Active();
    // A click does nothing without a ready ad service, while a request is still loading, or once
    // the reward has been given.
    if (!ads.isInitialized || !ads.isInitialized() || (goLoading && goLoading->activeSelf()) || IsDouble)
        return;
    auto look = [this](bool loading) {
        SetShown(goLoading, loading);
        SetShown(goPlay, !loading);
    };
    look(true);
    // The button goes dead before the request starts, so a second tap cannot start another. The
    // failure paths below wake it again; success leaves it dead.
    if (btn_AD) btn_AD->setInteractable(false);
    economy::AdRequest r;
    r.times = {economy::AdLook::TwoObject, 5, 15, false};
    engine::Ref<PraBattleResultPanel> self(this);
    // The sum is copied because the grant may run when the panel, and sumCoins with it, is gone.
    int sum = sumCoins;
    // The second payment is the reward: once, also when the panel closed meanwhile.
    r.grant = [self, sum] {
        // With the panel alive, IsDouble marks the reward as given and a repeated grant pays
        // nothing.
        if (self && self->IsDouble) return;
        BattleHooks::Get().results.pay(sum, economy::Purchase::ForRewardedAd);
        engine::Debug::Log(fmt::format("battle result: the ad doubles the coins, {} more", sum));
        tarnix::PmzExt::LogRewardedAd(tarnix::Pmz::instance(), "KP_DOUBLE_GOLD");
        if (self) self->OnReceiveReward();
    };
    // Success only dims the button, as the payment belongs to grant. Failure shows the tip, counts
    // it in noAdTips and lets the player try again.
    r.onResult = [self, look](bool success) {
        if (!self) return;
        look(false);
        if (success) {
            engine::Color half{1, 1, 1, 0.5f};
            if (self->mImgAd) self->mImgAd->setColor(half);
            if (self->btn_AD)
                if (auto* img = self->btn_AD->gameObject().GetComponent<engine::Image>()) img->setColor(half);
            return;
        }
        screens::UITips::ShowNoAds();
        ++self->noAdTips;
        if (self->btn_AD) self->btn_AD->setInteractable(true);
    };
    r.onGiveUp = [self, look] {
        if (!self) return;
        look(false);
        screens::UITips::ShowNoAds();
        ++self->noAdTips;
        if (self->btn_AD) self->btn_AD->setInteractable(true);
    };
    // A request that does not start restores the button and its look without a tip.
    if (!economy::RewardedAd::Start(*this, std::move(r))) {
        look(false);
        if (btn_AD) btn_AD->setInteractable(true);
    }
}

// Display only: the coins were paid in grant. IsDouble is set first because the count-up's end
// reads it to decide who refreshes the coin label.
void PraBattleResultPanel::OnReceiveReward() {
    IsDouble = true;
    if (flyIconCtrl) {
        // The coin label shows the new balance once the coins have landed on it.
        engine::Ref<PraBattleResultPanel> self(this);
        // The landing callback is set before Play, so it is in place however soon the flight ends.
        flyIconCtrl->Complete = [self] {
            if (!self) return;
            engine::Debug::Log("battle result: the flying coins landed");
            self->OnComplete();
        };
        flyIconCtrl->Play();
        engine::Debug::Log(fmt::format("battle result: {} coins fly to the coin label",
                                       static_cast<int>(std::ceil(flyIconCtrl->Count))));
    } else {
        OnComplete();
    }
    // With sumCoins at 120 the total runs on from 120 to 240.
    DoDigitalGrowth(totalCoins, sumCoins, 2 * sumCoins, nullptr);
}

// Plays two copies of goFx under the same parent, the left one at once and the right one a second
// later. goFx itself is just the pattern and is not switched on here.
void PraBattleResultPanel::PlaySettleFx() {
    if (!goFx) return;
    const engine::Vector3 p = goFx->transform().localPosition();
    const engine::Vector3 e = goFx->transform().localEulerAngles();
    engine::Transform* parent = goFx->transform().parent();
    go_fx_left = engine::Instantiate(goFx, parent, false);
    go_fx_left->transform().setLocalPosition(p);
    go_fx_left->transform().setLocalEulerAngles(e);
    go_fx_left->SetActive(true);
    go_fx_right = engine::Instantiate(goFx, parent, false);
    // The right copy mirrors the left across the parent's x = 0: a pattern at (3, 1, 0) turned 30
    // degrees about y gives (-3, 1, 0) turned -30.
    go_fx_right->transform().setLocalPosition({-p.x, p.y, p.z});
    go_fx_right->transform().setLocalEulerAngles({e.x, -e.y, e.z});
    go_fx_right->SetActive(true);
    for (auto* ps : go_fx_left->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play();
    engine::Debug::Log("battle result: the celebration plays on the left");
    // EnterMainPanel can destroy the copy within this second, so the delayed call holds a Ref and
    // tests it.
    engine::Ref<engine::GameObject> right = go_fx_right;
    lTDescr = engine::Tweens::DelayedCall(1.0f, [right] {
        if (!right) return;
        for (auto* ps : right->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play();
        engine::Debug::Log("battle result: the celebration plays on the right");
    });
}

void PraBattleResultPanel::AniEventEnter(int sound) {
    Zt::Sound::SoundManager::Instance()->PlaySoundfx(static_cast<Zt::Sound::SoundEnum>(sound), false);
}

// A coin label that is empty stays empty; one that already shows a balance is refreshed.
void PraBattleResultPanel::OnComplete() {
    if (coins && !coins->text().empty()) ShowCoins();
}

void PraBattleResultPanel::OnPlay() {
    if (csView) csView->OnLevelEnter();
}

// The effect copies sit beside goFx and need not lie under the panel, so they are destroyed by
// hand; after a lost battle there are none.
void PraBattleResultPanel::EnterMainPanel() {
    for (auto* fx : {go_fx_left.get(), go_fx_right.get()})
        if (fx) engine::DestroyImmediate(fx);
    // The panel is gone before "ready" is sent, so whoever answers the notification no longer
    // finds it. Nothing after this line may use a member.
    engine::DestroyImmediate(&gameObject());
    ZtCore::HostFacade::Instance().SendNotification("ready");
}

// The older result panel.

ENGINE_COMPONENT_TYPES(PraBattleResultPanel) {
    // These names are the keys of the registered fields. Run state such as sumCoins, IsDouble and
    // the two effect copies is not registered.
    engine::ComponentTypes::Define<PraBattleResultPanel>("PraBattleResultPanel")
        .Base<engine::Component>()
        .Field("killCoins", &PraBattleResultPanel::killCoins)
        .Field("headShotCoins", &PraBattleResultPanel::headShotCoins)
        .Field("hpCoins", &PraBattleResultPanel::hpCoins)
        .Field("levelCoins", &PraBattleResultPanel::levelCoins)
        .Field("totalCoins", &PraBattleResultPanel::totalCoins)
        .Field("currLevel", &PraBattleResultPanel::currLevel)
        .Field("coins", &PraBattleResultPanel::coins)
        .Field("mAnimation", &PraBattleResultPanel::mAnimation)
        .Field("go_Win", &PraBattleResultPanel::go_Win)
        .Field("go_fail", &PraBattleResultPanel::go_fail)
        .Field("goBtnSuccess", &PraBattleResultPanel::goBtnSuccess)
        .Field("goBtnFail", &PraBattleResultPanel::goBtnFail)
        .Field("btn_next", &PraBattleResultPanel::btn_next)
        .Field("btn_replay", &PraBattleResultPanel::btn_replay)
        .Field("btn_next_fail", &PraBattleResultPanel::btn_next_fail)
        .Field("btnNextNoAD", &PraBattleResultPanel::btnNextNoAD)
        .Field("btn_AD", &PraBattleResultPanel::btn_AD)
        .Field("mImgAd", &PraBattleResultPanel::mImgAd)
        .Field("goHasAd", &PraBattleResultPanel::goHasAd)
        .Field("goNoAd", &PraBattleResultPanel::goNoAd)
        .Field("goLoading", &PraBattleResultPanel::goLoading)
        .Field("goPlay", &PraBattleResultPanel::goPlay)
        .Field("goFx", &PraBattleResultPanel::goFx)
        .Field("aniDouble", &PraBattleResultPanel::aniDouble)
        .Field("coinImg", &PraBattleResultPanel::coinImg)
        .Field("coinBig", &PraBattleResultPanel::coinBig)
        .Field("flyIconCtrl", &PraBattleResultPanel::flyIconCtrl);
}
