// The battle run over the sample stages and room scenes of content/: the run's answers, the additive room
// load with its held first activation, the paths and doors of a loaded room, and rooms that lack them.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "battle/BattleRoomManager.h"
#include "data/DesignData.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"

namespace {

using tarnix::data::MonsterType;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Host : engine::Component {};

class BattleRun : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        for (const char* file : {"/design/stages.txtpb", "/design/monsters.txtpb"})
            ASSERT_TRUE(google::protobuf::TextFormat::MergeFromString(
                ReadFile(std::string(SKARNWELL_CONTENT_DIR) + file), &root));
        run.Reset();
        run.design = [this] { return design ? design : design = tarnix::DesignData::FromRoot(root); };
        run.onLoadProgress = [this](float p) { progress.push_back(p); };
        run.clearDrops = [this] { ++dropClears; };
        run.onFieldRoot = [this](engine::GameObject* g) { fieldRoot = g; };
        BaseRoomInfo::unlimitedFirepower = nullptr;
    }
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
        for (int i = 0; i < holdFrames; ++i) engine::Application::Step(1.0f / 60);
        if (run.operation) run.operation->allowSceneActivation = true;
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
    engine::Random::InitState(7);
    ASSERT_TRUE(run.RandomRoomInfos(1));
    ASSERT_EQ(run.roomList().size(), 5u);
    EXPECT_EQ(run.curRoomIndex(), 0);
    EXPECT_EQ(run.roomList().back().roomData.roomtype(), tarnix::data::BossRoom);
    EXPECT_EQ(run.GetTargets(4, 0), (std::vector<int>{201}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(run.isFinishAllRoom()) << i;
        EXPECT_EQ(run.GetMaxRound(), run.roomList()[i].GetMaxRound());
        run.ChangeRoom();
    }
    EXPECT_TRUE(run.isFinishAllRoom());
    EXPECT_EQ(run.GetTargets(5, 0), std::vector<int>{});
    EXPECT_EQ(run.GetTargets(-1, 0), std::vector<int>{});
    run.ChangeRoom();
    EXPECT_EQ(run.GetCurRoomData(), nullptr);
    EXPECT_EQ(run.GetMaxRound(), 0);
}

TEST_F(BattleRun, MonsterHitPointsFollowTheStageLevelOfTheType) {
    EXPECT_EQ(run.GetMonsterHp(MonsterType::Enemy, 101), 0);  // no run yet
    auto& stage = (*root.mutable_stagedatas())[1];
    struct Case {
        int commonLevel, bossLevel;
        MonsterType type;
        int expected;
    };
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
    for (int stage : {99, 2}) {
        engine::LogCapture log;
        (*root.mutable_stagedatas())[2].set_commonroomcount(3);
        design.reset();
        EXPECT_FALSE(run.RandomRoomInfos(stage)) << stage;
        EXPECT_TRUE(run.roomList().empty());
        EXPECT_TRUE(log.Count(engine::LogType::Error) > 0);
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
    host->StartCoroutine(run.LoadBattleRoom(true, [&] { done = true; }));
    engine::Application::StepFrames(20);
    EXPECT_FALSE(done);  // held at 0.9 until the loading screen reaches 100
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(dropClears, 1);
    run.operation->allowSceneActivation = true;
    ASSERT_TRUE(engine::Application::StepUntil([&] { return done; }, 10));
    ASSERT_NE(run.roomInfo, nullptr);
    EXPECT_EQ(fieldRoot, &run.roomInfo->gameObject());
    EXPECT_EQ(fieldRoot->scene().name(), run.GetCurRoomData()->roomData.resname());

    progress.clear();
    const std::string first = run.GetCurRoomData()->roomData.resname();
    engine::SceneManager::UnloadScene(run.GetBattleRoomScene().name());
    run.ChangeRoom();
    EXPECT_TRUE(Load(false, 0));  // later rooms activate as soon as they are loaded
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(dropClears, 1);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName(run.GetCurRoomData()->roomData.resname()).isLoaded());
}

TEST_F(BattleRun, RoomBuildsAreUsedOneLoadAtATimeAndStartAgainWithTheNextRun) {
    ASSERT_TRUE(run.RandomRoomInfos(1));  // entries "1", "Barricade", "Barricade", "0"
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
    EXPECT_EQ(first[2], 4);
    EXPECT_EQ(first[3], -1);  // a key of 0 gives no build
    EXPECT_EQ(first[4], -1);  // used up
    ASSERT_TRUE(Load(true));
    EXPECT_EQ(run.buildIndex(), 0);
    EXPECT_EQ(run.GetRoomBuild(1)->id(), 1);
    EXPECT_EQ(run.GetVecterFromStr("1.5&0&-2"), (engine::Vector3{1.5f, 0, -2}));
    EXPECT_EQ(run.GetVecterFromStr("1.5&0"), (engine::Vector3{}));
}

TEST_F(BattleRun, AwardBoxesAndSoldiersAreDrawnAfreshEachCall) {
    ASSERT_TRUE(run.RandomRoomInfos(1));  // boxes 1 to 2 of 501, 502, 503; soldiers 2 or 3 of 101-103
    std::set<std::size_t> counts;
    for (int seed = 0; seed < 60; ++seed) {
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
    EXPECT_EQ(run.GetDropIdByType(MonsterType::ZombieBoss), 0);
}

TEST_F(BattleRun, EachDoorWaitsForTheLongestWalkThroughItInEachWave) {
    auto& stage = (*root.mutable_stagedatas())[1];
    stage.clear_commonenemywaves();
    (*stage.mutable_commonenemywaves())[2] = 100;  // waves 0 and 1
    for (bool unlimited : {false, true}) {
        BaseRoomInfo::unlimitedFirepower = [unlimited] { return unlimited; };
        if (run.GetCurRoomData()) engine::SceneManager::UnloadScene(run.GetBattleRoomScene().name());
        design.reset();
        engine::Random::InitState(4);
        ASSERT_TRUE(run.RandomRoomInfos(1));
        while (run.GetCurRoomData()->roomData.roomtype() != tarnix::data::CommonRoom) run.ChangeRoom();
        ASSERT_TRUE(Load(true));
        ASSERT_NE(run.roomInfo, nullptr);
        run.MatchPathForEnemy();
        BaseRoomInfo& room = *run.roomInfo;
        ASSERT_EQ(room.allPaths[1].size(), 2u);
        int left = room.allPaths[1][0]->roomDoor->GetInstanceID();
        int right = room.allPaths[1][1]->roomDoor->GetInstanceID();
        const float expected[2][2][2] = {{{3.5f, 4}, {3.5f, 6}}, {{2.5f, 3}, {2.5f, 4}}};
        for (int wave : {0, 1}) {
            EXPECT_FLOAT_EQ(run.GetDoorDuring(wave, left), expected[unlimited][wave][0]);
            EXPECT_FLOAT_EQ(run.GetDoorDuring(wave, right), expected[unlimited][wave][1]);
        }
        EXPECT_EQ(run.GetDoorDuring(0, room.bossDoorNode->GetInstanceID()), 0);
        EXPECT_EQ(run.GetDoorDuring(7, left), 0);
        EXPECT_EQ(room.allPaths[1][0]->Points().size(), 3u);
        EXPECT_TRUE(room.allPaths[1][0]->Points().back()->attackNextPoint);
    }
}

TEST_F(BattleRun, APathABoxTakesIsGoneForOtherBoxesAndForMonsters) {
    ASSERT_TRUE(run.RandomRoomInfos(1));
    ASSERT_TRUE(Load(true));
    ASSERT_NE(run.roomInfo, nullptr);
    BaseRoomInfo& room = *run.roomInfo;
    EXPECT_FALSE(room.HasBoxPath(2));
    auto& boxes = room.GetAllBoxPaths(2);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(room.HasBoxPath(2));
    room.RemoveBoxPath(2, boxes[0]);
    EXPECT_TRUE(room.GetAllBoxPaths(2).empty());
    EXPECT_TRUE(room.allPaths[2].empty());
    EXPECT_TRUE(room.GetAllBoxPaths(5).empty());
    room.ClearBoxPathForStage();
    EXPECT_FALSE(room.HasBoxPath(2));
}

// A room scene without its room object, or a scene that is not there at all, still completes the load: the
// run goes on without paths, every door time is 0 and the waves come at once.
TEST_F(BattleRun, ARoomWithoutItsRoomInfoNeverStallsTheRun) {
    engine::SceneManager::Register("Room_Bare", [](engine::Scene) { engine::GameObject::Create("Floor"); });
    for (const char* scene : {"Room_Bare", "Room_Nowhere"}) {
        for (auto& [id, room] : *root.mutable_roomdatas()) room.set_resname(scene);
        design.reset();
        engine::LogCapture log;
        ASSERT_TRUE(run.RandomRoomInfos(1));
        EXPECT_TRUE(Load(true)) << scene;
        EXPECT_EQ(run.roomInfo, nullptr);
        EXPECT_EQ(fieldRoot, nullptr);
        EXPECT_TRUE(log.Contains("battleRoomManager LoadBattleRoom no room info in scene")) << scene;
        run.MatchPathForEnemy();
        EXPECT_EQ(run.GetDoorDuring(0, 1), 0);
        EXPECT_FALSE(run.GetCurTargets(0).empty() && run.GetMaxRound() > 0);
    }
}

TEST_F(BattleRun, OnlyAnOpenDoorClosesAndItClosesWhenItsClipHasPlayedBack) {
    std::vector<std::string> sounds;
    BattleRoomDoorCtrl::soundOn = [] { return true; };
    BattleRoomDoorCtrl::playSound = [&](const std::string& s) { sounds.push_back(s); };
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
    door->mDoorState = DoorState::Opened;
    door->OnCloseTheDoor();
    EXPECT_EQ(door->mDoorState, DoorState::Playing);
    EXPECT_FLOAT_EQ(anim->GetState("DoorOpen")->speed(), -1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"tiemen"}));
    door->OnCloseTheDoor();  // while playing
    EXPECT_EQ(sounds.size(), 1u);
    engine::Application::StepFrames(20);
    EXPECT_EQ(door->mDoorState, DoorState::Playing);
    engine::Application::StepFrames(20);
    EXPECT_EQ(door->mDoorState, DoorState::Closed);
    BattleRoomDoorCtrl::soundOn = nullptr;
    BattleRoomDoorCtrl::playSound = nullptr;
}

}  // namespace
