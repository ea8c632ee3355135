// What the host tests share: a content script played in this process with the transcript's lines, and the
// reading of a child host's output (its error lines, its closing account).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "FrameLoop.h"
#include "GameHookWiring.h"
#include "PlayScript.h"
#include "RandomPlay.h"
#include "Scenes.h"
#include "ScriptVerbs.h"
#include "Transcript.h"
#include "Wiring.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Scene.h"

namespace hosttest {

#ifdef SKARNWELL_CONTENT_DIR
inline std::string ContentScript(const std::string& name) {
    std::ifstream in(std::string(SKARNWELL_CONTENT_DIR) + "/scripts/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
#endif

// Every transcript line of one start of the host playing the script, without its frame stamp; a test group
// given (with its features when it is not a shipped one) is the player's from the start.
inline std::vector<std::string> PlayScriptText(const std::string& scriptText, int frames = 20000,
                                               int testGroup = 0, const std::vector<int>& features = {}) {
    std::ostringstream out;
    {
        host::Transcript transcript(out);
        transcript.Attach();
        host::Wiring wiring = host::Wiring::Install(host::BuildServices(&transcript));
        if (testGroup > 0) transcript.Line("host", host::UseTestGroup(testGroup, features));
        host::RegisterScenes();
        host::AddScriptVerbs();
        engine::SceneManager::LoadScene("Splash");
        std::string error;
        auto script = host::PlayScript::Parse(scriptText, error);
        EXPECT_TRUE(script) << error;
        host::RunFrames(
            script ? &*script : nullptr, {frames},
            [&](const std::string& s) { transcript.Line("script", s); }, {}, true);
        engine::Application::Quit();
        engine::Application::Reset();
        engine::Debug::SetSink([](const engine::LogEntry&) {});
    }
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) {
        auto at = line.find("] ");
        lines.push_back(at == std::string::npos ? line : line.substr(at + 2));
    }
    return lines;
}

// The lines the script itself printed.
inline std::vector<std::string> ScriptLines(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.rfind("script: ", 0) == 0) out.push_back(l.substr(8));
    return out;
}

// The index of the first line at or after `from` that contains `part`, or -1.
inline int Find(const std::vector<std::string>& lines, const std::string& part, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)].find(part) != std::string::npos) return i;
    return -1;
}

// The lines of `lines` that contain each of `parts`, in this order.
inline void ExpectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& parts) {
    std::size_t at = 0;
    for (const auto& p : parts) {
        while (at < lines.size() && lines[at].find(p) == std::string::npos) ++at;
        ASSERT_LT(at, lines.size()) << "missing or out of order: " << p;
        ++at;
    }
}

// One line a story must show, and what it stands for.
struct StoryStep {
    const char* line;
    const char* what;
};

// `output` shows each step's line after the one before.
inline ::testing::AssertionResult InOrder(const std::vector<std::string>& lines, const std::string& output,
                                          const std::vector<StoryStep>& steps) {
    int at = -1;
    for (const auto& step : steps) {
        const int found = Find(lines, step.line, at + 1);
        if (found <= at)
            return ::testing::AssertionFailure() << step.what << ": " << step.line << "\n" << output;
        at = found;
    }
    return ::testing::AssertionSuccess();
}

// The needed hooks of the game that no part of the host fills yet, as what they reach is still to be built:
// the hook entries ("d NAME | reason") of the reachability table, so that the two never disagree. The host
// names each at every installation.
inline std::vector<std::string> HooksOfTheReachTable() {
    std::vector<std::string> hooks;
    std::ifstream in(SKARNWELL_SOURCE_DIR "/tests/reach/Allowed.txt");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("d ", 0) == 0) {
            std::string name = line.substr(2, line.find(" |") - 2);
            name.erase(name.find_last_not_of(' ') + 1);
            hooks.push_back(name);
        }
    return hooks;
}
inline const std::vector<std::string> hooksStillToBeReached = HooksOfTheReachTable();
inline std::string NotFilled(const std::string& hook) {
    return "host: the hook " + hook + " is not filled";
}

// The lines of a host's output that no run may show: exceptions, and errors the game does not expect, other
// than a reported fall-back to a file's last good copy and the names of the hooks still to be reached.
inline std::vector<std::string> UnexpectedErrors(const std::string& output) {
    std::vector<std::string> bad;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        auto at = line.find("] ");
        if (at == std::string::npos) continue;
        const std::string rest = line.substr(at + 2);
        if (rest.rfind("exception: ", 0) == 0) bad.push_back(line);
        if (rest.rfind("error: ", 0) != 0) continue;
        const std::string message = rest.substr(7);
        const bool stillToBeReached =
            std::any_of(hooksStillToBeReached.begin(), hooksStillToBeReached.end(),
                        [&](const std::string& hook) { return message == NotFilled(hook); });
        if (!host::RandomPlay::ExpectedError(message) &&
            message.find("last good copy") == std::string::npos && !stillToBeReached)
            bad.push_back(line);
    }
    return bad;
}

}  // namespace hosttest
