/*
 * Checks that key-value preferences keep typed values, fall back to defaults, and reach disk at
 * the right moments. Application::Reset() plays the part of a restart: values held only in memory
 * are gone, and later reads see what the file holds. Saving is driven three ways, by Save(), by
 * the end of a Step() and by Quit(), and the tests pair one of these with a Reset() before reading
 * back. The failure tests put bad content or a directory at FilePath() and watch the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
void WriteFile(const std::string& path, const std::string& text) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the caller goes on. Binary mode keeps the bytes exact for the later comparison
    // with ReadFile.
    std::ofstream(path, std::ios::binary) << text;
}
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
std::vector<std::string> FilesIn(const std::string& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    return out;
}
}  // namespace

TEST(PlayerPrefs, DefaultsAndTypes) {
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("APP_VERSION", "none"), "none");
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));

    PlayerPrefs::SetInt("i", 42);
    PlayerPrefs::SetFloat("f", 0.25f);
    PlayerPrefs::SetString("s", "1.2.3");
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // A key read as another type than it holds gives the default (-1, -1, "d").
    const Case cases[] = {{"i", 42, -1, "d"}, {"f", -1, 0.25f, "d"}, {"s", -1, -1, "1.2.3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(PlayerPrefs::HasKey(c.key));
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.asInt);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(c.key, -1), c.asFloat);
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "d"), c.asString);
    }
    // A key holds one value of one type: storing text under "i" replaces the integer 42, so GetInt
    // falls back to -1.
    PlayerPrefs::SetString("i", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");

    PlayerPrefs::DeleteKey("f");
    EXPECT_FALSE(PlayerPrefs::HasKey("f"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("s"));
}

TEST(PlayerPrefs, SurviveARestartOnlyOnceWritten) {
    PlayerPrefs::SetInt("LOGIN", 3);
    PlayerPrefs::SetFloat("PLAYING_DURATION", 12.75f);
    // The quotes and the newline have to be escaped in JSON, so this covers the round trip of such
    // characters.
    PlayerPrefs::SetString("name", "weapon \"A\"\n");
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("unsaved", 1);  // no save, no frame: lost with the restart
    Application::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("LOGIN"), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("PLAYING_DURATION"), 12.75f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "weapon \"A\"\n");
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST(PlayerPrefs, WrittenAtTheEndOfAFrameAndAtQuit) {
    PlayerPrefs::SetInt("Evaluation", 1);
    // No Save() here: the frame's end alone must write the value.
    Application::Step(0.1f);
    Application::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("Evaluation"), 1);

    // A deletion must be written too, or the 1 saved above would come back after the restart.
    PlayerPrefs::DeleteKey("Evaluation");
    PlayerPrefs::SetInt("CURR_TIMESTAMP", 99);
    Application::Quit();
    Application::Reset();
    EXPECT_FALSE(PlayerPrefs::HasKey("Evaluation"));
    EXPECT_EQ(PlayerPrefs::GetInt("CURR_TIMESTAMP"), 99);
}

TEST(PlayerPrefs, FloatsThatJsonCannotHoldDoNotSpoilTheFile) {
    PlayerPrefs::SetFloat("nan", std::nanf(""));
    PlayerPrefs::SetInt("other", 5);
    PlayerPrefs::Save();
    Application::Reset();
    // NaN never equals itself, so isnan is needed. The default would be 0, so a NaN here must come
    // from the stored entry.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetInt("other"), 5);
}

TEST(PlayerPrefs, DamagedFileIsLoggedAndReadsAsEmpty) {
    // Broken at four depths: not JSON, a list at the top, an entry that is a bare number, and an
    // int entry whose value is text.
    const char* damaged[] = {"{ not json", "[1,2]", R"({"k": 5})", R"({"k": {"type": "int", "value": "x"}})"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        WriteFile(PlayerPrefs::FilePath(), text);
        Application::Reset();
        // Capturing starts after Reset() because the file is read on first access. The two reads
        // below must log one error between them, not one each.
        LogCapture log;
        EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
        EXPECT_FALSE(PlayerPrefs::HasKey("k"));
        EXPECT_EQ(log.Count(LogType::Error), 1);
        EXPECT_TRUE(log.Contains("is damaged"));
        // Left as it is until something is written.
        Application::Step(0.1f);
        EXPECT_EQ(ReadFile(PlayerPrefs::FilePath()), text);
    }
    // The last damaged text is still on disk here, so this also shows that a save replaces it.
    PlayerPrefs::SetInt("k", 1);
    PlayerPrefs::Save();
    Application::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
}

TEST(PlayerPrefs, WritesLeaveNoTemporaryFile) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    EXPECT_EQ(FilesIn(Application::persistentDataPath()),
              (std::vector<std::string>{"prefs.json", "prefs.json.digest"}));
}

TEST(PlayerPrefs, AFailedWriteIsLoggedKeepsTheOldFileAndRetries) {
    // A directory in the file's place: the rename over it fails.
    fs::create_directories(fs::path(PlayerPrefs::FilePath()) / "blocker");
    LogCapture log;
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    EXPECT_TRUE(log.Contains("PlayerPrefs: saving failed"));
    EXPECT_TRUE(fs::is_directory(PlayerPrefs::FilePath()));
    EXPECT_FALSE(fs::exists(PlayerPrefs::FilePath() + ".tmp"));
    // The directory contains "blocker", so it takes a recursive removal to free the path for the
    // retry.
    fs::remove_all(PlayerPrefs::FilePath());
    Application::Step(0.1f);  // still unsaved, so the frame's end writes it
    Application::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}
