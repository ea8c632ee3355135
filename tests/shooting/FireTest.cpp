// Shots fired through the shot routines on the test field file: what each weapon kind hits, the routine's
// frame schedule, the far-end aim of a miss, and the launch of a shot onto its arrow and follow camera.
#include <gtest/gtest.h>

#include <cmath>

#include "TestField.h"
#include "engine/rendering/Camera.h"
#include "match/BaseShootView.h"
#include "shooting/arrows/ArrowObject.h"

using engine::Vector3;
using namespace shooting_test;

namespace {

// Filled by the callback that the routine calls: `shot` stays null and `postFires` stays 0 until
// it runs, so a test can tell a shot that was never reported from one reported twice.
struct Fired {
    std::shared_ptr<ShootData> shot;
    int postFires = 0;
};

// A shooter of the weapon with its arm (bullet speed 1000) and an eye camera one unit behind `start`.
Shooter* Armed(TestField& f, int weapon, Vector3 start) {
    // The arm is initialised from the same weapon id as the shooter. The times expected below rest
    // on its bullet speed, for example 49.75 units at 1000 give 0.04975 s.
    Shooter* s = f.MakeShooter(weapon);
    s->armCtrl = s->gameObject().AddComponent<ArmController>();
    s->armCtrl->InitWeaponInfo(weapon, f.player);
    s->eyeCamera = engine::GameObject::Create("eye")->AddComponent<engine::Camera>();
    s->eyeCamera->transform().setPosition(start - Vector3(0, 0, 1));
    return s;
}

// Runs the routine that fits the weapon's type and steps it to its end. The callback writes to
// `out` by reference, so the routine has to report before this function returns.
Fired FireAndWait(TestField& f, Shooter* s, Vector3 start, int weapon) {
    Fired out;
    auto post = [&out](std::shared_ptr<ShootData> shot) {
        out.shot = shot;
        ++out.postFires;
    };
    WeaponType type = f.root.weapons().at(weapon).weapontype();
    if (type == tarnix::data::Machinegun) {
        const auto& w = f.root.weapons().at(weapon);
        // In this mode the aim test runs first and its result goes into the routine. The other
        // machine gun overload takes no aim result.
        if (w.operatingmode() == tarnix::data::EndTouchToShoot)
            s->StartCoroutine(s->Fire_Machinegun(
                false, s->shotBuilder.CheckHitResult(false, start, {0, 0, 1}), start, type, post));
        else
            s->StartCoroutine(s->Fire_Machinegun(false, start, type, post));
    } else {
        s->StartCoroutine(s->Fire(start, type, post));
    }
    // A full flight starts inside StartCoroutine and needs two more frames to be stored, so three
    // steps cover it with one to spare.
    engine::Application::StepFrames(3);
    return out;
}

}  // namespace

TEST(FireRoutines, EachWeaponKindHitsWhatItsRulesSay) {
    // One row per rule. The distances are those of near faces on the test field: the gate at
    // 39.75, the plate at 49.75, the board's rings at 59.9 and 60.2, and the wall at 99.5.
    struct Case {
        const char* what;
        int weapon;
        Vector3 start;
        std::vector<const char*> hits;  // targets of the results, in order
        // It is -1 for the plate and the gate, which have no score rings. On the board 0 is the
        // inner ring and 1 the outer one.
        int scoreIndex;                 // of the first result
        int score;
        float hitZ;    // of the first result
        bool stopped;  // a target stopped the shot
        // It can lie beyond the hit: the rifle through the gate has its result at 39.75, but its
        // path runs on to the wall at 99.5. The aimed machine gun does the same behind the plate
        // that stops it.
        float destZ;   // direct destination
        int damage;
    } cases[] = {
        {"rifle into the plate", Rifle, {0, 0, 0}, {"plate"}, -1, 7, 49.75f, true, 49.75f, 0},
        {"penetrating rifle passes the stopping plate it aimed at",
         PenetratingRifle,
         {0, 0, 0},
         {"plate"},
         -1,
         7,
         49.75f,
         false,
         49.75f,
         0},
        {"penetrating rifle through the gate into the wall",
         PenetratingRifle,
         {10, 0, 0},
         {"gate"},
         -1,
         3,
         39.75f,
         false,
         99.5f,
         0},
        {"bow into the inner ring", Bow, {-10, 0, 0}, {"board"}, 0, 10, 59.9f, true, 59.9f, 0},
        {"crossbow into the outer ring", Crossbow, {-10, 0.8f, 0}, {"board"}, 1, 5, 60.2f, true, 60.2f, 0},
        {"shotgun sweep into the plate", Shotgun, {0, 0.5f, 0}, {"plate"}, -1, 7, 49.75f, true, 49.75f, 0},
        {"aimed machine gun ends on the wall behind the plate",
         MachinegunAimed,
         {0, 0, 0},
         {"plate"},
         -1,
         7,
         49.75f,
         true,
         99.5f,
         100},
        {"free machine gun aims at the plate itself",
         MachinegunFree,
         {0, 0, 0},
         {"plate"},
         -1,
         7,
         49.75f,
         true,
         49.75f,
         100},
        {"rifle through the gate into the wall", Rifle, {10, 0, 0}, {"gate"}, -1, 3, 39.75f, false, 99.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs a new field, because the player keeps the last shot and a target may keep
        // what an earlier row did to it.
        TestField f;
        f.LoadTargets();
        Shooter* s = Armed(f, c.weapon, c.start);
        Fired fired = FireAndWait(f, s, c.start, c.weapon);
        ASSERT_EQ(fired.postFires, 1);
        auto shot = f.player->curShoot();
        // Compares the pointers: the record given to the callback and the one stored on the player
        // must be the same object, so what the callback does to it is seen by later readers.
        ASSERT_EQ(shot, fired.shot);
        ASSERT_EQ(shot->listResults.size(), c.hits.size());
        // The sizes were asserted equal just above, which keeps this index within both lists, and
        // the order of the results is part of the check.
        for (std::size_t i = 0; i < c.hits.size(); ++i)
            EXPECT_EQ(shot->listResults[i]->id, f.fileTargets[c.hits[i]]->ID());
        const auto& r = *shot->listResults[0];
        EXPECT_EQ(r.hitScoreIndex, c.scoreIndex);
        EXPECT_EQ(r.hitScore, c.score);
        EXPECT_NEAR(r.hitRealPos.z, c.hitZ, 0.05f);
        EXPECT_NEAR(shot->fireDirectDestPos.z, c.destZ, 0.05f);
        EXPECT_EQ(shot->containUnPenetrative, c.stopped);
        EXPECT_EQ(shot->containPenetrative, !c.stopped);
        // A shot that was stopped ends its hit time at the stopping result. One that flew on has
        // no such result, so the row makes no claim about it.
        if (c.stopped) {
            EXPECT_FLOAT_EQ(shot->hitTime, r.hitTime);
        }
        // Flight time follows the direct destination and not the hit. For the aimed machine gun
        // that is 99.5 / 1000 = 0.0995 s, although its hit lies at 49.75.
        EXPECT_NEAR(shot->totalTime, (shot->fireDirectDestPos - c.start).magnitude() / 1000.0f, 1e-5f);
        EXPECT_EQ(shot->hitDamage, c.damage);
        EXPECT_EQ(shot->weaponId, c.weapon);
    }
}

// Unlike a single bullet, which adds one result per target, this weapon adds one per pellet, so
// the same plate id may appear many times. The expected count is worked out from the geometry and
// not fixed in the test.
TEST(FireRoutines, PelletsSprayTwentyFourRaysAndEachHitIsAResult) {
    TestField f;
    f.LoadTargets();
    Vector3 start(0, 0, 0);
    Shooter* s = Armed(f, MachinegunPellets, start);
    engine::GameObject* rayPoint = engine::GameObject::Create("ray_point");
    rayPoint->transform().setPosition({0, 0, 10});
    // The launch points are built around this transform, so it must be set before the shot is
    // fired and must not move before the points are drawn again below.
    s->m_transRayPoint = &rayPoint->transform();
    Fired fired = FireAndWait(f, s, start, MachinegunPellets);
    auto shot = f.player->curShoot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(fired.postFires, 1);

    // The same draws give the same launch points: count the rays that meet the plate's face.
    f.rng = NetRandom{99};
    // This has to be the first draw after the reseed. Any other use of the generator in between
    // would give points that differ from those the shot used.
    std::vector<Vector3> points = s->shotBuilder.RandomLaunchPoint();
    ASSERT_EQ(points.size(), 24u);
    std::size_t expected = 0;
    for (const Vector3& p : points) {
        // Stretches the ray from the origin until it reaches the plate's face. A point at x 0.1
        // and z 10 is scaled by 4.975 and lands at x 0.4975, inside the face's half-width of 1.
        Vector3 at = p * (49.75f / p.z);
        if (std::fabs(at.x) <= 1 && std::fabs(at.y) <= 1) ++expected;
    }
    // With a single ray on the plate, the test could not tell one result per pellet from one
    // result per target.
    ASSERT_GT(expected, 1u);
    ASSERT_EQ(shot->listResults.size(), expected);
    for (const auto& r : shot->listResults) {
        EXPECT_EQ(r->id, f.fileTargets["plate"]->ID());
        EXPECT_EQ(r->hitDamage, 9) << "100 over 12 pellets, rounded up";
    }
    EXPECT_TRUE(shot->containUnPenetrative);
}

// The path is cut into 50 parts spread over three frames, and the callback does not wait for the
// last of them. Code run from the callback may therefore see a shot that is still gathering hits
// and is not yet the player's current one.
TEST(FireRoutines, PostFireRunsOnceAtTheThirdOrAtTheEndAndTheShotIsStoredAfterTheThirdFrame) {
    // The rough aim ignores trigger colliders and the segment test does not: a trigger target stops the shot
    // in its first segments while the path runs on to the wall.
    for (bool earlyStop : {false, true}) {
        SCOPED_TRACE(earlyStop ? "stopped in the first third" : "all 50 parts");
        TestField f;
        // The path to the wall has parts of about 99.5 / 50 = 1.99 units. The target's near face
        // at 4.75 is thus met in the third part, well inside the first frame's share.
        if (earlyStop)
            f.ControllerTarget("near", {0, 0, 5}, 1, 16)
                ->targetCtrl()
                ->entities[0]
                .collider->setIsTrigger(true);
        Shooter* s = Armed(f, Rifle, {0, 0, 0});
        int calls = 0;
        s->StartCoroutine(
            s->Fire({0, 0, 0}, tarnix::data::Riflt, [&](std::shared_ptr<ShootData>) { ++calls; }));
        // No frame has been stepped yet: StartCoroutine itself runs the routine up to its first
        // yield, and the callback is called within that stretch.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(f.player->curShoot() != nullptr, earlyStop) << "an early stop ends the routine at once";
        engine::Application::StepFrames(1);
        EXPECT_EQ(f.player->curShoot() != nullptr, earlyStop) << "segments 18-34 run in the second frame";
        engine::Application::StepFrames(1);
        ASSERT_TRUE(f.player->curShoot());
        EXPECT_EQ(calls, 1);
        // Holds for the early stop as well. The destination comes from the rough aim, which looks
        // past the trigger, and the later hit at 4.75 does not shorten it.
        EXPECT_NEAR(f.player->curShoot()->fireDirectDestPos.z, 99.5f, 1e-3f);
        EXPECT_EQ(f.player->curShoot()->getHited(), earlyStop);
    }
}

// With nothing to hit, the destination is set 300 units along the aim. The eye is level with the
// start, so the height stays 50, and 300 / 1000 gives the 0.3 s of flight.
TEST(FireRoutines, ARoughAimThatHitsNothingFliesToTheFarEndOfTheRange) {
    TestField f;
    Vector3 start(0, 50, 0);  // above the wall: nothing within 300
    Shooter* s = Armed(f, Rifle, start);
    Fired fired = FireAndWait(f, s, start, Rifle);
    ASSERT_TRUE(fired.shot);
    EXPECT_NEAR(fired.shot->fireDirectDestPos.z, 300, 1e-3f);
    EXPECT_NEAR(fired.shot->fireDirectDestPos.y, 50, 1e-3f);
    EXPECT_NEAR(fired.shot->totalTime, 0.3f, 1e-5f);
    EXPECT_FALSE(fired.shot->getHited());
}

TEST(ShotLaunch, ARifleShotFollowsOnlyWhenItHitNoAttackableRealTarget) {
    for (bool attackable : {false, true}) {
        TestField f;
        f.LoadTargets();
        // Both passes hit the same plate in the same way. Only the prompt type differs, so it
        // alone decides whether the camera may follow the shot.
        f.fileTargets["plate"]->targetCtrl()->promptType =
            attackable ? TargetPromptType::CanAttack : TargetPromptType::None;
        Shooter* s = Armed(f, Rifle, {0, 0, 0});
        auto shot = FireAndWait(f, s, {0, 0, 0}, Rifle).shot;
        EXPECT_EQ(s->CheckDropTarget(*shot), !attackable);
    }
}

namespace {

// What the shot's flight tells the match view: each hit before and after it reaches its target, and the
// landing.
struct WatchingView : BaseShootView {
    int hitting = 0, hits = 0, landed = 0;
    // The value -1 marks a callback that never ran. Life has to be read inside the callbacks,
    // since the target is a live object and would show its final life if it were asked later.
    int lifeBefore = -1, lifeAfter = -1;
    void OnShotHitting(const ShootData&, const ShootResult&, TargetObject& t, int) override {
        ++hitting;
        lifeBefore = t.Life();
    }
    void OnShotHit(const ShootData&, const ShootResult&, TargetObject& t, int) override {
        ++hits;
        lifeAfter = t.Life();
    }
    // The tests wait on this count to know that the flight is over, and then check that it went no
    // higher than one.
    void OnShotLanded(const std::shared_ptr<ShootData>&) override { ++landed; }
};

}  // namespace

TEST(HitPath, AShotReachesItsTargetOnceThroughItsFlightInBothModes) {
    struct Case {
        const char* what;
        int weapon;
        GameType mode;
    } cases[] = {
        {"rifle on the range", Rifle, GameType::TargetPractice},
        {"bow on the range", Bow, GameType::TargetPractice},
        {"crossbow on the range", Crossbow, GameType::TargetPractice},
        {"shotgun on the range", Shotgun, GameType::TargetPractice},
        {"free machine gun in battle", MachinegunFree, GameType::ActualCombat},
        {"aimed machine gun in battle", MachinegunAimed, GameType::ActualCombat},
        {"rifle in battle", Rifle, GameType::ActualCombat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestField f;
        // A stopping target that takes hits, with life to spare.
        auto plate = f.ControllerTarget("plate", {0, 0, 50}, 7, 16 | 4);
        // Life 5 leaves room for mistakes to show: one hit gives 4, while a hit delivered twice
        // would give 3 and not be hidden by the target's end.
        plate->setLife(5);
        Shooter* s = Armed(f, c.weapon, {0, 0, 0});
        // The mode, the arrow and the view must be in place before the coroutine starts, because
        // the start may already call PostFire, which launches the shot with them.
        f.player->gameType = c.mode;
        auto* arrow = engine::GameObject::Create("arrow")->AddComponent<ArrowObject>();
        s->Go_Arrow = &arrow->gameObject();
        auto* view = engine::GameObject::Create("view")->AddComponent<WatchingView>();
        s->baseView = view;
        // Read before firing, since a battle shot lowers it at launch.
        const int clip = f.player->bulletsInClip;
        auto post = [s](std::shared_ptr<ShootData> shot) { s->PostFire(std::move(shot)); };
        const WeaponType type = f.root.weapons().at(c.weapon).weapontype();
        const Vector3 start{0, 0, 0};
        if (c.weapon == MachinegunAimed)
            s->StartCoroutine(s->Fire_Machinegun(
                false, s->shotBuilder.CheckHitResult(false, start, {0, 0, 1}), start, type, post));
        else if (c.weapon == MachinegunFree)
            s->StartCoroutine(s->Fire_Machinegun(false, start, type, post));
        else
            s->StartCoroutine(s->Fire(start, type, post));
        // The cap of 120 frames makes a shot that never lands fail the test and not hang it.
        ASSERT_TRUE(engine::Application::StepUntil([&] { return view->landed > 0; }, 120));
        // These extra frames give a second hit or landing time to arrive before the counts are
        // checked.
        engine::Application::StepFrames(5);

        auto shot = f.player->curShoot();
        ASSERT_TRUE(shot);
        ASSERT_EQ(shot->listResults.size(), 1u);
        EXPECT_EQ(plate->reportedHits, std::vector<int>{0}) << "the target took the hit once";
        EXPECT_EQ(plate->Life(), 4);
        EXPECT_EQ(view->hitting, 1);
        EXPECT_EQ(view->hits, 1);
        EXPECT_EQ(view->lifeBefore, 5) << "the view looks on before the hit";
        EXPECT_EQ(view->lifeAfter, 4) << "and after it";
        EXPECT_EQ(view->landed, 1);
        // A battle shot spends its bullet at the launch; a range match counts its shot when it scores it.
        EXPECT_EQ(f.player->bulletsInClip, c.mode == GameType::ActualCombat ? clip - 1 : clip);
    }
}

// A battle rifle's shot launched through the shooter with its eye and shot camera: the shot camera takes over
// only when no attackable target was hit, it tracks every shot, and its stop sequence ends the shot a second
// after a hit, 0.6 s after a miss.
TEST(ShotLaunch, ABattleRifleShotTurnsToTheShotCameraOnlyWhenItHitNoAttackableTargetAndEndsByItsStop) {
    struct Case {
        const char* what;
        // Moves the shooter and its eye sideways together, so the aim stays parallel to the range.
        // At 30 the shot passes the monster at x 0 and goes on to the wall.
        float aimX;
        bool followed;
        float endsAfter;
    } cases[] = {
        {"a hit on an attackable target", 0, false, 1.0f},
        {"a shot past it, into the wall", 30, true, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestField f;
        auto monster = f.ControllerTarget("monster", {0, 0, 50}, 7, 16);
        monster->targetCtrl()->promptType = TargetPromptType::CanAttack;
        monster->setLife(5);
        const Vector3 start{c.aimX, 0, 0};
        Shooter* s = Armed(f, Rifle, start);
        f.player->gameType = GameType::ActualCombat;
        auto* arrow = engine::GameObject::Create("arrow")->AddComponent<ArrowObject>();
        s->Go_Arrow = &arrow->gameObject();
        auto* view = engine::GameObject::Create("view")->AddComponent<WatchingView>();
        s->baseView = view;
        s->followCam = FollowCamera();
        float landedAt = -1, endedAt = -1;
        // The end time starts at -1, which no clock reading gives, so a value of 0 or more means
        // that the camera has finished.
        s->followCam->CameraTrackFinished = [&] { endedAt = engine::Time::time(); };
        auto post = [s](std::shared_ptr<ShootData> shot) { s->PostFire(std::move(shot)); };
        s->StartCoroutine(s->Fire(start, tarnix::data::Riflt, post));
        ASSERT_TRUE(engine::Application::StepUntil([&] { return view->landed > 0; }, 120));
        // Must be read straight after the wait, while the clock still stands at the frame in which
        // the landing was seen.
        landedAt = engine::Time::time();
        EXPECT_EQ(view->hits, c.followed ? 0 : 1);
        EXPECT_EQ(s->lastFollow, c.followed);
        // Checked together with the next line: one of the two cameras is on and the other off in
        // both cases.
        EXPECT_EQ(s->eyeCamera->enabled(), !c.followed) << "the eye stays on a hit it can see";
        EXPECT_EQ(s->followCam->curCamera()->enabled(), c.followed);
        EXPECT_EQ(s->followCam->curStatus, LocalMoveCamera::status::Focus)
            << "tracked and stopped either way";
        ASSERT_TRUE(engine::Application::StepUntil([&] { return endedAt >= 0; }, 240));
        // The tolerance is three frames of 1/60 s, or 0.05 s, far less than the 0.4 s between the
        // two expected endings.
        EXPECT_NEAR(endedAt - landedAt, c.endsAfter, 3.0f / 60.0f);
        EXPECT_TRUE(s->bulletFlying) << "the camera's end, not the shooter, lets the next bullet fly";
    }
}

// The aim test can report a hit and still leave its end point at zero. The routine must not take
// that zero for a destination, or the shot would fly from height 50 down to the origin. It goes
// 1000 units along the aim instead.
TEST(FireRoutines, AnAimedMachineGunShotWithNothingBehindFliesAlongItsAimNotToTheOrigin) {
    TestField f;
    Vector3 start(0, 50, 0);  // above the wall: the aim test finds no wall, ground or door
    Shooter* s = Armed(f, MachinegunAimed, start);
    Shooter::ShootResult_Raycast sr = s->shotBuilder.CheckHitResult(false, start, {0, 0, 1});
    ASSERT_TRUE(sr.hited);
    ASSERT_EQ(sr.result_nowind, Vector3::zero()) << "the aim test leaves no end point";
    std::shared_ptr<ShootData> shot;
    s->StartCoroutine(s->Fire_Machinegun(false, sr, start, tarnix::data::Machinegun,
                                         [&shot](std::shared_ptr<ShootData> d) { shot = d; }));
    engine::Application::StepFrames(3);
    ASSERT_TRUE(shot);
    EXPECT_NEAR(shot->fireDirectDestPos.z, 1000, 1e-2f) << "to the end of the aim test's reach";
    EXPECT_NEAR(shot->fireDirectDestPos.y, 50, 1e-3f);
    EXPECT_GT(shot->totalTime, 0);
}
