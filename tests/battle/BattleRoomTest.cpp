// The battle run over the sample stages and room scenes of content/: the run's answers, the additive room
// load with its held first activation, the paths and doors of a loaded room, and rooms that lack them.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "battle/BattleComponentTypes.h"
#include "battle/BattleHooks.h"
#include "battle/BattleRoomDoorCtrl.h"
#include "battle/BattleRoomManager.h"
#include "battle/DropGroupManager.h"
#include "battle/EnemyController.h"
#include "battle/EnemyPathfinding.h"
#include "battle/FenceObstacleContrl.h"
#include "battle/IMonsterAnim.h"
#include "battle/IMonsterSkills.h"
#include "battle/PathPointInfo.h"
#include "battle/RoomMonsters.h"
#include "data/DataHooks.h"
#include "data/DesignData.h"
#include "data/Player.h"
#include "data/PlayerProxy.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture.h"
#include "match/ShootMediator.h"
#include "shooting/PlayerInfo.h"
#include "shooting/Shooter.h"
#include "targets/BaseField.h"
#include "targets/FieldManager.h"
#include "targets/StaticObjectManager.h"
#include "targets/TargetComponentTypes.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"
#include "targets/TargetSources.h"

namespace {

using tarnix::data::MonsterType;

// Runs the shared BattleRoomManager over the sample stages: a test draws a stage's rooms with
// RandomRoomInfos, loads the current one with Load, then asks the run or the loaded room for its
// answers. The design data is built from a protobuf message that tests may edit; the built copy is
// cached, so an edit made later needs design.reset() and a new RandomRoomInfos. The door, drop,
// walking and room build tests stand on the same run. EnemyWalk adds monsters whose skills and
// animation only record calls, and BuildTargets adds a target manager that knows a few records.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// An empty component, needed because the room load is a coroutine and has to be started on some
// component.
struct Host : engine::Component {};

// Hooks the run up to counters and fields that the tests can read: the progress values, the number
// of drop clears and the root object of the last loaded field.
class BattleRun : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        for (const char* file : {"/design/stages.txtpb", "/design/monsters.txtpb"})
            ASSERT_TRUE(google::protobuf::TextFormat::MergeFromString(
                ReadFile(std::string(SKARNWELL_CONTENT_DIR) + file), &root));
        run.Reset();
        // Builds the design on the first request and hands out the same copy afterwards. Resetting
        // `design` makes the next request read `root` again.
        run.design = [this] { return design ? design : design = tarnix::DesignData::FromRoot(root); };
        run.onLoadProgress = [this](float p) { progress.push_back(p); };
        run.clearDrops = [this] { ++dropClears; };
        run.onFieldRoot = [this](engine::GameObject* g) { fieldRoot = g; };
    }
    // The run outlives the fixture and its hooks capture `this`, so they are all emptied here.
    void TearDown() override {
        run.Reset();
        run.design = nullptr;
        run.onLoadProgress = nullptr;
        run.clearDrops = nullptr;
        run.onFieldRoot = nullptr;
    }
    // Loads the current room; the first room of a run is released after `holdFrames` frames.
    bool Load(bool isInit, int holdFrames = 5) {
        bool done = false;
        host->StartCoroutine(run.LoadBattleRoom(isInit, [&done] { done = true; }));
        // During these frames a first load stays held, as it does behind a loading screen.
        for (int i = 0; i < holdFrames; ++i) engine::Application::Step(1.0f / 60);
        // There is no operation when the run had no room to load, hence the check.
        if (run.operation) run.operation->allowSceneActivation = true;
        // Stepping stops at a limit, so a load that never completes comes back as false and does
        // not hang the test.
        engine::Application::StepUntil([&] { return done; }, 30);
        return done;
    }

    BattleRoomManager& run = BattleRoomManager::Instance();
    tarnix::data::GamePredata root;
    std::shared_ptr<tarnix::DesignData> design;
    std::vector<float> progress;
    int dropClears = 0;
    engine::GameObject* fieldRoot = nullptr;
    Host* host = engine::GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(BattleRun, TheSampleStageRunsItsRoomsToTheBossRoom) {
    // Rooms are drawn at random; a fixed seed makes the same draw every time.
    engine::Random::InitState(7);
    ASSERT_TRUE(run.RandomRoomInfos(1));
    ASSERT_EQ(run.roomList().size(), 5u);
    EXPECT_EQ(run.curRoomIndex(), 0);
    EXPECT_EQ(run.roomList().back().roomData.roomtype(), tarnix::data::BossRoom);
    EXPECT_EQ(run.GetTargets(4, 0), (std::vector<int>{201}));
    // Four changes lead from room 0 to room 4. The run counts as finished as soon as it stands in
    // its last room, not after leaving it.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(run.isFinishAllRoom()) << i;
        EXPECT_EQ(run.GetMaxRound(), run.roomList()[i].GetMaxRound());
        run.ChangeRoom();
    }
    EXPECT_TRUE(run.isFinishAllRoom());
    // Room indices run from 0 to 4 here, so 5 and -1 are outside and give an empty list.
    EXPECT_EQ(run.GetTargets(5, 0), std::vector<int>{});
    EXPECT_EQ(run.GetTargets(-1, 0), std::vector<int>{});
    // A change beyond the last room is allowed: there is no current room any more, and its highest
    // round reads as 0.
    run.ChangeRoom();
    EXPECT_EQ(run.GetCurRoomData(), nullptr);
    EXPECT_EQ(run.GetMaxRound(), 0);
}

TEST_F(BattleRun, MonsterHitPointsFollowTheStageLevelOfTheType) {
    EXPECT_EQ(run.GetMonsterHp(MonsterType::Enemy, 101), 0);  // no run yet
    // A reference into the message: the levels set through it below reach the run once the design
    // is rebuilt.
    auto& stage = (*root.mutable_stagedatas())[1];
    struct Case {
        int commonLevel, bossLevel;
        MonsterType type;
        int expected;
    };
    // The non-zero answers all fit 28 + 12 x level: level 5 gives 88, the boss's level 8 gives
    // 124, level 90 gives 1108 and level 100 gives 1228. Enemy and Zombie use the common level and
    // Boss its own, while a Box has no life here. The levels 0 and 101 give 0.
    const Case cases[] = {
        {5, 8, MonsterType::Enemy, 88},    {5, 8, MonsterType::Zombie, 88},
        {5, 8, MonsterType::Boss, 124},    {5, 8, MonsterType::Box, 0},
        {90, 8, MonsterType::Enemy, 1108}, {100, 8, MonsterType::Enemy, 1228},
        {101, 8, MonsterType::Enemy, 0},   {0, 8, MonsterType::Enemy, 0},
    };
    for (const auto& c : cases) {
        stage.set_commonenemylevel(c.commonLevel);
        stage.set_bossenemylevel(c.bossLevel);
        design.reset();
        ASSERT_TRUE(run.RandomRoomInfos(1));
        EXPECT_EQ(run.GetMonsterHp(c.type, 101), c.expected)
            << c.commonLevel << " " << static_cast<int>(c.type);
    }
}

TEST_F(BattleRun, AMissingStageOrRoomLeavesAnEmptyRunThatLoadsNothing) {
    (*root.mutable_stagedatas())[2].add_commonrooms(77);  // no such room
    // 99 is a stage that does not exist; stage 2 exists but now names a room that does not.
    for (int stage : {99, 2}) {
        // Made anew for each stage, so the error counted below belongs to that stage.
        engine::LogCapture log;
        (*root.mutable_stagedatas())[2].set_commonroomcount(3);
        design.reset();
        EXPECT_FALSE(run.RandomRoomInfos(stage)) << stage;
        EXPECT_TRUE(run.roomList().empty());
        EXPECT_TRUE(log.Count(engine::LogType::Error) > 0);
        // After the failed start every question still has an answer: zero life, no boxes, no
        // build.
        EXPECT_EQ(run.GetMonsterHp(MonsterType::Enemy, 101), 0);
        EXPECT_TRUE(run.GetAllAwardBoxes().empty());
        EXPECT_EQ(run.GetRoomBuild(1), nullptr);
        EXPECT_FALSE(Load(true, 0));  // nothing to load: the completion never comes
    }
}

TEST_F(BattleRun, TheFirstRoomWaitsForTheLoadingScreenAndReportsProgressOnlyThen) {
    engine::Random::InitState(1);
    ASSERT_TRUE(run.RandomRoomInfos(1));
    bool done = false;
    // Started by hand and not through Load, which would release the held scene by itself.
    host->StartCoroutine(run.LoadBattleRoom(true, [&] { done = true; }));
    engine::Application::StepFrames(20);
    EXPECT_FALSE(done);  // held at 0.9 until the loading screen reaches 100
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    // Progress may pause but must never step back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(dropClears, 1);
    run.operation->allowSceneActivation = true;
    ASSERT_TRUE(engine::Application::StepUntil([&] { return done; }, 10));
    ASSERT_NE(run.roomInfo, nullptr);
    EXPECT_EQ(fieldRoot, &run.roomInfo->gameObject());
    EXPECT_EQ(fieldRoot->scene().name(), run.GetCurRoomData()->roomData.resname());

    progress.clear();
    const std::string first = run.GetCurRoomData()->roomData.resname();
    // The finished room is unloaded before ChangeRoom, because GetBattleRoomScene is asked for the
    // scene of the room the run is in.
    engine::SceneManager::UnloadScene(run.GetBattleRoomScene().name());
    run.ChangeRoom();
    EXPECT_TRUE(Load(false, 0));  // later rooms activate as soon as they are loaded
    EXPECT_TRUE(progress.empty());
    // Still one: the drop groups are cleared with the first room of a run, not with the later
    // ones.
    EXPECT_EQ(dropClears, 1);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName(run.GetCurRoomData()->roomData.resname()).isLoaded());
}

TEST_F(BattleRun, RoomBuildsAreUsedOneLoadAtATimeAndStartAgainWithTheNextRun) {
    ASSERT_TRUE(run.RandomRoomInfos(1));  // entries "1", "Barricade", "Barricade", "0"
    // Asks for five builds in a row. The order matters, since each request uses up one entry of
    // the list, whatever room it is for; -1 stands for no build.
    auto ids = [&] {
        std::vector<int> out;
        for (int roomId : {1, 2, 3, 1, 1}) {
            const auto* b = run.GetRoomBuild(roomId);
            out.push_back(b ? b->id() : -1);
        }
        return out;
    };
    std::vector<int> first = ids();
    EXPECT_EQ(first[0], 1);
    EXPECT_TRUE(first[1] == 2 || first[1] == 3) << first[1];  // a Barricade build of room 2
    // The third entry is "Barricade" as well, but asked for room 3, and so it leads to another
    // build than the second one did.
    EXPECT_EQ(first[2], 4);
    EXPECT_EQ(first[3], -1);  // a key of 0 gives no build
    EXPECT_EQ(first[4], -1);  // used up
    ASSERT_TRUE(Load(true));
    // Loading the first room set the entries back to the start, so the next request gets entry "1"
    // again.
    EXPECT_EQ(run.buildIndex(), 0);
    EXPECT_EQ(run.GetRoomBuild(1)->id(), 1);
    // Three numbers parted by "&" make a vector; with one part missing the result is the zero
    // vector, not a half-filled one.
    EXPECT_EQ(run.GetVecterFromStr("1.5&0&-2"), (engine::Vector3{1.5f, 0, -2}));
    EXPECT_EQ(run.GetVecterFromStr("1.5&0"), (engine::Vector3{}));
}

TEST_F(BattleRun, AwardBoxesAndSoldiersAreDrawnAfreshEachCall) {
    ASSERT_TRUE(run.RandomRoomInfos(1));  // boxes 1 to 2 of 501, 502, 503; soldiers 2 or 3 of 101-103
    // Collects the list lengths met over the seeds. Both 1 and 2 must turn up, which proves that
    // the number of boxes is drawn as well as their ids.
    std::set<std::size_t> counts;
    for (int seed = 0; seed < 60; ++seed) {
        // A new seed for each pass gives varied draws that are still the same on every run of the
        // test.
        engine::Random::InitState(seed);
        auto boxes = run.GetAllAwardBoxes();
        counts.insert(boxes.size());
        for (int id : boxes) EXPECT_TRUE(id == 501 || id == 502 || id == 503) << id;
        auto soldiers = run.GetBossSoldierList();
        EXPECT_TRUE(soldiers.size() == 2 || soldiers.size() == 3);
        for (int id : soldiers) EXPECT_TRUE(id >= 101 && id <= 103) << id;
    }
    EXPECT_EQ(counts, (std::set<std::size_t>{1, 2}));
    EXPECT_EQ(run.GetDropIdByType(MonsterType::Boss), 3);
    EXPECT_EQ(run.GetDropIdByType(MonsterType::Zombie), 1);
    // A type for which the stage names no drop group gives 0.
    EXPECT_EQ(run.GetDropIdByType(MonsterType::ZombieBoss), 0);
}

TEST_F(BattleRun, EachDoorWaitsForTheLongestWalkThroughItInEachWave) {
    auto& stage = (*root.mutable_stagedatas())[1];
    stage.clear_commonenemywaves();
    (*stage.mutable_commonenemywaves())[2] = 100;  // waves 0 and 1
    engine::Random::InitState(4);
    ASSERT_TRUE(run.RandomRoomInfos(1));
    while (run.GetCurRoomData()->roomData.roomtype() != tarnix::data::CommonRoom) run.ChangeRoom();
    // The highest round is an index: two waves are rounds 0 and 1.
    ASSERT_EQ(run.GetMaxRound(), 1);
    ASSERT_TRUE(Load(true));
    ASSERT_NE(run.roomInfo, nullptr);
    BaseRoomInfo& room = *run.roomInfo;
    ASSERT_EQ(room.allPaths[1].size(), 2u);
    EnemyPathfinding& a = *room.allPaths[1][0];
    EnemyPathfinding& b = *room.allPaths[1][1];
    // The times are wave, then seconds. With both paths on one door, wave 0 has the single time 2,
    // and wave 1 has 3.5 and 6, of which the longer counts.
    a.AddMoveTime(0, 2);
    a.AddMoveTime(1, 3.5f);
    b.AddMoveTime(1, 6);
    b.roomDoor = a.roomDoor;  // both paths through one door
    // Gathers the walking times of the paths for each door, so it has to run after the times were
    // added and the door was shared.
    run.MatchPathForEnemy();
    // Door times are kept by the door's instance id, not by its path or place in the room.
    const int door = a.roomDoor->GetInstanceID();
    EXPECT_FLOAT_EQ(run.GetDoorDuring(0, door), 2);
    EXPECT_FLOAT_EQ(run.GetDoorDuring(1, door), 6);
    // A door nobody walks through and a wave that does not exist both have no wait.
    EXPECT_EQ(run.GetDoorDuring(0, room.bossDoorNode->GetInstanceID()), 0);
    EXPECT_EQ(run.GetDoorDuring(7, door), 0);
    EXPECT_EQ(a.GetAllPoints().size(), 3u);
    EXPECT_EQ(a.GetAttackPoints().size(), 2u);
}

TEST_F(BattleRun, AnUnlimitedFirepowerStageTakesTheOtherPathSet) {
    // Stage 3 is the sample's unlimited-firepower stage.
    for (auto [stage, unlimited] : {std::pair{1, false}, std::pair{3, true}}) {
        SCOPED_TRACE(stage);
        // On the second pass the room of the first stage is still loaded and has to go before the
        // new run replaces it. On the first pass there is no current room yet.
        if (run.GetCurRoomData()) engine::SceneManager::UnloadScene(run.GetBattleRoomScene().name());
        ASSERT_TRUE(run.RandomRoomInfos(stage));
        ASSERT_EQ(run.UnlimitedFirepower(), unlimited);
        ASSERT_TRUE(Load(true));
        ASSERT_NE(run.roomInfo, nullptr);
        // The name shows which of the two path blueprints was instantiated.
        EXPECT_EQ(run.roomInfo->pathNode->gameObject().name(),
                  unlimited ? "PathPointnew(Clone)" : "PathPoint(Clone)");
    }
}

TEST_F(BattleRun, APlayerWhoFallsLosesExceptOnAnUnlimitedFirepowerStage) {
    // The same fallen player for two stages: stage 1 is an ordinary one, stage 3 has unlimited
    // firepower, where the end counts as a win.
    for (auto [stage, result] :
         {std::pair{1, Zt::Data::WinOrLose::Lose}, std::pair{3, Zt::Data::WinOrLose::Win}}) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(run.RandomRoomInfos(stage));
        Zt::Data::PlayerProxy proxy;
        auto player = std::make_shared<PlayerInfo>();
        player->curHp = 0;
        Zt::Protobuf::ProChallengeData challenge;
        // The mediator is given the stage through the challenge's id; it writes the outcome to the
        // proxy, where the test reads it.
        challenge.ID = stage;
        ShootMediator m(ShootMediator::NAME, nullptr, nullptr, player, challenge, {}, &proxy);
        m.MatchEnd();
        EXPECT_EQ(proxy.shootParam().winLose, result);
    }
}

TEST_F(BattleRun, APathABoxTakesIsGoneForOtherBoxesAndForMonsters) {
    ASSERT_TRUE(run.RandomRoomInfos(1));
    ASSERT_TRUE(Load(true));
    ASSERT_NE(run.roomInfo, nullptr);
    BaseRoomInfo& room = *run.roomInfo;  // type 3: the boss's path alone
    // No list of box paths exists until one is asked for: GetAllBoxPaths makes it on the first
    // request, and HasBoxPath then turns true.
    EXPECT_FALSE(room.HasBoxPath(3));
    auto& boxes = room.GetAllBoxPaths(3);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(room.HasBoxPath(3));
    room.RemoveBoxPath(3, boxes[0]);
    EXPECT_TRUE(room.GetAllBoxPaths(3).empty());
    // Removing a box path takes it out of the room's general paths as well, so a monster cannot
    // draw it either.
    EXPECT_TRUE(room.allPaths[3].empty());
    // A path type the room lacks gives an empty list.
    EXPECT_TRUE(room.GetAllBoxPaths(5).empty());
    // Forgets the lists made for boxes, so HasBoxPath is false again as at the start.
    room.ClearBoxPathForStage();
    EXPECT_FALSE(room.HasBoxPath(3));
}

TEST_F(BattleRun, AGroupsDropCapHoldsForTheRunAndAGroupWithoutWeightsDropsNothing) {
    auto& group = (*root.mutable_dropgroupdatas())[9];
    group.set_id(9);
    // The only thing to draw is item 0, which is no item. The draw still counts towards the cap of
    // 2.
    group.add_dropitemids(0);
    group.add_dropitemrates(100);
    group.set_dropmaxnumber(2);
    auto& empty = (*root.mutable_dropgroupdatas())[10];
    empty.set_id(10);
    empty.add_dropitemids(11);
    // A single item with weight 0: the weights add up to nothing, and there is nothing to draw
    // from.
    empty.add_dropitemrates(0);
    empty.set_dropminnumber(2);
    empty.set_dropmaxnumber(2);
    // With no hook set the run clears the real drop groups itself, which is what the load further
    // down relies on.
    run.clearDrops = nullptr;  // the drop groups' own state
    ASSERT_TRUE(run.RandomRoomInfos(1));
    DropGroupManager& drops = DropGroupManager::Instance();
    for (int i = 0; i < 3; ++i) drops.HandleDropInMany(9);
    EXPECT_EQ(drops.draws().state().at(9).mCurDropCount, 2);  // the third death found the group spent
    ASSERT_TRUE(Load(true));
    EXPECT_TRUE(drops.draws().state().empty());  // a new run's first room starts the groups again

    engine::LogCapture log;
    EXPECT_EQ(drops.HandleDropInMany(10), 0);
    // The group asks for exactly two items at once, so the answer has two places, both 0. Together
    // with the single draw before, that makes three failed draws and three errors.
    EXPECT_EQ(drops.HandleMoreDropInOnce(10), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 3);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "DropGroupManager GetDropItemID maxRate is 0"));
}

// Part items drop only while the weapon in the player's hands takes parts; other items drop either way.
TEST_F(BattleRun, PartItemsDropOnlyForAWeaponThatTakesParts) {
    for (int item : {6, 11}) (*root.mutable_itemdatas())[item].set_id(item);
    // Group 9 holds item 6 alone and group 10 item 11 alone, so the outcome depends on the weapon
    // and not on chance.
    for (auto [group, item] : {std::pair{9, 6}, std::pair{10, 11}}) {
        auto& g = (*root.mutable_dropgroupdatas())[group];
        g.set_id(group);
        g.add_dropitemids(item);
        g.add_dropitemrates(100);
        // Two at once, and two deaths' drops: one for each weapon below.
        g.set_dropminnumber(2);
        g.set_dropmaxnumber(2);
    }
    for (auto [id, parts] : {std::pair{40, true}, std::pair{1, false}}) {
        auto& w = (*root.mutable_weapons())[id];
        w.set_id(id);
        w.set_allowaddparts(parts);
    }
    // The weapon lookup goes through this global hook, not through the run's own one; it is
    // emptied again at the end.
    tarnix::DataHooks::Get().designData = run.design;
    ASSERT_TRUE(run.RandomRoomInfos(1));
    DropGroupManager& drops = DropGroupManager::Instance();
    drops.ClearCurData();
    // By turns a weapon that takes parts (40) and one that does not (1). Item 6 comes with the
    // first and turns into 0 with the second, while item 11 comes with both.
    const struct { int weapon, group, dropped; } cases[] = {{40, 9, 6}, {1, 9, 0}, {40, 10, 11}, {1, 10, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "weapon " << c.weapon << ", group " << c.group);
        tarnix::Player::instance().SetWeaponInUse(c.weapon);
        // Cleared after the player's weapon has changed, so that no case is judged by the weapon
        // of the case before.
        Shooter::ClearCurWeapon();
        EXPECT_EQ(drops.HandleDropInMany(c.group), c.dropped);
        EXPECT_EQ(drops.HandleMoreDropInOnce(c.group), (std::vector<int32_t>{c.dropped, c.dropped}));
    }
    tarnix::DataHooks::Get().designData = nullptr;
    Shooter::ClearCurWeapon();
}

// A room scene without its room object, or a scene that is not there at all, still completes the load: the
// run goes on without paths, every door time is 0 and the waves come at once.
TEST_F(BattleRun, ARoomWithoutItsRoomInfoNeverStallsTheRun) {
    // A scene that loads well but holds nothing besides a floor. Room_Nowhere is never registered,
    // so its load fails altogether.
    engine::SceneManager::Register("Room_Bare", [](engine::Scene) { engine::GameObject::Create("Floor"); });
    for (const char* scene : {"Room_Bare", "Room_Nowhere"}) {
        // Every room gets the same scene, so it does not matter which one the run draws first.
        for (auto& [id, room] : *root.mutable_roomdatas()) room.set_resname(scene);
        design.reset();
        engine::LogCapture log;
        ASSERT_TRUE(run.RandomRoomInfos(1));
        EXPECT_TRUE(Load(true)) << scene;
        EXPECT_EQ(run.roomInfo, nullptr);
        EXPECT_EQ(fieldRoot, nullptr);
        EXPECT_TRUE(log.Contains("battleRoomManager LoadBattleRoom no room info in scene")) << scene;
        // Has to cope with a missing room info; door times are then simply 0.
        run.MatchPathForEnemy();
        EXPECT_EQ(run.GetDoorDuring(0, 1), 0);
        // An empty first wave is accepted only when the room has no further rounds.
        EXPECT_FALSE(run.GetCurTargets(0).empty() && run.GetMaxRound() > 0);
    }
}

TEST_F(BattleRun, OnlyAnOpenDoorClosesAndItClosesWhenItsClipHasPlayedBack) {
    std::vector<std::string> sounds;
    BattleHooks::Get().playSound = [&](const std::string& s) { sounds.push_back(s); };
    // The clip lasts 0.5 s and stays owned by this test; the animation gets a bare pointer.
    auto clip = std::make_shared<engine::AnimationClip>("DoorOpen", 0.5f);
    auto* go = engine::GameObject::Create("Door");
    auto* anim = go->AddComponent<engine::Animation>();
    anim->AddClip(clip.get(), "DoorOpen");
    auto* door = go->AddComponent<BattleRoomDoorCtrl>();
    door->mClip = "DoorOpen";
    EXPECT_EQ(door->OnOpenTheDoor(1), 0);
    door->OnCloseTheDoor();  // closed already
    EXPECT_EQ(door->mDoorState, DoorState::Closed);
    EXPECT_TRUE(sounds.empty());
    // The state is set by hand, which saves playing the opening first.
    door->mDoorState = DoorState::Opened;
    door->OnCloseTheDoor();
    EXPECT_EQ(door->mDoorState, DoorState::Playing);
    // Closing plays the opening clip backwards, there is no clip of its own for it.
    EXPECT_FLOAT_EQ(anim->GetState("DoorOpen")->speed(), -1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"tiemen"}));
    // A door already on its way is left alone, as the single sound shows.
    door->OnCloseTheDoor();  // while playing
    EXPECT_EQ(sounds.size(), 1u);
    // 20 frames are about 0.33 s of the 0.5 s clip; after 40 frames, at 0.67 s, it has played to
    // its start and the door is closed.
    engine::Application::StepFrames(20);
    EXPECT_EQ(door->mDoorState, DoorState::Playing);
    engine::Application::StepFrames(20);
    EXPECT_EQ(door->mDoorState, DoorState::Closed);
}

// Skills and animation that record what the walk asks and launch what the test says.
struct Skills : IMonsterSkills {
    std::vector<std::string> calls;
    // As set here only an attack launches; a test switches on the others to make the walk stop for
    // them.
    bool launchEnd = false, launchExcept = false, launchAttack = true, current = false;
    void UseBeginSkill() override { calls.push_back("begin"); }
    // The comma operator notes the call first and then returns the flag as the answer.
    bool UseEndSkill() override { return calls.push_back("end"), launchEnd; }
    bool UseExceptAttackSkill() override { return calls.push_back("except"), launchExcept; }
    bool UseAttackSkill(engine::Vector3) override { return calls.push_back("attack"), launchAttack; }
    bool HasCurSkill() const override { return current; }
};
// Counts the calls. Walking() turns true with the first PlayMove and stays so, as StopMove does
// not take it back.
struct Anim : IMonsterAnim {
    int moves = 0, stops = 0, pauses = 0, resumes = 0;
    bool PlayMove() override { return ++moves, true; }
    void StopMove() override { ++stops; }
    void PauseAction() override { ++pauses; }
    void ResumeAction() override { ++resumes; }
    void PlayAttack(const std::string&) override {}
    bool Walking() const override { return moves > 0; }
};

// Loads the first room before any monster is made, because a monster's Init looks for its path in
// the loaded room. `targets` keeps the targets alive for the controllers, and all monsters of a
// test share one set of recorded calls.
class EnemyWalk : public BattleRun {
  protected:
    void SetUp() override {
        BattleRun::SetUp();
        ASSERT_TRUE(run.RandomRoomInfos(1));
        ASSERT_TRUE(Load(true));
        ASSERT_NE(run.roomInfo, nullptr);
    }
    EnemyController* Monster(int pathType, tarnix::data::MonsterType type = tarnix::data::Enemy,
                             float speed = 0) {
        auto t = std::make_shared<TargetObject>();
        t->monsterPathType = pathType;
        t->monsterType = type;
        t->MoveSpeed = speed;
        // Rises by one with every monster, so a time found on a path tells which monster left it
        // there.
        t->passDoorTime = static_cast<float>(targets.size() + 1);
        targets.push_back(t);
        auto* go = engine::GameObject::Create("Monster");
        go->AddComponent<engine::NavMeshAgent>();
        auto* c = go->AddComponent<EnemyController>();
        // The recorders have to be in place before Init; the agent likewise is added ahead of the
        // controller.
        c->skills = &skills;
        c->anim = &anim;
        c->Init(t.get(), 0);
        return c;
    }
    // Puts the monster `distance` in front of the point it walks to and lets it think once.
    void At(EnemyController& c, PathPointInfo& p, float distance) {
        // Update is called by hand, with no frame stepped, so the monster is still at exactly this
        // distance when it checks its point.
        c.transform().setPosition(p.postion() + engine::Vector3{0, 0, distance});
        c.Update();
    }
    std::vector<std::shared_ptr<TargetObject>> targets;
    Skills skills;
    Anim anim;
};

TEST_F(EnemyWalk, EnteringARoomStartsOnlyTheFirstWavesAutoMonstersTheWaveStartsTheRest) {
    // Rows by target id: 101 starts by itself, 103 waits for its wave; 105 has no row.
    std::map<int, tarnix::data::MonsterData> rows;
    rows[101].set_activecondition(tarnix::data::Auto);
    rows[103].set_activecondition(tarnix::data::Passive);
    auto row = [&](int id) -> const tarnix::data::MonsterData* {
        auto it = rows.find(id);
        return it == rows.end() ? nullptr : &it->second;
    };
    RoomMonsters cast;
    struct Placed {
        int id, wave;
    };
    // The last one is an Auto monster of wave 1: its row alone would start it, but its wave has
    // not come.
    const Placed placed[] = {{101, 0}, {103, 0}, {105, 0}, {101, 1}};
    for (const auto& p : placed) {
        EnemyController* c = Monster(1);
        targets.back()->m_targetData.ID = p.id;
        cast.monsters.push_back({targets.back(), c, nullptr, p.wave});
    }
    auto walking = [&] {
        std::vector<bool> on;
        for (const auto& m : cast.monsters) on.push_back(m.walk->isPathFinding);
        return on;
    };
    cast.ActivateAuto(row);
    EXPECT_EQ(walking(), (std::vector<bool>{true, false, false, false}));
    // Starts whatever of wave 0 is still waiting, including 105, which has no row. The first
    // monster is already walking and must not use its begin skill again.
    cast.Activate(0);
    EXPECT_EQ(walking(), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(skills.calls, (std::vector<std::string>{"begin", "begin", "begin"})) << "each starts once";
}

TEST_F(EnemyWalk, APointCountsAsReachedWithinFourAndTheExceptSkillIsTriedFromTheThirdPoint) {
    EnemyController& c = *Monster(1);
    ASSERT_EQ(c.PathPointList().size(), 3u);
    c.MonsterActive(0);
    EXPECT_EQ(skills.calls, (std::vector<std::string>{"begin"}));
    // The limit includes 4: at 4.01 the point still lies ahead, at 4.0 it counts as reached.
    At(c, *c.mPathPoints[0], 4.01f);
    EXPECT_EQ(c.index, 0);
    At(c, *c.mPathPoints[0], 4.0f);
    EXPECT_EQ(c.index, 1);  // no except-attack skill on the way from point 0
    EXPECT_EQ(skills.calls.size(), 1u);
    EXPECT_TRUE(c.isPathFinding);
    skills.launchExcept = true;
    // Reaching point 1 makes point 2, the third, the next goal, and from there on the skill is
    // tried. It launches here, so the walk stops although the index has already moved on.
    At(c, *c.mPathPoints[1], 1);
    EXPECT_EQ(c.index, 2);
    EXPECT_EQ(skills.calls.back(), "except");
    EXPECT_FALSE(c.isPathFinding);  // the skill resumes the walk
    c.ResumePathfinding(true, 0);
    EXPECT_TRUE(c.isPathFinding);
    skills.launchExcept = false;
    At(c, *c.mPathPoints[2], 0);  // the last way point: end skill, except skill, then the attack points
    EXPECT_TRUE(c.isAttendPoint);
    EXPECT_TRUE(c.enterAttackState);
    EXPECT_TRUE(c.isAttackPathfinding);
    // Neither skill launched, so the monster went straight on to its attack points. The order
    // matters: the end skill is offered before the except skill.
    EXPECT_EQ((std::vector<std::string>(skills.calls.end() - 2, skills.calls.end())),
              (std::vector<std::string>{"end", "except"}));
}

TEST_F(EnemyWalk, AtAnAttackPointTheMonsterAttacksOrMovesOnToAnotherPoint) {
    EnemyController& c = *Monster(1);
    c.MonsterActive(0);
    // Skips the first two points, so that the next arrival is at the last way point.
    c.index = 2;
    At(c, *c.mPathPoints[2], 0);
    ASSERT_TRUE(c.isAttackPathfinding);
    const int first = c.attackPointIndex;
    skills.launchAttack = false;
    // Standing on its attack point it tries to attack; the answer decides between staying and
    // walking on.
    At(c, *c.attackPoints[static_cast<std::size_t>(first)], 0);
    EXPECT_EQ(skills.calls.back(), "attack");
    EXPECT_NE(c.attackPointIndex, first);  // no attack launched: off to the other point
    EXPECT_TRUE(c.isAttackPathfinding);
    skills.launchAttack = true;
    At(c, *c.attackPoints[static_cast<std::size_t>(c.attackPointIndex)], 0);
    EXPECT_FALSE(c.isAttackPathfinding);  // attacking; the skill resumes it
    const int here = c.attackPointIndex;
    c.ResumePathfinding(true, 0);
    // Once the attack is over the monster does not stay where it is but heads for a different
    // attack point.
    EXPECT_NE(c.attackPointIndex, here);
}

TEST_F(EnemyWalk, AStuckMonsterCountsAsHavingReachedItsPoint) {
    EnemyController& c = *Monster(1, tarnix::data::Enemy, 0);  // an agent of speed 0 never gets anywhere
    c.MonsterActive(0);
    // No progress for 2.5 s is still tolerated; after 60 more frames, at 3.5 s, the point has been
    // given up and counts as reached.
    engine::Application::StepFrames(150);  // 2.5 s
    EXPECT_EQ(c.index, 0);
    engine::Application::StepFrames(60);
    EXPECT_EQ(c.index, 1);
}

TEST_F(EnemyWalk, EveryBoxTakesABoxPathOfItsOwnAndMonstersRecordTheirDoorTimes) {
    // The room has a single path of type 3, and the first box takes it, which sets the scene for
    // the failures below.
    EnemyController& box = *Monster(3, tarnix::data::Box);
    ASSERT_NE(box.mPath, nullptr);
    box.BoxActive();
    EXPECT_EQ(box.transform().position(), box.mPathPoints[0]->postion());
    engine::LogCapture log;
    // A Blast draws from the box paths as well, so it finds none left.
    EnemyController& second = *Monster(3, tarnix::data::Blast);
    EXPECT_EQ(second.mPath, nullptr);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "EnemyController InitPathInfo no found path for box:3"));
    EXPECT_TRUE(run.roomInfo->allPaths[3].empty());  // gone for monsters too
    // An ordinary monster looks in the room's general paths and reports another error than a box
    // does.
    EXPECT_EQ(Monster(3)->mPath, nullptr);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "EnemyController InitPathInfo pathNum is not exist:3"));
    EnemyController& lost = *Monster(9);
    EXPECT_EQ(lost.mPath, nullptr);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "EnemyController InitPathInfo pathNum is not exist:9"));

    // Room paths of type 1 are drawn at random, so monsters are made until one shares the path of
    // the first.
    engine::Random::InitState(2);
    EnemyController& one = *Monster(1);
    EnemyController* other = Monster(1);
    while (other->mPath != one.mPath) other = Monster(1);
    EXPECT_FLOAT_EQ(one.mPath->GetMoveTime(0), targets.back()->passDoorTime);  // the last monster's time
}

TEST_F(EnemyWalk, FlatMonstersFaceTheirWayAndAHitPausesOnlyAWalkingMonster) {
    EnemyController& c = *Monster(1, tarnix::data::Enemy, 5);
    auto* bar = engine::GameObject::Create("HpBar");
    // The bar is no child of the monster here, so its scale shows that the walk mirrors it
    // separately.
    c.hpBarPos = &bar->transform();
    c.faceTo = tarnix::data::FaceLeft;
    c.transform().setPosition({0, 0, 0});
    struct Case {
        tarnix::data::MonsterFaceType face;
        float x, scale;
    };
    // The picture is mirrored only when it looks the wrong way: drawn facing left and sent to x =
    // -3 the scale is 1, sent to x = 3 it is -1. For a picture drawn facing right the signs are
    // swapped.
    for (const Case k : {Case{tarnix::data::FaceLeft, -3, 1}, Case{tarnix::data::FaceLeft, 3, -1},
                         Case{tarnix::data::FaceRight, -3, -1}, Case{tarnix::data::FaceRight, 3, 1}}) {
        c.faceTo = k.face;
        c.SetTrackTarget({k.x, 0, 10}, false);
        EXPECT_EQ(c.transform().localScale().x, k.scale) << k.x;
        EXPECT_EQ(bar->transform().localScale().x, k.scale);
    }
    // A monster that stands still has no walk to interrupt, so the hit changes nothing.
    c.navMeshAgent->setIsStopped(true);
    c.PauseMoving(1);
    EXPECT_FALSE(c.mIsPause);
    c.navMeshAgent->setIsStopped(false);
    c.PauseMoving(1);
    EXPECT_TRUE(c.mIsPause);
    EXPECT_EQ(anim.pauses, 1);
    // 35 frames are about 0.58 s; by then the pause has ended by itself and the agent walks again.
    engine::Application::StepFrames(35);
    EXPECT_FALSE(c.mIsPause);
    EXPECT_FALSE(c.navMeshAgent->isStopped());
    EXPECT_EQ(anim.resumes, 1);
}

// A target manager that knows the records the sample room builds name.
struct BuildTargets {
    // Fills in four target records and gives the manager two sources only, the record lookup and
    // the current round. The lookup captures `this`, so the object must stay where it was made.
    BuildTargets() {
        for (auto [id, name] : {std::pair{401, "Boom_Barrel"}, std::pair{601, "Target_Hanging"},
                                std::pair{604, "Target_CrateShell"}, std::pair{605, "Crate_Stack"}}) {
            auto& r = records[id];
            r.ID = id;
            r.ResourceName = name;
            r.Life = 10;
            r.Attrib = 2;
        }
        TargetSources s;
        s.record = [this](int id) -> const Zt::Protobuf::ProTargetDataCfg* {
            auto it = records.find(id);
            return it == records.end() ? nullptr : &it->second;
        };
        s.curRound = [] { return 0; };
        mgr = std::make_unique<TargetManager>(s);
    }
    // name -> local position of each object of the build.
    std::map<std::string, engine::Vector3> Placed() const {
        std::map<std::string, engine::Vector3> out;
        // No list means no build was made, which counts as nothing placed.
        if (!mgr->roomBuildList) return out;
        engine::Transform& list = mgr->roomBuildList->transform();
        // Objects of the same name share one entry, and the last one wins; a test that needs the
        // true number asks for childCount.
        for (int i = 0; i < list.childCount(); ++i)
            out[list.GetChild(i)->gameObject().name()] = list.GetChild(i)->localPosition();
        return out;
    }
    // Declared before the manager and so destroyed after it, since the manager looks records up
    // here.
    std::map<int, Zt::Protobuf::ProTargetDataCfg> records;
    std::unique_ptr<TargetManager> mgr;
};

TEST_F(BattleRun, EachRoomGetsTheNextBuildPlacedUnderOneListThatLeavingTakesAway) {
    targets::LinkComponentTypes();
    battle::LinkComponentTypes();
    ASSERT_TRUE(run.RandomRoomInfos(1));  // entries "1", "Barricade", "Barricade", "0"
    BuildTargets t;
    TargetManager& mgr = *t.mgr;

    mgr.CreateRoomBuild(1);  // build 1: the barrel, a stack of crates, a crate shell and the sandbags
    using Places = std::map<std::string, engine::Vector3>;
    EXPECT_EQ(t.Placed(), (Places{{"Boom_Barrel(Clone)", {7, 0, 18}},
                                  {"Crate_Stack(Clone)", {-5, 0, 16}},
                                  {"Target_CrateShell(Clone)", {2, 0, 10}},
                                  {"Sandbags(Clone)", {3.5f, 0, 7}}}));
    engine::GameObject* list = mgr.roomBuildList.get();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->name(), "RoomBuildList");
    EXPECT_EQ(list->transform().parent(), nullptr) << "at the scene root";
    engine::Transform* crates = list->transform().Find("Crate_Stack(Clone)");
    EXPECT_NEAR(crates->localEulerAngles().y, 45, 1e-3);
    EXPECT_EQ(crates->localScale(), (engine::Vector3{1.2f, 1.2f, 1.2f}));
    // The sandbags are missing from this count: they are a decoration without a target record.
    ASSERT_EQ(mgr.GetRoundTargets(0).size(), 3u) << "the barrel, the stack of crates and the crate shell";
    const auto& barrel = mgr.GetRoundTargets(0).front();
    EXPECT_EQ(barrel->m_targetData.ID, 401);
    EXPECT_EQ(mgr.GetRoundTargets(0).back()->m_targetData.ID, 604);
    EXPECT_FALSE(barrel->IsDead) << "activated";
    EXPECT_TRUE(barrel->gameObject->activeInHierarchy());
    EXPECT_EQ(mgr.fenceObstacleContrl, nullptr) << "no fence in this build";

    // Leaving the room takes the whole build; the next room takes the next entry: room 1's barricade.
    mgr.ClearAll();
    // The list is gone at once, with no frame stepped in between.
    EXPECT_EQ(engine::GameObject::Find("RoomBuildList"), nullptr);
    EXPECT_TRUE(mgr.targets.empty());
    mgr.CreateRoomBuild(1);
    EXPECT_EQ(t.Placed(), (Places{{"Fence_Long(Clone)", {0, 0, 6}}, {"Target_Hanging(Clone)", {3, 4, 14}}}))
        << "two hanging signs, the second on (3, 4, 14)";
    // Three children behind two names, as the two signs share one entry in Placed().
    EXPECT_EQ(mgr.roomBuildList->transform().childCount(), 3);
    ASSERT_NE(mgr.fenceObstacleContrl, nullptr);
    EXPECT_EQ(mgr.fenceObstacleContrl->gameObject().name(), "Fence_Long(Clone)");
    mgr.ClearAll();
    EXPECT_EQ(mgr.fenceObstacleContrl, nullptr) << "the fence went with its build";

    // The third entry is a barricade too; the fourth names no build; then they are used up.
    for (int room : {3, 1, 2}) {
        mgr.CreateRoomBuild(room);
        if (room == 3) {
            EXPECT_EQ(t.Placed().count("Sandbags(Clone)"), 1u);
            EXPECT_EQ(t.Placed().count("Target_CrateShell(Clone)"), 1u);
        } else {
            EXPECT_EQ(mgr.roomBuildList, nullptr) << room;
        }
        mgr.ClearAll();
    }
    EXPECT_EQ(mgr.roomBuildList, nullptr);
    EXPECT_EQ(engine::GameObject::Find("RoomBuildList"), nullptr);

    // A new run's first room starts the entries again.
    ASSERT_TRUE(Load(true));
    mgr.CreateRoomBuild(2);
    EXPECT_EQ(t.Placed().count("Boom_Barrel(Clone)"), 1u) << "entry \"1\" holds whatever the room";
}

TEST_F(BattleRun, ADecorationThatCannotBeMadeIsLeftOutAndTheRestIsPlaced) {
    auto& build = (*root.mutable_roombuilddatas())[1];
    // Replaces the fourth name of build 1, the sandbags. No design.reset() is needed, because the
    // design has not been built yet.
    build.set_blueprintnames(3, "No_Such_Prop");
    ASSERT_TRUE(run.RandomRoomInfos(1));
    BuildTargets t;
    engine::LogCapture log;
    t.mgr->CreateRoomBuild(1);
    // Four less the one that failed: the error ends that object alone, not the build.
    EXPECT_EQ(t.Placed().size(), 3u);
    EXPECT_EQ(t.Placed().count("Boom_Barrel(Clone)"), 1u);
    EXPECT_EQ(t.Placed().count("Crate_Stack(Clone)"), 1u);
    EXPECT_EQ(t.Placed().count("Sandbags(Clone)"), 0u);
    EXPECT_TRUE(log.Has(
        engine::LogType::Error,
        "utils CreateSceneObject blueprint is null blueprint string:Blueprints/Targets/No_Such_Prop"));
}

TEST_F(BattleRun, ARoomTextureReplacesTheRoomMaterialsMainTexture) {
    auto shader = std::make_shared<engine::Shader>("Standard");
    auto mat = std::make_shared<engine::Material>("RoomWall", shader.get());
    auto old = std::make_shared<engine::Texture2D>("Day", 4, 4);
    mat->setMainTexture(old.get());
    engine::Resources::Register("Materials/RoomWall", mat);
    engine::Resources::Register("ScenesTextures/Dusk", std::make_shared<engine::Texture2D>("Dusk", 4, 4));
    // A resource that exists under the texture folder but is of another type; it must be refused
    // like a missing one.
    engine::Resources::Register("ScenesTextures/NotATexture", std::make_shared<engine::TextAsset>("x", "x"));
    ASSERT_TRUE(engine::Blueprints::RegisterScene("Room_Textured",
                                                  "objects:\n"
                                                  "  - name: GoField\n"
                                                  "    components:\n"
                                                  "      - BaseRoomInfo: { roomMat: Materials/RoomWall }\n",
                                                  "Room_Textured.yaml"));
    // With a single room to draw from, every run of this stage loads the textured room.
    auto& stage = (*root.mutable_stagedatas())[3];  // one common room, room 1, twice
    auto& room = (*root.mutable_roomdatas())[1];
    room.set_resname("Room_Textured");
    struct Case {
        const char* texture;
        const char* expected;
    };
    for (const Case c :
         {Case{"", "Day"}, Case{"Missing", "Day"}, Case{"NotATexture", "Day"}, Case{"Dusk", "Dusk"}}) {
        // The material is shared by all cases and keeps its last texture, so it is set back before
        // each of them.
        mat->setMainTexture(old.get());
        room.set_restexturename(c.texture);
        design.reset();
        ASSERT_TRUE(run.RandomRoomInfos(stage.id()));
        ASSERT_TRUE(Load(true)) << c.texture;
        ASSERT_NE(run.roomInfo, nullptr);
        EXPECT_EQ(run.roomInfo->roomMat, mat.get());
        EXPECT_EQ(mat->mainTexture()->name(), c.expected) << c.texture;
        // Unloaded so that the next case loads the scene afresh and applies its own texture name.
        engine::SceneManager::UnloadScene("Room_Textured");
    }
    // Registered resources are global and would be found by later tests.
    engine::Resources::Unregister("Materials/RoomWall");
    engine::Resources::Unregister("ScenesTextures/Dusk");
    engine::Resources::Unregister("ScenesTextures/NotATexture");
}

// Without a hook of its own the run makes each loaded room's "GoField" the kept field, so a field manager
// bound to it takes that room's plugin: the first sample room lights by the garage's light, the next by its
// own, and a room's plugin is gone with its scene.
TEST_F(BattleRun, EachLoadedRoomBecomesTheKeptFieldWithItsOwnPlugin) {
    targets::LinkComponentTypes();
    // Takes out the fixture's hook, so that the run's own handling of the field root is what gets
    // tested.
    run.onFieldRoot = nullptr;
    auto& stage = (*root.mutable_stagedatas())[3];  // one common room, room 1, twice
    (*root.mutable_roomdatas())[1].set_resname("Room_Common_01");
    ASSERT_TRUE(run.RandomRoomInfos(stage.id()));
    ASSERT_TRUE(Load(true));
    ASSERT_TRUE(StaticObjectManager::goField);
    EXPECT_EQ(StaticObjectManager::goField->scene().name(), "Room_Common_01");
    // Finds the kept field by itself when it is created, which is why the room has to be loaded
    // before.
    auto* fields = engine::GameObject::Create("fields")->AddComponent<FieldManager>();
    ASSERT_NE(fields->mField, nullptr);
    EXPECT_EQ(fields->mField->sunDirection(), (engine::Vector3{0.7f, 3.04f, -2.68f})) << "the garage's light";
    EXPECT_EQ(fields->mField->shadowColor(), (engine::Color{0, 0, 0, 0.5f}));

    engine::SceneManager::UnloadScene("Room_Common_01");
    // The scene's objects are gone after this frame, and the reference to the kept field then
    // reads as empty.
    engine::Application::StepFrames(1);
    EXPECT_FALSE(StaticObjectManager::goField) << "the kept field went with its room";
    (*root.mutable_roomdatas())[1].set_resname("Room_Common_02");
    design.reset();
    ASSERT_TRUE(run.RandomRoomInfos(stage.id()));
    ASSERT_TRUE(Load(false));
    // An existing field manager does not follow the change of rooms by itself here; it is bound to
    // the new field by hand.
    fields->BindField(StaticObjectManager::goField.get());
    ASSERT_NE(fields->mField, nullptr);
    EXPECT_EQ(fields->mField->shadowColor(), (engine::Color{0, 0, 0, 0.24f})) << "the harbour's shadow";
    engine::SceneManager::UnloadScene("Room_Common_02");
    // A static reference, emptied so that no later test meets a field of this one.
    StaticObjectManager::goField = nullptr;
}

}  // namespace
