/*
 * Checks a store of named, typed JSON records: Store and Delete change memory, Sync writes the
 * file, and a new SaveFile on the same path reads it back. The tests share one path, and some
 * write the file by hand to reach states that Sync would not produce. Comparing raw bytes on disk
 * shows when the file is left alone. Load throws where TryLoad returns an empty optional, and a
 * file that can't be accepted opens with no records.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/SaveFile.h"

using namespace engine;
namespace fs = std::filesystem;

namespace savetest {
struct Weapon {
    std::string name;
    int level = 0;
    bool operator==(const Weapon&) const = default;
};
// Generates the JSON conversions with the field names as keys; reading throws if a field is
// absent. It must stand in the type's own namespace, where the JSON library looks the functions
// up.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Weapon, name, level)

struct PlayerConfig {
    int coins = 0;
    double speed = 0;
    std::vector<Weapon> weapons;
    std::map<std::string, int> flags;
    std::optional<std::string> nickname;
    bool operator==(const PlayerConfig&) const = default;
};
void to_json(nlohmann::json& j, const PlayerConfig& p) {
    // Becomes a JSON object, not an array, because every element is a pair that starts with a
    // string.
    j = {{"coins", p.coins}, {"speed", p.speed}, {"weapons", p.weapons}, {"flags", p.flags}};
    // No nickname is written as null, so the key is always there and an empty nickname stays
    // distinct from none.
    j["nickname"] = p.nickname ? nlohmann::json(*p.nickname) : nlohmann::json(nullptr);
}
// at() and get_to() throw on an absent key or a wrong type, such as "many" for coins. The value
// that does not fit, in the test below, depends on this; defaults here would hide it.
void from_json(const nlohmann::json& j, PlayerConfig& p) {
    j.at("coins").get_to(p.coins);
    j.at("speed").get_to(p.speed);
    j.at("weapons").get_to(p.weapons);
    j.at("flags").get_to(p.flags);
    p.nickname =
        j.at("nickname").is_null() ? std::nullopt : std::optional(j.at("nickname").get<std::string>());
}
}  // namespace savetest

using savetest::PlayerConfig;

namespace {
// The save has a folder to itself, so a test can count the entries in it or remove it whole.
std::string Path() {
    return (fs::path(Application::persistentDataPath()) / "save" / "player.sav").string();
}
// Goes around SaveFile, so no digest is written or updated. The temporary stream closes at the end
// of its statement, so the bytes are in the file on return.
void WriteFile(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}
// A file that can't be opened reads as empty text.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
// Only the engine's exception type is caught. An error from the JSON library that got through
// unwrapped would escape and fail the test.
std::string ThrownText(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const Exception& e) {
        return e.what();
    }
    return "(nothing thrown)";
}
PlayerConfig Sample() {
    return {1250, 2.5, {{"AK", 3}, {"M4", 1}}, {{"tutorial", 1}}, std::string("Sam")};
}
}  // namespace

TEST(SaveFile, RoundTripOfNestedRecordsThroughSync) {
    {
        // The inner scope ends this object before the file is opened again, so the second one can
        // only know what is on disk.
        SaveFile f(Path());
        EXPECT_FALSE(f.Exists("PlayerConfig"));
        f.Store("PlayerConfig", Sample());
        f.Store("PLAYING_DURATION", 12.5f);
        f.Store("name", "Sam");
        EXPECT_EQ(f.Load<PlayerConfig>("PlayerConfig"), Sample());  // in memory before any write
        EXPECT_FALSE(fs::exists(Path()));
        f.Sync();
    }
    SaveFile again(Path());
    EXPECT_EQ(again.Load<PlayerConfig>("PlayerConfig"), Sample());
    EXPECT_FLOAT_EQ(again.Load<float>("PLAYING_DURATION"), 12.5f);
    EXPECT_EQ(again.Load<std::string>("name"), "Sam");
    // Keys come in byte order, not in the order stored: capitals sort before small letters, so
    // "PLAYING_DURATION" precedes "PlayerConfig".
    EXPECT_EQ(again.Keys(), (std::vector<std::string>{"PLAYING_DURATION", "PlayerConfig", "name"}));
    // The type name is stored beside the value, with a dot in place of "::"; loading as another
    // type is refused by it.
    EXPECT_EQ(ReadFile(Path()).find("savetest.PlayerConfig") != std::string::npos, true);

    EXPECT_TRUE(again.Delete("PLAYING_DURATION"));
    EXPECT_FALSE(again.Delete("PLAYING_DURATION"));
    again.Sync();
    EXPECT_FALSE(SaveFile(Path()).Exists("PLAYING_DURATION"));
    // The file and its digest, nothing left over.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(Path()).parent_path()), fs::directory_iterator()),
              2);
}

TEST(SaveFile, MissingKeyAndWrongTypeThrow) {
    // A record named for PlayerConfig whose value does not fit it.
    WriteFile(Path(), R"({"format":"skarnwell-save","version":1,"records":{
        "bad": {"type": "savetest.PlayerConfig", "value": {"coins": "many"}},
        "n": {"type": "int", "value": 3}}})");
    SaveFile f(Path());
    const std::string p = Path();
    struct Case {
        const char* name;
        std::function<void()> load;
        std::string text;
    };
    const Case cases[] = {
        {"missing", [&] { f.Load<int>("GlobalConfig"); }, "SaveFile: no record \"GlobalConfig\" in " + p},
        {"other type", [&] { f.Load<PlayerConfig>("n"); },
         "SaveFile: the record \"n\" in " + p + " holds a int, not a savetest.PlayerConfig"},
        {"value does not fit", [&] { f.Load<PlayerConfig>("bad"); },
         "SaveFile: the record \"bad\" in " + p + " can't be read as savetest.PlayerConfig: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the start of the message is compared, which leaves open what follows the colon in
        // the last row.
        EXPECT_EQ(ThrownText(c.load).substr(0, c.text.size()), c.text);
    }
    // The same three failures give an empty result here instead of throwing.
    EXPECT_FALSE(f.TryLoad<int>("GlobalConfig"));
    EXPECT_FALSE(f.TryLoad<PlayerConfig>("n"));
    EXPECT_FALSE(f.TryLoad<PlayerConfig>("bad"));
    EXPECT_EQ(f.TryLoad<int>("n"), 3);
}

TEST(SaveFile, DamagedFileOpensEmptyAndStaysUntilSync) {
    // In turn: not JSON, JSON with no format or version, a record that is not an object, and a
    // version that is not accepted. One bad record is enough to reject the whole file.
    const char* damaged[] = {"\x01\x02garbage", R"({"records": {}})",
                             R"({"format":"skarnwell-save","version":1,
        "records":{"k": 5}})",
                             R"({"format":"skarnwell-save","version":99,"records":{}})"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        WriteFile(Path(), text);
        LogCapture log;
        SaveFile f(Path());
        EXPECT_TRUE(f.wasDamaged());
        EXPECT_TRUE(f.Keys().empty());
        EXPECT_EQ(log.Count(LogType::Error), 1);
        EXPECT_TRUE(log.Contains("is damaged"));
        f.Store("k", 1);
        // Storing into a file opened as damaged must not touch the bytes on disk; only Sync may
        // replace them.
        EXPECT_EQ(ReadFile(Path()), text);
    }
    // The last damaged text is still on disk here, so this shows that a Sync recovers from it.
    SaveFile f(Path());
    f.Store("k", 1);
    f.Sync();
    EXPECT_EQ(SaveFile(Path()).Load<int>("k"), 1);
}

TEST(SaveFile, FailedSyncThrowsAndKeepsTheOldFile) {
    // Puts a folder that is not empty where the file should go. A file can't be renamed over it,
    // whatever the user's rights.
    fs::create_directories(fs::path(Path()) / "blocker");
    SaveFile f(Path());
    f.Store("k", 1);
    EXPECT_NE(ThrownText([&] { f.Sync(); }).find("can't replace"), std::string::npos);
    // The temporary file must not be left behind when the replacement fails.
    EXPECT_FALSE(fs::exists(Path() + ".tmp"));
}

TEST(SaveFile, AFileWhoseDigestIsGoneIsCheckedAgainstItsGoodCopy) {
    const std::string copy = Path() + ".bak";
    auto written = [](int coins) {
        SaveFile f(Path());
        f.Store("coins", coins);
        f.Sync();
        return ReadFile(Path());
    };
    // The two differ in one digit and both parse, so only a digest or a copy can tell them apart.
    const std::string good = written(20362), changed = written(90362);  // one digit apart
    struct Case {
        const char* name;
        std::string file;
        bool withCopy;
        bool damaged;
        std::optional<int> coins;
    };
    // With neither a digest nor a copy there is nothing to compare with, so the last row's changed
    // file is accepted with 90362.
    const Case cases[] = {
        {"changed, with a good copy", changed, true, true, std::nullopt},
        {"the same as its good copy", good, true, false, 20362},
        {"changed, with no copy", changed, false, false, 90362},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(fs::path(Path()).parent_path());
        written(20362);
        fs::remove(copy);
        fs::remove(copy + ".digest");
        if (c.withCopy) {
            // The file and its digest move together, so the copy passes its own digest check.
            fs::rename(Path(), copy);
            fs::rename(Path() + ".digest", copy + ".digest");
        }
        WriteFile(Path(), c.file);
        // In the row with no copy, the digest of 20362 is still beside the file. Left there, it
        // would not match the changed bytes, and the missing digest would go untested. In the
        // other rows it has moved already, and removing an absent file is no error.
        fs::remove(Path() + ".digest");

        LogCapture log;
        SaveFile f(Path(), copy);
        EXPECT_EQ(f.wasDamaged(), c.damaged);
        // An empty optional means the record is absent, as a damaged file opens with none; the
        // good copy's value is not loaded in its place.
        EXPECT_EQ(f.TryLoad<int>("coins"), c.coins);
        EXPECT_EQ(log.Count(LogType::Error), c.damaged ? 1 : 0);
        EXPECT_EQ(log.Contains(Path() + " is damaged (no digest, and not the same as its last good copy)"),
                  c.damaged);
        // A file taken gets its digest again; one not trusted is left as it was for the next Sync.
        EXPECT_EQ(fs::exists(Path() + ".digest"), !c.damaged);
        EXPECT_EQ(ReadFile(Path()), c.file);
        if (c.withCopy) {
            // Opening only reads the copy, even when the main file is rejected.
            EXPECT_EQ(ReadFile(copy), good);
        }
    }
}
