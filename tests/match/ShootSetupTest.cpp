// The match set-up with the shipped target-range root: the root's plug makes the match mediator, the view
// gets the shooter, "sready" starts the match, and the mediator goes with the root.
#include <gtest/gtest.h>

#include "config/loader/ResLoaderMgr.h"
#include "data/DataHooks.h"
#include "data/DesignData.h"
#include "data/PlayerProxy.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/rendering/Camera.h"
#include "frame/FrameComponentTypes.h"
#include "frame/FrameHooks.h"
#include "frame/core/HostFacade.h"
#include "match/MatchComponentTypes.h"
#include "match/Shoot.h"
#include "match/ShootMediator.h"
#include "screens/ScreenComponentTypes.h"
#include "shooting/Shooter.h"

namespace {

// Sets up a match as a level start would and follows its wiring. The fixture registers a factory
// for the match mediator, then creates a shooter and a Shoot that points to it. Init on Shoot
// brings in the range root, which leads to the factory call, and the "sready" notice then starts
// the mediator. The tests look at the links between view, mediator, shooter and recorder, at a
// root that failed to load, and at the scope objects of a weapon.
class MatchRoot : public ::testing::Test {
  protected:
    void SetUp() override {
        Zt::Framework::LinkComponentTypes();
        match::LinkComponentTypes();
        screens::LinkComponentTypes();
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        // The match's records as a level start leaves them: three rounds of targets.
        for (int r = 0; r < 3; ++r) (*level.mutable_roundtargetids())[100 + r] = r;
        // The factory captures the fixture and hands the mediator the address of its proxy, so
        // TearDown erases the entry and destroys the root while both still exist.
        FrameHooks::Get().mediators[Zt::Entity::MediatorEnum::Shoot] =
            [this](const std::string&, engine::GameObject* view) -> std::shared_ptr<ZtCore::Mediator> {
            auto* v = view->GetComponent<BaseShootView>();
            auto m =
                std::make_shared<ShootMediator>(ShootMediator::NAME, view, v, std::make_shared<PlayerInfo>(),
                                                Zt::Protobuf::ProChallengeData{}, level, &proxy);
            // Kept as a weak pointer, so the test can watch the mediator without keeping it alive.
            made = m;
            return m;
        };
        sreadyWatch = ZtCore::HostFacade::Instance().AddWatcher([this](const ZtCore::Notification& n) {
            if (n.Name() == "sready") ++sready;
        });
        shooterGo = engine::GameObject::Create("Shooter");
        shooter = shooterGo->AddComponent<Shooter>();
        shoot = engine::GameObject::Create("ShootScene")->AddComponent<Shoot>();
        // Has to be set before Init, since the view is checked to hold this same transform.
        shoot->mTranShooter = &shooterGo->transform();
    }
    void TearDown() override {
        sreadyWatch.disconnect();
        FrameHooks::Get().mediators.erase(Zt::Entity::MediatorEnum::Shoot);
        // A test may have destroyed the root itself or never got one, hence the check. The root
        // goes before the Shoot object because it is reached through it.
        if (shoot && shoot->root()) engine::DestroyImmediate(shoot->root());
        engine::DestroyImmediate(&shoot->gameObject());
        engine::DestroyImmediate(shooterGo.get());
    }

    // SetUp enters targets 100, 101 and 102 for rounds 0, 1 and 2, so the mediator's MaxRound of 2
    // is the last round's index, not a count.
    tarnix::data::Level level;
    Zt::Data::PlayerProxy proxy;
    std::weak_ptr<ShootMediator> made;
    engine::Connection sreadyWatch;
    int sready = 0;
    engine::Ref<engine::GameObject> shooterGo;
    Shoot* shoot = nullptr;
    Shooter* shooter = nullptr;
};

TEST_F(MatchRoot, TheRangeRootMakesItsMediatorWhichStartsTheMatchOnSready) {
    shoot->Init(5, 0);
    ASSERT_TRUE(shoot->root());
    auto* view = dynamic_cast<ShootView*>(shoot->view());
    ASSERT_TRUE(view) << "the range root carries the target-mode view";
    EXPECT_EQ(view->mTransShooter, &shooterGo->transform());
    auto m = made.lock();
    ASSERT_TRUE(m);
    EXPECT_EQ(ZtCore::HostFacade::Instance().RetrieveMediator(ShootMediator::NAME), m);
    // No frame is stepped after Init, so the notice has been sent by the time it returns, and
    // exactly once.
    EXPECT_EQ(sready, 1);
    // "sready" ran the mediator's start: the view's load ended and the rounds and the seed are set.
    EXPECT_EQ(m->MaxRound, 2);
    // Just shows that a seed was set; its value is not fixed.
    EXPECT_NE(m->seed(), 0);
    EXPECT_EQ(view->mMediator, m.get());
    // The match in play is recorded from its start: its loadout and first round are in, the finger goes in.
    EXPECT_EQ(m->wmExporter, &Zt::Record::WatchMatchExporter::getInstance());
    // The shooter and the mediator must hold the same exporter, or shots would go to a different
    // record than the rest of the match.
    EXPECT_EQ(shooter->recorder, m->wmExporter);

    // The local m still owns the mediator here, so the check below is about its registration with
    // the facade, not about the object being freed.
    engine::DestroyImmediate(shoot->root());
    EXPECT_FALSE(ZtCore::HostFacade::Instance().HasMediator(ShootMediator::NAME))
        << "the mediator goes with its root";
}

TEST_F(MatchRoot, ARootThatDidNotLoadSendsNothing) {
    // Plays a failed load by calling the callback with null. The factory does not run either, so
    // the weak pointer was never filled and counts as expired.
    shoot->LoadFinished(nullptr);
    EXPECT_FALSE(shoot->root());
    EXPECT_EQ(sready, 0);
    EXPECT_TRUE(made.expired());
}

}  // namespace

// Runs a weapon without a scope and then one with it through the same Shoot, so the first round
// shows that nothing is made and the second that both objects are made, placed and handed over.
TEST_F(MatchRoot, AScopedBattleWeaponGetsTheScopeCameraAndScreenUnderTheEyeAndTheShooterTakesThem) {
    auto design = tarnix::DesignData::FromRoot({});
    auto& weapons = *design->root().mutable_weapons();
    weapons[60].set_id(60);
    weapons[60].set_hasscope(true);
    weapons[1].set_id(1);
    // The lambda holds its own share of the design, so the data lives as long as the hook.
    tarnix::DataHooks::Get().designData = [design] { return design; };
    // The variable is reused: it first holds AimController, then the EyeCamera beneath it, and the
    // latter is the expected parent of the scope camera.
    engine::GameObject* eye = engine::GameObject::Create("AimController", &shooterGo->transform());
    eye = engine::GameObject::Create("EyeCamera", &eye->transform());

    for (int weapon : {1, 60}) {
        SCOPED_TRACE(weapon);
        // Cleared first, so a value found after Init was set by this round.
        shooter->scopeCam = nullptr;
        shooter->mScopRender = nullptr;
        shoot->Init(weapon, 1);
        ASSERT_TRUE(shoot->root());
        if (weapon == 1) {
            EXPECT_FALSE(shoot->goScopCamera);
            EXPECT_FALSE(shooter->scopeCam)
                << "a weapon without a scope leaves the shooter's scope as it was";
            EXPECT_FALSE(shooter->mScopRender);
            // The next round needs a fresh root from its own Init.
            engine::DestroyImmediate(shoot->root());
            continue;
        }
        ASSERT_TRUE(shoot->goScopCamera);
        ASSERT_TRUE(shoot->goscopScreen);
        EXPECT_EQ(shoot->goScopCamera->transform().parent(), &eye->transform());
        // The length of the difference checks the three coordinates at once: the camera sits 2.23
        // units along the eye's local z axis.
        EXPECT_NEAR(
            (shoot->goScopCamera->transform().localPosition() - engine::Vector3(0, 0, 2.23f)).magnitude(), 0,
            1e-5f);
        EXPECT_NEAR((shoot->goscopScreen->transform().localPosition() - engine::Vector3(0, 0, 5)).magnitude(),
                    0, 1e-5f);
        EXPECT_EQ(shooter->scopeCam.get(), shoot->goScopCamera->GetComponent<engine::Camera>());
        EXPECT_EQ(shooter->mScopRender.get(), shoot->goscopScreen.get());
        EXPECT_FALSE(shoot->goscopScreen->activeSelf()) << "closed until the weapon's scope opens";
        // A separate reference, so the check after unloading looks at the object itself and not at
        // a field of Shoot.
        engine::Ref<engine::GameObject> camera = shoot->goScopCamera;
        shoot->UnloadScopCamera();
        // Gives a removal that is deferred to the end of the frame time to happen.
        engine::Application::StepFrames(1);
        EXPECT_FALSE(camera) << "unloading takes the scope objects away";
        engine::DestroyImmediate(shoot->root());
    }
    // The hook is global and the fixture's TearDown does not touch it, so a later test would
    // otherwise get this design.
    tarnix::DataHooks::Get().designData = nullptr;
}
