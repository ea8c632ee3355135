// The demo killed at random moments and started again each time: nothing saved is lost or torn.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "HostRuns.h"
#include "engine/Application.h"
#include "support/HostProcess.h"

#if defined(SKARNWELL_HOST_BINARY) && defined(SKARNWELL_TEST_BUILTIN_DIR)

namespace {
namespace fs = std::filesystem;

struct Account {
    bool complete = false;
    std::vector<long long> amounts;
    std::set<std::string> weapons;
};

// The closing account's lines: every "name=number" and the weapons owned.
Account ReadAccount(const std::string& output) {
    Account a;
    std::istringstream in(output);
    static const std::regex amount(R"((\w+)=(-?\d+))");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("balances ", 0) == 0 || line.rfind("merge board ", 0) == 0) {
            for (std::sregex_iterator m(line.begin(), line.end(), amount), end; m != end; ++m)
                a.amounts.push_back(std::stoll((*m)[2]));
        } else if (line.rfind("weapons owned: ", 0) == 0) {
            a.complete = true;
            std::istringstream ids(line.substr(15));
            for (std::string id; ids >> id;)
                if (id != "none") a.weapons.insert(id);
        }
    }
    return a;
}

}  // namespace

TEST(KillAnywhere, TheDemoKilledAtFiftyMomentsLosesNothing) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a hundred whole runs of the host: the default build's run covers the files' safety";
#endif
    const fs::path root = fs::path(engine::Application::temporaryCachePath()) / "kill";
    fs::create_directories(root);
    const std::string persistent = (root / "persistent").string();
    const std::vector<std::string> args = {"--data", SKARNWELL_TEST_BUILTIN_DIR, "--persistent", persistent};
    const std::string log = (root / "out.txt").string();
    // The start after a kill only looks: it logs in, waits for the main screen and ends with the closing
    // account.
    const std::string look = (root / "look.txt").string();
    std::ofstream(look) << "until-interactable KpLoginPanel(Clone)/LoginBtn 5000\n"
                           "press KpLoginPanel(Clone)/LoginBtn\n"
                           "until-interactable GameRootNew(Clone)/TopBar/BtnShop 3000\n"
                           "quit\n";
    std::vector<std::string> restart = args;
    restart.insert(restart.end(), {"--script", look});

    // One whole run first: its wall time bounds the kill moments.
    std::string output;
    auto begin = std::chrono::steady_clock::now();
    ASSERT_EQ(testsupport::RunHost(SKARNWELL_HOST_BINARY, args, log, output), 0) << output;
    auto whole =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
    Account last = ReadAccount(output);
    ASSERT_TRUE(last.complete) << output;

    std::mt19937 random(20261231);
    std::uniform_int_distribution<long long> moment(0, whole.count() * 11 / 10);
    for (int kill = 0; kill < 50; ++kill) {
        {
            testsupport::HostProcess killed(SKARNWELL_HOST_BINARY, args, (root / "killed.txt").string());
            ASSERT_TRUE(killed.started());
            std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
            killed.Kill();
        }
        ASSERT_EQ(testsupport::RunHost(SKARNWELL_HOST_BINARY, restart, log, output), 0)
            << "restart after kill " << kill << ":\n"
            << output;
        EXPECT_NE(output.find("notification: ready"), std::string::npos)
            << "no main screen after kill " << kill;
        auto errors = hosttest::UnexpectedErrors(output);
        EXPECT_TRUE(errors.empty()) << "after kill " << kill << ": " << errors.front();
        Account now = ReadAccount(output);
        ASSERT_TRUE(now.complete) << output;
        for (long long v : now.amounts) EXPECT_GE(v, 0) << "after kill " << kill;
        for (const auto& w : last.weapons)
            EXPECT_TRUE(now.weapons.count(w)) << "weapon " << w << " lost after kill " << kill;
        last = now;
    }
}

#endif
