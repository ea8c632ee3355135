// The follow camera's path choice and stop, the arm's modifiers and tuning, the arrow pool and an arrow's
// flight.
#include <gtest/gtest.h>

#include "TestField.h"
#include "engine/Messenger.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Camera.h"
#include "targets/ExplodingFruit.h"

using engine::Vector3;
using namespace shooting_test;
using Method = LocalMoveCamera::TrackMethod;

namespace {

// A shot from the origin with its end point given twice and a midpoint halfway, so a shot to z 60
// has its midpoint at z 30. It has no results yet; tests add those and change its times or weapon
// type before use.
std::shared_ptr<ShootData> Shot(Vector3 dest, EnvMaterials mat = EnvMaterials::wood) {
    return ShootData::GetData({0, 0, 0}, dest, dest, dest * 0.5f, 1.0f, mat, HitObjectType::Target, 0);
}

}  // namespace

// Checks which paths the camera may choose from, before one is drawn. Depth, a fruit target, a
// miss and the weapon id each change the list. Depth does not decide alone: at 40 the hit with
// weapon 39 offers two paths, while the shot without a target and with weapon 30 offers three.
TEST(FollowCamera, CandidatePathsByDepthFruitMissAndWeapon) {
    struct Case {
        const char* what;
        float z;
        bool hit, fruit;
        EnvMaterials mat;
        int weapon;
        // Compared with its order, which matters because a path is drawn by its index in this
        // list.
        std::vector<Method> expected;
    } cases[] = {
        {"hit at 35 exactly, weapon 30", 35, true, false, EnvMaterials::wood, 30, {Method::Look}},
        {"hit at 35, another weapon",
         35,
         true,
         false,
         EnvMaterials::wood,
         1,
         {Method::FollowHalf, Method::Look}},
        {"hit at 40", 40, true, false, EnvMaterials::wood, 39, {Method::FollowHalf, Method::Look}},
        {"hit at 60",
         60,
         true,
         false,
         EnvMaterials::wood,
         30,
         {Method::FollowHalf, Method::Follow, Method::Look}},
        {"fruit at 60, weapon 39", 60, true, true, EnvMaterials::wood, 39, {Method::Look}},
        {"fruit at 60, another weapon",
         60,
         true,
         true,
         EnvMaterials::wood,
         1,
         {Method::FollowHalf, Method::Look}},
        {"miss, another weapon", 60, false, false, EnvMaterials::miss, 1, {Method::FollowHalf, Method::Look}},
        {"miss, weapon 30", 60, false, false, EnvMaterials::miss, 30, {Method::Look}},
        {"no target, wood at 40",
         40,
         false,
         false,
         EnvMaterials::wood,
         30,
         {Method::FollowHalf, Method::Follow, Method::Look}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new field per case, so that targets of the last case cannot be found by id.
        TestField f;
        auto fruit = f.ControllerTarget("t", {0, 0, c.z}, 1);
        // The variable is a plain target in most cases; it becomes a fruit through this component.
        if (c.fruit) fruit->gameObject->AddComponent<ExplodingFruit>();
        LocalMoveCamera* cam = FollowCamera();
        auto shot = Shot({0, 0, c.z}, c.mat);
        shot->weaponId = c.weapon;
        // Cases without a hit keep listResults empty, though the target still stands in the field.
        if (c.hit)
            shot->listResults.push_back(
                ShootResult::GetData(fruit->ID(), {}, {0, 0, c.z}, 0.5f, -1, 1, nullptr, 0, false));
        // Runs once the result and the fruit component are in place, since it reads the results
        // against the targets.
        shot->anaylise(&f.targets);
        // Set by hand because Candidates is called here without OnTrackEx.
        cam->m_targetPos = {0, 0, c.z};
        EXPECT_EQ(cam->Candidates(*shot), c.expected);
    }
}

TEST(FollowCamera, MachineGunStartsNoPathShotgunLooksAndThePenetratingStopEndsWithoutMoving) {
    TestField f;
    LocalMoveCamera* cam = FollowCamera();
    auto mg = Shot({0, 0, 60});
    mg->weaponType = tarnix::data::Machinegun;
    cam->OnTrackEx(mg, nullptr, &f.targets, nullptr, true);
    // The status moves to Track even though no path is chosen, so the status alone does not tell
    // that the camera is moving.
    EXPECT_EQ(cam->curStatus, LocalMoveCamera::status::Track);
    EXPECT_EQ(cam->m_trackMethod, Method::Invalid);

    // The same camera serves three shots, and the reset clears the status and method of the one
    // before.
    cam->OnReset();
    auto sg = Shot({0, 0, 60});
    sg->weaponType = tarnix::data::Shotgun;
    cam->OnTrackEx(sg, nullptr, &f.targets, nullptr, true);
    // A wooden shot this deep would offer several paths, and the draws are not fixed here, so Look
    // has to come from the weapon type.
    EXPECT_EQ(cam->m_trackMethod, Method::Look);

    // A penetrating hit: the sequence ends after 0.5 s, with the camera where it was.
    auto gate = f.ControllerTarget("gate", {0, 0, 40}, 3, 4);
    cam->OnReset();
    auto pen = Shot({0, 0, 60});
    // Set directly, as anaylise is not called for this shot.
    pen->containPenetrative = true;
    pen->listResults.push_back(
        ShootResult::GetData(gate->ID(), {}, {0, 0, 40}, 0.04f, -1, 3, nullptr, 0, false));
    int finished = 0;
    cam->CameraTrackFinished = [&] { ++finished; };
    cam->OnTrackEx(pen, nullptr, &f.targets, nullptr, false);
    cam->OnCollision(gate.get(), nullptr, pen, &f.targets);
    // Taken after OnCollision and before the next frame, so the comparison at the end covers the
    // whole stop.
    Vector3 at = cam->transform().position();
    // At 60 frames a second, 20 frames are about 0.33 s, short of the 0.5 s stop. The next 20
    // bring it to about 0.67 s, past the end.
    engine::Application::StepFrames(20);
    EXPECT_EQ(finished, 0);
    engine::Application::StepFrames(20);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(cam->curStatus, LocalMoveCamera::status::Focus);
    EXPECT_NEAR((cam->transform().position() - at).magnitude(), 0, 1e-4f);
}

// Measures the stop from OnCollision to CameraTrackFinished for three weapon types, in game time
// and not in counted frames.
TEST(FollowCamera, TheStopOnATargetEndsAfterItsWeaponKindsTime) {
    struct Case {
        const char* what;
        tarnix::data::WeaponType type;
        float seconds;
    } cases[] = {
        {"rifle", tarnix::data::Riflt, 1.0f},
        {"shotgun", tarnix::data::Shotgun, 0.5f},
        {"machine gun", tarnix::data::Machinegun, 0.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestField f;
        auto target = f.ControllerTarget("t", {0, 0, 40}, 3, 16);
        LocalMoveCamera* cam = FollowCamera();
        auto shot = Shot({0, 0, 40});
        shot->weaponType = c.type;
        shot->listResults.push_back(
            ShootResult::GetData(target->ID(), {}, {0, 0, 40}, 0.04f, -1, 3, nullptr, 0, false));
        engine::GameObject* head = engine::GameObject::Create("head");
        // Negative means not ended yet, as game time does not go below zero.
        float ended = -1;
        cam->CameraTrackFinished = [&] { ended = engine::Time::time(); };
        cam->OnTrackEx(shot, &head->transform(), &f.targets, target.get(), true);
        // Read before OnCollision so that the whole stop falls within the measured span.
        const float stopped = engine::Time::time();
        cam->OnCollision(target.get(), nullptr, shot, &f.targets);
        ASSERT_TRUE(engine::Application::StepUntil([&] { return ended >= 0; }, 240));
        // The routine starts at the end of the stop's frame and looks once a frame.
        EXPECT_GE(ended - stopped, c.seconds);
        // Three frames of slack are 0.05 s, so a rifle's stop may last from 1.0 to 1.05 s. The
        // machine gun's 0.01 s is shorter than one frame, so it needs that slack to pass.
        EXPECT_LE(ended - stopped, c.seconds + 3.0f / 60.0f);
    }
}

// Builds three animators in a chain: the target, its centre and a leg below the centre. The centre
// can be reached both as a child and through transCenter, so a hit counted on each way would show
// as 2.
TEST(FollowCamera, EachAnimatorOfTheTargetCountsTheHitOnceTheCentreOneIncluded) {
    TestField f;
    auto target = f.ControllerTarget("deer", {0, 0, 50}, 5);
    // Comes before the Load below, which would otherwise have no controller to find.
    ContentAnimations();
    auto* controller = engine::Resources::Load<engine::RuntimeAnimatorController>("Animators/HitTarget");
    ASSERT_NE(controller, nullptr);
    auto animated = [&](engine::GameObject* g) {
        auto* a = g->AddComponent<engine::Animator>();
        // The three share one controller, but the counts are read from each animator, so the
        // values are kept apart.
        a->setRuntimeAnimatorController(controller);
        return a;
    };
    engine::Animator* own = animated(target->gameObject.get());
    engine::GameObject* centre = engine::GameObject::Create("centre", &target->gameObject->transform());
    engine::Animator* atCentre = animated(centre);
    engine::Animator* below = animated(engine::GameObject::Create("leg", &centre->transform()));
    target->transCenter = &centre->transform();
    LocalMoveCamera* cam = FollowCamera();
    auto shot = Shot({0, 0, 50});
    shot->listResults.push_back(
        ShootResult::GetData(target->ID(), {}, {0, 0, 49.75f}, 0.05f, -1, 5, nullptr, 0, false));
    // Called without OnTrackEx: counting the hit does not depend on a path having been started.
    cam->OnCollision(target.get(), nullptr, shot, &f.targets);
    EXPECT_EQ(own->GetInteger("HitCount"), 1);
    EXPECT_EQ(atCentre->GetInteger("HitCount"), 1);
    EXPECT_EQ(below->GetInteger("HitCount"), 1);
}

// Applies modifiers to a new arm and compares four values each time, so a modifier that touches
// the wrong value shows up too. Unchanged values are 0 damage, 1.5 reload, 0 crit and 0 accuracy.
TEST(ArmController, ModifiersClampAndRound) {
    struct Case {
        const char* what;
        std::function<void(ArmController&)> apply;
        int damage;
        // Reload shrinks by the given percent of 1.5: 20% gives 1.5 * 0.8 = 1.2, while 90% would
        // give 0.15 and is held at 0.5.
        float reload, crit, accuracy;
    } cases[] = {
        {"attack -1000 on 50",
         [](ArmController& a) {
             a.currHitDamage = 50;
             // 50 - 1000 would be -950; damage stops at 0.
             a.AddAttackVal(-1000);
         },
         0, 1.5f, 0, 0},
        {"attack +10% on 51 adds ceil(5.1)",
         [](ArmController& a) {
             a.currHitDamage = 51;
             a.AddAttackPercent(10);
         },
         57, 1.5f, 0, 0},
        {"replace attack by 20% of 51",
         [](ArmController& a) {
             a.currHitDamage = 51;
             // 20% of 51 is 10.2, rounded up to 11, and this takes the place of the 51 instead of
             // being added to it.
             a.ReplaceAttackPercent(20);
         },
         11, 1.5f, 0, 0},
        {"reload 90% faster stops at 0.5", [](ArmController& a) { a.AddReloadSpeed(90); }, 0, 0.5f, 0, 0},
        {"reload 20% faster", [](ArmController& a) { a.AddReloadSpeed(20); }, 0, 1.2f, 0, 0},
        {"crit 50 twice caps at 60",
         [](ArmController& a) {
             a.AddCurrentCrit(50);
             // The second call would bring the sum to 100, and the cap holds it at 60.
             a.AddCurrentCrit(50);
         },
         0, 1.5f, 60, 0},
        {"crit -5 and replace 0 keep the value",
         [](ArmController& a) {
             a.AddCurrentCrit(10);
             // A negative amount is ignored, not subtracted, and a replacement by 0 is ignored as
             // well, so the 10 stays.
             a.AddCurrentCrit(-5);
             a.ReplaceCurrentCrit(0);
         },
         0, 1.5f, 10, 0},
        {"accuracy adds and replaces only positive values",
         [](ArmController& a) {
             a.AddCurrentAccuracy(5);
             // Were the -3 taken, the result would be -1; it is skipped, so 5 + 2 gives 7.
             a.ReplaceCurrentAccuracy(-3);
             a.AddCurrentAccuracy(2);
         },
         0, 1.5f, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestField f;
        auto* arm = engine::GameObject::Create("arm")->AddComponent<ArmController>();
        c.apply(*arm);
        EXPECT_EQ(arm->currHitDamage, c.damage);
        EXPECT_FLOAT_EQ(arm->changeMagazineSpeed, c.reload);
        EXPECT_FLOAT_EQ(arm->currCritRate, c.crit);
        EXPECT_FLOAT_EQ(arm->accuracyRate, c.accuracy);
    }
}

TEST(ArmController, WritesItsTuningIntoTheDesignDataAndSendsShotMessagesByWeaponKind) {
    TestField f;
    // Adding the component is enough to write the tuning: the values below are read from the
    // field's design data without a frame being stepped.
    auto* arm = engine::GameObject::Create("arm")->AddComponent<ArmController>();
    EXPECT_FLOAT_EQ(f.root.eyecamreadyfov(), 34);
    EXPECT_FLOAT_EQ(f.root.eyecamreadyposz(), 0.85f);
    EXPECT_FLOAT_EQ(f.root.scopefov(), 15);
    EXPECT_FLOAT_EQ(f.root.humanrotratio().x(), 0.004f);
    EXPECT_FLOAT_EQ(f.root.bulletflyratio(), 1000);
    EXPECT_FLOAT_EQ(f.root.shootingfocusduration(), 0.4f);
    int go = 0;
    int id = engine::Messenger::AddListener("SHOOT_GO", [&](std::shared_ptr<ShootData>) { ++go; });
    auto shot = Shot({0, 0, 50});
    arm->OnShootGo(shot, nullptr);
    shot->weaponType = tarnix::data::Machinegun;
    arm->OnShootGo(shot, nullptr);
    // The listener refers to a local counter, so it is removed before that counter goes out of
    // scope.
    engine::Messenger::RemoveListener("SHOOT_GO", id);
    EXPECT_EQ(go, 1) << "a machine-gun shot sends no SHOOT_GO";
}

TEST(ArrowPool, BatchSizesAndEveryQueuedRequestServed) {
    TestField f;
    ContentBlueprint("Blueprints/Arrow/Arrow");
    ContentBlueprint("Blueprints/Arrow/arrow_scar");
    Zt::Protobuf::ProArrowCfg cfg;
    cfg.ResourceName = "Arrow";
    cfg.HeadNodeName = "bone_jiantou";
    cfg.HeadTailName = "tail_jiantou";
    cfg.CenterNodeName = "jian";
    // The 9 leads to a first batch of 10; the batch that follows when the pool runs dry has 5.
    ArrowManager* pool = ArrowManager::getInstance(cfg, 9);
    std::vector<ArrowObject*> served;
    auto take = [&](ArrowObject* a) { served.push_back(a); };
    // Two requests before the first batch is ready: both are served when it is.
    pool->getArrow(take);
    pool->getArrow(take);
    // A request that cannot be met is queued, so getArrow may return before its callback has run.
    EXPECT_TRUE(served.empty());
    ASSERT_TRUE(engine::Application::StepUntil([&] { return pool->preloadDone; }, 10));
    ASSERT_EQ(served.size(), 2u);
    EXPECT_NE(served[0], served[1]);
    EXPECT_EQ(pool->batches, std::vector<int>{10});
    EXPECT_FLOAT_EQ(served[0]->CurrArrowLength(), 2.0f);
    EXPECT_TRUE(served[0]->scar);
    for (int i = 0; i < 10; ++i) pool->getArrow(take);
    // Two of the ten arrows were taken, so eight of the ten new requests are served at once and
    // two wait. The second batch of 5 serves those two, for 12 in all.
    EXPECT_EQ(served.size(), 10u);
    ASSERT_TRUE(engine::Application::StepUntil([&] { return served.size() == 12; }, 10));
    EXPECT_EQ(pool->batches, (std::vector<int>{10, 5}));
    EXPECT_EQ(pool->used.size(), 12u);
    pool->ClearAll();
    // The second call finds the pool already empty and must cope with that.
    pool->ClearAll();
    EXPECT_TRUE(pool->used.empty());
}

TEST(ArrowFlight, AHitWhoseTargetIsGoneIsSkippedAndTheFlightEnds) {
    TestField f;
    auto plate = f.ControllerTarget("plate", {0, 0, 50}, 7, 16);
    LocalMoveCamera* cam = FollowCamera();
    auto* arrow = engine::GameObject::Create("arrow")->AddComponent<ArrowObject>();
    auto shot = Shot({0, 0, 49.75f});
    // Shortened from the helper's one second, so that the landing comes well within the 30 steps
    // allowed below.
    shot->totalTime = shot->hitTime = 0.1f;
    // No target has this id, and its hit comes first in time, at 0.05 s, so the arrow has to get
    // past it to reach the plate at 0.09 s.
    shot->listResults.push_back(ShootResult::GetData(12345, {}, {0, 0, 30}, 0.05f, -1, 0, nullptr, 0, false));
    shot->listResults.push_back(
        ShootResult::GetData(plate->ID(), {0, 0, 1}, {0, 0, 49.75f}, 0.09f, -1, 7, nullptr, 0, false));
    arrow->final_to = plate.get();
    arrow->Shoot(shot, &f.targets, 500, cam);
    ASSERT_TRUE(engine::Application::StepUntil([&] { return !arrow->flying(); }, 30));
    // The 1 is the hit's place in listResults. The skipped result keeps place 0, so the later ones
    // are not renumbered.
    EXPECT_EQ(plate->reportedHits, std::vector<int>{1});
    EXPECT_EQ(cam->curStatus, LocalMoveCamera::status::Focus);
    // The arrow rests at the hit point of 49.75, not at the plate's own z of 50.
    EXPECT_NEAR(arrow->transform().position().z, 49.75f, 1e-3f);
}

TEST(ArrowFlight, TheNextShotFliesWhateverTheLastOneLeftTheArrowIn) {
    struct Case {
        const char* what;
        bool stuckInAGoneTarget;  // else a miss whose stop is still running when the arrow flies again
    } cases[] = {{"left in a target put away since", true}, {"put away late by the last miss's stop", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestField f;
        auto plate = f.ControllerTarget("plate", {0, 0, 50}, 7, 16);
        LocalMoveCamera* cam = FollowCamera();
        auto* arrow = engine::GameObject::Create("arrow")->AddComponent<ArrowObject>();
        if (c.stuckInAGoneTarget) {
            engine::GameObject* gone = engine::GameObject::Create("gone");
            // Under an inactive parent the arrow is inactive too, so it cannot be seen until it is
            // moved elsewhere or the parent is switched on.
            arrow->transform().SetParent(&gone->transform(), false);
            gone->SetActive(false);
        } else {
            // A miss into nothing it sticks in: its stop puts the arrow away 0.6 s after the landing.
            auto miss = ShootData::GetData({0, 0, 0}, {0, 0, 20}, {0, 0, 20}, {0, 0, 10}, 0.05f,
                                           EnvMaterials::wood, HitObjectType::None, 0);
            miss->hitTime = 0.05f;
            arrow->Shoot(miss, &f.targets, 500, cam);
            ASSERT_TRUE(engine::Application::StepUntil([&] { return !arrow->flying(); }, 30));
            // Resets the camera only; the arrow is left as the miss left it, with its stop still
            // running.
            cam->OnReset();
        }
        // The next shot flies longer than the stop has left to run.
        auto shot = Shot({0, 0, 49.75f});
        // One second of flight outlasts the 0.6 s stop, so a leftover stop would put the arrow
        // away in mid-flight.
        shot->totalTime = shot->hitTime = 1.0f;
        shot->listResults.push_back(
            ShootResult::GetData(plate->ID(), {0, 0, 1}, {0, 0, 49.75f}, 0.9f, -1, 7, nullptr, 0, false));
        arrow->final_to = plate.get();
        arrow->Shoot(shot, &f.targets, 500, cam);
        ASSERT_TRUE(arrow->flying());
        ASSERT_TRUE(engine::Application::StepUntil([&] { return !arrow->flying(); }, 120));
        // This looks at the parents as well as the arrow, so it covers both the inactive parent
        // and the late stop.
        EXPECT_TRUE(arrow->gameObject().activeInHierarchy());
        EXPECT_EQ(plate->reportedHits, std::vector<int>{0}) << "the shot lands and delivers its hit";
    }
}
