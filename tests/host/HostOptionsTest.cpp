/*
 * Checks how a start's arguments become options and how the transcript words its lines.
 * ParseOptions gives back either a filled set of options or an empty result with the reason in
 * `error`, so good lists are judged by their fields and bad ones by the exact message. The
 * transcript part steps the engine by a fixed time and compares the whole text written, stamps
 * included.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "HostOptions.h"
#include "Transcript.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

using host::ParseOptions;

TEST(HostOptions, ParsesGoodArgumentsAndRejectsBadOnes) {
    std::string error;
    auto o = ParseOptions({"--frames", "30", "--data", "/d", "--persistent", "/p", "--realtime", "--dt",
                           "0.05", "--field", "Range", "--range-level", "3"},
                          error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->frames, 30);
    EXPECT_EQ(o->builtinDataDir, "/d");
    EXPECT_EQ(o->persistentDir, "/p");
    EXPECT_TRUE(o->realtime);
    EXPECT_FLOAT_EQ(o->frameSeconds, 0.05f);
    EXPECT_EQ(o->field, "Range");
    EXPECT_EQ(o->rangeLevel, 3);
    EXPECT_EQ(o->testGroup, 0) << "no option keeps the stored group";

    o = ParseOptions({"--test-group", "6"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->testGroup, 6);
    EXPECT_TRUE(o->testGroupFeatures.empty());
    o = ParseOptions({"--test-group", "7:5,14,19"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->testGroup, 7);
    EXPECT_EQ(o->testGroupFeatures, (std::vector<int>{5, 14, 19}));
    o = ParseOptions({"--platform", "IPhonePlayer"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->platform, "IPhonePlayer");

// Adjacent string literals join, so kGroupNeeds "'7:'" is one message that ends with the refused
// argument in quotes.
#define kGroupNeeds                                                                                        \
    "--test-group needs a group id of 1 or more, optionally ':' and feature numbers separated by commas, " \
    "not "
    struct Bad {
        std::vector<std::string> args;
        const char* message;
    };
    const Bad bad[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number of 0 or more, not 'ten'"},
        {{"--frames", "-1"}, "--frames needs a whole number of 0 or more, not '-1'"},
        {{"--frames", "5x"}, "--frames needs a whole number of 0 or more, not '5x'"},
        {{"--dt", "0"}, "--dt needs seconds above 0 and at most 1, not '0'"},
        {{"--field"}, "--field needs a value"},
        {{"--range-level", "0"}, "--range-level needs a level number of 1 or more, not '0'"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--test-group", "0"}, kGroupNeeds "'0'"},
        {{"--test-group", "7:"}, kGroupNeeds "'7:'"},
        {{"--test-group", "7:5,,19"}, kGroupNeeds "'7:5,,19'"},
        {{"--test-group", "7:5,x"}, kGroupNeeds "'7:5,x'"},
        {{"--test-group", ":19"}, kGroupNeeds "':19'"},
        {{"--platform", "iOS"}, "--platform needs Android or IPhonePlayer, not 'iOS'"},
    };
    for (const auto& b : bad) {
        // Emptied for each row, so a message left by the row before can't pass for this row's own.
        error.clear();
        EXPECT_FALSE(ParseOptions(b.args, error));
        EXPECT_EQ(error, b.message);
    }
#undef kGroupNeeds
}

TEST(HostTranscript, StampsLinesWithFrameAndTimeAndCarriesSceneEvents) {
    std::ostringstream out;
    host::Transcript t(out);
    t.Attach();
    engine::SceneManager::Register("HostTestScene", [](engine::Scene) {});
    // Three steps of 0.5 s give frame 3 and t=1.50. The scene load and the warning follow without
    // another step, so both carry that stamp. The numbers hold only if the engine's frame count
    // and time stand at zero when the test begins.
    engine::Application::StepFrames(3, 0.5f);
    engine::SceneManager::LoadScene("HostTestScene");
    engine::Debug::LogWarning("careful");
    // `t` and `out` are locals that end with the test; a sink that ignores its entries takes over
    // before they go.
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    EXPECT_EQ(out.str(),
              "[frame 3 t=1.50] scene: loaded HostTestScene\n"
              "[frame 3 t=1.50] warning: careful\n");
}
