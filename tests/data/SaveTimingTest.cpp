// When the player's files are written: once per file at the end of a frame that changed them (and at pause
// and quit), at once outside frames; and a process killed at any moment of play loses at most the frame in
// progress.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>

#include "SaveFixture.h"
#include "data/SaveSchedule.h"
#include "engine/DurableFile.h"
#include "engine/GameObject.h"

using SaveTiming = savetest::SaveStores;
using morlen::SaveManager;
using tarnix::Player;

namespace {

std::map<std::string, int> g_writes;  // durable writes by file name

void CountWrite(const std::string& path) {
    ++g_writes[std::filesystem::path(path).filename().string()];
}

struct WriteCounter {
    WriteCounter() {
        g_writes.clear();
        engine::SetDurableWriteObserver(&CountWrite);
    }
    ~WriteCounter() { engine::SetDurableWriteObserver(nullptr); }
    int operator[](const std::string& file) const {
        auto it = g_writes.find(file);
        return it == g_writes.end() ? 0 : it->second;
    }
};

// Changes the player's state `times` times in its Update: coins in "MorlenData.bin", dollars in "player.bin".
struct Spender : engine::Component {
    int times = 3;
    int base = 0;
    int frame = 0;
    void Update() override {
        ++frame;
        for (int k = 1; k <= times; ++k) SetBoth(Value(frame, k));
    }
    int Value(int f, int k) const { return base + f * 10 + k; }
    static void SetBoth(int v) {
        SaveManager::Instance()->playerConfig.coins = v;
        SaveManager::Instance()->SavePlayerCfg();
        Player::instance().SetDollars(v);
    }
};

int StoredCoins() {
    return static_cast<int>(SaveManager::Instance()->playerConfig.coins);
}

}  // namespace

TEST_F(SaveTiming, AFrameWritesEachChangedFileOnceAtItsEnd) {
    auto* spender = engine::GameObject::Create("spender")->AddComponent<Spender>();
    spender->times = 5;
    Player::instance();  // its first start's own writes come before
    WriteCounter writes;
    engine::Application::Step(0.016f);
    EXPECT_EQ(writes["MorlenData.bin"], 1);
    EXPECT_EQ(writes["player.bin"], 1);
    EXPECT_FALSE(tarnix::SaveSchedule::IsMarked(SaveManager::FileName));
    // What the frame left is what a new run reads.
    Restart();
    EXPECT_EQ(StoredCoins(), spender->Value(1, 5));
    EXPECT_EQ(Player::instance().dollars(), spender->Value(1, 5));

    // A frame that changes nothing writes nothing.
    spender->times = 0;
    engine::Application::Step(0.016f);
    EXPECT_EQ(writes["MorlenData.bin"], 1);
    EXPECT_EQ(writes["player.bin"], 1);
}

TEST_F(SaveTiming, OutsideAFrameEveryChangeIsWrittenAtOnce) {
    Player::instance();
    WriteCounter writes;
    Spender::SetBoth(7);
    // The coins' save, then the player's own save of both files.
    EXPECT_EQ(writes["MorlenData.bin"], 2);
    EXPECT_EQ(writes["player.bin"], 1);
    Spender::SetBoth(8);
    EXPECT_EQ(writes["MorlenData.bin"], 4);
    EXPECT_EQ(writes["player.bin"], 2);
}

// Pause and quit write what is marked even in the middle of a frame's work (a system of the frame pausing).
TEST_F(SaveTiming, PauseAndQuitWriteWhatIsMarked) {
    struct Step {
        const char* what;
        void (*act)();
    };
    const Step steps[] = {
        {"pause", [] { engine::Application::SetPaused(true); }},
        {"quit", [] { engine::Application::Quit(); }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        WriteCounter writes;
        int id = engine::Application::AddSystem(engine::FramePhase::AfterUpdate, [&] {
            Spender::SetBoth(42);
            EXPECT_EQ(writes["player.bin"], 0);
            s.act();
            EXPECT_EQ(writes["player.bin"], 1);
            EXPECT_EQ(writes["MorlenData.bin"], 1);
        });
        engine::Application::Step(0.016f);
        engine::Application::RemoveSystem(id);
        EXPECT_EQ(writes["player.bin"], 1);  // nothing left for the frame's end
        Restart();
        EXPECT_EQ(StoredCoins(), 42);
        EXPECT_EQ(Player::instance().dollars(), 42);
        engine::Application::Reset();
    }
}

// A child process plays frames that change the player's state, reporting each frame that ended; it is
// killed at an arbitrary moment. A new run then reads the state of the last frame that ended (or of the
// one after it, if that one ended and its report was not yet read), never anything older or half-written.
TEST_F(SaveTiming, AKillLosesAtMostTheFrameInProgress) {
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const int base = (round + 1) * 100000;
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            auto* spender = engine::GameObject::Create("spender")->AddComponent<Spender>();
            spender->base = base;
            for (int f = 1; f < 100000; ++f) {
                engine::Application::Step(0.016f);
                if (::write(fds[1], &f, sizeof f) != sizeof f) ::_exit(3);
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        // Let it run a varying number of frames, then kill it wherever it is.
        const int before = 3 + round * 7;
        int ended = 0, f = 0;
        while (ended < before && ::read(fds[0], &f, sizeof f) == sizeof f) ended = f;
        if (round % 2) ::usleep(static_cast<useconds_t>(round * 150));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        while (::read(fds[0], &f, sizeof f) == sizeof f) ended = f;
        ::close(fds[0]);
        ASSERT_GE(ended, before);

        Restart();
        const int coins = StoredCoins(), dollars = Player::instance().dollars();
        const int lastEnded = base + ended * 10 + 3, next = base + (ended + 1) * 10 + 3;
        EXPECT_TRUE(coins == lastEnded || coins == next) << coins << " after frame " << ended;
        EXPECT_TRUE(dollars == lastEnded || dollars == next) << dollars << " after frame " << ended;
    }
}
