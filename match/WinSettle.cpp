#include "match/WinSettle.h"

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
#include "match/LevelStrip.h"
#include "match/ResultPanels.h"
#include "match/Settlements.h"
#include "match/ShootMediator.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"
#include "services/AdManager.h"
#include "services/AdProvider.h"
#include "shooting/weapons/Crosshairs.h"

namespace settlement {

int PlayedLevel() {
    auto p = Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>();
    return p ? p->param().choosenFieldID : 0;
}

void Sound(const std::string& name) {
    Zt::Sound::SoundManager::Instance()->Play(name, 2, false, 1);
}

std::string BuffSprite(int factor, bool backpack) {
    const std::string name = factor >= 4 ? "buff_4" : factor == 2 ? "buff_1" : "buff_2";
    return backpack ? name + "_new" : name;
}

float ShowDoubleTips(engine::GameObject* badge, const std::string& sprite, const std::string& clip,
                     float speed) {
    if (!badge) return 0;
    badge->SetActive(true);
    if (auto* img = badge->GetComponent<engine::Image>())
        if (auto* pic = engine::Resources::Load<engine::Sprite>(sprite)) {
            img->setSprite(pic);
            img->SetNativeSize();
        }
    auto* a = badge->GetComponent<engine::Animation>();
    if (!a || !a->GetState(clip)) return 0;
    a->Play(clip);
    a->GetState(clip)->setSpeed(speed);
    return a->GetClip(clip)->length();
}

}  // namespace settlement

GameWinSettle::GameWinSettle() {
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

// --- the medal flights

engine::Vector3 SettlePath::At(float u) const {
    const float v = 1 - u;
    return start * (v * v * v) + startControl * (3 * v * v * u) + endControl * (3 * v * u * u) +
           end * (u * u * u);
}

void SettleAniCtrl::Start() {
    MakePaths();
}

void SettleAniCtrl::OnDestroy() {
    for (auto& t : tweens_) t.Kill();
}

bool SettleAniCtrl::MakePaths() {
    if (static_cast<int>(pos.size()) < anchorCount) return false;
    for (const auto& p : pos)
        if (!p) return false;
    auto at = [this](int i) { return pos[static_cast<std::size_t>(i)]->position(); };
    auto path = [&](int a, int b, int c, int d) { return SettlePath{at(a), at(b), at(c), at(d)}; };
    ltPathCopper = path(2, 3, 4, 9);
    ltPathSliver = path(5, 6, 7, 9);
    mainPathStar = path(9, 10, 11, 12);
    mainPathBullet = path(0, 1, 7, 12);
    pathsReady = true;
    return true;
}

void SettleAniCtrl::Fly(engine::GameObject* icon, const SettlePath& path, float seconds, bool turn,
                        std::function<void()> arrived) {
    if (!icon) {
        if (arrived) arrived();
        return;
    }
    engine::Ref<engine::GameObject> g(icon);
    auto step = [g, path, turn](float u) {
        if (!g) return;
        auto& t = g->transform();
        const engine::Vector3 here = path.At(u);
        if (turn) {
            const engine::Vector3 ahead = path.At(std::min(1.0f, u + 0.01f)) - here;
            if (ahead.sqrMagnitude() > 0) t.setRotation(engine::Quaternion::LookRotation(ahead));
        }
        t.setPosition(here);
    };
    step(0);
    tweens_.push_back(engine::Tweens::Float(0, 1, seconds, step).OnComplete([arrived] {
        if (arrived) arrived();
    }));
}

void SettleAniCtrl::PlayStarAni(const Zt::Data::PlayerShootParam& record, int count, std::function<void()>,
                                std::function<void()> done) {
    if (!pathsReady && !MakePaths()) {
        if (done) done();
        return;
    }
    using Zt::Data::ShootPhase;
    const bool silver = record.phase == ShootPhase::Silver || record.phase == ShootPhase::Gold;
    const bool gold = record.phase == ShootPhase::Gold;
    if (go_Copper) go_Copper->SetActive(true);
    if (go_Sliver) go_Sliver->SetActive(silver);
    if (go_Gold) go_Gold->SetActive(gold);
    for (auto* g : {go_Copper.get(), go_Sliver.get(), go_Gold.get()})
        if (g) tweens_.push_back(engine::Tweens::Scale(g->transform(), 1.0f, aniTime));
    Fly(go_Copper.get(), ltPathCopper, aniTime, true, nullptr);
    Fly(go_Sliver.get(), ltPathSliver, aniTime, true, nullptr);
    engine::Ref<SettleAniCtrl> me(this);
    auto goldArrived = [me, count, done] {
        if (!me) return;
        if (me->go_Gold) me->go_Gold->SetActive(false);
        if (me->go_Sliver) me->go_Sliver->SetActive(false);
        settlement::Sound("SE_SCORE_SHOW");
        me->Fly(me->go_Copper.get(), me->mainPathStar, me->aniTime, true, [me, count, done] {
            if (me) me->BulletAni(count, done);
        });
    };
    if (go_Gold && pos[9])
        tweens_.push_back(
            engine::Tweens::Move(go_Gold->transform(), pos[9]->position(), aniTime).OnComplete(goldArrived));
    else
        tweens_.push_back(engine::Tweens::DelayedCall(aniTime, goldArrived));
    screens::Trace("settle: the medals fly");
}

void SettleAniCtrl::BulletAni(int count, std::function<void()> callback) {
    if (count <= 0) {
        if (callback) callback();
        return;
    }
    if (bullet) {
        bullet->SetActive(true);
        bullet->transform().setLocalScale({1, 1, 1});
    }
    Fly(bullet.get(), mainPathBullet, 0.3f, false, nullptr);
    settlement::Sound("SE_SCORE_SHOW");
    ++bulletsFlown;
    engine::Ref<SettleAniCtrl> me(this);
    tweens_.push_back(engine::Tweens::DelayedCall(0.15f, [me, count, callback] {
        if (me) me->BulletAni(count - 1, callback);
    }));
}

GameWinSettle* GameWinSettle::Open(ShootView* v, const Zt::Data::PlayerShootParam& record,
                                   std::function<void()> callback) {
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
    return it == levels.end() ? 0 : SettleCoin(it->second, p.phase);
}

int GameWinSettle::ChallengeId() const {
    if (view && view->mMediator) return view->mMediator->challenge().ID;
    return settlement::PlayedLevel();
}

void GameWinSettle::SetActiveStar(int count) {
    const engine::Ref<engine::GameObject>* stars[] = {&star_1, &star_2, &star_3};
    for (int i = 0; i < 3; ++i)
        if (*stars[i]) (*stars[i])->SetActive(i < count);
    if (!list) return;
    auto& t = list->transform();
    for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject().SetActive(i < count * 3);
}

void GameWinSettle::SettleAniPlay(const Zt::Data::PlayerShootParam& record, std::function<void()> callback) {
    param_ = record;
    if (mButton)
        listeners_ += mButton->onClick.AddListener([callback] {
            if (callback) callback();
        });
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
    if (seconds <= 0) return show(static_cast<float>(to));
    tweens_.push_back(engine::Tweens::Float(static_cast<float>(from), static_cast<float>(to), seconds, show));
}

void GameWinSettle::PlayFigureAni() {
    if (coinsCounted_) return;
    coinsCounted_ = true;
    settlement::Sound("SE_SCORE_SHOW");
    counted = SettleCoin(param_);
    screens::UIManager::setTempCoins(screens::UIManager::TempCoins() + counted);
    using Zt::Data::ShootPhase;
    const float t = param_.phase == ShootPhase::Copper   ? 0.14f
                    : param_.phase == ShootPhase::Silver ? 0.78f
                    : param_.phase == ShootPhase::Gold   ? 0.87f
                                                         : 0.0f;
    CountTo(0, counted, t);
}

float GameWinSettle::OnDouble() {
    auto reward = LotteryBuff::Take(ChallengeId());
    if (!reward) return 0;
    factor = LotteryBuff::Factor(*reward);
    const float length = settlement::ShowDoubleTips(
        doubleTips.get(), settlement::BuffSprite(factor, screens::UIManager::isOpenBackPack));
    const int dollars = SettleCoin(param_);
    screens::UIManager::setTempCoins(screens::UIManager::TempCoins() + dollars * (factor - 1));
    screens::Trace(Path + ": lottery x" + std::to_string(factor));
    engine::Ref<GameWinSettle> me(this);
    const int f = factor;
    tweens_.push_back(engine::Tweens::DelayedCall(length / 3, [me, dollars, f] {
        if (me) me->CountTo(dollars, dollars * f, 0.5f);
    }));
    return length;
}

engine::RoutineHandle SettleWithInterstitial(engine::Ref<engine::Button> button,
                                             std::function<void()> callback) {
    auto* ads = tarnix::AdManager::IsInitialized() ? tarnix::AdManager::Instance() : nullptr;
    if (!ads || ads->interstitialAdState() != tarnix::AdState::Loaded) {
        if (callback) callback();
        return {};
    }
    ads->ShowInterstitialAd([button, callback] {
        if (button) button->gameObject().SetActive(false);
        if (callback) callback();
    });
    return tarnix::Game::DelayedCall(
        [button] {
            if (button) button->gameObject().SetActive(true);
        },
        2.0f);
}

void GameWinSettle::OnSettle(std::function<void()> callback) {
    buttonBack_ = SettleWithInterstitial(mButton, std::move(callback));
}

void GameWinSettle::OnDestroy() {
    // A panel left before its clip counted the coins still credits them.
    if (!coinsCounted_ && param_.winLose == Zt::Data::WinOrLose::Win &&
        param_.phase != Zt::Data::ShootPhase::None) {
        coinsCounted_ = true;
        screens::UIManager::setTempCoins(screens::UIManager::TempCoins() + SettleCoin(param_));
    }
    for (auto& t : tweens_) t.Kill();
    tarnix::Game::CancelCall(buttonBack_);
}

// --- the award flight

float AwardInfo::FlightTime(bool timedLevel, tarnix::data::WeaponType t) {
    if (timedLevel) return 0.5f;
    return t == tarnix::data::Shotgun ? 0.2f : 0.7f;
}

bool AwardInfo::CheckCurrAward(const Zt::Protobuf::ProChallengeData& challenge,
                               tarnix::data::WeaponType fitted) {
    if (isEnter) {
        Global::awardDic.clear();
        return false;
    }
    const bool timed = challenge.ConstraintType == Zt::Protobuf::Enum_ConstraintType::Time;
    auto award = TakeEntryAward(Global::awardDic, challenge.ID, timed, fitted);
    if (!award) return false;
    crosshairObj = engine::Ref<CrosshairObject>(engine::FindObjectOfType<CrosshairObject>());
    type = fitted;
    isEnter = true;
    if (mark) mark->SetActive(true);
    if (awardLogo) {
        const engine::Ref<engine::Sprite>& logo = award->kind == EntryAward::Kind::Time      ? awardTime
                                                  : award->kind == EntryAward::Kind::Bullets ? awardBullet
                                                                                             : awardRanage;
        awardLogo->setSprite(logo.get());
    }
    if (awardInfo) awardInfo->setText(award->text);
    const engine::Ref<engine::GameObject>& to = timed                             ? countDownPos
                                                : fitted == tarnix::data::Shotgun ? crosshairPos
                                                                                  : bulletPos;
    PlayAni(award->value, FlightTime(timed, fitted), to ? to->transform().position() : engine::Vector3{},
            challenge);
    return true;
}

void AwardInfo::PlayAni(int value, float flightTime, engine::Vector3 target,
                        const Zt::Protobuf::ProChallengeData& challenge) {
    const bool timed = challenge.ConstraintType == Zt::Protobuf::Enum_ConstraintType::Time;
    engine::Ref<AwardInfo> me(this);
    auto keep = [me](engine::Tween t) {
        if (me) me->tweens_.push_back(t);
    };
    keep(engine::Tweens::DelayedCall(0.3f, [me, keep, value, flightTime, target, timed] {
        if (!me || !me->goBall) {
            if (me) me->Arrive(value, timed);
            return;
        }
        engine::Ref<engine::GameObject> ball = me->goBall;
        auto pop = engine::Tweens::Scale(ball->transform(), engine::Vector3{1, 1, 1}, 0.2f);
        pop.SetEase(engine::Ease::Linear).OnComplete([ball, keep] {
            if (!ball) return;
            keep(engine::Tweens::Scale(ball->transform(), engine::Vector3{1, 1, 1}, 0.1f));
            settlement::Sound("SE_BINGOBOARD");
        });
        keep(pop);
        keep(engine::Tweens::DelayedCall(0.8f, [me, ball, keep, value, flightTime, target, timed] {
            if (!me || !ball) return;
            const float s = me->type != tarnix::data::Riflt ? 0.5f : 0.0f;
            keep(engine::Tweens::Scale(ball->transform(), engine::Vector3{s, s, s}, 1.0f));
            auto fly = engine::Tweens::Move(ball->transform(), target, flightTime);
            fly.OnComplete([me, value, timed] {
                if (me) me->Arrive(value, timed);
            });
            keep(fly);
        }));
    }));
}

void AwardInfo::Arrive(int value, bool timedLevel) {
    if (arrived) return;
    arrived = true;
    if (mark) mark->SetActive(false);
    ShootMediator* m = shootView ? shootView->mMediator : nullptr;
    if (timedLevel) {
        if (m) m->OnReceiveTime(value);
    } else if (type == tarnix::data::Riflt) {
        if (m) m->OnReceiveAward(m->CurPlayer()->initedArrowCnt + value);
    } else if (type == tarnix::data::Shotgun) {
        engine::Ref<engine::Text> text = awardInfo;
        engine::Ref<engine::Image> logo = awardLogo;
        auto fade = [](auto& graphic) {
            if (!graphic) return engine::Tween();
            const auto& g = graphic;
            return engine::Tweens::Fade(
                graphic.get(), [g] { return g ? g->color() : engine::Color{}; },
                [g](engine::Color c) {
                    if (g) g->setColor(c);
                },
                0, 0.5f);
        };
        tweens_.push_back(fade(text));
        tweens_.push_back(fade(logo));
        ReplaceCrossHair();
    } else {
        engine::Debug::Log("current type weapon has not set reward>>>>>>>>>>>>>");
    }
    settlement::Sound("SE_RESULT_TROPHY");
    Global::awardDic.clear();
    screens::Trace("award: " + std::to_string(value) + (timedLevel ? " seconds" : " for the weapon"));
}

void AwardInfo::ReplaceCrossHair() {
    crossHairReplaced = true;
    if (!crosshairObj) return;
    for (auto* r : crosshairObj->GetComponentsInChildren<engine::SpriteRenderer>(true))
        r->setSprite(r->gameObject().name().find("Ring") != std::string::npos ? crosshairCircle.get()
                                                                              : crosshairPoint.get());
}

void AwardInfo::OnDestroy() {
    for (auto& t : tweens_) t.Kill();
}

ENGINE_COMPONENT_TYPES(WinSettle) {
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
    ComponentTypes::Define<SettleAniCtrl>("SettleAniCtrl")
        .Base<engine::Component>()
        .Field("pos", &SettleAniCtrl::pos)
        .Field("go_Copper", &SettleAniCtrl::go_Copper)
        .Field("go_Sliver", &SettleAniCtrl::go_Sliver)
        .Field("go_Gold", &SettleAniCtrl::go_Gold)
        .Field("bullet", &SettleAniCtrl::bullet)
        .Field("aniTime", &SettleAniCtrl::aniTime);
    ComponentTypes::Define<AwardInfo>("AwardInfo")
        .Base<engine::Component>()
        .Field("goBall", &AwardInfo::goBall)
        .Field("mark", &AwardInfo::mark)
        .Field("awardInfo", &AwardInfo::awardInfo)
        .Field("awardLogo", &AwardInfo::awardLogo)
        .Field("countDownPos", &AwardInfo::countDownPos)
        .Field("bulletPos", &AwardInfo::bulletPos)
        .Field("crosshairPos", &AwardInfo::crosshairPos)
        .Field("awardBullet", &AwardInfo::awardBullet)
        .Field("awardRanage", &AwardInfo::awardRanage)
        .Field("awardTime", &AwardInfo::awardTime)
        .Field("crosshairCircle", &AwardInfo::crosshairCircle)
        .Field("crosshairPoint", &AwardInfo::crosshairPoint);
}
