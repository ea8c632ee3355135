// The shop's play script run by the host and killed at many moments, each time on fresh player files, then
// the host started again on them: the weapon is either bought and paid once or not bought and not paid, no
// balance is below zero, and the restart reads its files (or their last good copies) without a fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "HostRuns.h"
#include "engine/Application.h"
#include "support/HostProcess.h"

#if defined(SKARNWELL_HOST_BINARY) && defined(SKARNWELL_TEST_BUILTIN_DIR) && defined(SKARNWELL_CONTENT_DIR)

namespace {
namespace fs = std::filesystem;

// What a start after the kill finds.
struct Found {
    bool complete = false;
    long long dollars = -1;
    std::vector<long long> amounts;
    bool owns42 = false;
};

Found Read(const std::string& output) {
    Found f;
    static const std::regex amount(R"((\w+)=(-?\d+))");
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("balances ", 0) == 0) {
            for (std::sregex_iterator m(line.begin(), line.end(), amount), end; m != end; ++m) {
                f.amounts.push_back(std::stoll((*m)[2]));
                if ((*m)[1] == "dollars") f.dollars = std::stoll((*m)[2]);
            }
        } else if (line.rfind("weapons owned: ", 0) == 0) {
            f.complete = true;
            std::istringstream ids(line.substr(15));
            for (std::string id; ids >> id;) f.owns42 |= id == "42";
        }
    }
    return f;
}

}  // namespace

TEST(ShopKill, AKilledPurchaseIsPaidAndGrantedOnceOrNotAtAll) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "eighty whole runs of the host: the default build's run covers the files' safety";
#endif
    const fs::path root = fs::path(engine::Application::temporaryCachePath()) / "shop-kill";
    fs::create_directories(root);
    const std::string shop = std::string(SKARNWELL_CONTENT_DIR) + "/scripts/shop-purchase.txt";
    // The start after the kill only looks: it logs in and ends with the closing account.
    const std::string look = (root / "look.txt").string();
    std::ofstream(look) << "until-interactable KpLoginPanel(Clone)/LoginBtn 5000\n"
                           "press KpLoginPanel(Clone)/LoginBtn\n"
                           "until-interactable GameRootNew(Clone)/BtnLevel 600\n"
                           "quit\n";
    // The shop script's group, whose shop button opens the weapon shop; the group stays with the files.
    auto args = [&](const std::string& persistent, const std::string& script) {
        return std::vector<std::string>{"--data",       SKARNWELL_TEST_BUILTIN_DIR,
                                        "--persistent", persistent,
                                        "--script",     script,
                                        "--test-group", "8:12",
                                        "--quiet"};
    };
    const std::string log = (root / "out.txt").string();

    // The balances a new player starts with, and one whole run: its wall time bounds the kill moments, its
    // end is the bought state.
    std::string output;
    ASSERT_EQ(testsupport::RunHost(SKARNWELL_HOST_BINARY, args((root / "new").string(), look), log, output),
              0);
    const Found fresh = Read(output);
    ASSERT_TRUE(fresh.complete) << output;
    auto begin = std::chrono::steady_clock::now();
    ASSERT_EQ(testsupport::RunHost(SKARNWELL_HOST_BINARY, args((root / "whole").string(), shop), log, output),
              0);
    const auto whole =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
    const Found bought = Read(output);
    ASSERT_TRUE(bought.complete && bought.owns42) << output;
    ASSERT_EQ(bought.dollars, 100);
    // Not bought: a new player's dollars, the script's 500, or 900 after the payout.
    const std::vector<long long> unpaid = {fresh.dollars, 500, 900};

    std::mt19937 random(20261231);
    std::uniform_int_distribution<long long> moment(0, whole.count() * 11 / 10);
    int boughtRuns = 0, unboughtRuns = 0;
    for (int kill = 0; kill < 40; ++kill) {
        const std::string persistent = (root / ("p" + std::to_string(kill))).string();
        {
            testsupport::HostProcess killed(SKARNWELL_HOST_BINARY, args(persistent, shop),
                                            (root / "killed.txt").string());
            ASSERT_TRUE(killed.started());
            std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
            killed.Kill();
        }
        ASSERT_EQ(testsupport::RunHost(SKARNWELL_HOST_BINARY, args(persistent, look), log, output), 0)
            << "restart after kill " << kill << ":\n"
            << output;
        const auto errors = hosttest::UnexpectedErrors(output);
        EXPECT_TRUE(errors.empty()) << "after kill " << kill << ": " << errors.front();
        const Found now = Read(output);
        ASSERT_TRUE(now.complete) << output;
        for (long long v : now.amounts) EXPECT_GE(v, 0) << "after kill " << kill;
        if (now.owns42) {
            ++boughtRuns;
            EXPECT_EQ(now.dollars, 100) << "bought, so paid once, after kill " << kill;
        } else {
            ++unboughtRuns;
            EXPECT_NE(std::find(unpaid.begin(), unpaid.end(), now.dollars), unpaid.end())
                << "not bought, so not paid: dollars " << now.dollars << " after kill " << kill;
        }
        fs::remove_all(persistent);
    }
    // The moments fall on both sides of the purchase.
    EXPECT_GT(boughtRuns, 0);
    EXPECT_GT(unboughtRuns, 0);
}

#endif
