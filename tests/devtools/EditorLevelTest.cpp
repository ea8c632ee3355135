// The editor level loader waits for the loaded configuration, puts its records in place and starts the level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "config/DataServiceCfgs.h"
#include "devtools/EditorBattleLevelProxy.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "frame/core/Core.h"
#include "frame/core/HostFacade.h"
#include "frame/core/IDataCore.h"

namespace {

struct ReadyCore : ZtCore::IDataCore {
    bool ready = false;
    void ReadLocalFile() override {}
    bool DataReady() const override { return ready; }
    void asyncSavePlayer(std::function<void()>) override {}
};

struct EditorLevelLoader : ::testing::Test {
    ReadyCore core;
    ZtCore::Init_Phase oldPhase = ZtCore::Core::phase;
    ZtCore::IDataCore* oldCore = ZtCore::Core::DCore;
    void SetUp() override {
        // Empty tables in place of the loaded ones.
        auto dir =
            std::filesystem::path(engine::Application::persistentDataPath()) / "ReadWritePath" / "Config";
        std::filesystem::create_directories(dir);
        for (const char* table : {"FieldShapeData", "FieldData", "ChallengeData"})
            std::ofstream(dir / (std::string(table) + ".cfg"));
        ZtCore::Core::phase = ZtCore::Init_Phase::phase_finish;
        ZtCore::Core::DCore = &core;
    }
    void TearDown() override {
        ZtCore::Core::phase = oldPhase;
        ZtCore::Core::DCore = oldCore;
    }
};

}  // namespace

TEST_F(EditorLevelLoader, StartsTheEditedLevelOnceTheDataIsReady) {
    auto shape = std::make_shared<Zt::Protobuf::ProFieldShapeDataCfg>();
    shape->ID = 77;
    shape->ResourceName = "archery";
    engine::LogCapture quiet;
    tarnix::DataServiceCfgs::fieldShapeCfgs().Set(77, shape);

    std::vector<std::string> sent;
    auto watch = ZtCore::HostFacade::Instance().AddWatcher(
        [&](const ZtCore::Notification& n) { sent.push_back(n.Name()); });
    auto* loader = engine::GameObject::Create("editor")->AddComponent<tarnix::EditorBattleLevelProxy>();
    loader->challengeCfg = std::make_shared<Zt::Protobuf::ProChallengeData>();
    loader->challengeCfg->ID = 901;
    loader->challengeCfg->FieldID = 55;
    loader->fieldCfg = std::make_shared<Zt::Protobuf::ProFieldDataCfg>();
    loader->fieldCfg->ID = 55;
    loader->fieldCfg->FieldShapeID = 77;

    engine::Application::StepFrames(10);
    EXPECT_EQ(loader->outcome(), tarnix::EditorBattleLevelProxy::Outcome::Waiting);
    EXPECT_TRUE(sent.empty());

    core.ready = true;
    engine::Application::StepFrames(2);
    EXPECT_EQ(loader->outcome(), tarnix::EditorBattleLevelProxy::Outcome::Started);
    EXPECT_EQ(tarnix::DataServiceCfgs::challengeDataCfgs().at(901), loader->challengeCfg);
    EXPECT_EQ(tarnix::DataServiceCfgs::fieldDataCfgs().at(55), loader->fieldCfg);
    // The loader's routine runs on: the proxy's ends only with it (here its field is not in the content,
    // so the loader gives up and says so).
    for (int i = 0; i < 600 && loader->outcome() == tarnix::EditorBattleLevelProxy::Outcome::Started; ++i)
        engine::Application::StepFrames(1);
    EXPECT_EQ(loader->outcome(), tarnix::EditorBattleLevelProxy::Outcome::LoaderEnded);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "loading"), sent.end());
}

TEST_F(EditorLevelLoader, StopsWithALogLineWithoutItsRecordsOrTheirShape) {
    core.ready = true;
    engine::LogCapture log;
    auto* bare = engine::GameObject::Create("bare")->AddComponent<tarnix::EditorBattleLevelProxy>();
    auto* shapeless = engine::GameObject::Create("shapeless")->AddComponent<tarnix::EditorBattleLevelProxy>();
    shapeless->challengeCfg = std::make_shared<Zt::Protobuf::ProChallengeData>();
    shapeless->fieldCfg = std::make_shared<Zt::Protobuf::ProFieldDataCfg>();
    shapeless->fieldCfg->FieldShapeID = 123456;
    engine::Application::StepFrames(2);
    EXPECT_EQ(bare->outcome(), tarnix::EditorBattleLevelProxy::Outcome::MissingRecord);
    EXPECT_EQ(shapeless->outcome(), tarnix::EditorBattleLevelProxy::Outcome::MissingShape);
    EXPECT_TRUE(log.Contains("no field shape 123456"));
}
