// Several files changed as one unit: gathered while the commit is open, written through the journal when it
// closes, finished by the next read after a stop at any of its writes, refused when the journal is damaged
// or names a file outside the save folder, and written again after a failure.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/DurableFile.h"
#include "engine/SaveCommit.h"

namespace fs = std::filesystem;
using engine::SaveCommit;

namespace {

std::string In(const std::string& name) {
    return (fs::path(engine::Application::persistentDataPath()) / name).string();
}

std::string Disk(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Read(const std::string& path) {
    std::string out;
    bool missing = false;
    engine::ReadWholeFile(path, out, missing);
    return missing ? "(missing)" : out;
}

std::map<std::string, int> g_writes;
void CountWrite(const std::string& path) {
    ++g_writes[fs::path(path).filename().string()];
}

std::atomic<int> g_killAt{0};
void KillAtWrite(const std::string&) {
    if (g_killAt.fetch_sub(1) == 1) ::raise(SIGKILL);
}

struct Logs {
    std::vector<std::string> lines;
    Logs() {
        engine::Debug::SetSink([this](const engine::LogEntry& e) { lines.push_back(e.message); });
    }
    ~Logs() { engine::Debug::SetSink(nullptr); }
    bool Has(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

// The unit the tests commit: two save files with digests and last good copies, as the stores write them.
void SaveBoth(const std::string& coins, const std::string& board) {
    std::string error;
    SaveCommit commit;
    for (const auto& [name, bytes] : {std::pair{"coins.bin", coins}, std::pair{"board.json", board}}) {
        engine::KeepAsCopy(In(name), In(name) + ".bak");
        ASSERT_TRUE(engine::DurableWriteDigested(In(name), bytes, error)) << error;
    }
}

}  // namespace

TEST(SaveCommit, WritesAreGatheredUntilTheOutermostCommitClosesAndEachFileIsWrittenOnce) {
    SaveBoth("100", "[gun]");
    g_writes.clear();
    engine::SetDurableWriteObserver(&CountWrite);
    {
        SaveCommit outer;
        std::string error;
        {
            SaveCommit inner;
            ASSERT_TRUE(engine::DurableWriteDigested(In("coins.bin"), "90", error));
            ASSERT_TRUE(engine::DurableWriteDigested(In("coins.bin"), "80", error));
        }
        // Nothing on disk yet; this thread reads what it gathered.
        EXPECT_EQ(Disk(In("coins.bin")), "100");
        EXPECT_EQ(Read(In("coins.bin")), "80");
        ASSERT_TRUE(engine::DurableWriteDigested(In("board.json"), "[gun,gun]", error));
        EXPECT_TRUE(SaveCommit::Open());
    }
    engine::SetDurableWriteObserver(nullptr);
    EXPECT_FALSE(SaveCommit::Open());
    EXPECT_EQ(Disk(In("coins.bin")), "80");
    EXPECT_EQ(Disk(In("board.json")), "[gun,gun]");
    EXPECT_EQ(g_writes["coins.bin"], 1);
    EXPECT_EQ(g_writes["save.journal"], 1);
    EXPECT_FALSE(fs::exists(SaveCommit::JournalPath()));

    // The copies and digests written in a commit read back as a good file and a good copy.
    SaveBoth("70", "[]");
    std::string bytes;
    EXPECT_EQ(engine::ReadCheckedAgainstCopy(In("coins.bin"), In("coins.bin") + ".bak", bytes),
              engine::CheckedRead::Good);
    EXPECT_EQ(bytes, "70");
    EXPECT_EQ(engine::ReadChecked(In("coins.bin") + ".bak", bytes), engine::CheckedRead::Good);
    EXPECT_EQ(bytes, "80");
}

// A child process commits the unit and is killed right after one of its writes (the journal is the
// first, the last file the last); the next read in the parent finishes the commit: both files new, with
// digests and copies.
TEST(SaveCommit, AStopAtAnyWriteOfTheCommitLeavesEveryFileNewOnceRead) {
    SaveBoth("100", "[gun]");
    int writes = 0;
    g_writes.clear();
    engine::SetDurableWriteObserver(&CountWrite);
    SaveBoth("100", "[gun]");
    engine::SetDurableWriteObserver(nullptr);
    for (const auto& [name, n] : g_writes) writes += n;
    ASSERT_GT(writes, 4);

    for (int kill = 1; kill <= writes; ++kill) {
        SCOPED_TRACE("killed after write " + std::to_string(kill));
        SaveBoth("100", "[gun]");
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            g_killAt = kill;
            engine::SetDurableWriteObserver(&KillAtWrite);
            SaveBoth("50", "[gun,gun]");
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        Logs logs;
        EXPECT_EQ(Read(In("coins.bin")), "50");
        EXPECT_EQ(Disk(In("board.json")), "[gun,gun]");
        std::string bytes;
        EXPECT_EQ(engine::ReadChecked(In("board.json"), bytes), engine::CheckedRead::Good);
        EXPECT_EQ(engine::ReadChecked(In("board.json") + ".bak", bytes), engine::CheckedRead::Good);
        EXPECT_EQ(bytes, "[gun]");
        EXPECT_FALSE(fs::exists(SaveCommit::JournalPath()));
        // Even after its last file the journal was still there: the read finished it again.
        EXPECT_TRUE(logs.Has("that the last stop cut off"));
    }
}

// One file saved with its last good copy in a commit of its own, as a store saves at the end of a frame.
void SaveOne(const std::string& bytes) {
    std::string error;
    SaveCommit commit;
    engine::KeepAsCopy(In("coins.bin"), In("coins.bin") + ".bak");
    ASSERT_TRUE(engine::DurableWriteDigested(In("coins.bin"), bytes, error)) << error;
}

// Such a save needs no journal: the file is synced once and its folder once, the old file becomes the copy
// without being written again, and a stop after any of its steps leaves the old save or the new one, each
// read back whole with its copy and without a complaint.
TEST(SaveCommit, OneFileWithItsCopyIsOneSyncOfTheFileAndOneOfItsFolder) {
    SaveOne("100");
    SaveOne("100");
    const engine::DurableCounts before = engine::DurableWriteCounts();
    g_writes.clear();
    engine::SetDurableWriteObserver(&CountWrite);
    SaveOne("90");
    engine::SetDurableWriteObserver(nullptr);
    const engine::DurableCounts after = engine::DurableWriteCounts();
    EXPECT_EQ(after.fileSyncs - before.fileSyncs, 1);
    EXPECT_EQ(after.folderSyncs - before.folderSyncs, 1);
    EXPECT_EQ(g_writes["save.journal"], 0);
    std::string bytes;
    EXPECT_EQ(engine::ReadCheckedAgainstCopy(In("coins.bin"), In("coins.bin") + ".bak", bytes),
              engine::CheckedRead::Good);
    EXPECT_EQ(bytes, "90");
    EXPECT_EQ(engine::ReadChecked(In("coins.bin") + ".bak", bytes), engine::CheckedRead::Good);
    EXPECT_EQ(bytes, "100");

    int writes = 0;
    for (const auto& [name, n] : g_writes) writes += n;
    ASSERT_GE(writes, 2);
    for (int kill = 1; kill <= writes; ++kill) {
        SCOPED_TRACE("killed after write " + std::to_string(kill));
        SaveOne("100");
        SaveOne("100");
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            g_killAt = kill;
            engine::SetDurableWriteObserver(&KillAtWrite);
            SaveOne("50");
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        Logs logs;
        EXPECT_EQ(engine::ReadCheckedAgainstCopy(In("coins.bin"), In("coins.bin") + ".bak", bytes),
                  engine::CheckedRead::Good);
        EXPECT_TRUE(bytes == "100" || bytes == "50") << bytes;
        EXPECT_EQ(engine::ReadChecked(In("coins.bin") + ".bak", bytes), engine::CheckedRead::Good);
        EXPECT_EQ(bytes, "100");
        EXPECT_TRUE(logs.lines.empty()) << logs.lines.front();
    }

    // A digest left waiting by a save stopped before its file's rename does not make damage good.
    SaveOne("100");
    std::string error;
    ASSERT_TRUE(engine::DurableWrite(In("coins.bin.digest.tmp"), "sha256 0\n", error));
    std::ofstream(In("coins.bin"), std::ios::binary) << "101";
    EXPECT_EQ(engine::ReadChecked(In("coins.bin"), bytes), engine::CheckedRead::Mismatch);
}

// A journal sealed as the game seals one, from its operations.
std::string Sealed(const std::vector<std::pair<std::string, std::string>>& writes) {
    std::string body = "skarnwell save journal 1\n";
    for (const auto& [path, bytes] : writes)
        body += "W" + std::to_string(path.size()) + " " + std::to_string(bytes.size()) + "\n" + path + bytes;
    const std::string scratch = In("scratch");
    std::string error;
    engine::WriteDigest(scratch, body, error);  // the same digest line the journal ends with
    return body + Disk(engine::DigestPath(scratch));
}

TEST(SaveCommit, ADamagedJournalOrOneNamingAFileOutsideTheSaveFolderIsNotFollowed) {
    const std::string outside =
        fs::absolute(fs::path(engine::Application::temporaryCachePath()) / "outside.txt")
            .lexically_normal()
            .string();
    const std::string coins = fs::absolute(In("coins.bin")).lexically_normal().string();
    const std::string whole = Sealed({{coins, "50"}});
    std::string folder = fs::absolute(engine::Application::persistentDataPath()).lexically_normal().string();
    if (folder.back() == '/') folder.pop_back();
    const std::string sibling = folder + "-next/outside.txt";
    struct Case {
        const char* what;
        std::string journal;
        const char* logged;
        const char* coinsAfter;
    };
    std::string flipped = whole;
    flipped[flipped.size() / 2] ^= 1;
    const Case cases[] = {
        {"whole", whole, "that the last stop cut off", "50"},
        {"a flipped byte", flipped, "is damaged", "100"},
        {"cut short", whole.substr(0, whole.size() - 10), "is damaged", "100"},
        {"a file outside", Sealed({{outside, "hacked"}, {coins, "50"}}), "outside the save folder", "50"},
        {"a way out", Sealed({{In("../outside.txt"), "hacked"}}), "outside the save folder", "100"},
        // A folder whose name only starts with the save folder's.
        {"a sibling", Sealed({{sibling, "hacked"}}), "outside the save folder", "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaveBoth("100", "[gun]");
        std::ofstream(outside) << "mine";
        std::ofstream(SaveCommit::JournalPath(), std::ios::binary) << c.journal;
        Logs logs;
        EXPECT_EQ(Read(In("coins.bin")), c.coinsAfter);
        EXPECT_TRUE(logs.Has(c.logged));
        EXPECT_EQ(Disk(outside), "mine");
        EXPECT_FALSE(fs::exists(sibling));
        EXPECT_FALSE(fs::exists(SaveCommit::JournalPath()));
    }
}

TEST(SaveCommit, ACommitThatFailsIsLoggedAndWrittenWithTheNextOne) {
    SaveBoth("100", "[gun]");
    // A file where the board's folder would be: nothing can be written under it.
    const std::string blocked = In("blocked");
    std::ofstream(blocked) << "not a folder";
    Logs logs;
    {
        SaveCommit commit;
        std::string error;
        engine::DurableWrite(In("coins.bin"), "40", error);
        engine::DurableWrite(blocked + "/board.json", "[x]", error);
    }
    EXPECT_TRUE(logs.Has("can't be saved")) << (logs.lines.empty() ? "" : logs.lines.back());
    fs::remove(blocked);
    {
        SaveCommit commit;
        std::string error;
        engine::DurableWrite(In("other.txt"), "o", error);
    }
    EXPECT_EQ(Disk(In("coins.bin")), "40");
    EXPECT_EQ(Disk(blocked + "/board.json"), "[x]");
    EXPECT_EQ(Disk(In("other.txt")), "o");

    // A reset is a new start: what failed before it is not written after it.
    {
        SaveCommit commit;
        std::string error;
        std::ofstream(In("again")) << "file";
        engine::DurableWrite(In("again") + "/x", "lost", error);
    }
    engine::Application::Reset();
    fs::remove(In("again"));
    {
        SaveCommit commit;
        std::string error;
        engine::DurableWrite(In("other.txt"), "p", error);
    }
    EXPECT_FALSE(fs::exists(In("again") + "/x"));
}
