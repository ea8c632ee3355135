/*
 * Shows the win result and credits the coins for its medal. Open passes the record to
 * SettleAniPlay, which sets stars, score and music, starts the clip and schedules OnDouble and
 * then OnSettle after it. Events in the clip call back into the panel: PlayFigureAni credits the
 * coins and counts them up, and the three medal events play the star bursts. OnDouble adds the
 * surplus of a lottery reward. coinsCounted_ is shared by PlayFigureAni and OnDestroy, so the base
 * amount is credited only once.
 */
#include "match/GameWinSettle.h"

#include <cmath>

#include "config/DataCore.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "frame/Game.h"
#include "frame/boot/Global.h"
#include "frame/sound/SoundManager.h"
#include "match/Crown.h"
#include "match/LevelStrip.h"
#include "match/LotteryBuff.h"
#include "match/Results.h"
#include "match/Settlement.h"
#include "match/ShootMediator.h"
#include "match/ShootView.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"
#include "services/AdManager.h"
#include "shooting/weapons/CrosshairObject.h"
#include "shooting/weapons/CrosshairsMonitor.h"

GameWinSettle::GameWinSettle() {
    // Animation events are matched by these strings, so their spelling, Glod included, has to stay
    // the same as in the clips.
    AddEventHandler("PlayFigureAni", [this] { PlayFigureAni(); });
    AddEventHandler("SettleAniEventCopper", [this] { SettleAniEventCopper(); });
    AddEventHandler("SettleAniEventSilver", [this] { SettleAniEventSilver(); });
    AddEventHandler("SettleAniEventGlod", [this] { SettleAniEventGlod(); });
    AddEventHandler("OnSettleStart", [this] { OnSettleStart(); });
    AddEventHandler("OnScoreShow", [this] { OnScoreShow(); });
    AddEventHandler("PlaySound", [this](const engine::AnimationEvent& e) { PlaySound(e.intParameter); });
}

void GameWinSettle::SettleAniEventCopper() {
    using Zt::Data::ShootPhase;
    // The flags build on each other: silver sets the first two and gold all three. They are worked
    // out only here, so the copper event has to come before the silver and gold events, which just
    // read them.
    isPlay1 = param_.phase == ShootPhase::Copper || param_.phase == ShootPhase::Silver ||
              param_.phase == ShootPhase::Gold;
    isPlay2 = param_.phase == ShootPhase::Silver || param_.phase == ShootPhase::Gold;
    isPlay3 = param_.phase == ShootPhase::Gold;
    PlayAni(isPlay1, star_1.get());
}
void GameWinSettle::SettleAniEventSilver() {
    PlayAni(isPlay2, star_2.get());
}
void GameWinSettle::SettleAniEventGlod() {
    PlayAni(isPlay3, star_3.get());
}

void GameWinSettle::PlayAni(bool flag, engine::GameObject* star) {
    // A medal that was not reached skips the sound and the count too, so bursts equals the number
    // of stars actually played.
    if (!flag) return;
    if (ani) ani->Play();
    if (star)
        if (auto* particles = star->GetComponentInChildren<engine::ParticleSystem>(true)) particles->Play();
    settlement::Sound("SE_STAR");
    ++bursts;
    screens::Trace(Path + ": star burst " + std::to_string(bursts));
}

void GameWinSettle::OnSettleStart() {
    settlement::Sound("SE_SETTLE_START");
}
void GameWinSettle::OnScoreShow() {
    settlement::Sound("SE_SCORE_SHOW");
}
void GameWinSettle::PlaySound(int sound) {
    Zt::Sound::SoundManager::Instance()->PlaySoundfx(sound, false);
}

GameWinSettle* GameWinSettle::Open(ShootView* v, const Zt::Data::PlayerShootParam& record,
                                   std::function<void()> callback) {
    // The callback is still needed by SettleAniPlay below, so it is not moved here.
    auto* panel = settlement::Open<GameWinSettle>(Path, callback);
    if (!panel) return nullptr;
    panel->view = v;
    panel->SettleAniPlay(record, std::move(callback));
    return panel;
}

void GameWinSettle::Awake() {
    if (!animation) animation = GetComponent<engine::Animation>();
    if (score) score->setText("SCORE");
}

int GameWinSettle::SettleCoin(const tarnix::data::Level& level, Zt::Data::ShootPhase phase) {
    // The win settlement pays by medal; a crown is the crown result's.
    return phase == Zt::Data::ShootPhase::Crown ? 0 : CrownCoins(level, phase);
}

int GameWinSettle::SettleCoin(const Zt::Data::PlayerShootParam& p) {
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto& levels = design->levels();
    auto it = levels.find(settlement::PlayedLevel());
    // A level missing from the design data pays 0.
    return it == levels.end() ? 0 : SettleCoin(it->second, p.phase);
}

int GameWinSettle::ChallengeId() const {
    // The running match knows its own challenge; without a view or mediator the played level
    // stands in.
    if (view && view->mMediator) return view->mMediator->challenge().ID;
    return settlement::PlayedLevel();
}

void GameWinSettle::SetActiveStar(int count) {
    const engine::Ref<engine::GameObject>* stars[] = {&star_1, &star_2, &star_3};
    for (int i = 0; i < 3; ++i)
        if (*stars[i]) (*stars[i])->SetActive(i < count);
    if (!list) return;
    auto& t = list->transform();
    // The list holds three children for each star: a count of 2 keeps children 0 to 5 visible.
    for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject().SetActive(i < count * 3);
}

void GameWinSettle::SettleAniPlay(const Zt::Data::PlayerShootParam& record, std::function<void()> callback) {
    // Stored first, because the clip's events, OnDouble and OnDestroy all read the result from
    // param_.
    param_ = record;
    // Wired ahead of the win check, so the button runs the callback for any result and also during
    // the animation.
    if (mButton)
        listeners_ += mButton->onClick.AddListener([callback] {
            if (callback) callback();
        });
    // A result that is not a win skips stars, music and coins and goes straight to the way back.
    if (param_.winLose != Zt::Data::WinOrLose::Win) {
        OnSettle(callback);
        return;
    }
    if (acquireDollars) acquireDollars->setText("0");
    if (fx)
        if (auto* made = engine::Instantiate(fx.get(), &transform())) made->SetActive(true);
    results::ResultMusic("SE_RESULT_WIN", 1.0f);
    if (currScore) currScore->setText(std::to_string(param_.score));
    using Zt::Data::ShootPhase;
    // Any phase other than the three medals, a crown included, shows no stars.
    SetActiveStar(param_.phase == ShootPhase::Copper   ? 1
                  : param_.phase == ShootPhase::Silver ? 2
                  : param_.phase == ShootPhase::Gold   ? 3
                                                       : 0);
    screens::Trace(Path + ": score " + std::to_string(param_.score) + ", medal " +
                   std::to_string(static_cast<int>(param_.phase)));
    // The medals fly onto the board and the shots left follow them.
    if (flights) flights->PlayStarAni(param_, param_.residueBullets, nullptr, nullptr);
    float clip = 0;
    if (animation && animation->clip()) {
        animation->Play();
        clip = animation->clip()->length();
    } else {
        // Without the clip its event never comes: the coins are counted at once.
        PlayFigureAni();
    }
    engine::Ref<GameWinSettle> me(this);
    // OnDouble waits for the clip, and OnSettle waits for the tips plus 1.3 seconds. With a 2
    // second clip and no reward they run at 2 and 3.3 seconds. Both steps test me, because the
    // panel may be closed before they come.
    tweens_.push_back(engine::Tweens::DelayedCall(clip, [me, callback] {
        if (!me) return;
        const float d = me->OnDouble();
        me->tweens_.push_back(engine::Tweens::DelayedCall(d + 1.3f, [me, callback] {
            if (me) me->OnSettle(callback);
        }));
    }));
}

void GameWinSettle::CountTo(int from, int to, float seconds) {
    engine::Ref<engine::Text> t = acquireDollars;
    auto show = [t](float v) {
        if (t) t->setText(std::to_string(static_cast<int>(std::nearbyint(v))));
    };
    // With no time to fill, the final number is shown at once and no tween is made; PlayFigureAni
    // passes 0 when there is no medal.
    if (seconds <= 0) return show(static_cast<float>(to));
    tweens_.push_back(engine::Tweens::Float(static_cast<float>(from), static_cast<float>(to), seconds, show));
}

void GameWinSettle::PlayFigureAni() {
    // Both the clip's event and the direct call in SettleAniPlay can lead here; the flag keeps a
    // second call from paying again.
    if (coinsCounted_) return;
    coinsCounted_ = true;
    settlement::Sound("SE_SCORE_SHOW");
    counted = SettleCoin(param_);
    // The coins are credited in full now, and the count on screen only catches up with them.
    screens::UIManager::setTempCoins(screens::UIManager::TempCoins() + counted);
    using Zt::Data::ShootPhase;
    // The counting time depends on the medal, from 0.14 seconds for copper to 0.87 for gold.
    const float t = param_.phase == ShootPhase::Copper   ? 0.14f
                    : param_.phase == ShootPhase::Silver ? 0.78f
                    : param_.phase == ShootPhase::Gold   ? 0.87f
                                                         : 0.0f;
    CountTo(0, counted, t);
}

float GameWinSettle::OnDouble() {
    auto reward = LotteryBuff::Take(ChallengeId());
    // No reward means no extra delay before OnSettle.
    if (!reward) return 0;
    factor = LotteryBuff::Factor(*reward);
    const float length = settlement::ShowDoubleTips(
        doubleTips.get(), settlement::BuffSprite(factor, screens::UIManager::isOpenBackPack));
    const int dollars = SettleCoin(param_);
    // Only the surplus is added, since the base is credited separately by PlayFigureAni or
    // OnDestroy: 300 coins at factor 2 add another 300.
    screens::UIManager::setTempCoins(screens::UIManager::TempCoins() + dollars * (factor - 1));
    screens::Trace(Path + ": lottery x" + std::to_string(factor));
    engine::Ref<GameWinSettle> me(this);
    const int f = factor;
    // The second count starts after a third of the tips' length and runs from the base to the
    // multiplied amount in half a second.
    tweens_.push_back(engine::Tweens::DelayedCall(length / 3, [me, dollars, f] {
        if (me) me->CountTo(dollars, dollars * f, 0.5f);
    }));
    return length;
}

void GameWinSettle::OnSettle(std::function<void()> callback) {
    // The handle is kept for OnDestroy, which cancels the call if it is still pending.
    buttonBack_ = SettleWithInterstitial(mButton, std::move(callback));
}

void GameWinSettle::OnDestroy() {
    // A panel left before its clip counted the coins still credits them.
    if (!coinsCounted_ && param_.winLose == Zt::Data::WinOrLose::Win &&
        param_.phase != Zt::Data::ShootPhase::None) {
        coinsCounted_ = true;
        screens::UIManager::setTempCoins(screens::UIManager::TempCoins() + SettleCoin(param_));
    }
    // This stops delayed steps that have not run yet as well as a count in progress.
    for (auto& t : tweens_) t.Kill();
    // This call belongs to tarnix::Game, so killing the tweens does not reach it.
    tarnix::Game::CancelCall(buttonBack_);
}

ENGINE_COMPONENT_TYPES(GameWinSettle) {
    using engine::ComponentTypes;
    ComponentTypes::Define<GameWinSettle>("GameWinSettle")
        .Base<engine::Component>()
        .Field("star_1", &GameWinSettle::star_1)
        .Field("star_2", &GameWinSettle::star_2)
        .Field("star_3", &GameWinSettle::star_3)
        .Field("list", &GameWinSettle::list)
        .Field("currScore", &GameWinSettle::currScore)
        .Field("acquireDollars", &GameWinSettle::acquireDollars)
        .Field("score", &GameWinSettle::score)
        .Field("doubleTips", &GameWinSettle::doubleTips)
        .Field("mButton", &GameWinSettle::mButton)
        .Field("ani", &GameWinSettle::ani)
        .Field("fx", &GameWinSettle::fx)
        .Field("flights", &GameWinSettle::flights);
}
