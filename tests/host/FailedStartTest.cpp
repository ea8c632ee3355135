// A start that stops at the failure screen writes nothing over the player's files: the next good start
// finds the player as the last good start left it, or a new player's weapons on a first install.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "support/HostProcess.h"

#if defined(SKARNWELL_HOST_BINARY) && defined(SKARNWELL_TEST_BUILTIN_DIR)

namespace {
namespace fs = std::filesystem;

// The line of the closing account that starts with `prefix`, or "" when there is none.
std::string AccountLine(const std::string& output, const std::string& prefix) {
    for (std::size_t at = 0; (at = output.find(prefix, at)) != std::string::npos; ++at)
        if (at == 0 || output[at - 1] == '\n') return output.substr(at, output.find('\n', at) - at);
    return {};
}

}  // namespace

TEST(FailedStart, WritesNothingOverThePlayersFiles) {
    const fs::path root = fs::path(engine::Application::temporaryCachePath()) / "failed-start";
    const fs::path builtin = root / "builtin", persistent = root / "player";
    fs::create_directories(root);
    fs::copy(SKARNWELL_TEST_BUILTIN_DIR, builtin, fs::copy_options::recursive);
    const fs::path archive = builtin / "ReadWritePath.zip", whole = root / "ReadWritePath.zip";
    fs::copy_file(archive, whole);
    const std::string look = (root / "look.txt").string(), wait = (root / "wait.txt").string();
    std::ofstream(look) << "until-interactable KpLoginPanel(Clone)/LoginBtn 5000\n"
                           "press KpLoginPanel(Clone)/LoginBtn\n"
                           "until-interactable GameRootNew(Clone)/BtnLevel 600\n"
                           "quit\n";
    const std::string retry = "RoomIsFullRoot(Clone)/Panel/BtnRetry";
    std::ofstream(wait) << "until-interactable " << retry << " 600\nquit\n";
    auto run = [&](const std::string& script, bool quiet) {
        std::vector<std::string> args{
            "--data", builtin.string(), "--persistent", persistent.string(), "--script", script};
        if (quiet) args.emplace_back("--quiet");
        std::string output;
        testsupport::RunHost(SKARNWELL_HOST_BINARY, args, (root / "out.txt").string(), output);
        return output;
    };
    // The install's archive damaged and a table it would restore missing: the start cannot read the tables.
    auto failingStart = [&] {
        fs::remove(persistent / "ReadWritePath/Config/Sound.cfg");
        fs::resize_file(archive, fs::file_size(whole) - 10);
        const std::string output = run(wait, false);
        fs::copy_file(whole, archive, fs::copy_options::overwrite_existing);
        // The player is met by the failure screen and its retry button.
        EXPECT_NE(output.find("the start stops at the failure screen"), std::string::npos) << output;
        EXPECT_EQ(output.find("gave up waiting"), std::string::npos) << output;
        return output;
    };

    // A first install that fails leaves no player behind, so the next start makes a new player.
    std::string failed = failingStart();
    EXPECT_NE(AccountLine(failed, "no account: "), "") << failed;
    EXPECT_FALSE(fs::exists(persistent / "player.bin"));
    std::string good = run(look, true);
    const std::string owned = AccountLine(good, "weapons owned: ");
    EXPECT_EQ(owned, "weapons owned: 1 23 40") << good;

    // A later start that fails changes nothing the good one left.
    const std::string balances = AccountLine(good, "balances ");
    failed = failingStart();
    EXPECT_EQ(AccountLine(failed, "weapons owned: "), "") << failed;
    good = run(look, true);
    EXPECT_EQ(AccountLine(good, "weapons owned: "), owned) << good;
    EXPECT_EQ(AccountLine(good, "balances "), balances) << good;
}

#endif
