// Test entry: every test starts from a fresh engine in its own folders, with the log kept quiet unless
// SKARNWELL_TEST_LOG is set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Random.h"

namespace {
// Wraps each test: new folders and an engine reset before it, another reset after it, so objects
// left by one test do not reach the next.
class FreshEngine : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& info) override {
        namespace fs = std::filesystem;
        // The process id keeps test runs going on at the same time out of each other's folders.
        fs::path root = fs::temp_directory_path() / ("skarnwell-test-" + std::to_string(::getpid())) /
                        (std::string(info.test_suite_name()) + "." + info.name());
        // Clears what an earlier run with the same id or a repeat of the test left behind.
        fs::remove_all(root);
        fs::create_directories(root / "persistent");
        fs::create_directories(root / "streaming");
        fs::create_directories(root / "cache");
        engine::Application::setPersistentDataPath((root / "persistent").string());
        engine::Application::setStreamingAssetsPath((root / "streaming").string());
        engine::Application::setTemporaryCachePath((root / "cache").string());
        // Unlike the other three, this folder is only named, not created.
        engine::Application::setDataPath((root / "data").string());
        engine::Application::Reset();
        // A fixed seed gives each test the same engine random numbers, whatever ran before it.
        engine::Random::InitState(12345);
    }
    void OnTestEnd(const ::testing::TestInfo&) override { engine::Application::Reset(); }
};
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("SKARNWELL_TEST_LOG")) engine::Debug::SetSink([](const engine::LogEntry&) {});
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEngine);
    int rc = RUN_ALL_TESTS();
    // With an error code, a failed cleanup does not throw and the tests' result is still returned.
    std::error_code ec;
    std::filesystem::remove_all(
        std::filesystem::temp_directory_path() / ("skarnwell-test-" + std::to_string(::getpid())), ec);
    return rc;
}
