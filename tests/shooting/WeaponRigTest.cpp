// The shooter's rig: the bow component and its anchors, arrow reuse between shots, the crosshair's
// animations, spread and counters, the hand angle, the delayed and random-length sounds, and the match
// root's aim controller and cancel control, the aim's recoil and its help toward the nearest target.
#include <gtest/gtest.h>

#include "TestField.h"
#include "engine/Debug.h"
#include "engine/Messenger.h"
#include "engine/Random.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "services/ContrastTest.h"
#include "shooting/CancelShootCtrl.h"
#include "shooting/arrows/ArrowObject.h"
#include "shooting/weapons/ArcheryAdapter.h"
#include "shooting/weapons/ArrowCountInfo.h"
#include "shooting/weapons/Bow.h"
#include "shooting/weapons/BulletController.h"
#include "shooting/weapons/CrosshairObject.h"
#include "shooting/weapons/CrosshairsMonitor.h"
#include "shooting/weapons/GunShellController.h"
#include "shooting/weapons/MagazineClipController.h"
#include "targets/FieldManager.h"
#include "targets/TargetObject.h"

using engine::Vector3;
using namespace shooting_test;

namespace {

// The shipped arm, bow, arrow and (kept) crosshair models, so the rig is the one a match builds.
void ShippedModels(const std::string& crosshair) {
    // Registration comes before a shooter is set up, because the rig loads its models by these
    // paths. A test may register a path again afterwards to swap in another model: one test below
    // replaces the bow, another the arm.
    ContentBlueprint("Blueprints/Arrow/Arrow");
    ContentBlueprint("Blueprints/Bow/Bow");
    // The arm is a bare stand with just the mount node, so it brings no ArmController of its own.
    engine::Resources::RegisterBlueprint("Blueprints/Arm/Arm", [](engine::GameObject& root) {
        engine::GameObject::Create("weapon_mount", &root.transform());
    });
    engine::Blueprint* cross = ContentBlueprint("Blueprints/Crosshairs/" + crosshair);
    // The lambda outlives this function, so it holds the blueprint pointer by value. Just the
    // crosshair is handed over as a kept object; for other equipment types the hook answers null.
    ShootingHooks::Get().keptObject = [cross](EquipType type) -> engine::GameObject* {
        return type == EquipType::Crosshair ? engine::Instantiate(cross) : nullptr;
    };
}

// A range shooter of the weapon on the shipped models, stepped until everything is loaded.
Shooter* LoadedShooter(TestField& f, int weapon, const std::string& crosshair = "Crosshair") {
    // The blueprints go in first, then the shooter, then its ArmController, and SetPlayer last,
    // since SetPlayer is what sets the loading going.
    ShippedModels(crosshair);
    Shooter* s = f.MakeShooter(weapon);
    // The bare arm registered above has no controller, so the shooter's own object carries one.
    s->armCtrl = s->gameObject().AddComponent<ArmController>();
    auto* field = engine::GameObject::Create("field")->AddComponent<FieldManager>();
    s->SetPlayer(GameType::TargetPractice, f.player, field, nullptr, nullptr);
    // A non-fatal EXPECT is used because gtest's ASSERT macros need a function returning void. On
    // a timeout the shooter is still returned, so callers assert the parts they are about to
    // dereference.
    EXPECT_TRUE(engine::Application::StepUntil([&] { return s->VisionOk(); }, 10));
    return s;
}

::Bow* BowOf(const Shooter& s) {
    // The leading :: picks the component class. The using directive also brings in
    // shooting_test::Bow, the weapon id, and the bare name would be ambiguous. The result is null
    // while no bow is loaded.
    return s.Go_Bow ? s.Go_Bow->GetComponent<::Bow>() : nullptr;
}

}  // namespace

// Follows the links between bow, crosshair and arrow from both ends: what the Bow component points
// at must be the very objects the shooter holds, not equal copies.
TEST(BowRig, TheBowComponentHoldsTheCrosshairAnchorAndTheArrow) {
    TestField f;
    Shooter* s = LoadedShooter(f, shooting_test::Bow);
    ::Bow* bow = BowOf(*s);
    ASSERT_TRUE(bow);
    ASSERT_TRUE(bow->trans_CrossFire());
    EXPECT_EQ(bow->trans_CrossFire()->gameObject().name(), "bone_crosshair");
    // The shooter's crosshair position and the bow's anchor have to be one transform, or the
    // crosshair would be placed on a node that doesn't move with the bow.
    EXPECT_EQ(s->m_transCrosshairPos.get(), bow->trans_CrossFire());
    ASSERT_TRUE(s->Go_Crosshair);
    EXPECT_TRUE(s->Go_Crosshair->transform().IsChildOf(*bow->trans_CrossFire()))
        << "the crosshair rides the bow";
    ASSERT_TRUE(s->curArrowObj());
    EXPECT_EQ(bow->arrowObj.get(), s->curArrowObj());
    ASSERT_TRUE(bow->animNode());
    // The model's clips: a slow idle, the pull at the player's draw speed.
    ASSERT_TRUE(bow->animNode()->GetState("idle") && bow->animNode()->GetState("pull"));
    // The pull speed is compared with PullSpeed() rather than a number, so it follows the player's
    // data, while the idle speed is a fixed half.
    EXPECT_FLOAT_EQ(bow->animNode()->GetState("idle")->speed(), 0.5f);
    EXPECT_FLOAT_EQ(bow->animNode()->GetState("pull")->speed(), s->PullSpeed());
}

TEST(BowRig, AModelWithoutABowComponentIsGivenOne) {
    TestField f;
    ShippedModels("Crosshair");
    // This replaces the shipped bow registered a moment earlier with a model that has an
    // arrow_root but no Bow component. The shooter has to add the component itself and still link
    // the arrow to it.
    engine::Resources::RegisterBlueprint("Blueprints/Bow/Bow", [](engine::GameObject& root) {
        engine::GameObject::Create("arrow_root", &root.transform());
    });
    Shooter* s = f.MakeShooter(Rifle);
    s->SetPlayer(GameType::TargetPractice, f.player, nullptr, nullptr, nullptr);
    // The wait is on the two objects the test needs, not on VisionOk(), because this shooter gets
    // neither an ArmController nor a field.
    ASSERT_TRUE(engine::Application::StepUntil([&] { return s->Go_Bow && s->Go_Arrow; }, 10));
    ASSERT_TRUE(BowOf(*s));
    EXPECT_EQ(BowOf(*s)->arrowObj.get(), s->curArrowObj());
}

// After a hit the final target's attributes decide: a penetrable one lets the arrow be reused.
// After a miss the kind of object struck decides: types 1 and 3 keep the arrow, none and type 4
// give it back.
TEST(ArrowReuse, TheLastShotDecidesBetweenAResetAndANewArrow) {
    struct Case {
        const char* what;
        int weapon;
        bool hit;
        int targetAttrib;  // of the arrow's final target
        HitObjectType objType;
        bool reused;
        int reuseBroadcasts;
    };
    const auto penetrative = static_cast<int>(TargetAttribs::IsPenetrative);
    // Reuse and its broadcast are separate columns because of the last row: the machine gun resets
    // its arrow like the rifle does, yet sends no REUSE_BULLET, so it expects true with 0
    // broadcasts.
    const Case cases[] = {
        {"through a penetrable target", Rifle, true, penetrative, HitObjectType::None, true, 1},
        {"stuck in a target", Rifle, true, 0, HitObjectType::None, false, 0},
        {"a miss into nothing", Rifle, false, 0, HitObjectType::None, true, 1},
        {"a miss stuck in type 1", Rifle, false, 0, static_cast<HitObjectType>(1), false, 0},
        {"a miss stuck in type 3", Rifle, false, 0, static_cast<HitObjectType>(3), false, 0},
        {"a miss off type 4", Rifle, false, 0, static_cast<HitObjectType>(4), true, 1},
        {"the machine gun tells no bullet", MachinegunAimed, false, 0, HitObjectType::None, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets its own field and shooter, so arrows, listeners and targets of one case
        // cannot affect the counts of the next.
        TestField f;
        Shooter* s = LoadedShooter(f, c.weapon);
        ArrowObject* first = s->curArrowObj();
        ASSERT_TRUE(first);
        auto target = f.ControllerTarget("t", {0, 0, 20}, 10, c.targetAttrib);
        // The target is built for the misses as well, but they leave final_to null, so their
        // targetAttrib of 0 plays no part.
        first->final_to = c.hit ? target.get() : nullptr;
        int heard = 0;
        auto listening = engine::Messenger::Listen("REUSE_BULLET", [&heard] { ++heard; });

        ShootData shot;
        shot.targetType = c.objType;
        // One empty result is enough to make the shot count as a hit; the misses leave the list
        // empty.
        if (c.hit) shot.listResults.push_back(std::make_shared<ShootResult>());
        // The decision is asked for before PrepareNextArrow acts on it, because a reset clears
        // final_to. Asked afterwards, the "through a penetrable target" row would no longer have
        // its target to look at.
        EXPECT_EQ(s->getNewOrResetArrow(shot.getHited(), shot.targetMat, shot.targetType), c.reused);
        s->PrepareNextArrow(&shot);
        EXPECT_EQ(heard, c.reuseBroadcasts);
        if (c.reused) {
            // On reuse the same object is ready at once, without a frame stepped, and it has let
            // go of its last target.
            EXPECT_EQ(s->curArrowObj(), first);
            EXPECT_EQ(first->final_to, nullptr);
            EXPECT_TRUE(s->VisionOk());
        } else {
            // The landed arrow stays; the rig waits for a fresh one from the pool.
            ASSERT_TRUE(engine::Application::StepUntil([&] { return s->VisionOk(); }, 10));
            EXPECT_NE(s->curArrowObj(), first);
            EXPECT_EQ(BowOf(*s)->arrowObj.get(), s->curArrowObj());
            // The arrow left behind keeps the target it landed in; preparing the next one must not
            // wipe it.
            EXPECT_EQ(first->final_to, c.hit ? target.get() : nullptr);
        }
    }
}

TEST(ArrowReuse, AShotWhoseArrowWentDownWithWhatItStuckInFliesAFreshOneFromThePool) {
    // A kept arrow sticks in what it hit and goes when that is destroyed: the next shot must still fly and
    // deliver its hit.
    TestField f;
    Shooter* s = LoadedShooter(f, MachinegunAimed);
    f.player->gameType = GameType::ActualCombat;
    ArrowObject* first = s->curArrowObj();
    ASSERT_TRUE(first);
    // The plate starts with 5 life and ends with 4, so a hit delivered twice would show as 3 and a
    // lost one as 5.
    auto plate = f.ControllerTarget("plate", {0, 0, 50}, 7, 16 | 4);
    plate->setLife(5);
    // Immediate destruction makes curArrowObj() read null on the next line, without stepping a
    // frame. From here on the old pointer is only compared, never followed.
    engine::DestroyImmediate(&first->gameObject());
    ASSERT_EQ(s->curArrowObj(), nullptr);
    // Capturing starts after the rig is loaded, so the error count covers the shot alone.
    engine::LogCapture log;
    const Vector3 start{0, 0, 0};
    // The shot runs as a coroutine and reports through the callback, which passes the data to
    // PostFire as a match would. The hit can therefore land some frames after this call.
    s->StartCoroutine(
        s->Fire_Machinegun(false, start, tarnix::data::Machinegun,
                           [s](std::shared_ptr<ShootData> shot) { s->PostFire(std::move(shot)); }));
    engine::Application::StepFrames(60);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0)
        << (log.messages(engine::LogType::Error).empty() ? "" : log.messages(engine::LogType::Error).front());
    ASSERT_TRUE(s->curArrowObj());
    EXPECT_NE(s->curArrowObj(), first);
    EXPECT_EQ(plate->Life(), 4) << "the hit was delivered once";
}

// A null last shot is a valid argument: there is nothing to judge, so the arrow is reset, with the
// same single broadcast as a reused rifle arrow.
TEST(ArrowReuse, WithoutALastShotTheArrowIsReset) {
    TestField f;
    Shooter* s = LoadedShooter(f, Rifle);
    ArrowObject* arrow = s->curArrowObj();
    int heard = 0;
    auto listening = engine::Messenger::Listen("REUSE_BULLET", [&heard] { ++heard; });
    s->PrepareNextArrow(nullptr);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(s->curArrowObj(), arrow);
}

// The rifle's crosshair carries a controller that records the phase, while the submachine gun's
// carries a monitor that shows it by colour. The two blocks scope their fields so the first is
// gone before the second is built.
TEST(CrosshairRig, TheShooterPlaysItsPhasesOnTheCrosshairOrTheMonitor) {
    {
        TestField f;
        Shooter* s = LoadedShooter(f, Rifle);
        ASSERT_TRUE(s->crosshairCtrl);
        s->PlayBowAnimation(Bow_Anim::pull);
        EXPECT_EQ(s->crosshairCtrl->mCurStatus, Bow_Anim::pull);
        s->PlayBowAnimation(Bow_Anim::shoot);
        EXPECT_EQ(s->crosshairCtrl->mCurStatus, Bow_Anim::shoot);
    }
    {
        TestField f;
        Shooter* s = LoadedShooter(f, MachinegunAimed, "Crosshair_SubmachineGun");
        ASSERT_TRUE(s->crossHairMonitor);
        s->PlayBowAnimation(Bow_Anim::pull);
        // Pulling shows the touch colour and shooting the aim-target colour, so the order of the
        // two calls matters to what is read after each.
        EXPECT_EQ(s->crossHairMonitor->CrosshairsColor, s->crossHairMonitor->m_TouchColor);
        s->PlayBowAnimation(Bow_Anim::shoot);
        EXPECT_EQ(s->crossHairMonitor->CrosshairsColor, s->crossHairMonitor->m_AimTargetColor);
        EXPECT_TRUE(s->crossHairMonitor->mCrosshairSpread) << "a single-bullet gun's fire narrows the arms";
    }
}

// The damping becomes the arm's delay divided by the property's value, here 0.5 / 2 = 0.25. Every
// other row must leave the starting 0.1 alone, including the zero rate, which would otherwise be a
// division by zero.
TEST(CrosshairRig, OnlyAShootSpeedPropertySetsTheSpreadDamping) {
    struct Case {
        const char* what;
        int paramId;
        float damping;  // the monitor's, which starts at 0.1
    };
    const Case cases[] = {
        {"no property", 0, 0.1f},
        {"an id the table lacks", 9999, 0.1f},
        {"another kind of property", 11, 0.1f},
        {"a rate of zero", 12, 0.1f},
        {"a shoot-speed rate", 10, 0.25f},  // the arm's delay 0.5 over 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestField f;
        auto& props = *f.root.mutable_weaponpropertiesdatas();
        props[10].set_ptype(tarnix::data::ShootSpeedRate);
        props[10].set_pvalue(2);
        // This property has the same value as the valid one, 2, and differs in its type alone, so
        // a lookup that ignored the type would wrongly give 0.25.
        props[11].set_ptype(tarnix::data::ClipNumber);
        props[11].set_pvalue(2);
        props[12].set_ptype(tarnix::data::ShootSpeedRate);
        props[12].set_pvalue(0);
        Shooter* s = f.MakeShooter(MachinegunAimed);
        s->armCtrl = s->gameObject().AddComponent<ArmController>();
        // The monitor and arm are attached by hand, as the calculation needs those two and no
        // loaded models.
        s->crossHairMonitor = engine::GameObject::Create("monitor")->AddComponent<CrosshairsMonitor>();
        s->SetCrossHairSpread(c.paramId);
        EXPECT_FLOAT_EQ(s->crossHairMonitor->QuadrantSpreadDamping, c.damping);
    }
}

// The rate counts at index 1 of a list of four. With three properties the same id sits in the same
// place, yet the damping stays at 0.1, so the length of the list matters as well.
TEST(CrosshairRig, ABattleTakesTheSpreadFromTheSecondOfFourProperties) {
    for (int count : {4, 3}) {
        SCOPED_TRACE(count);
        TestField f;
        auto& props = *f.root.mutable_weaponpropertiesdatas();
        props[10].set_ptype(tarnix::data::ShootSpeedRate);
        props[10].set_pvalue(2);
        auto& weapon = (*f.root.mutable_weapons())[MachinegunAimed];
        // For a count of 4 this gives 99, 10, 99, 99. Id 99 is not in the table, so a shooter
        // reading any other place would find no rate and leave 0.1.
        for (int i = 0; i < count; ++i) weapon.add_properties(i == 1 ? 10 : 99);
        // The monitor stands in the scene on its own and is not assigned to the shooter. It has to
        // exist before SetPlayer, which is expected to pick it up.
        auto* monitor = engine::GameObject::Create("screen monitor")->AddComponent<CrosshairsMonitor>();
        Shooter* s = f.MakeShooter(MachinegunAimed);
        s->armCtrl = s->gameObject().AddComponent<ArmController>();
        s->SetPlayer(GameType::ActualCombat, f.player, nullptr, nullptr, nullptr);
        EXPECT_EQ(s->crossHairMonitor.get(), monitor);
        EXPECT_FLOAT_EQ(monitor->QuadrantSpreadDamping, count == 4 ? 0.25f : 0.1f);
    }
}

TEST(CrosshairRig, TheCountersFollowTheShotsOfTheMatch) {
    TestField f;
    Shooter* s = LoadedShooter(f, Rifle);
    // Passing true also searches inactive children, so a counter that is switched off is still
    // found.
    auto* clip = s->Go_Crosshair->GetComponentInChildren<MagazineClipController>(true);
    auto* arrows = s->Go_Crosshair->GetComponentInChildren<ArrowCountInfo>(true);
    ASSERT_TRUE(clip && arrows);
    ASSERT_TRUE(clip->text_Rifle);
    EXPECT_EQ(clip->text_Rifle->text(), "10");
    EXPECT_EQ(arrows->mTotal, 10);
    // Index 9 is the last of ten arrows, so it is lit only while the full ten remain.
    EXPECT_TRUE(arrows->Arrows[9]->gameObject().activeSelf());
    // The player's count goes down first, and preparing the next arrow then brings the label from
    // 10 to 9. In the other order the label would have nothing new to show.
    f.player->CostBullet();
    s->PrepareNextArrow(nullptr);
    EXPECT_EQ(clip->text_Rifle->text(), "9");
}

// The tilt needs both the ActualCombat type and the stage number. The left hand mirrors it: pitch
// 6 turns to -6 and the x scale to -1. A range level that is also numbered 7 stays level.
TEST(HandAngle, UnlimitedFirepowerStagesTiltTheRig) {
    struct Case {
        GameType type;
        int stage;
        Hand hand;
        float pitch, scaleX;
    };
    const Case cases[] = {
        {GameType::ActualCombat, 7, Hand::RightHand, 6, 1},
        {GameType::ActualCombat, 7, Hand::LeftHand, -6, -1},
        {GameType::ActualCombat, 1, Hand::RightHand, 0, 1},
        {GameType::TargetPractice, 7, Hand::RightHand, 0, 1},  // a range level numbered like the stage
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", pitch " << c.pitch);
        TestField f;
        Shooter* s = f.MakeShooter(Rifle);
        // The shooter's node is the body its aim controller turns, as on the match roots.
        auto* aim = engine::GameObject::Create("aim", &s->transform())->AddComponent<AimController>();
        aim->m_aimTrans = &aim->transform();
        aim->m_parentTrans = &s->transform();
        // The aim controller, stage and hand are all in place before SetPlayer, as the pose is
        // measured straight after that call with no frame in between.
        s->aimCtrl = aim;
        f.player->choosenFieldID = c.stage;
        f.player->curHand = c.hand;
        s->SetPlayer(c.type, f.player, nullptr, nullptr, nullptr);
        // Euler angles read back from 0 to 360, so a pitch of -6 comes out as 354; taking off 360
        // returns it to the signed value in the table.
        auto pitch = [s] {
            Vector3 e = s->transform().localEulerAngles();
            return e.x > 180 ? e.x - 360 : e.x;
        };
        EXPECT_NEAR(pitch(), c.pitch, 1e-3f);
        EXPECT_FLOAT_EQ(s->transform().localScale().x, c.scaleX);
        // Resetting must return to the hand's pose and not to zero, or a left-handed player would
        // lose both tilt and mirroring.
        s->ResetAvatarPose();
        EXPECT_NEAR(pitch(), c.pitch, 1e-3f) << "the pose reset keeps the hand's pose";
        EXPECT_FLOAT_EQ(s->transform().localScale().x, c.scaleX);
    }
}

// One delayed sound can wait at a time. The second call takes the place of the first, so the gauge
// sound is never heard.
TEST(ShooterSounds, ADelayedSoundWaitsAndTheLastCallWins) {
    TestField f;
    Shooter* s = f.MakeShooter(Rifle);
    s->PlaySoundFx(Zt::Sound::SoundEnum::SE_GAUGE, false, 0.5f);
    s->PlaySoundFx(Zt::Sound::SoundEnum::SE_BINGOLINE, false, 0.5f);
    // At sixty frames a second this is 0.4 s, short of the 0.5 s delay; the 12 frames after it
    // bring the total to 0.6 s.
    engine::Application::StepFrames(24);
    EXPECT_TRUE(f.played.empty()) << "still waiting";
    engine::Application::StepFrames(12);
    EXPECT_EQ(f.played, std::vector{Zt::Sound::SoundEnum::SE_BINGOLINE});

    // A sound played at once calls off the one still waiting.
    s->PlaySoundFx(Zt::Sound::SoundEnum::SE_GAUGE, false, 0.5f);
    // This is the immediate playSoundFx, which differs from the delayed PlaySoundFx in the case of
    // its first letter. The 60 frames that follow outlast the 0.5 s delay, so a gauge sound still
    // waiting would have been recorded.
    s->playSoundFx(Zt::Sound::SoundEnum::SE_READYBREATH, false);
    engine::Application::StepFrames(60);
    EXPECT_EQ(f.played,
              (std::vector{Zt::Sound::SoundEnum::SE_BINGOLINE, Zt::Sound::SoundEnum::SE_READYBREATH}));
}

TEST(ShooterSounds, ARandomSoundPlaysOnceAndEndsTheLineSoundAfterItsLengthAndADraw) {
    TestField f;
    Shooter* s = f.MakeShooter(Rifle);
    std::vector<std::pair<float, float>> draws;
    // The draw is pinned to 1.0 so the stop time can be worked out, and the bounds are kept so the
    // range asked for, 0.5 to 2.5, can be checked too.
    GameRandom::Get().real = [&draws](float lo, float hi) {
        draws.emplace_back(lo, hi);
        return 1.0f;
    };
    std::vector<int> stopped;
    ShootingHooks::Get().shooterSounds.stop = [&stopped](int track) { stopped.push_back(track); };
    s->playSoundRandom(Zt::Sound::SoundEnum::SE_BINGOLINE, false);
    // The repeat while the first is still running is ignored: it adds neither a played sound nor a
    // second draw.
    s->playSoundRandom(Zt::Sound::SoundEnum::SE_BINGOLINE, false);
    EXPECT_EQ(f.played.size(), 1u);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_FLOAT_EQ(draws[0].first, 0.5f);
    EXPECT_FLOAT_EQ(draws[0].second, 2.5f);
    // The stop is due at 1 + 1 = 2 s, which is 120 frames. 114 frames fall just before it and the
    // next 12 reach 126, just after.
    engine::Application::StepFrames(114);  // the 1 s sound and the 1 s drawn
    EXPECT_TRUE(stopped.empty());
    engine::Application::StepFrames(12);
    EXPECT_EQ(stopped, std::vector<int>{1});
}

TEST(MatchRoot, TheRootsCarryTheAimControllerAndTheCancelControl) {
    for (const char* root : {"UnPack/ShootScene", "UnPack/ShootScene_BtnShoot"}) {
        SCOPED_TRACE(root);
        TestField f;
        engine::GameObject* go = engine::Instantiate(ContentBlueprint(root));
        engine::Transform* shooterNode = go->transform().Find("Shooter");
        ASSERT_TRUE(shooterNode);
        // The weapon is chosen before the component is added, and the aim controller is already
        // expected when AddComponent returns, with no frame stepped.
        f.weaponId = Rifle;
        auto* s = shooterNode->gameObject().AddComponent<Shooter>();
        ASSERT_TRUE(s->aimCtrl);
        EXPECT_EQ(s->aimCtrl->gameObject().name(), "AimController");
        EXPECT_EQ(s->aimCtrl->m_aimTrans.get(), &s->aimCtrl->transform());
        EXPECT_EQ(s->aimCtrl->m_parentTrans.get(), shooterNode) << "the shooter's node is the body";

        auto* cancel = go->GetComponentInChildren<CancelShootCtrl>(true);
        ASSERT_TRUE(cancel);
        EXPECT_EQ(cancel->gameObject().tag(), "Finish");
        // The control's label and tips are looked at after one frame, which gives its start-up a
        // chance to run.
        engine::Application::StepFrames(1);
        ASSERT_TRUE(cancel->cancelAndroid && cancel->cancelTips);
        EXPECT_EQ(cancel->cancelAndroid->text(), "CANCEL");
        engine::PointerEventData e;
        cancel->OnPointerDown(e);
        EXPECT_TRUE(cancel->cancelTips->activeSelf());
        // Sliding off the control hides the tips just as pressing showed them, without a
        // pointer-up in between.
        cancel->OnPointerExit(e);
        EXPECT_FALSE(cancel->cancelTips->activeSelf());
    }
}

namespace {

// The rig nodes down to the arrow's root, where a gun's bullet rides.
engine::GameObject* RigWithArrowRoot(engine::GameObject*& arrowRoot) {
    engine::GameObject* human = engine::GameObject::Create("human");
    engine::Transform* at = &human->transform();
    // Each name becomes the child of the one before, so the order is the path itself. "root"
    // occurs twice, under the arm and under ArrowObj; the last node made, the second one, is what
    // the caller receives.
    for (const char* name : {"Arm(Clone)", "root", "weapon_mount", "Bow(Clone)", "Scalar", "anim_node",
                             "root_LongBow_joint", "arrow_joint", "arrow_root", "Arrow", "ArrowObj", "root"})
        at = &engine::GameObject::Create(name, at)->transform();
    arrowRoot = &at->gameObject();
    return human;
}

}  // namespace

TEST(GunBullet, TheAdapterLoadsTheShippedBulletOntoTheArrowAndRelaysTheShot) {
    TestField f;
    ContentBlueprint("Blueprints/Bullet1_3");
    auto* adapter = engine::GameObject::Create("adapter")->AddComponent<ArcheryAdapter>();
    engine::Application::StepFrames(1);  // its listeners
    engine::GameObject* arrowRoot = nullptr;
    engine::GameObject* human = RigWithArrowRoot(arrowRoot);
    // The rig's arrow may come later: the adapter waits for it.
    arrowRoot->transform().parent()->SetParent(nullptr, false);
    engine::RoutineHandle loading = adapter->StartCoroutine(adapter->LoadBullet(&human->transform()));
    // After a few frames the load has to be still running with no bullet: a missing arrow means
    // wait, not give up.
    engine::Application::StepFrames(3);
    EXPECT_TRUE(loading.IsRunning());
    EXPECT_FALSE(adapter->currBullet);
    engine::Transform* arrowObj = arrowRoot->transform().parent();
    // The path stops at Arrow, the node ArrowObj was detached from. Putting it back completes the
    // chain and lets the waiting coroutine finish.
    arrowObj->SetParent(
        human->transform().Find("Arm(Clone)/root/weapon_mount/Bow(Clone)/Scalar/anim_node/root_LongBow_joint/"
                                "arrow_joint/arrow_root/Arrow"),
        false);
    ASSERT_TRUE(engine::Application::StepUntil([&] { return !loading.IsRunning(); }, 5));
    ASSERT_TRUE(adapter->currBullet);
    EXPECT_EQ(adapter->currBullet->transform().parent(), &arrowRoot->transform());
    EXPECT_EQ(adapter->currBullet->gameObject().name(), "Bullet");
    // The loaded bullet stays hidden until a shot is announced.
    EXPECT_FALSE(adapter->currBullet->gameObject().activeSelf());

    auto shot = std::make_shared<ShootData>();
    shot->weaponType = tarnix::data::Riflt;
    shot->weaponId = 40;  // the weapon with a tail of its own
    engine::Messenger::Broadcast("SHOOT_GO", shot);
    // The bullet holds the same shared shot object that was broadcast, not a copy.
    EXPECT_EQ(adapter->currBullet->currShootData, shot);
    engine::Application::StepFrames(10);
    EXPECT_TRUE(adapter->currBullet->gameObject().activeSelf());
    // The key is checked with count first, because operator[] on a map would insert an empty entry
    // and the next line would follow a null pointer.
    ASSERT_TRUE(adapter->currBullet->specTailingEffectDic.count(40));
    EXPECT_TRUE(adapter->currBullet->specTailingEffectDic[40]->activeSelf());
    // This is the message a shooter sends when it resets its arrow. It returns the bullet to its
    // idle state: hidden, tail off and shot released, ready for the next one.
    engine::Messenger::Broadcast("REUSE_BULLET");
    EXPECT_FALSE(adapter->currBullet->gameObject().activeSelf());
    EXPECT_FALSE(adapter->currBullet->specTailingEffectDic[40]->activeSelf());
    EXPECT_EQ(adapter->currBullet->currShootData, nullptr);
}

TEST(GunBullet, ARigThatGoesWhileTheAdapterWaitsEndsTheLoad) {
    TestField f;
    ContentBlueprint("Blueprints/Bullet1_3");
    auto* adapter = engine::GameObject::Create("adapter")->AddComponent<ArcheryAdapter>();
    // With none of the expected nodes below it, this rig keeps the loader waiting until it is
    // destroyed.
    engine::GameObject* human = engine::GameObject::Create("human without an arrow");
    engine::RoutineHandle loading = adapter->StartCoroutine(adapter->LoadBullet(&human->transform()));
    engine::Application::StepFrames(3);
    ASSERT_TRUE(loading.IsRunning());
    // Destroy takes effect at the end of the frame, so frames are stepped before looking. The
    // coroutine must notice that the rig has gone and end, or it would go on polling a dead
    // transform.
    engine::Destroy(human);
    engine::Application::StepFrames(3);
    EXPECT_FALSE(loading.IsRunning());
    EXPECT_FALSE(adapter->currBullet);
}

TEST(GunBullet, AGunsShooterSeatsTheBulletOnItsArrowAndTheMachineGunAsksForNone) {
    for (int weapon : {Rifle, MachinegunAimed}) {
        SCOPED_TRACE(weapon);
        TestField f;
        ContentBlueprint("Blueprints/Bullet1_3");
        ContentBlueprint("Blueprints/Shell");
        ShippedModels(weapon == Rifle ? "Crosshair" : "Crosshair_SubmachineGun");
        // This has to follow ShippedModels, which registers the bare arm under the same path. The
        // shipped arm brings its own controller, so none is added by hand here.
        ContentBlueprint("Blueprints/Arm/Arm");  // the shipped arm, with its weapon mount under "root"
        Shooter* s = f.MakeShooter(weapon);
        auto* field = engine::GameObject::Create("field")->AddComponent<FieldManager>();
        s->SetPlayer(GameType::TargetPractice, f.player, field, nullptr, nullptr);
        ASSERT_TRUE(engine::Application::StepUntil([&] { return s->VisionOk(); }, 10));
        // Nothing in the test creates the adapter, so finding one means the shooter made it.
        auto* adapter = engine::FindObjectOfType<ArcheryAdapter>(true);
        if (weapon != Rifle) {
            EXPECT_FALSE(adapter) << "the machine gun has no bullet to relay to";
            continue;
        }
        ASSERT_TRUE(adapter);
        // The bullet loads on its own coroutine and may arrive after VisionOk() turns true, hence
        // a second wait.
        ASSERT_TRUE(engine::Application::StepUntil([&] { return adapter->currBullet.get() != nullptr; }, 10));
        EXPECT_TRUE(adapter->currBullet->transform().IsChildOf(s->Go_Arrow->transform()));
    }
}

TEST(GunShell, TheShellIsThrownFromEachShippedPortAndGoesBackToThePool) {
    // The built-in arm, the touch cannon and the battle's first machine gun, whose every bullet throws a
    // shell.
    for (const char* model : {"Blueprints/Arm/Arm", "Blueprints/Gun_TouchCannon", "Blueprints/Gun_Rattler"}) {
        SCOPED_TRACE(model);
        TestField f;
        ASSERT_TRUE(ContentBlueprint("Blueprints/Shell"));
        engine::GameObject* arm = engine::Instantiate(ContentBlueprint(model));
        auto* ctrl = arm->GetComponent<ArmController>();
        ASSERT_TRUE(ctrl && ctrl->gunShellObj && ctrl->gunShellOuter);
        // The arm is moved before the port is read, so a shell left at the origin could not pass
        // for one thrown from the port.
        arm->transform().setPosition({1, 2, 3});
        const Vector3 port = ctrl->gunShellOuter->position();
        std::vector<float> casings;
        // Reporting that no casing sound is playing lets the shell ask for its own, which the
        // second hook records with its delay.
        ShootingHooks::Get().casingPlaying = [] { return false; };
        ShootingHooks::Get().playCasing = [&casings](float delay) { casings.push_back(delay); };
        // The generator's state is taken on both sides of the throw. All four words must match, so
        // a shell's random spin or direction may not come from the shared sequence.
        const engine::Random::State game = engine::Random::state();
        GunShellController::SpawnFromWeapon(ctrl->gunShellOuter.get(), ctrl->gunShellObj.get(),
                                            ctrl->gunShellOutDisorderly);
        const engine::Random::State after = engine::Random::state();
        EXPECT_TRUE(game.s0 == after.s0 && game.s1 == after.s1 && game.s2 == after.s2 && game.s3 == after.s3)
            << "a shell leaves the game's draws (a battle's drops and hits) where they were";
        auto* thrown = engine::FindObjectOfType<GunShellController>();
        ASSERT_TRUE(thrown);
        ASSERT_TRUE(thrown->shellRigi);
        EXPECT_EQ(thrown->transform().position(), port) << "thrown from the port, not from the origin";
        EXPECT_EQ(thrown->shellRigi->transform().position(), port);
        EXPECT_TRUE(thrown->shellRigi->useGravity());
        EXPECT_GT(thrown->shellRigi->velocity().magnitude(), 0.0f);
        EXPECT_EQ(casings, std::vector<float>{0.2f});
        // 36 frames are 0.6 s, enough for the shell to be put away. It is deactivated rather than
        // destroyed, which is why it can still be read here.
        engine::Application::StepFrames(36);  // half a second and a little
        EXPECT_FALSE(thrown->gameObject().activeInHierarchy()) << "back in the pool";
        engine::DestroyImmediate(arm);
    }
}

namespace {

// The touch the aim reads: held, without movement.
void StillTouch() {
    // With the finger held and still, a change of the aim's rotation in the recoil test can come
    // from the kick alone.
    ShootingHooks::Get().touch = {[] { return true; }, [] { return engine::Vector2(0, 0); },
                                  [] { return Vector3::zero(); }, [] { return 1.0f; }};
}

}  // namespace

TEST(AimRecoil, OnlyTheDirectFormCarriesTheMachineGunsKick) {
    for (bool direct : {true, false}) {
        SCOPED_TRACE(direct ? "direct" : "resistance");
        TestField f;
        f.root.set_kpgunsensitivity(1);
        Shooter* s = f.MakeShooter(MachinegunAimed);
        // The middle of the range is returned for each draw, which is zero when the range is even
        // on both sides.
        GameRandom::Get().real = [](float lo, float hi) { return (lo + hi) / 2; };  // no sideways jitter
        auto* aim = engine::GameObject::Create("aim")->AddComponent<AimController>();
        aim->m_aimTrans = &aim->transform();
        // Start is called by hand because the test steps no frames; it drives the aim through
        // DragStep with a fixed 0.1 s instead.
        aim->Start();
        aim->Init(-30, 30, -30, 30, s->mCurPlayer);
        StillTouch();
        // The flag is static and shared by the whole program, so it is put back at the end of each
        // pass. Only EXPECT checks stand in between, so a failed one does not skip the restore.
        const bool before = tarnix::ContrastTest::noSistance;
        tarnix::ContrastTest::noSistance = direct;
        aim->InitOffsetData({0.2f, 1}, 1.0f);  // a kick of 0.5 s up, 0.5 s back
        aim->BeginTouch();
        aim->ShootWithRecoil();
        aim->DragStep(0.1f);
        EXPECT_NEAR(aim->lastRotation.x, direct ? -0.1f : 0.0f, 1e-5f);
        for (int i = 0; i < 4; ++i) aim->DragStep(0.1f);
        EXPECT_NEAR(aim->lastRotation.x, direct ? -1.5f : 0.0f, 1e-4f) << "0.1 + 0.2 + ... + 0.5 up";
        // With the five steps before, this makes eleven, or 1.1 s. The kick lasts 0.5 + 0.5 = 1.0
        // s, and the extra step keeps rounding from leaving it unfinished.
        for (int i = 0; i < 6; ++i) aim->DragStep(0.1f);
        EXPECT_FALSE(aim->mIsRecoilUpdate) << "the kick ends a recoil time after its peak";
        EXPECT_EQ(aim->mRecoilVelocity, Vector3::zero());
        tarnix::ContrastTest::noSistance = before;
    }
}

TEST(AimAssist, TheNearestVisibleTargetIsProjectedAndAimedAt) {
    TestField f;
    Shooter* s = f.MakeShooter(Rifle);
    auto target = [&f](const std::string& name, Vector3 at) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->transform().setPosition(at);
        auto t = std::make_shared<TargetObject>(g);
        t->isRealTarget = true;
        return f.targets.Add(0, t);
    };
    auto farther = target("farther", {3, 0, 20});
    auto nearer = target("nearer", {1, 0, 20});
    // At 0.5 from the line of sight this one is closest of the three, so it would win if
    // visibility were not considered.
    auto hidden = target("hidden", {0.5f, 0, 20});
    // Something of the targets stands right behind the hidden one.
    Box("cover", {0.5f, 0, 22}, {1, 1, 0.5f}, TargetLayer, nullptr, "Target");
    auto* aim = engine::GameObject::Create("aim")->AddComponent<AimController>();
    engine::GameObject* eye = engine::GameObject::Create("eye");
    engine::GameObject* scope = engine::GameObject::Create("scope");
    // The eye stays at the origin and the scope one unit ahead, so the line of sight runs along z.
    // A target's sideways offset is then its distance from the line: 1 for nearer, 3 for farther.
    scope->transform().setPosition({0, 0, 1});
    aim->eye = &eye->transform();
    aim->scope = &scope->transform();
    aim->targetMgr = &f.targets;
    aim->curPlayer = s->mCurPlayer;

    const TargetPlan_Projection& p = aim->findMiniProjection(true);
    EXPECT_EQ(p.nearTarObj, nearer.get());
    EXPECT_NEAR(p.min_distance, 1.0f, 1e-4f);
    const Vector3 turn = aim->autoAiming(p);
    EXPECT_NEAR(turn.x, 0.0f, 1e-3f);
    EXPECT_NEAR(turn.y, 2.862f, 1e-2f) << "atan(1 / 20) toward the target";
    EXPECT_EQ(turn.z, 0.0f);

    // Without asking for a new one, the last projection stands.
    nearer->gameObject->transform().setPosition({5, 0, 20});
    EXPECT_EQ(aim->findMiniProjection(false).nearTarObj, nearer.get());
    EXPECT_EQ(aim->findMiniProjection(true).nearTarObj, farther.get());
    (void)hidden;
}

TEST(AimAssist, AFingerOverTheCrosshairTiltsTheAim) {
    TestField f;
    auto* aim = engine::GameObject::Create("aim")->AddComponent<AimController>();
    aim->m_aimTrans = &aim->transform();
    // The starting roll of 4 shows that the cover tilt replaces x and y and leaves z as it was.
    aim->lastRotation = {0, 0, 4};
    aim->OnFingerCover({-8, 3}, 0.2f);
    EXPECT_EQ(aim->lastRotation, Vector3(-8, 3, 4));
    // lastRotation changes at once, while the transform is read after 20 frames, a third of a
    // second, which is past the 0.2 s given for the turn.
    engine::Application::StepFrames(20);
    Vector3 e = aim->transform().localEulerAngles();
    EXPECT_NEAR(e.x > 180 ? e.x - 360 : e.x, -8.0f, 1e-3f);
}

// Each sight takes the offset that goes with its own model: LaserSight_01 the first, LaserSight_02
// the second. A weapon without parameters puts both points at 0 instead of failing.
TEST(LaserSight, TheModelsSightAndAnItemsSightShowWithTheWeaponsOffsets) {
    struct Case {
        const char* what;
        bool withParameters;
        float sight1, sight2;
    } cases[] = {{"a weapon with laser offsets", true, 0.05f, 0.08f},
                 {"a weapon without parameters", false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestField f;
        if (c.withParameters) {
            auto& p = (*f.root.mutable_weaponsparameters())[Rifle];
            p.set_ir1offset(0.05f);
            p.set_ir2offset(0.08f);
        }
        f.MakeShooter(Rifle);
        ContentBlueprint("Blueprints/PartsOfGun/LaserSight_02");
        engine::GameObject* gun = engine::Instantiate(ContentBlueprint("Blueprints/Gun_Ranger"));
        auto* arm = gun->GetComponent<ArmController>();
        engine::Transform* sight = gun->transform().Find("root/weapon_mount/Rail_Side/LaserSight_01");
        ASSERT_TRUE(arm && sight);
        EXPECT_FALSE(sight->gameObject().activeSelf()) << "off until the weapon is set up";
        // The capture opens before the weapon is set up, as that call writes the line looked for
        // below.
        engine::LogCapture log;
        arm->InitWeaponInfo(Rifle, f.player);
        EXPECT_TRUE(sight->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(sight->Find("point")->localPosition().z, c.sight1);
        EXPECT_TRUE(log.Contains("arm: laser sight LaserSight_01 on"));

        // An item's laser part is a copy of its blueprint: it takes the offset of the sight it is.
        arm->AttachToGun("LaserSight_02", "Rail_Side");
        auto* part = arm->mPartsOfGunDict["Rail_Side"].get();
        ASSERT_TRUE(part);
        EXPECT_TRUE(part->activeSelf());
        // The part sits on the same rail as the built-in sight, so the different value, 0.08
        // against 0.05, shows that the offset goes by the model and not by the rail.
        EXPECT_FLOAT_EQ(part->transform().Find("point")->localPosition().z, c.sight2);
    }
}
