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

// `amounts` keeps the numbers in the order printed, without their names. `complete` tells a run
// that reached its account from one that ended before it.
struct Account {
    bool complete = false;
    std::vector<long long> amounts;
    std::set<std::string> weapons;
};

// The closing account's lines: every "name=number" and the weapons owned.
Account ReadAccount(const std::string& output) {
    Account a;
    std::istringstream in(output);
    // Group 2 is the number with its sign: "a=12 b=-3" yields 12 and then -3, so a negative
    // balance is read as negative and not lost.
    static const std::regex amount(R"((\w+)=(-?\d+))");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("balances ", 0) == 0 || line.rfind("merge board ", 0) == 0) {
            for (std::sregex_iterator m(line.begin(), line.end(), amount), end; m != end; ++m)
                a.amounts.push_back(std::stoll((*m)[2]));
        } else if (line.rfind("weapons owned: ", 0) == 0) {
            // Only the weapons line sets this; output with balances but no weapons line counts as
            // incomplete.
            a.complete = true;
            // 15 is the length of "weapons owned: ". What follows is split at spaces, and the word
            // "none" leaves the set empty.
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
    // The temporary stream closes at the end of this statement, so the script is whole on disk
    // before a host reads it.
    std::ofstream(look) << "until-interactable KpLoginPanel(Clone)/LoginBtn 5000\n"
                           "press KpLoginPanel(Clone)/LoginBtn\n"
                           "until-interactable GameRootNew(Clone)/TopBar/BtnShop 3000\n"
                           "quit\n";
    auto withFolder = [](const std::string& folder) {
        return std::vector<std::string>{"--data", SKARNWELL_TEST_BUILTIN_DIR, "--persistent", folder};
    };

    // One whole run first: its wall time bounds the kill moments.
    std::string output;
    auto begin = std::chrono::steady_clock::now();
    ASSERT_EQ(testsupport::RunHost(SKARNWELL_HOST_BINARY, args, log, output), 0) << output;
    auto whole =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
    const Account first = ReadAccount(output);
    ASSERT_TRUE(first.complete) << output;

    // Five chains of ten kills at once, each on its own copy of the player files and killed and started again
    // in turn, so that the fifty kills take the time of ten.
    auto chain = [&](int c) {
        // The chains run on threads of their own and only read what they share (`persistent`,
        // `look`, `first`, `whole`). Whatever they write has the chain's number in its name; a
        // shared output file would mix their accounts.
        const fs::path folder = root / ("chain" + std::to_string(c));
        // A folder left by an earlier run goes first, as a plain fs::copy fails on files that
        // already exist.
        fs::remove_all(folder);
        fs::copy(persistent, folder, fs::copy_options::recursive);
        const std::vector<std::string> run = withFolder(folder.string());
        std::vector<std::string> restart = run;
        restart.insert(restart.end(), {"--script", look});
        const std::string killedOut = (root / ("killed" + std::to_string(c) + ".txt")).string();
        const std::string lookOut = (root / ("look" + std::to_string(c) + ".txt")).string();
        // A fixed seed for each chain repeats the same draws for the same bounds, while the point
        // the host has reached by then still varies with the machine's load.
        std::mt19937 random(20261231 + c);
        // The upper bound is 110% of the measured run: 2,000,000 µs gives moments up to 2,200,000.
        // Kills can thus fall anywhere from the process's first instant to just after a normal
        // end.
        std::uniform_int_distribution<long long> moment(0, whole.count() * 11 / 10);
        Account last = first;
        for (int k = 0; k < 10; ++k) {
            // Numbers the kills 0 to 49 over all chains for the messages: chain 3, k 4 is kill 34.
            const int kill = c * 10 + k;
            {
                // The block ends this object's life before the restart below opens the same player
                // files.
                testsupport::HostProcess killed(SKARNWELL_HOST_BINARY, run, killedOut);
                ASSERT_TRUE(killed.started());
                std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
                killed.Kill();
            }
            std::string out;
            // A failed ASSERT returns from the lambda only: this chain stops, the others go on,
            // and the joins below are still reached.
            ASSERT_EQ(testsupport::RunHost(SKARNWELL_HOST_BINARY, restart, lookOut, out), 0)
                << "restart after kill " << kill << ":\n"
                << out;
            EXPECT_NE(out.find("notification: ready"), std::string::npos)
                << "no main screen after kill " << kill;
            // `errors.front()` in the message is evaluated only when the check fails, which is
            // when the list has an entry.
            auto errors = hosttest::UnexpectedErrors(out);
            EXPECT_TRUE(errors.empty()) << "after kill " << kill << ": " << errors.front();
            Account now = ReadAccount(out);
            ASSERT_TRUE(now.complete) << out;
            // Balances are only held to zero or more, not to the earlier figures, since the killed
            // run may have earned or spent before it died.
            for (long long v : now.amounts) EXPECT_GE(v, 0) << "after kill " << kill;
            for (const auto& w : last.weapons)
                EXPECT_TRUE(now.weapons.count(w)) << "weapon " << w << " lost after kill " << kill;
            // The bar rises with each restart: a weapon first seen after kill 3 must still be
            // there after kill 4. Weapons may be added but never go missing.
            last = now;
        }
    };
    std::vector<std::thread> chains;
    for (int c = 0; c < 5; ++c) chains.emplace_back(chain, c);
    // Joined before the test returns, as the threads use the lambda and the locals it captures by
    // reference.
    for (auto& t : chains) t.join();
}

#endif
