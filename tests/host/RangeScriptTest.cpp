// The target-range play scripts through the host: a level won from its card and a second start after it, a
// level lost by missing every shot, and the replay of the won match's record, whose shots, hits and score
// must be the match's.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "EconomyScript.h"
#include "FrameLoop.h"
#include "HostRuns.h"
#include "PlayScript.h"
#include "Scenes.h"
#include "ScriptVerbs.h"
#include "Transcript.h"
#include "Wiring.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Scene.h"

namespace {

// Every transcript line of one start of the host, without its frame stamp.
std::vector<std::string> PlayHost(const std::string& scriptName) {
    return hosttest::PlayScriptText(hosttest::ContentScript(scriptName));
}

std::vector<std::string> Containing(const std::vector<std::string>& lines, const std::string& part) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) out.push_back(l);
    return out;
}

// A shot line: what it hit or "hit nothing"; the match's scores and its end.
bool IsPlayLine(const std::string& l) {
    return l.rfind("log: match: shot", 0) == 0 || l.rfind("log: match: score", 0) == 0 ||
           l.rfind("log: match: end", 0) == 0 || l.rfind("log: match: ring", 0) == 0 ||
           l.rfind("log: match: miss", 0) == 0;
}

std::vector<std::string> PlayLines(const std::vector<std::string>& lines, std::size_t from, std::size_t to) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < to && i < lines.size(); ++i)
        if (IsPlayLine(lines[i])) out.push_back(lines[i]);
    return out;
}

std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& part, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(part) != std::string::npos) return i;
    return lines.size();
}

// The video-recording program on the aid's fixed loopback port: names one record when the game connects and
// keeps the game's answer line.
class RecordingProgram {
  public:
    static constexpr int kPort = 8088;
    explicit RecordingProgram(std::string record) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(kPort);
        bound_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd_, 1) == 0;
        if (!bound_) return;
        thread_ = std::thread([this, record] {
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            const std::string line = record + "\n";
            ::send(c, line.data(), line.size(), MSG_NOSIGNAL);
            std::string got;
            char ch;
            while (::recv(c, &ch, 1, 0) == 1 && ch != '\n') got += ch;
            {
                std::lock_guard<std::mutex> lock(m_);
                answer_ = got;
            }
            ::close(c);
        });
    }
    ~RecordingProgram() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        if (thread_.joinable()) thread_.join();
    }
    bool bound() const { return bound_; }
    std::string answer() {
        std::lock_guard<std::mutex> lock(m_);
        return answer_;
    }

  private:
    int fd_ = -1;
    bool bound_ = false;
    std::thread thread_;
    std::mutex m_;
    std::string answer_;
};

std::string WithoutCoins(const std::string& balances) {
    return balances.substr(0, balances.find(" coins"));
}

}  // namespace

TEST(ThreadsRangeScripts, AWonLevelIsRecordedAndItsReplayShootsTheSame) {
    engine::Application::setStreamingAssetsPath(SKARNWELL_TEST_BUILTIN_DIR);
    const auto won = PlayHost("range-win.txt");
    for (const auto& l : won) EXPECT_EQ(l.find("nothing there to press"), std::string::npos) << l;
    hosttest::ExpectInOrder(
        won,
        {"script: press GameRootNew(Clone)/BtnLevel", "panel: UnPack/LeveLEnterInfo: level 1",
         "script: press LeveLEnterInfo(Clone)/Card/BtnPlay", "panel: level: start 1 (target)",
         "panel: loading: in", "notification: sready", "match: level 1 started: rounds 0 to 4",
         // Round 0's plate stands and takes the first shot.
         "match: round 0 of 4", "match: round 0: Target_Plate(Clone) (target) at (0.0, 1.5, 20.0)",
         "match: shot 1: drag", "match: shot 1 hit Target_Plate(Clone)", "match: score 10 (medal copper)",
         "match: round 1 begins",
         // On the field where their records put them; the bull's eye shows the ring effect where it hit.
         "match: round 1: Target_Plate(Clone) (target) at (-2.0, 1.5, 20.0)",
         "match: Target_Plate(Clone): effect Fx_Bullseye(Clone) at (-1.9, 2.2, 19.9)",
         "match: shot 2 hit Target_Plate(Clone)", "match: ring 10", "match: score 20 (medal silver)",
         "match: shot 3 hit Target_Bottle(Clone)", "match: score 30 (medal gold)", "match: round 2 begins",
         "match: shot 4 hit Target_Balloon(Clone)", "match: score 40 (medal gold)",
         "match: end win score 40, stars 3", "panel: UnPack/GameRootNew: ready with a result (phase 4)",
         // The result panel by its path; without it the main panel comes back.
         "panel: Unpack/WinOrFai_lPanel:", "script: balances", "script: progress",
         "panel: level: start 2 (target)", "match: level 2 started"});
    const auto progress = Containing(won, "script: progress");
    ASSERT_EQ(progress.size(), 3u);
    // The first battle the login starts costs no stamina either.
    EXPECT_NE(progress[0].find("stamina=5 stored-stamina=5 practice-passed=0"), std::string::npos)
        << progress[0];
    EXPECT_NE(progress[1].find("stamina=5 stored-stamina=5 practice-passed=1"), std::string::npos)
        << "a win costs no stamina and passes the level: " << progress[1];
    EXPECT_EQ(progress[2], progress[1]) << "the second start keeps them";
    const auto balances = Containing(won, "script: balances");
    ASSERT_EQ(balances.size(), 3u);
    // The won level's dollars wait until the next match begins, which pays them.
    EXPECT_EQ(WithoutCoins(balances[1]), "script: balances dollars=0 diamonds=0");
    EXPECT_EQ(WithoutCoins(balances[2]), "script: balances dollars=60 diamonds=0")
        << "the second start pays what the first level left pending";
    EXPECT_NE(Containing(won, "script: records 1 ").size(), 0u) << "the match left its record in \"Rec\"";

    const auto replay = PlayHost("range-replay.txt");
    hosttest::ExpectInOrder(
        replay, {"script: press GameRootNew(Clone)/LevelMap/BtnRecords", "rec: 1 records",
                 "rec: card 0: level 1", "script: press RecRoot(Clone)/Cards/Card0", "rec: playing",
                 "notification: sready", "match: replaying the record", "match: end win score 40",
                 "panel: UnPack/GameRootNew: ready, no result", "script: press RecRoot(Clone)/BtnBack",
                 "rec: back to the main screen", "panel: UnPack/GameRootNew: ready, no result",
                 // Pressed during a replay, the back button leaves it.
                 "rec: playing", "match: replaying the record", "script: press RecRoot(Clone)/BtnBack",
                 "rec: the replay left", "panel: UnPack/GameRootNew: ready, no result"});
    // The range level's match, not the first battle before it.
    const std::size_t matchFrom = IndexOf(won, "match: level 1 started: rounds 0 to 4");
    const std::size_t matchTo = IndexOf(won, "match: end", matchFrom) + 1;
    const auto played = PlayLines(won, matchFrom, matchTo);
    const std::size_t replayFrom = IndexOf(replay, "rec: playing");
    const auto replayed = PlayLines(replay, replayFrom, IndexOf(replay, "match: end", replayFrom) + 1);
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(replayed, played) << "the replay's shots, hits and score are the match's";
    // The state the replay left, read by the next start.
    const auto after =
        Containing(hosttest::PlayScriptText(R"(until-interactable KpLoginPanel(Clone)/LoginBtn 5000
press KpLoginPanel(Clone)/LoginBtn
until-interactable GameRootNew(Clone)/BtnLevel 600
progress
quit
)"),
                   "script: progress");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0], progress[2]) << "a replay costs no stamina and changes no progress";
    for (const auto& l : replay) {
        EXPECT_EQ(l.find("gave up waiting"), std::string::npos) << l;
        EXPECT_EQ(l.find("nothing there to press"), std::string::npos) << l;
    }

    // The video aid: the recording program names the record, the game replays it and says when it is over.
    // The program answers over a socket in its own time, so the wait for it is counted in many frames.
    namespace fs = std::filesystem;
    std::string recordName;
    for (const auto& e : fs::directory_iterator(fs::path(engine::Application::persistentDataPath()) / "Rec"))
        if (e.path().extension() == ".so") recordName = e.path().filename().string();
    ASSERT_FALSE(recordName.empty());
    RecordingProgram program(recordName);
    ASSERT_TRUE(program.bound()) << "the loopback port " << RecordingProgram::kPort << " is taken";
    const auto aided = hosttest::PlayScriptText(R"(until-interactable KpLoginPanel(Clone)/LoginBtn 5000
press KpLoginPanel(Clone)/LoginBtn
until-interactable GameRootNew(Clone)/BtnLevel 600
dev-scene DevVideoReceiver
until-scene Rec 100000
until-scene Game 3000
until-interactable GameRootNew(Clone)/BtnLevel 1200
seconds 1
quit
)");
    hosttest::ExpectInOrder(aided, {"script: developer scene DevVideoReceiver", "notification: recs",
                                    "rec: playing the named record " + recordName, "notification: reco",
                                    "match: replaying the record", "match: end win score 40",
                                    "panel: UnPack/GameRootNew: ready, no result"});
    EXPECT_EQ(PlayLines(aided, IndexOf(aided, "rec: playing"), aided.size()), played)
        << "the named record replays the match";
    EXPECT_EQ(program.answer(), "Game Video Finished");
}

TEST(ThreadsRangeScripts, MissingEveryShotLosesChargesOneStaminaAndLeavesTheLevelOpen) {
    engine::Application::setStreamingAssetsPath(SKARNWELL_TEST_BUILTIN_DIR);
    const auto lost = PlayHost("range-loss.txt");
    EXPECT_EQ(Containing(lost, "match: shot 5 hit nothing").size(), 1u);
    EXPECT_TRUE(Containing(lost, "hit Target").empty());
    hosttest::ExpectInOrder(
        lost, {"match: score 0 (medal none), bar 0.00, shots used 5 of 5", "match: the revive offer",
               "script: press ResurrectionPanel(Clone)/BtnQuit", "match: end lose score 0, stars 0",
               "panel: UnPack/GameRootNew: ready with a result (phase 1)", "panel: Unpack/WinOrFai_lPanel:",
               "script: progress", "panel: UnPack/LeveLEnterInfo: level 1"});
    const auto progress = Containing(lost, "script: progress");
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_NE(progress[0].find("stamina=5 stored-stamina=5 practice-passed=0"), std::string::npos)
        << progress[0];
    EXPECT_NE(progress[1].find("stamina=4 stored-stamina=4 practice-passed=0"), std::string::npos)
        << progress[1];
}
