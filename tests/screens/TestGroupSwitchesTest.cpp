// The player's test group reaches the screens' manager and the ad manager, and the screens choose their
// blueprints from what it set.
#include <gtest/gtest.h>

#include "economy/KPAdManager.h"
#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "frame/boot/Global.h"
#include "match/ShootSetup.h"
#include "screens/UIManager.h"
#include "services/ContrastTest.h"

namespace {

using morlen::KPAdManager;
using screens::UIManager;
using tarnix::ContrastTest;

// Applies test groups by id and checks the static switches they leave on the screens' manager and
// the ad manager, along with the blueprint paths and screen orientation that follow. One table of
// groups serves both forms: Init1 applies everything at once, while the Init routine needs a
// component to run on and holds back the layout switches until Global::hasStartup is set. The
// switches are static and outlive a test, so each test first puts them in a known state and the
// fixture clears up afterwards.
class RoutineHost : public engine::Component {};

// The six flags are filled in by position in the table below, in the order they are declared here.
struct Expected {
    bool horizontal, newEvaluate, newVersion, backPack, practical, level1Ad;
    const char* backPath;   // the battle menu's start panel
    const char* modelPath;  // a weapon's carousel model
    const char* battleRoot;
};

// Checks the switches and also what is derived from them, so a switch that is set but not followed
// by the paths or the device orientation still fails.
void ExpectSwitches(const Expected& e) {
    EXPECT_EQ(UIManager::isHorizontalVersion, e.horizontal);
    EXPECT_EQ(UIManager::isNewEvaluate, e.newEvaluate);
    EXPECT_EQ(UIManager::isNewVersion, e.newVersion);
    EXPECT_EQ(UIManager::isOpenBackPack, e.backPack);
    EXPECT_EQ(UIManager::isOpenPractical, e.practical);
    EXPECT_EQ(KPAdManager::level1_PlayAD, e.level1Ad);
    EXPECT_EQ(UIManager::DungeonPath("GameMainPanel"), e.backPath);
    EXPECT_EQ(UIManager::WeaponModelPath("Rattler"), e.modelPath);
    EXPECT_EQ(MatchRootPanelPath(1, UIManager::isHorizontalVersion), e.battleRoot);
    EXPECT_EQ(engine::Device::orientation(),
              e.horizontal ? engine::ScreenOrientation::LandscapeLeft : engine::ScreenOrientation::Portrait);
}

struct GroupCase {
    int id;
    std::vector<int> features;  // empty: the shipped group
    Expected expected;
};

// The constants are named for the layout that loads them, not for the folder: the landscape paths
// are the ones under DungeonPorTrait.
const char* kPortraitBack = "UnPack/Dungeon/GameMainPanel";
const char* kLandscapeBack = "UnPack/DungeonPorTrait/GameMainPanel";
const char* kPortraitRoot = "UnPack/Dungeon/PracticeShootRoot";
const char* kLandscapeRoot = "UnPack/DungeonPorTrait/PracticeShootRoot";

// Each row lists the full outcome, not just what its features change. Group 7, for example,
// expects the new version and the backpack on, just as the shipped group does, and differs from it
// in the rating prompt and in the landscape layout with its paths.
const GroupCase kGroups[] = {
    // The shipped group: portrait, backpack, no battle entry switch, the new rating prompt.
    {6, {}, {false, true, true, true, false, false, kPortraitBack, "Weapon/Rattler", kPortraitRoot}},
    {7,
     {19},
     {true, false, true, true, false, false, kLandscapeBack, "WeaponHorizontal/Rattler", kLandscapeRoot}},
    {8, {12}, {false, false, false, false, false, false, kPortraitBack, "Weapon/Rattler", kPortraitRoot}},
    {9, {14, 20}, {false, false, true, true, true, true, kPortraitBack, "Weapon/Rattler", kPortraitRoot}},
    {10,
     {5, 13, 14, 19},
     {true, true, true, true, true, false, kLandscapeBack, "WeaponHorizontal/Rattler", kLandscapeRoot}},
};

class TestGroupSwitches : public ::testing::Test {
  protected:
    // Groups and switches are static, so without this an added group or a landscape layout would
    // leak into the next test.
    void TearDown() override {
        ContrastTest::Reset();
        UIManager::ResetStatics();
        Global::ResetStatics();
    }
    static void Add(const GroupCase& g) {
        // The shipped group is already known to ContrastTest and has no features listed here, so
        // only the others are added.
        if (!g.features.empty()) ContrastTest::AddGroup({g.id, "G" + std::to_string(g.id), g.features, 0});
    }
};

TEST_F(TestGroupSwitches, EachGroupSetsTheScreensAndAdSwitchesAndTheirBlueprints) {
    for (const auto& g : kGroups) {
        SCOPED_TRACE(g.id);
        // Every switch starts from the other value, so a switch the group leaves alone shows.
        UIManager::isHorizontalVersion = !g.expected.horizontal;
        UIManager::isNewEvaluate = !g.expected.newEvaluate;
        UIManager::isNewVersion = !g.expected.newVersion;
        UIManager::isOpenBackPack = !g.expected.backPack;
        UIManager::isOpenPractical = !g.expected.practical;
        KPAdManager::level1_PlayAD = !g.expected.level1Ad;
        Add(g);
        // No frame is stepped between this call and the checks: this form has to finish its work
        // before it returns.
        ContrastTest::Init1(g.id);
        ExpectSwitches(g.expected);
    }
}

TEST_F(TestGroupSwitches, AnAddedGroupIsNeverDrawnAndAnUnknownOneChangesNothing) {
    // The last value is 100 here and 0 in the fixture's helper; even so, the draw must not pick
    // the group.
    ContrastTest::AddGroup({7, "G7", {19}, 100});
    // A draw is random, so one result would prove little; all 50 must give the shipped group 6.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ContrastTest::RandomGroupId(), 6);
    EXPECT_TRUE(ContrastTest::ValidateGroupId(7));
    EXPECT_EQ(ContrastTest::GetGroupName(7), "G7");

    ContrastTest::Init1(6);
    Expected shipped = kGroups[0].expected;
    // Group 6 was applied just before, so its switches are the state that the unknown id 99 must
    // leave untouched.
    ContrastTest::Init1(99);
    ExpectSwitches(shipped);
    ContrastTest::Reset();
    EXPECT_FALSE(ContrastTest::ValidateGroupId(7)) << "a reset forgets the added group";
}

// The routine form applies the layout switches only once the start-up has finished, and leaves the level-1
// ad switch as it was.
TEST_F(TestGroupSwitches, TheRoutineFormWaitsForTheStartUpBeforeTheLayout) {
    for (const auto& g : kGroups) {
        SCOPED_TRACE(g.id);
        Add(g);
        // Resetting turns the three layout switches on, which the check before the start-up relies
        // on. Without it they would still hold the previous group's values.
        UIManager::ResetStatics();
        // Set to the opposite of what Init1 would give, so the check at the end can tell that the
        // routine left it alone.
        KPAdManager::level1_PlayAD = !g.expected.level1Ad;
        // This has to be cleared before the routine starts; left over from the previous group as
        // true, it would let the layout through at once.
        Global::hasStartup = false;
        auto* host = engine::GameObject::Create("routine")->AddComponent<RoutineHost>();
        host->StartCoroutine(ContrastTest::Init(g.id));
        engine::Application::StepFrames(3, 1 / 60.0f);
        // The rating and version switches do not wait: they are already set while the start-up is
        // still pending.
        EXPECT_EQ(UIManager::isNewEvaluate, g.expected.newEvaluate);
        EXPECT_EQ(UIManager::isNewVersion, g.expected.newVersion);
        EXPECT_TRUE(UIManager::isHorizontalVersion && UIManager::isOpenBackPack && UIManager::isOpenPractical)
            << "the layout switches wait for the start-up";
        // Releases the waiting routine, which picks this up on one of the next frames and not at
        // the moment of the assignment.
        Global::hasStartup = true;
        engine::Application::StepFrames(2, 1 / 60.0f);
        EXPECT_EQ(UIManager::isHorizontalVersion, g.expected.horizontal);
        EXPECT_EQ(UIManager::isOpenBackPack, g.expected.backPack);
        EXPECT_EQ(UIManager::isOpenPractical, g.expected.practical);
        EXPECT_EQ(KPAdManager::level1_PlayAD, !g.expected.level1Ad);
        // Forgets this round's group, so the next round knows only the shipped one and its own.
        ContrastTest::Reset();
    }
}

}  // namespace
