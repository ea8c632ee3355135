/*
 * Shows an award when a level is entered and pays it out once. CheckCurrAward takes the award from
 * Global::awardDic and dresses the ball, PlayAni runs the timed flight, and Arrive credits
 * seconds, arrows or a new crosshair and clears the dictionary. The isEnter and arrived flags keep
 * the entry and the payout from happening twice. Started tweens collect in tweens_, which
 * OnDestroy kills so that they do not run on without the component.
 */
#include "match/AwardInfo.h"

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
#include "match/Settlement.h"
#include "match/ShootMediator.h"
#include "match/ShootView.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"
#include "services/AdManager.h"
#include "shooting/weapons/CrosshairObject.h"
#include "shooting/weapons/CrosshairsMonitor.h"

// --- the award flight

float AwardInfo::FlightTime(bool timedLevel, tarnix::data::WeaponType t) {
    // A timed level outranks the weapon: with a Shotgun the flight there still takes 0.5 s, not
    // 0.2 s.
    if (timedLevel) return 0.5f;
    return t == tarnix::data::Shotgun ? 0.2f : 0.7f;
}

bool AwardInfo::CheckCurrAward(const Zt::Protobuf::ProChallengeData& challenge,
                               tarnix::data::WeaponType fitted) {
    // Once an award has been shown, a further call discards what is pending and shows nothing.
    if (isEnter) {
        Global::awardDic.clear();
        return false;
    }
    const bool timed = challenge.ConstraintType == Zt::Protobuf::Enum_ConstraintType::Time;
    auto award = TakeEntryAward(Global::awardDic, challenge.ID, timed, fitted);
    if (!award) return false;
    // May find none; ReplaceCrossHair checks for that.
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
    // Follows the same precedence as FlightTime: timed level first, then Shotgun, then the rest.
    // An unset target object gives the zero vector.
    const engine::Ref<engine::GameObject>& to = timed                             ? countDownPos
                                                : fitted == tarnix::data::Shotgun ? crosshairPos
                                                                                  : bulletPos;
    PlayAni(award->value, FlightTime(timed, fitted), to ? to->transform().position() : engine::Vector3{},
            challenge);
    return true;
}

// Timeline from the call: at 0.3 s the ball scales for 0.2 s, then a sound plays; at 1.1 s (0.3 +
// 0.8) it starts to fly and shrink together. A flight of 0.7 s therefore arrives at 1.8 s, while
// the 1.0 s shrink runs until 2.1 s.
void AwardInfo::PlayAni(int value, float flightTime, engine::Vector3 target,
                        const Zt::Protobuf::ProChallengeData& challenge) {
    const bool timed = challenge.ConstraintType == Zt::Protobuf::Enum_ConstraintType::Time;
    engine::Ref<AwardInfo> me(this);
    // Tweens started inside callbacks are stored through this as well, so OnDestroy reaches those
    // too.
    auto keep = [me](engine::Tween t) {
        if (me) me->tweens_.push_back(t);
    };
    keep(engine::Tweens::DelayedCall(0.3f, [me, keep, value, flightTime, target, timed] {
        // Without a ball the award is paid here, so a missing animation does not cost it.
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
    // Without a view or mediator no seconds or arrows are credited, but the sound, the clearing
    // and the trace still run.
    ShootMediator* m = shootView ? shootView->mMediator : nullptr;
    if (timedLevel) {
        if (m) m->OnReceiveTime(value);
    } else if (type == tarnix::data::Riflt) {
        // Passes a total, not an increment: an initedArrowCnt of 5 and a value of 3 give 8.
        if (m) m->OnReceiveAward(m->CurPlayer()->initedArrowCnt + value);
    } else if (type == tarnix::data::Shotgun) {
        engine::Ref<engine::Text> text = awardInfo;
        engine::Ref<engine::Image> logo = awardLogo;
        // The callbacks hold their own reference and test it, as the graphic may go away within
        // the 0.5 s. A missing graphic yields an empty Tween.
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
    // Set even if no crosshair was found.
    crossHairReplaced = true;
    if (!crosshairObj) return;
    // Renderers whose object name contains "Ring" get the circle; the rest get the point.
    for (auto* r : crosshairObj->GetComponentsInChildren<engine::SpriteRenderer>(true))
        r->setSprite(r->gameObject().name().find("Ring") != std::string::npos ? crosshairCircle.get()
                                                                              : crosshairPoint.get());
}

void AwardInfo::OnDestroy() {
    for (auto& t : tweens_) t.Kill();
}

ENGINE_COMPONENT_TYPES(AwardInfo) {
    using engine::ComponentTypes;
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
