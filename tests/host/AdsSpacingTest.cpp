// The merge board at level 7: every panel close asks for an interstitial, and the ones that play are at least
// the spacing apart in game time, with the game clock following the frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "support/HostProcess.h"

#if defined(SKARNWELL_HOST_BINARY) && defined(SKARNWELL_TEST_BUILTIN_DIR) && defined(SKARNWELL_CONTENT_DIR)

namespace {
namespace fs = std::filesystem;

// The game time of each line of the transcript that contains `what`.
std::vector<double> TimesOf(const std::string& transcript, const std::string& what) {
    std::vector<double> out;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);) {
        if (line.find(what) == std::string::npos) continue;
        auto t = line.find(" t=");
        if (t != std::string::npos) out.push_back(std::stod(line.substr(t + 3)));
    }
    return out;
}
}  // namespace

TEST(AdsSpacing, InterstitialsAfterMergePanelsPlayNoCloserThanTheSpacing) {
    const fs::path root = fs::path(engine::Application::temporaryCachePath()) / "ads-spacing";
    fs::remove_all(root);
    std::string transcript;
    for (const auto& [script, gameClock] :
         {std::pair{"merge-tutorial.txt", false}, {"ads-spacing.txt", true}}) {
        std::vector<std::string> args = {
            "--data",       SKARNWELL_TEST_BUILTIN_DIR,
            "--persistent", (root / "player").string(),
            "--script",     std::string(SKARNWELL_CONTENT_DIR) + "/scripts/" + script};
        if (gameClock) args.push_back("--game-clock");
        ASSERT_EQ(
            testsupport::RunHost(SKARNWELL_HOST_BINARY, args, (root / script).string() + ".out", transcript),
            0)
            << transcript;
    }
    const auto closes = TimesOf(transcript, "script: press PopUpWindows/SpeedPanel(Clone)/BtnClose");
    const auto shown = TimesOf(transcript, "service: ads.ShowInterstitial");
    ASSERT_EQ(closes.size(), 5u) << transcript;
    ASSERT_GE(shown.size(), 2u) << "the spacing passes twice in the script\n" << transcript;
    EXPECT_LT(shown.size(), closes.size()) << "closes within the spacing play nothing";
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i] - shown[i - 1], 180.0) << transcript;
}

#endif
