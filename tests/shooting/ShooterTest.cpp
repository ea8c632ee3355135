// The shooter's load bits and states, the player's state in a match, the aim controller and the finger
// detection.
#include <gtest/gtest.h>

#include "TestField.h"
#include "battle/PracticeShootView.h"
#include "data/Player.h"
#include "engine/Resources.h"
#include "engine/rendering/Projector.h"
#include "frame/input/DragProcessor.h"
#include "frame/render/ShadowProjector.h"
#include "match/BaseShootView.h"
#include "match/WatchMatchExporter.h"
#include "shooting/AimParamMgr.h"
#include "shooting/AimPolygon.h"
#include "shooting/IAiming.h"
#include "targets/FieldManager.h"

using engine::Vector3;
using namespace shooting_test;

namespace {

// Puts bare models built in code under the arm, bow and arrow paths, so a shooter can load without
// the content files. The child names matter: the load test expects m_transScopePos to be set and
// the arrow to hang under m_transArrowPos.
void RegisterModels() {
    engine::Resources::RegisterBlueprint("Blueprints/Arm/Arm", [](engine::GameObject& root) {
        engine::GameObject::Create("weapon_mount", &root.transform());
    });
    engine::Resources::RegisterBlueprint("Blueprints/Bow/Bow", [](engine::GameObject& root) {
        engine::GameObject::Create("arrow_root", &root.transform());
    });
    engine::Resources::RegisterBlueprint("Blueprints/Arrow/Arrow", [](engine::GameObject&) {});
}

// What a bound test works on. The scene owns the shooter and the field object, so these are plain
// pointers. Bind's launch callback holds a reference to the rig, so the rig must stay in place for
// as long as the shooter can fire.
struct Rig {
    Shooter* shooter = nullptr;
    FieldManager* field = nullptr;
    std::vector<Vector3> fired;
};

// A shooter with its aim controller, eye camera and a kept crosshair, bound to a player of the weapon.
void Bind(TestField& f, Rig& rig, int weapon) {
    RegisterModels();
    rig.shooter = f.MakeShooter(weapon);
    Shooter& s = *rig.shooter;
    engine::GameObject* aim = engine::GameObject::Create("aim", &s.transform());
    s.aimCtrl = aim->AddComponent<AimController>();
    s.armCtrl = s.gameObject().AddComponent<ArmController>();
    s.eyeCamera = engine::GameObject::Create("eye")->AddComponent<engine::Camera>();
    // Must be installed before SetPlayer below, since the crosshair is fetched during that call.
    // Equip types other than the crosshair get null.
    ShootingHooks::Get().keptObject = [](EquipType type) -> engine::GameObject* {
        if (type != EquipType::Crosshair) return nullptr;
        engine::GameObject* c = engine::GameObject::Create("crosshair");
        // The z of 2 is the mark the firing test looks for: a launch position with z 2 shows that
        // the shot started from this node and not from the eye or the shooter, which both sit at
        // the origin.
        engine::GameObject::Create("cross_center", &c->transform())->transform().setPosition({0, 0, 2});
        return c;
    };
    rig.field = engine::GameObject::Create("field")->AddComponent<FieldManager>();
    // Launches are noted by start position, so a test can count them and see where they began
    // without following an arrow's flight.
    s.fireStarter = [&rig](Shooter&, Vector3 start, WeaponType) { rig.fired.push_back(start); };
    // Comes last because it starts the load: the controllers, the camera, the kept crosshair and
    // the launch callback have to be in place by then.
    s.SetPlayer(GameType::TargetPractice, f.player, rig.field, nullptr, nullptr);
}

}  // namespace

// Input that arrives during the load must leave no trace: the press starts no draw, the release
// reports None, and the shooter still ends up Idle once the models are in.
TEST(ShooterStates, TouchesBeforeAllLoadBitsAreIgnored) {
    TestField f;
    Rig rig;
    Bind(f, rig, Rifle);
    Shooter& s = *rig.shooter;
    // The attend animation and the crosshair are done at once; the models arrive a frame later.
    EXPECT_FALSE(s.VisionOk());
    EXPECT_TRUE(Shoot_ResCls::check(s.loadStatus(), Shoot_Res_Status::AttendAnim));
    s.OnInput({10, 10, 0});
    EXPECT_EQ(s.OnInputEnd({10, 10, 0}), MoveEndStatus::None);
    EXPECT_NE(s.Status(), Shooter::Shoot_Status::Drawing);
    ASSERT_TRUE(engine::Application::StepUntil([&] { return s.VisionOk(); }, 10));
    // The status is compared as a whole number, so a single load bit left unset fails here even if
    // VisionOk were already true.
    EXPECT_EQ(s.loadStatus(), static_cast<int>(Shoot_Res_Status::All_Done));
    EXPECT_EQ(s.Status(), Shooter::Shoot_Status::Idle);
    ASSERT_TRUE(s.m_transScopePos);
    EXPECT_TRUE(s.Go_Arrow->transform().IsChildOf(*s.m_transArrowPos));
}

// The arrow model carries a shadow that starts switched off. Once the load ends the shadow must be
// active and following its target, while isMoving turns true only after a delay.
TEST(ShooterStates, TheLoadedArrowsShadowShowsAndFollowsIt) {
    TestField f;
    Rig rig;
    Bind(f, rig, Rifle);
    // Replaces the plain arrow that Bind registered. This is still in time although SetPlayer has
    // already run, because the models are created a frame later, not inside that call.
    engine::Resources::RegisterBlueprint("Blueprints/Arrow/Arrow", [](engine::GameObject& root) {
        auto* shadow = engine::GameObject::Create("Shadow", &root.transform());
        shadow->AddComponent<engine::Projector>();
        shadow->AddComponent<ShadowProjector>()->m_target = &root.transform();
        // Starts inactive, so that the activeSelf check further down proves the load switched it
        // on.
        shadow->SetActive(false);
    });
    Shooter& s = *rig.shooter;
    ASSERT_TRUE(engine::Application::StepUntil([&] { return s.VisionOk(); }, 10));
    // The true argument includes inactive children, so a shadow that stayed off is still found and
    // fails on the activeSelf check with a clear message, not on the null check.
    auto* shadow = s.Go_Arrow->GetComponentInChildren<ShadowProjector>(true);
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(shadow->gameObject().activeSelf());
    EXPECT_TRUE(shadow->m_followTarget);
    EXPECT_FALSE(shadow->isMoving);
    // 40 frames at 60 a second are about 0.67 seconds, just past the half second.
    engine::Application::StepFrames(40);  // the light camera is fitted half a second later
    EXPECT_TRUE(shadow->isMoving);
}

// Runs the same press and release twice for each weapon: first released while the zoom call is
// still pending, then released in Aiming. Both weapons launch one arrow from the aimed release,
// but the plain rifle reports Loosing and the scoped one None.
TEST(ShooterStates, ReleaseInDrawingCancelsAndInAimingFires) {
    struct Case {
        int weapon;
        MoveEndStatus aimedRelease;
    } cases[] = {{Rifle, MoveEndStatus::Loosing}, {ScopedRifle, MoveEndStatus::None}};
    for (const Case& c : cases) {
        // Built inside the loop so that each weapon starts from an empty scene, fresh hooks and a
        // shooter with no history.
        TestField f;
        Rig rig;
        Bind(f, rig, c.weapon);
        Shooter& s = *rig.shooter;
        ASSERT_TRUE(engine::Application::StepUntil([&] { return s.VisionOk(); }, 10));
        // The zoom call waits the arm's delay; released before it, the draw is called off.
        s.armCtrl->ZoomInCallDelay = 0.5f;
        // With a delay of 0.5 seconds the press gets no further than Drawing, which leaves a
        // window for the early release.
        s.OnInput({10, 10, 0});
        EXPECT_EQ(s.Status(), Shooter::Shoot_Status::Drawing);
        EXPECT_EQ(s.OnInputEnd({10, 10, 0}), MoveEndStatus::Canceling);
        EXPECT_EQ(s.Status(), Shooter::Shoot_Status::Idle);
        // Runs about 0.67 seconds, beyond the 0.5 second delay. A zoom call that survived the
        // release would have moved the state out of Idle by now.
        engine::Application::StepFrames(40);
        EXPECT_EQ(s.Status(), Shooter::Shoot_Status::Idle) << "the cancelled zoom call stays cancelled";
        EXPECT_TRUE(rig.fired.empty());

        // Without the delay the zoom call arrives within the five frames allowed below. The arm is
        // put back to idle first, because the cancelled draw had already started it.
        s.armCtrl->ZoomInCallDelay = 0;
        s.armCtrl->OnIdle();
        s.OnInput({10, 10, 0});
        ASSERT_TRUE(
            engine::Application::StepUntil([&] { return s.Status() == Shooter::Shoot_Status::Aiming; }, 5));
        EXPECT_EQ(s.OnInputEnd({10, 10, 0}), c.aimedRelease);
        // Exactly one launch for the whole case: the cancelled draw added none and the aimed
        // release did not fire twice.
        ASSERT_EQ(rig.fired.size(), 1u);
        EXPECT_FLOAT_EQ(rig.fired[0].z, 2.0f);  // from the crosshair's centre
        // The release must also end the drag. A processor left active would carry over into the
        // next case, since the flag is static.
        EXPECT_FALSE(Zt::Util::DragProcessor::IsActivated);
    }
}

// Listeners of OnStatusChanged may read aimStatus, so it has to be brought in line before they are
// called. The second half checks that a change of hand is dropped outside Idle.
TEST(ShooterStates, StatusWritesResetTheAimStatusFirstAndHandsSwitchOnlyInIdle) {
    TestField f;
    Shooter* s = f.MakeShooter(Rifle);
    std::vector<Shooter::Aiming_Status> seen;
    // Samples aimStatus from inside the callback, which is what exposes the order of the two
    // writes.
    s->OnStatusChanged = [&](Shooter::Shoot_Status) { seen.push_back(s->aimStatus()); };
    s->setStatus(Shooter::Shoot_Status::Aiming);
    // Sets a value that the next status write has to clear. If the callback ran before the reset,
    // the second entry in seen would be Aim_End and not None.
    s->setAimStatus(Shooter::Aiming_Status::Aim_End);
    s->setStatus(Shooter::Shoot_Status::Loosing);
    EXPECT_EQ(seen, (std::vector{Shooter::Aiming_Status::Aim_Start, Shooter::Aiming_Status::None}));

    // The shooter is in Loosing here, so the call must change nothing; the same call after the
    // move to Idle takes effect.
    s->switchHand(Hand::LeftHand);
    EXPECT_EQ(f.player->curHand, Hand::RightHand);
    s->setStatus(Shooter::Shoot_Status::Idle);
    s->switchHand(Hand::LeftHand);
    EXPECT_EQ(f.player->curHand, Hand::LeftHand);
    // The left hand is shown by mirroring the whole shooter on x, so children of this transform
    // are mirrored with it.
    EXPECT_FLOAT_EQ(s->transform().localScale().x, -1.0f);
}

// The field's hook gives every sound a length of one second, and f.played grows by one for each
// real start. The second call falls within that second and must not reach the hook.
TEST(ShooterStates, ASoundAlreadyPlayingIsNotStartedAgain) {
    TestField f;
    Shooter* s = f.MakeShooter(Rifle);
    s->playSoundFx(Zt::Sound::SoundEnum::SE_GAUGE, false);
    s->playSoundFx(Zt::Sound::SoundEnum::SE_GAUGE, false);
    EXPECT_EQ(f.played.size(), 1u);
    // 70 frames are about 1.17 seconds, so the sound has run out before the third call.
    engine::Application::StepFrames(70);  // the one-second sound ends and is forgotten
    s->playSoundFx(Zt::Sound::SoundEnum::SE_GAUGE, false);
    EXPECT_EQ(f.played.size(), 2u);
}

// The two waits add up: a due prize costs 2 seconds and a time challenge 3, so both together give
// 5. The shooter stays in Disable until the wait is over and then becomes Idle.
TEST(ShooterStates, TheLotteryPrizeAndTheTimeChallengeDelayTheReadyState) {
    struct Case {
        bool prizeDue;
        Enum_ConstraintType constraint;
        float delay;
    };
    const Case cases[] = {{false, Enum_ConstraintType::Count, 0},
                          {true, Enum_ConstraintType::Count, 2},
                          {false, Enum_ConstraintType::Time, 3},
                          {true, Enum_ConstraintType::Time, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "prize " << c.prizeDue << ", delay " << c.delay);
        TestField f;
        Shooter* s = f.MakeShooter(Rifle);
        f.player->choosenFieldID = 7;
        f.player->ConstraintType = c.constraint;
        std::vector<int> asked;
        // Records the field id it is asked about, so the test can check that OnShootReady asks
        // once and with the player's chosen field.
        ShootingHooks::Get().rewardDue = [&](int field) {
            asked.push_back(field);
            return c.prizeDue;
        };
        s->OnShootReady();
        EXPECT_EQ(asked, std::vector<int>{7});
        EXPECT_FLOAT_EQ(s->readyDelay, c.delay);
        if (c.delay > 0) {
            // Stops a tenth of a second before the end, and the 12 frames below carry it a tenth
            // past. For a delay of 5 that is 294 frames, still Disable, then 306, Idle.
            engine::Application::StepFrames(static_cast<int>(c.delay * 60) - 6);
            EXPECT_EQ(s->Status(), Shooter::Shoot_Status::Disable) << "still waiting";
        }
        engine::Application::StepFrames(12);
        EXPECT_EQ(s->Status(), Shooter::Shoot_Status::Idle);
    }
}

// Walks through the numbers a match player is built from: clip size, hit points and the
// percentages of item effects. The later steps build on the values left by the earlier ones.
TEST(MatchPlayer, ClipHpAndEffectRules) {
    TestField f;
    f.weaponId = Rifle;
    auto p = PlayerInfo::CreateSimulate(1, 100, 1, 100, 1, Hand::RightHand, GameMode::Play,
                                        GameType::TargetPractice, f.challenge, GameType::TargetPractice);
    EXPECT_EQ(p->weapon().id(), Rifle);
    EXPECT_EQ(p->currClipCapcity, 5);
    EXPECT_EQ(f.root.weapons().at(Rifle).clipcapcity(), 5);  // written into the design record
    // Comes from the field's challenge, a Count constraint with the value 10.
    EXPECT_EQ(p->initedArrowCnt, 10);
    // The argument is a percentage: 5 plus 50 percent is 7.5, which ends up as 8 whole bullets.
    // The clip is filled to the new capacity as well.
    p->AddBulletsClip(50);
    EXPECT_EQ(p->currClipCapcity, 8);
    EXPECT_EQ(p->bulletsInClip, 8);
    // A capacity of 0 means there is no clip to run out, so the next weapon change sets the
    // bullets to Unlimited and not to 0.
    p->ModifyBulletsClip(0);
    p->OnWeaponChanged();
    EXPECT_EQ(p->bulletsInClip, PlayerInfo::Unlimited);

    // Every row starts from 50 points. Zero and negative amounts change nothing, 70 would reach
    // 120 and stops at the maximum of 100, and 20 simply gives 70.
    struct Hp {
        int max, add;
        int hp;
    } hps[] = {{100, 0, 50}, {100, -5, 50}, {100, 70, 100}, {100, 20, 70}};
    for (const Hp& h : hps) {
        p->MaxHp = h.max;
        p->curHp = 50;
        p->AddHpValue(h.add);
        EXPECT_EQ(p->curHp, h.hp) << h.add;
    }
    p->curHp = 0;
    p->MaxHp = 95;
    // The percentage is taken of MaxHp, not of the current points: 10 percent of 95 is 9.5, which
    // counts as 10. The return value is the amount added.
    EXPECT_EQ(p->AddHpPercent(10), 10);
    EXPECT_EQ(p->curHp, 10);

    auto effect = [](Enum_EffectType t, int v) {
        auto e = std::make_shared<Zt::Protobuf::ProItemEffect>();
        e->EffectType = t;
        e->Value = v;
        return e;
    };
    f.effects = {effect(Enum_EffectType::Zoom, 3), effect(Enum_EffectType::Power, 20),
                 effect(Enum_EffectType::ReduceWind, 40)};
    auto q = PlayerInfo::CreateSimulate(1, 100, 1, 100, 1, Hand::RightHand, GameMode::Play,
                                        GameType::TargetPractice, f.challenge, GameType::ActualCombat);
    // The challenge still says Count 10, but with ActualCombat as the last argument it no longer
    // limits the arrows.
    EXPECT_EQ(q->initedArrowCnt, PlayerInfo::Unlimited);
    EXPECT_EQ(q->getItemEffectValue(Enum_EffectType::Zoom), 3);
    q->ArrowSpeedFactor = 10;
    // The Power effect of 20 raises the factor by 20 percent: 10 * 1.2 = 12.
    EXPECT_FLOAT_EQ(q->ArrowSpeed(), 12.0f);
    // ReduceWind works the other way, as a share taken off: 1 - 40 / 100 = 0.6.
    EXPECT_FLOAT_EQ(q->WindPowerRate(), 0.6f);
}

// An absent effect reads as 0, but the speeds built on it must come out as a factor of 1. A plain
// 0 would stop the pull, and the draw time would have nothing to divide by.
TEST(MatchPlayer, MissingAimingSpeedEffectGivesTheNeutralPullSpeed) {
    TestField f;
    Rig rig;
    Bind(f, rig, Rifle);  // the item-effect table holds no AimingSpeed effect
    EXPECT_EQ(f.player->getItemEffectValue(Enum_EffectType::AimingSpeed), 0);
    EXPECT_FLOAT_EQ(f.player->DrawBowSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(rig.shooter->PullSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(rig.shooter->t_DrawBow(), 1.2f);
}

// Stage 7 is marked UnlimitedFirepower in the field's design data. The first player fights on it
// and the second shoots at targets under the same number, so the pair shows that the game type
// decides whether the stage is looked up.
TEST(MatchPlayer, UnlimitedFirepowerStagesTakeWeapon1000AndTimeLimitsLeaveTheClip) {
    TestField f;
    f.weaponId = Rifle;
    Zt::Protobuf::ProChallengeData timed;
    timed.ConstraintType = Zt::Protobuf::Enum_ConstraintType::Time;
    timed.ConstraintValue = 60;
    auto p = PlayerInfo::CreateSimulate(1, 100, 1, 100, 7, Hand::RightHand, GameMode::Play,
                                        GameType::ActualCombat, timed, GameType::ActualCombat);
    EXPECT_EQ(p->weapon().id(), 1000);
    EXPECT_EQ(p->currClipCapcity, 10);  // no such weapon in the design data
    // A range level numbered like that stage keeps the weapon in use and its clock.
    auto range = PlayerInfo::CreateSimulate(1, 100, 1, 100, 7, Hand::RightHand, GameMode::Play,
                                            GameType::TargetPractice, timed, GameType::TargetPractice);
    EXPECT_EQ(range->weapon().id(), Rifle);
    EXPECT_EQ(range->initedSecord, 60);
    // Under a time limit curArrow must not shorten the refill: with 9 already counted, the clip
    // still comes back at its full capacity.
    range->curArrow = 9;
    range->OnWeaponChanged();
    EXPECT_EQ(range->bulletsInClip, range->currClipCapcity);
}

TEST(SavedPlayer, WeaponInUseComesFromTheStoredMapPerType) {
    // The player record is a singleton shared by the whole test program, so it is reset before the
    // test and again after it.
    tarnix::Player::ResetForTest();
    tarnix::Player& player = tarnix::Player::instance();
    // A fresh record equips 1, 23 and 40 for the rifle, shotgun and machine gun.
    EXPECT_EQ(player.GetWeaponInUse(tarnix::data::Riflt), 1);
    EXPECT_EQ(player.GetWeaponInUse(tarnix::data::Shotgun), 23);
    EXPECT_EQ(player.GetWeaponInUse(tarnix::data::Machinegun), 40);
    // A type with no entry in the stored map answers -1, so callers must not take the result for a
    // weapon id unchecked.
    EXPECT_EQ(player.GetWeaponInUse(tarnix::data::Bow), -1);
    tarnix::Player::ResetForTest();
}

// One drag is split between two transforms: the aim takes it up to its own limits and the excess
// goes to the body, which has limits of its own. The steps share one controller, so their order
// matters.
TEST(AimDrag, ResistanceRangeAndHands) {
    TestField f;
    Shooter* s = f.MakeShooter(Rifle);
    engine::GameObject* body = engine::GameObject::Create("body");
    engine::GameObject* aimObj = engine::GameObject::Create("aim", &body->transform());
    auto* aim = aimObj->AddComponent<AimController>();
    aim->m_aimTrans = &aimObj->transform();
    aim->m_parentTrans = &body->transform();
    aim->Start();
    // Limits the aim to 5 degrees either way on both axes. The body's 20 degrees come from the
    // horizontal free area in the field's design data.
    aim->Init(-5, 5, -5, 5, s->mCurPlayer);
    bool touched = false;
    engine::Vector2 delta;
    // The first two callbacks read the locals by reference, so the steps below play a finger just
    // by assigning touched and delta.
    ShootingHooks::Get().touch = {[&] { return touched; }, [&] { return delta; },
                                  [] { return Vector3::zero(); }, [] { return 1.0f; }};
    aim->BeginTouch();

    delta = {0, 100};
    aim->DragStep(0.016f);
    EXPECT_EQ(aim->lastRotation.x, 0.0f) << "no touch, no move";
    touched = true;
    aim->DragStep(0.016f);
    EXPECT_EQ(aim->lastRotation.x, 0.0f) << "no pitch before the first pull";

    // Lifts the block on pitch checked just above; the same controller now accepts the full drag.
    aim->OnAim();
    delta = {100, 0};
    aim->DragStep(0.016f);  // 30 degrees of yaw: 5 for the aim, 20 (its clamp) for the body
    EXPECT_FLOAT_EQ(aim->lastRotation.y, 5.0f);
    EXPECT_NEAR(body->transform().localEulerAngles().y, 20.0f, 1e-3f);

    // Velocity and rotation are also cleared by hand, so nothing from the right-handed drag adds
    // to the numbers of the left-handed one.
    aim->OnReset();
    aim->velocity = Vector3::zero();
    aim->lastRotation = Vector3::zero();
    aim->curHandLike = [] { return Hand::LeftHand; };
    // At 0.3 degrees a unit, as in the drag above where 100 units gave 30, these 20 units make 6
    // degrees.
    delta = {20, 0};
    aim->DragStep(0.016f);  // the left hand: the aim turns 6 the other way, 5 of it kept, the excess turns
                            // the body back
    EXPECT_FLOAT_EQ(aim->lastRotation.y, -5.0f);
    EXPECT_NEAR(body->transform().localEulerAngles().y, 1.0f, 1e-3f);

    Vector3 before = aim->lastRotation;
    // A leftover velocity this small counts as standing still: half a second without a touch
    // neither damps it nor turns the aim.
    aim->velocity = {0.0004f, 0, 0};
    touched = false;
    aim->DragStep(0.5f);
    EXPECT_FLOAT_EQ(aim->velocity.x, 0.0004f);
    EXPECT_EQ(aim->lastRotation.y, before.y);
}

// Goes through the same touch, OnAim and drag that turn a rifle, this time with a bow in use, and
// expects no rotation at all.
TEST(AimDrag, BowsAreNotTurnedByDrags) {
    TestField f;
    Shooter* s = f.MakeShooter(Bow);
    auto* aim = engine::GameObject::Create("aim")->AddComponent<AimController>();
    aim->m_aimTrans = &aim->transform();
    aim->Start();
    aim->Init(-5, 5, -5, 5, s->mCurPlayer);
    ShootingHooks::Get().touch = {[] { return true; }, [] { return engine::Vector2(50, 50); },
                                  [] { return Vector3::zero(); }, [] { return 1.0f; }};
    aim->BeginTouch();
    aim->OnAim();
    aim->DragStep(0.016f);
    EXPECT_EQ(aim->lastRotation, Vector3::zero());
}

// Covers the three parts of the finger check: distance rings around the crosshair, the two nested
// polygons and the curves that scale a value over a range.
TEST(FingerCoverDetection, RingsPolygonsAndCurves) {
    engine::GameObject* cross = engine::GameObject::Create("cross");
    FingerDetect detect(nullptr, Hand::RightHand);  // without a camera the touch is a world point
    // The rings shrink as phase grows: a distance of 0.1 is FullyCover at phase 2 but PartlyCover
    // at phase 3. The Far row is built from the class's own factors, so it moves along if they are
    // tuned.
    struct Ring {
        float d;
        int phase;
        CoverCrosshair cover;
    } rings[] = {{0.05f, 3, CoverCrosshair::FullyCover},
                 {0.1f, 3, CoverCrosshair::PartlyCover},
                 {0.25f, 3, CoverCrosshair::Near},
                 {FingerDetect::NearFactor * FingerDetect::AimFactor * 0.1f, 3, CoverCrosshair::Far},
                 {0.1f, 2, CoverCrosshair::FullyCover},
                 {0.5f, 2, CoverCrosshair::Near}};
    for (const Ring& r : rings)
        EXPECT_EQ(detect.detect(cross->transform(), {r.d, 0, 0}, r.phase).cover, r.cover) << r.d;

    // A reference to the detector's own polygon, which remembers whether the inner one was
    // entered. The same point (0.3, 0) gives None at first and Enter_Big after the inner polygon
    // was hit, so these lines cannot be reordered.
    AimPolygon& poly = detect.polygonDetect;
    EXPECT_EQ(poly.inPolygon({0.3f, 0}), PolygonStatus::None);  // in the outer polygon only, not entered yet
    EXPECT_EQ(poly.inPolygon({-0.1f, 0.1f}), PolygonStatus::Enter_Small);
    EXPECT_EQ(poly.inPolygon({0.3f, 0}), PolygonStatus::Enter_Big);
    EXPECT_EQ(poly.inPolygon({1, 1}), PolygonStatus::None);
    // The polygons are mirrored on x for the left hand, so the inner one is now found at positive
    // x.
    poly.OnHandLikeChanged(Hand::LeftHand);
    EXPECT_EQ(poly.inPolygon({-0.25f, 0.2f}), PolygonStatus::None);
    EXPECT_EQ(poly.inPolygon({0.25f, 0.2f}), PolygonStatus::Enter_Small);
    EXPECT_EQ(detect.detect(cross->transform(), {0.1f, 0.1f, 0}, 1.0f).cover, CoverCrosshair::FullyCover);
    EXPECT_EQ(detect.detect(cross->transform(), {0.1f, 0.1f, 0}, 4.0f).cover, CoverCrosshair::Far);

    IAiming& linear = AimParamMgr::getParam(AimParamType::Linear);
    // Compares addresses: repeated requests for one type return the same shared object, so a
    // caller must not expect a private copy.
    EXPECT_EQ(&linear, &AimParamMgr::getParam(AimParamType::Linear));
    // A range from 1 to 1 has no length to divide by and gives 1. In the two lines below the range
    // runs from 1 to 3: the value 2 lies halfway between 0.2 and 0.8, so 0.5, and 0.5 lies below
    // the range and is held at 0.2.
    EXPECT_FLOAT_EQ(linear.getRadio(0.2f, 0.8f, 1, 1, 1.5f), 1.0f);
    EXPECT_FLOAT_EQ(linear.getRadio(0.2f, 0.8f, 3, 1, 2), 0.5f);
    EXPECT_FLOAT_EQ(linear.getRadio(0.2f, 0.8f, 3, 1, 0.5f), 0.2f);
    IAiming& cubic = AimParamMgr::getParam(AimParamType::InOutCubic);
    // 1 is half of the length 2, and the curve passes through the middle there. A value past the
    // end, such as 5, stays at the end value of 1.
    EXPECT_FLOAT_EQ(cubic.getRadio(0, 1, 2, 1, 1), 0.5f);
    EXPECT_FLOAT_EQ(cubic.getRadio(0, 1, 2, 1, 5), 1.0f);
}

// Follows one binding from SetPlayer to the shooter's destruction, checking what the camera, the
// arrow pool and the practice view take from it on the way.
TEST(MatchBinding, TheBoundMatchFeedsTheCameraTheArrowRecordAndThePracticeView) {
    TestField f;
    Rig rig;
    Bind(f, rig, Rifle);
    Shooter& s = *rig.shooter;
    ASSERT_EQ(Shooter::Bound(), &s);
    // The follow camera's field and the kept arrows' parent come from the match, not from hooks.
    EXPECT_EQ(LocalMoveCamera::BoundFieldId(), f.player->choosenFieldID);
    EXPECT_EQ(LocalMoveCamera::BoundFieldRoot(), &rig.field->gameObject());
    // The arrow must end up below this child, not directly below the field object.
    engine::GameObject* ground = engine::GameObject::Create("ground", &rig.field->transform());
    auto* cam = engine::GameObject::Create("follow")->AddComponent<LocalMoveCamera>();
    auto* arrow = engine::GameObject::Create("arrow")->AddComponent<ArrowObject>();
    cam->attachToField(arrow);
    EXPECT_EQ(arrow->transform().parent(), &ground->transform());
    // Without a record source the pool is built from the built-in arrow.
    ASSERT_NE(ArrowManager::instance(), nullptr);
    EXPECT_EQ(ArrowManager::instance()->mArrowCfg.ResourceName, Shooter::BuiltInArrowConfig().ResourceName);

    // After a shot the practice view shows what is left in the clip (a battle's shot spends its bullet at
    // the launch).
    PracticeShootView view;
    // The view lives on the stack, so the pointer is taken back below before more frames run and
    // before the view goes away.
    s.baseView = &view;
    f.player->gameType = GameType::ActualCombat;
    int before = f.player->bulletsInClip;
    auto shot = ShootData::GetData({}, {0, 0, 50}, {0, 0, 50}, {0, 0, 25}, 0.05f, EnvMaterials::wood,
                                   HitObjectType::Target, 0);
    // The coroutine runs up to its first wait inside this call, so the view can be checked without
    // stepping a frame.
    s.StartCoroutine(s.BowShootAnim(shot));
    EXPECT_EQ(view.shownBullets, before - 1);
    s.baseView = nullptr;
    engine::Application::StepFrames(5);

    engine::Destroy(&s.gameObject());
    // Destruction takes effect with the next frame; until then the shooter may still count as
    // bound.
    engine::Application::StepFrames(1);
    EXPECT_EQ(Shooter::Bound(), nullptr);
    EXPECT_EQ(LocalMoveCamera::BoundFieldRoot(), nullptr);
}

// The aiming finger of a recorded match reaches the recorder: begin, moves and end in play mode; a replay's
// fed touches (watch mode) are not recorded again.
TEST(ShooterStates, TheAimingFingerIsRecordedInPlayOnly) {
    using Zt::Record::TouchStatus;
    for (GameMode mode : {GameMode::Play, GameMode::Watch}) {
        TestField f;
        Rig rig;
        Bind(f, rig, Rifle);
        Shooter& s = *rig.shooter;
        ASSERT_TRUE(engine::Application::StepUntil([&] { return s.VisionOk(); }, 10));
        // Switched after the load, so both modes go through the same setup and differ just in how
        // the touches are treated.
        f.player->mode = mode;
        Zt::Record::WatchMatchExporter rec;
        rec.MatchBegin({});
        s.recorder = &rec;
        const bool play = mode == GameMode::Play;
        s.OnInput({10, 10, 0});
        EXPECT_EQ(rec.curStatus, play ? TouchStatus::TouchBegin : TouchStatus::None);
        s.OnInputIng({12, 14, 0});
        EXPECT_EQ(rec.curStatus, play ? TouchStatus::TouchMove : TouchStatus::None);
        s.OnInputEnd({12, 14, 0});
        EXPECT_EQ(rec.curStatus, play ? TouchStatus::TouchEnd : TouchStatus::None);
        // The recorder is destroyed before the field, whose destructor still has the shooter in
        // its scene, so the shooter must let go of it here.
        s.recorder = nullptr;
    }
}
