// A shot's path against the test field: segment rays and sweeps, shotgun pellets, the machine gun's aim tests
// and the rough aim with and without wind.
#include <gtest/gtest.h>

#include <cmath>

#include "TestField.h"
#include "shooting/ShootData.h"
#include "targets/ExplodingFruit.h"

using engine::Vector3;
using namespace shooting_test;

namespace {

// The tolerance applies to each axis by itself and not to the distance. A failure is reported at a
// line in this helper, so loops that use it need a trace or a message to name the case.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Builds a record with a total time of 2 s and no results. Nothing is fired: each test passes its
// own segment to the hit tests, which read the weapon type and the fire position from this record.
std::shared_ptr<ShootData> Shot(WeaponType type, Vector3 firePos = Vector3::zero()) {
    auto shot = ShootData::GetData(firePos, {0, 0, 120}, {0, 0, 120}, {0, 0, 60}, 2.0f, EnvMaterials::None,
                                   HitObjectType::None, 0);
    shot->weaponType = type;
    return shot;
}

}  // namespace

// A shot that hit nothing still has a usable hit time, equal to its total time. A result without a
// collider has nothing to measure a relative position from, so that position is zero even though
// its world point is (1, 2, 3).
TEST(ShotRecord, EmptyShotAndResultWithoutCollider) {
    auto shot = Shot(tarnix::data::Riflt);
    EXPECT_FALSE(shot->getHited());
    EXPECT_FLOAT_EQ(shot->hitTime, shot->totalTime);
    EXPECT_EQ(shot->getFinalHitTarget(), nullptr);
    auto r = ShootResult::GetData(3, {0, 0, 1}, {1, 2, 3}, 0.5f, 1, 10, nullptr, 0, false);
    ExpectNear(r->hitRelPos, Vector3::zero());
}

TEST(ShotRecord, AnalyseFindsAFruitAmongLaterResults) {
    TestField field;
    auto a = field.ControllerTarget("a", {0, 0, 10}, 1);
    auto b = field.ControllerTarget("b", {0, 0, 20}, 1);
    auto fruit = field.ControllerTarget("fruit", {0, 0, 30}, 1);
    fruit->gameObject->AddComponent<ExplodingFruit>();
    auto shot = Shot(tarnix::data::Riflt);
    // These results carry no collider, so the id is the one link by which the analysis can find
    // the target and see whether it is a fruit.
    for (auto& t : {a, b})
        shot->listResults.push_back(ShootResult::GetData(t->ID(), {}, {}, 0, -1, 0, nullptr, 0, false));
    shot->anaylise(&field.targets);
    EXPECT_FALSE(shot->isFriutHitted());
    shot->listResults.push_back(ShootResult::GetData(fruit->ID(), {}, {}, 0, -1, 0, nullptr, 0, false));
    // The analysis runs again on the same record after the fruit was added as the third result, so
    // it must look past the first two and must not keep its earlier answer.
    shot->anaylise(&field.targets);
    EXPECT_TRUE(shot->isFriutHitted());
}

TEST(SegmentHitTest, RifleStopsInAControllerTargetWithScoreTimeAndPoint) {
    TestField field;
    auto target = field.ControllerTarget("plate", {0, 0, 50}, 7, /*attrib*/ 16);
    Shooter* shooter = field.MakeShooter(Rifle);
    auto shot = Shot(tarnix::data::Riflt);
    // The arguments after the shot are the segment's end, its start, the time at which it begins
    // and how long it lasts. The end comes before the start, which is easy to swap by mistake.
    bool stopped = shooter->shotBuilder.CheckValidCollision(*shot, {0, 0, 120}, {0, 0, 0}, 1.0f, 2.0f);
    ASSERT_TRUE(stopped);
    ASSERT_EQ(shot->listResults.size(), 1u);
    const auto& r = *shot->listResults[0];
    EXPECT_EQ(r.id, target->ID());
    EXPECT_EQ(r.hitScoreIndex, -1);
    EXPECT_EQ(r.hitScore, 7);
    ExpectNear(r.hitRealPos, {0, 0, 49.75f});
    // For a controller target the stored normal is the shot's direction, +z, and not the face's
    // outward normal. Score areas store the surface normal, as the board does in the next test.
    ExpectNear(r.hitNormal, {0, 0, 1});
    // The time grows evenly along the segment: 49.75 of 120 units over 2 s is about 0.829 s, added
    // to the start time 1 for about 1.829.
    EXPECT_NEAR(r.hitTime, 1.0f + 49.75f / 120.0f * 2.0f, 1e-4f);
    EXPECT_TRUE(shot->containUnPenetrative);
    EXPECT_EQ(shot->shortDis, TrackDis_Status::Short_1);
    EXPECT_TRUE(shooter->shotBuilder.mHitMonster);
}

// The weapon's penetration carries it through controller targets but not through score areas, so a
// board behind the plate ends the path that the plate did not. The wall adds no result and does
// not count as a stop here.
TEST(SegmentHitTest, PenetratingRifleRulesThroughTargetsWallsAndScoreAreas) {
    struct Case {
        const char* what;
        int weapon;
        bool scoreTargetBehind;
        bool stopped;
        std::size_t results;
    } cases[] = {
        {"plain rifle stops at the controller target", Rifle, false, true, 1},
        {"penetrating rifle passes it into the wall", PenetratingRifle, false, false, 1},
        {"penetrating rifle is stopped by a score area", PenetratingRifle, true, true, 2},
    };
    for (const Case& c : cases) {
        TestField field;
        auto plate = field.ControllerTarget("plate", {0, 0, 50}, 3);
        std::shared_ptr<TargetObject> board;
        if (c.scoreTargetBehind) board = field.ScoreTarget("board", {0, 0, 70});
        Shooter* shooter = field.MakeShooter(c.weapon);
        auto shot = Shot(tarnix::data::Riflt);
        // The last segment runs into the wall, which belongs to no target.
        EXPECT_EQ(shooter->shotBuilder.CheckValidCollision(*shot, {0, 0, 101}, {0, 0, 0}, 0, 1), c.stopped)
            << c.what;
        ASSERT_EQ(shot->listResults.size(), c.results) << c.what;
        EXPECT_EQ(shot->listResults[0]->id, plate->ID()) << c.what;
        // Passing one target is enough to set this flag. In the last case the shot went through
        // the plate and was then stopped by the board, and the flag stays set.
        EXPECT_EQ(shot->containPenetrative, c.weapon == PenetratingRifle) << c.what;
        if (board) {
            const auto& r = *shot->listResults[1];
            EXPECT_EQ(r.id, board->ID());
            EXPECT_EQ(r.hitScoreIndex, 0);
            EXPECT_EQ(r.hitScore, 10);
            ExpectNear(r.hitNormal, {0, 0, -1});
            ExpectNear(r.hitRealPos, {0, 0, 69.9f});
        }
    }
}

// Segments may overlap, and a target met again must not score twice. The same holds inside one
// segment for the two rings of a board, where the ring met first gives the score.
TEST(SegmentHitTest, ATargetCrossedByTwoSegmentsGivesOneResult) {
    TestField field;
    auto plate =
        field.ControllerTarget("balloon", {0, 0, 50}, 2, static_cast<int>(TargetAttribs::IsPenetrative));
    auto board = field.ScoreTarget("board", {0, 0, 60}, static_cast<int>(TargetAttribs::IsPenetrative));
    Shooter* shooter = field.MakeShooter(Rifle);
    auto shot = Shot(tarnix::data::Riflt);
    EXPECT_FALSE(shooter->shotBuilder.CheckValidCollision(*shot, {0, 0, 65}, {0, 0, 40}, 0, 1));
    // Covers z 45 to 70 and so meets both targets again. It works on the same record, whose
    // earlier results are what keeps them from being added a second time.
    EXPECT_FALSE(shooter->shotBuilder.CheckValidCollision(*shot, {0, 0, 70}, {0, 0, 45}, 1, 1));
    ASSERT_EQ(shot->listResults.size(), 2u);
    EXPECT_EQ(shot->listResults[0]->id, plate->ID());
    EXPECT_EQ(shot->listResults[1]->id, board->ID());
    EXPECT_EQ(shot->listResults[1]->hitScoreIndex, 0);  // the inner ring, met first
    EXPECT_TRUE(shot->containPenetrative);
}

TEST(SegmentHitTest, ShotgunSweepWidensWithDistanceFromTheMuzzle) {
    TestField field;
    // Its near edge is 0.5 beside the line of fire.
    field.ControllerTarget("side", {1.5f, 0, 50}, 4);
    // The segment is the same in both rows and just the muzzle moves. From z 0 the sweep has grown
    // to at least 0.5 by the time it reaches the target, while from z 54 it is still too narrow.
    struct Case {
        float muzzleZ;
        bool hit;
    } cases[] = {{0, true}, {54, false}};
    for (const Case& c : cases) {
        Shooter* shooter = field.MakeShooter(Shotgun);
        auto shot = Shot(tarnix::data::Shotgun, {0, 0, c.muzzleZ});
        shooter->shotBuilder.CheckValidCollision(*shot, {0, 0, 55}, {0, 0, 45}, 0, 1);
        EXPECT_EQ(shot->getHited(), c.hit) << "muzzle at z " << c.muzzleZ;
        // A plain ray along the same segment misses it whatever the muzzle.
        auto ray = Shot(tarnix::data::Riflt, {0, 0, c.muzzleZ});
        shooter->shotBuilder.CheckValidCollision(*ray, {0, 0, 55}, {0, 0, 45}, 0, 1);
        // Shows that the hit above comes from the sweep's width, since the bare line of fire
        // passes 0.5 beside the target.
        EXPECT_FALSE(ray->getHited());
    }
}

TEST(PelletHitTest, TwentyFourPelletsInThreeRingsEachScoreOnControllerTargetsOnly) {
    TestField field;
    Shooter* shooter = field.MakeShooter(MachinegunFree);
    engine::GameObject* rayPoint = engine::GameObject::Create("ray_point");
    rayPoint->transform().setPosition({0, 0, 1});
    shooter->m_transRayPoint = &rayPoint->transform();

    // The points come in ring order, inner ring first, which the loop below depends on: 8 up to
    // radius 0.1, then 7 up to 0.2, then 9 up to 0.3, together 24.
    auto points = shooter->shotBuilder.RandomLaunchPoint();
    ASSERT_EQ(points.size(), 24u);
    const float rings[] = {0.1f, 0.2f, 0.3f};
    const int counts[] = {8, 7, 9};
    std::size_t i = 0;
    for (int k = 0; k < 3; ++k)
        for (int n = 0; n < counts[k]; ++n, ++i) {
            float r = std::hypot(points[i].x, points[i].y);
            EXPECT_LE(r, rings[k] + 1e-5f);
            // The lower bound is the radius of the ring before, or 0 for the first, so a point
            // that drifts into a neighbouring ring fails.
            EXPECT_GE(r, (k == 0 ? 0.0f : rings[k - 1]) - 1e-5f);
            EXPECT_FLOAT_EQ(points[i].z, 1.0f);
        }

    // A small score-area target in front is passed by every pellet; the wide controller target behind takes
    // all 24.
    field.ScoreTarget("board", {0, 0, 10});
    engine::GameObject* g = engine::GameObject::Create("wide");
    auto* ctrl = g->AddComponent<tarnix::TargetController>();
    // Wide enough for every pellet: a point at radius 0.3 and z 1 spreads to about 5.9 at the near
    // face, z 19.75, inside the half-width of 10.
    ctrl->AddEntity(Box("wide_body", {0, 0, 20}, {20, 20, 0.5f}, TargetLayer, &g->transform()), 6);
    auto wide = field.targets.Add(0, std::make_shared<TargetObject>(g, 0));

    auto shot = Shot(tarnix::data::Machinegun);
    EXPECT_TRUE(
        shooter->shotBuilder.CheckValidCollisionByMultipleBullets(*shot, {0, 0, 40}, {0, 0, 0}, 0, 1));
    // Results are not merged by target here, in contrast to the segment test, so one target holds
    // 24 of them.
    ASSERT_EQ(shot->listResults.size(), 24u);
    for (const auto& r : shot->listResults) {
        EXPECT_EQ(r->id, wide->ID());
        EXPECT_EQ(r->hitScore, 6);
        EXPECT_EQ(r->hitScoreIndex, -1);
        EXPECT_NEAR(r->hitRealPos.z, 19.75f, 1e-3f);
        EXPECT_FLOAT_EQ(r->hitNormal.z, 1.0f);  // the pellet's direction, not normalised
    }
    EXPECT_TRUE(shot->containUnPenetrative);
}

TEST(MachinegunAimTests, ModesEndOnTargetsOrTheEnvironmentBehind) {
    // A hit and an end point are separate answers. A row may report a hit with the end at zero,
    // and then the layer is 0 too, so callers cannot take the end as valid from `hited` alone.
    struct Case {
        const char* what;
        int weapon;
        Vector3 dir;
        bool hited;
        Vector3 end;
        int layer;
    } cases[] = {
        {"mode 1 ends on the wall behind the target",
         MachinegunAimed,
         {0, 0, 1},
         true,
         {0, 0, 99.5f},
         WallLayer},
        {"mode 1 into the sky: hit, end point zero", MachinegunAimed, {0, 1, 0}, true, {0, 0, 0}, 0},
        {"penetrating mode 0 ends on the wall",
         MachinegunPenetrating,
         {0, 0, 1},
         true,
         {0, 0, 99.5f},
         WallLayer},
        {"penetrating mode 0 without a target", MachinegunPenetrating, {0.5f, 0, 1}, false, {0, 0, 0}, 0},
        {"mode 0 ends on the target", MachinegunFree, {0, 0, 1}, true, {0, 0, 49.75f}, TargetLayer},
        {"mode 0 on a bare wall", MachinegunFree, {0.1f, 0, 1}, false, {0, 0, 0}, 0},
    };
    // The monster reaches 1 to each side of x 0. Direction (0.1, 0, 1) is at x 4.975 by its near
    // face and (0.5, 0, 1) at about 24.9, so both pass it, and a wall by itself is no hit.
    for (const Case& c : cases) {
        TestField field;
        field.ControllerTarget("monster", {0, 0, 50}, 1);
        Shooter* shooter = field.MakeShooter(c.weapon);
        auto sr = shooter->shotBuilder.CheckHitResult(false, Vector3::zero(), c.dir);
        EXPECT_EQ(sr.hited, c.hited) << c.what;
        ExpectNear(sr.result_nowind, c.end);
        EXPECT_EQ(sr.layer, c.layer) << c.what;
        // The aim test leaves the wind result untouched; the rough aim is what fills it.
        ExpectNear(sr.result_wind, Vector3::zero());
    }
}

// The rifle's limit is measured along the ray and not along z. A target at (-100, 0, 250) is about
// 269 away and is found, one at z 320 is about 335 away and beyond 300, and the bow still reaches
// that one.
TEST(MachinegunAimTests, CrosshairChecksAndTheRifleRange) {
    struct Case {
        int weapon;
        float z;
        bool hited;
    } cases[] = {{Rifle, 250, true}, {Rifle, 320, false}, {Bow, 320, true}};
    for (const Case& c : cases) {
        TestField field;
        field.ScoreTarget("far", {-100, 0, c.z});
        Shooter* shooter = field.MakeShooter(c.weapon);
        Vector3 dir = Vector3(-100, 0, c.z);
        auto sr = shooter->shotBuilder.CheckHitTarget(false, Vector3::zero(), dir);
        EXPECT_EQ(sr.hited, c.hited) << c.weapon << " at " << c.z;
        if (c.hited) {
            EXPECT_EQ(sr.tag, "target");
        }
    }
    TestField field;
    field.ControllerTarget("monster", {0, 0, 50}, 1);
    Shooter* shooter = field.MakeShooter(MachinegunFree);
    auto sr = shooter->shotBuilder.CheckHitTargetCrossbow(false, Vector3::zero(), {0, 0, 1});
    EXPECT_TRUE(sr.hited);
    // The crossbow check finds the monster but ends on the wall behind it, although this weapon's
    // own aim test ends on the monster at 49.75.
    ExpectNear(sr.result_nowind, {0, 0, 99.5f});
    EXPECT_EQ(sr.layer, WallLayer);
}

TEST(MachinegunAimTests, TheCrosshairCheckReadiesTheGunOverATargetAndLoosesItOverNothing) {
    // The eye looks through the crosshair's centre, straight down the range; the rig stands before the
    // monster or beside it.
    struct Case {
        // Shifts the eye and the crosshair's centre together, so the ray between them stays
        // parallel to the range. At 30 it has no target ahead, and the wall does not ready the
        // gun.
        float x;
        bool canFire;
        Shooter::Shoot_Status status;
        Shooter::Aiming_Status aim;
    } cases[] = {{0, true, Shooter::Shoot_Status::Aiming, Shooter::Aiming_Status::Aim_End},
                 {30, false, Shooter::Shoot_Status::Loosing, Shooter::Aiming_Status::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        TestField field;
        field.ControllerTarget("monster", {0, 0, 50}, 1);
        Shooter* shooter = field.MakeShooter(MachinegunFree);
        shooter->eyeCamera = engine::GameObject::Create("eye")->AddComponent<engine::Camera>();
        shooter->eyeCamera->transform().setPosition({c.x, 0, -1});
        // Both the eye and this transform must be set before the check, since the ray runs from
        // the one through the other.
        shooter->m_transScopePos = &engine::GameObject::Create("cross_center")->transform();
        shooter->m_transScopePos->setPosition({c.x, 0, 0});
        shooter->CheckCrossHairFire();
        EXPECT_EQ(shooter->canFire, c.canFire);
        EXPECT_EQ(shooter->Status(), c.status);
        EXPECT_EQ(shooter->aimStatus(), c.aim);
    }
}

TEST(MachinegunAimTests, InteractiveRoundsSwitchPassableTargetsOffForTheRayAndBackOn) {
    TestField field;
    auto balloon =
        field.ControllerTarget("balloon", {0, 0, 30}, 1, static_cast<int>(TargetAttribs::IsPenetrative));
    field.ControllerTarget("monster", {0, 0, 50}, 1);
    Shooter* shooter = field.MakeShooter(MachinegunFree);
    // The first argument says whether the round is interactive. It is asked of the target list
    // here, where the other aim tests pass false.
    auto sr = shooter->shotBuilder.CheckHitResult(field.targets.isInteractive(0), Vector3::zero(), {0, 0, 1});
    EXPECT_TRUE(sr.hited);
    // With the balloon's collider on, the ray would have ended near z 30. It ends on the monster
    // because the balloon was off while the ray was cast.
    ExpectNear(sr.result_nowind, {0, 0, 49.75f});
    // The switch must be undone before the aim test returns, or later rays would go through the
    // balloon as well.
    EXPECT_TRUE(balloon->targetCtrl()->entities[0].collider->enabled());
}

TEST(RoughAim, WindBendsTheSecondRayAndMissesAimAtTheFarEndOfTheRange) {
    TestField field;
    Shooter* shooter = field.MakeShooter(Rifle);
    // Has to run before the wind is set below, because the wind manager is one shared instance.
    // Without wind both results are the same point.
    auto calm = shooter->shotBuilder.roughlyGetTarget(Vector3::zero(), {0, 0, 1});
    EXPECT_TRUE(calm.hited);
    ExpectNear(calm.result_nowind, {0, 0, 99.5f});
    ExpectNear(calm.result_wind, calm.result_nowind);

    Zt::Protobuf::ProRoundFactorGCfg round;
    // Equal lower and upper bounds leave no choice of power, so the wind's strength is known: 20
    // becomes a vector of length 0.1.
    round.MinWindPower = round.MaxWindPower = 20;
    WindManager::Instance().Init(50);
    WindManager::Instance().CalcWind(round);
    Vector3 wind = WindManager::Instance().realWind();
    ASSERT_NEAR(wind.magnitude(), 0.1f, 1e-5f);
    Vector3 bent = (Vector3(0, 0, 1) + wind).normalized();
    // The wind is added to the unit aim, and the bent ray is stretched to the wall's plane at z
    // 99.5. A wind of 0.1 straight across shifts the end by 99.5 * 0.1 = 9.95.
    Vector3 expected = bent * (99.5f / bent.z);
    auto windy = shooter->shotBuilder.roughlyGetTarget(Vector3::zero(), {0, 0, 1});
    EXPECT_TRUE(windy.hited);
    ExpectNear(windy.result_nowind, {0, 0, 99.5f});
    ExpectNear(windy.result_wind, expected);
    EXPECT_GT(std::fabs(windy.result_wind.x), 9.0f);  // about 10 across at 100

    auto sky = shooter->shotBuilder.roughlyGetTarget(Vector3::zero(), {0, 1, 0});
    EXPECT_FALSE(sky.hited);
    // A miss gives an end point too, 300 units along the aim, so callers must read `hited` to tell
    // it from a real hit. The wind result also keeps close to that length.
    ExpectNear(sky.result_nowind, {0, 300, 0});
    EXPECT_GT(sky.result_wind.magnitude(), 299.0f);
}
