// Every save file damaged in each way a device can damage it: the game goes on, the last good data comes back
// from the file's last good copy, and each failed load is reported once.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "SaveFixture.h"
#include "data/IOHelper.h"
#include "data/LocalUserManager.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "frame/compress/Base64.h"
#include "frame/crypto/Cipher.h"
#include "frame/crypto/CipherSettings.h"

using CorruptionSweep = savetest::SaveStores;
using morlen::SaveManager;

namespace {

enum class Damage {
    Truncate,
    FlipBit,  // one bit, at several places of the file
    AppendGarbage,
    Empty,
    RandomBytes,
    Missing,
    MissingWithCopy,
    WrongKey,
    BadPadding
};
const char* Name(Damage d) {
    switch (d) {
        case Damage::Truncate:
            return "truncate";
        case Damage::FlipBit:
            return "flip a bit";
        case Damage::AppendGarbage:
            return "append garbage";
        case Damage::Empty:
            return "empty";
        case Damage::RandomBytes:
            return "random bytes";
        case Damage::Missing:
            return "missing";
        case Damage::MissingWithCopy:
            return "missing with its copy";
        case Damage::WrongKey:
            return "wrong key";
        case Damage::BadPadding:
            return "bad padding";
    }
    return "?";
}

// A store holds one or several of the player's values (coins, dollars, diamonds, weapon, level, medals);
// `load` gives the value only when all of them came back together, and -1 otherwise.
struct Store {
    const char* name;
    std::function<std::string()> path;
    std::function<void(int)> save;  // writes the whole store holding `value`
    std::function<int()> load;      // reads it in a new run
    int fresh;                      // what a store started from nothing holds
    // Rewrites the file's plain text under another key, and with its last cipher block cut.
    std::function<std::string(const std::string&)> wrongKey, badPadding;
};

std::string Persistent(const std::string& name) {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / name).string();
}

std::string CutLastBlock(const std::string& text) {
    std::string raw = Zt::Util::Base64Decode(text);
    return Zt::Util::Base64Encode(raw.substr(0, raw.size() - 16));
}

std::vector<Store> Stores() {
    return {
        // Each of the player's setters writes the file: one value per store where that is so.
        {"player.bin", [] { return Persistent("player.bin"); },
         [](int v) { tarnix::Player::instance().SetDollars(v); },
         [] { return tarnix::Player::instance().dollars(); }, 0, nullptr, nullptr},
        {"MorlenData.bin", [] { return SaveManager::FilePath(); },
         [](int v) {
             SaveManager* m = SaveManager::Instance();
             m->playerConfig.coins = 770 + v;
             m->playerConfig.weaponInUse = 40 + v;
             m->file->Store(SaveManager::GlobalKey, m->globalConfig);  // both records, in one write
             m->SavePlayerCfg();
         },
         [] {
             const auto& c = SaveManager::Instance()->playerConfig;
             if (c.coins == 0 && c.weaponInUse == 0) return 0;
             return c.weaponInUse - 40 == static_cast<int>(c.coins) - 770 ? c.weaponInUse - 40 : -1;
         },
         0, nullptr, nullptr},
        {"ComSave", [] { return SaveDataCom::FilePath(); },
         [](int v) { SaveDataCom::Instance().SetDiamondNum(v); },
         [] { return SaveDataCom::Instance().DiamondNum(); }, 100,
         [](const std::string& text) {
             std::string json = IOHelper::Unseal(text);
             return Zt::Util::Base64Encode(frame::crypto::AesEcbEncrypt(std::string(32, 'k'), json));
         },
         CutLastBlock},
        {"usr.bin", [] { return Persistent("usr.bin"); },
         [](int v) {
             LocalUserData d;
             d.user.level = v;
             d.user.levelMedal = std::vector<MedalData>{{v, static_cast<int16_t>(v + 1)}};
             LocalUserManager().save(&d);
         },
         [] {
             LocalUser u = LocalUserManager().load()->user;
             if (!u.levelMedal) return u.level;
             bool together = u.levelMedal->size() == 1 && (*u.levelMedal)[0].ID == u.level &&
                             (*u.levelMedal)[0].Medal == u.level + 1;
             return together ? u.level : -1;
         },
         0,
         [](const std::string& text) {
             LocalUserManager();  // the install salt
             std::string json = Crypto::DecryptStringAES(text, Zt::Data::SharedPrefs::SharedSecret());
             return Crypto::EncryptStringAES(json, "ANOTHERKEY");
         },
         CutLastBlock},
        {"prefs.json", [] { return engine::PlayerPrefs::FilePath(); },
         [](int v) {
             engine::PlayerPrefs::SetInt("coins", 770 + v);
             engine::PlayerPrefs::SetInt("level", v);
             engine::PlayerPrefs::Save();
         },
         [] {
             engine::Application::Reset();  // the preferences are read again
             int level = engine::PlayerPrefs::GetInt("level", 0);
             return engine::PlayerPrefs::GetInt("coins", 770) == 770 + level ? level : -1;
         },
         0, nullptr, nullptr},
    };
}

// The damaged file's bytes at each place the damage is tried.
std::vector<std::string> Damaged(const Store& s, Damage d, const std::string& good) {
    switch (d) {
        case Damage::Truncate:
            return {good.substr(0, good.size() / 2), good.substr(0, good.size() - 1)};
        case Damage::FlipBit: {
            // Low bits too: damage that still parses (a digit that changes) must be noticed as well.
            std::vector<std::string> out;
            for (std::size_t at :
                 {std::size_t{0}, good.size() / 4, good.size() / 2, good.size() * 3 / 4, good.size() - 2})
                for (unsigned char bit : {0x01, 0x04}) {
                    std::string b = good;
                    b[at] = static_cast<char>(b[at] ^ bit);
                    out.push_back(b);
                }
            return out;
        }
        case Damage::AppendGarbage:
            return {good + "garbage\x01\xff", good + "0"};
        case Damage::Empty:
            return {""};
        case Damage::RandomBytes: {
            std::mt19937 rng(5);
            std::string b(good.size(), '\0');
            for (auto& c : b) c = static_cast<char>(rng());
            return {b};
        }
        case Damage::WrongKey:
            return {s.wrongKey(good)};
        case Damage::BadPadding:
            return {s.badPadding(good)};
        case Damage::Missing:
        case Damage::MissingWithCopy:
            break;
    }
    return {};
}

int ReportsOf(const engine::LogCapture& log, const std::string& fileName) {
    int n = 0;
    for (const auto& line : log.messages(engine::LogType::Error))
        if (line.find(fileName) != std::string::npos) ++n;
    return n;
}

void Remove(const std::string& path) {
    std::filesystem::remove(path);
    std::filesystem::remove(path + ".digest");
}

}  // namespace

TEST_F(CorruptionSweep, EachStoreFallsBackToItsLastGoodCopy) {
    const Damage all[] = {Damage::Truncate,    Damage::FlipBit, Damage::AppendGarbage, Damage::Empty,
                          Damage::RandomBytes, Damage::Missing, Damage::WrongKey,      Damage::BadPadding};
    for (const Store& s : Stores()) {
        for (Damage d : all) {
            if ((d == Damage::WrongKey || d == Damage::BadPadding) && !s.wrongKey) continue;
            std::vector<std::string> variants =
                d == Damage::Missing ? std::vector<std::string>{""} : std::vector<std::string>{};
            for (std::size_t i = 0;; ++i) {
                std::filesystem::remove_all(engine::Application::persistentDataPath());
                std::filesystem::create_directories(engine::Application::persistentDataPath());
                Restart();
                s.save(1);
                s.save(2);  // the file holds 2, its last good copy 1
                Restart();
                std::string good = Read(s.path());
                if (d != Damage::Missing) variants = Damaged(s, d, good);
                if (i >= variants.size()) break;
                SCOPED_TRACE(std::string(s.name) + ": " + Name(d) + " #" + std::to_string(i));
                const std::string copy = Read(s.path() + ".bak");
                if (d == Damage::Missing)
                    std::filesystem::remove(s.path());
                else
                    Write(s.path(), variants[i]);

                for (int run = 0; run < 2; ++run) {  // loading alone never spends the copy
                    engine::LogCapture log;
                    Restart();
                    EXPECT_EQ(s.load(), 1);
                    EXPECT_EQ(ReportsOf(log, s.name), 1);
                    EXPECT_EQ(Read(s.path() + ".bak"), copy) << "the good copy stays as it was";
                }
                // A good save replaces the damaged file, never the copy; the next run reads it without a
                // word.
                s.load();
                s.save(3);
                EXPECT_EQ(Read(s.path() + ".bak"), copy);
                Restart();
                engine::LogCapture log;
                EXPECT_EQ(s.load(), 3);
                EXPECT_EQ(ReportsOf(log, s.name), 0);
                Restart();
            }
        }
    }
}

TEST_F(CorruptionSweep, AFileWhoseDigestIsGoneIsCheckedAgainstItsGoodCopy) {
    // What the file holds once its digest is gone: a well-formed file of another value (a changed coin digit
    // still parses), the bytes of its good copy, or that other file with no copy beside it.
    enum class Left { Changed, SameAsCopy, ChangedWithoutCopy };
    struct Case {
        const char* name;
        Left left;
        int loads;    // the value the next run reads
        int reports;  // error lines naming the file
    };
    const Case cases[] = {
        {"changed, with a good copy", Left::Changed, 1, 1},
        {"the same as its good copy", Left::SameAsCopy, 1, 0},
        {"changed, with no copy", Left::ChangedWithoutCopy, 9, 0},
    };
    for (const Store& s : Stores()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s.name) + ": " + c.name);
            std::filesystem::remove_all(engine::Application::persistentDataPath());
            std::filesystem::create_directories(engine::Application::persistentDataPath());
            Restart();
            s.save(1);
            Restart();
            const std::string copy = Read(s.path()), copyDigest = Read(s.path() + ".digest");
            s.save(9);  // a well-formed file of another value
            Restart();
            const std::string other = Read(s.path());
            Remove(s.path() + ".bak");
            Write(s.path() + ".bak", copy);
            Write(s.path() + ".bak.digest", copyDigest);
            if (c.left == Left::ChangedWithoutCopy) Remove(s.path() + ".bak");
            Write(s.path(), c.left == Left::SameAsCopy ? copy : other);
            std::filesystem::remove(s.path() + ".digest");

            engine::LogCapture log;
            Restart();
            EXPECT_EQ(s.load(), c.loads);
            EXPECT_EQ(ReportsOf(log, s.name), c.reports);
            EXPECT_EQ(log.Contains("last good copy"), c.reports > 0);
            if (c.left == Left::Changed) {
                // The file not trusted is never kept as the copy; the next save replaces it.
                s.save(3);
                EXPECT_EQ(Read(s.path() + ".bak"), copy);
            } else {
                EXPECT_TRUE(Exists(s.path() + ".digest")) << "a file taken gets its digest again";
            }
            Restart();
            engine::LogCapture again;
            EXPECT_EQ(s.load(), c.left == Left::Changed ? 3 : c.loads);
            EXPECT_EQ(ReportsOf(again, s.name), 0);
        }
    }
}

TEST_F(CorruptionSweep, AStoreGoneWithItsCopyIsReportedAsLostProgress) {
    for (const Store& s : Stores()) {
        if (std::string(s.name) == "prefs.json") continue;  // preferences are no progress of their own
        SCOPED_TRACE(s.name);
        std::filesystem::remove_all(engine::Application::persistentDataPath());
        std::filesystem::create_directories(engine::Application::persistentDataPath());
        Restart();
        // Another store shows an existing player.
        tarnix::Player::instance().SetKeys(3);
        SaveManager::Instance()->SaveGloableCfg();
        s.save(1);
        s.save(2);
        Remove(s.path());
        Remove(s.path() + ".bak");
        for (int run = 0; run < 2; ++run) {
            engine::LogCapture log;
            Restart();
            EXPECT_EQ(s.load(), s.fresh);
            int lost = 0;
            for (const auto& line : log.messages(engine::LogType::Error))
                if (line.find("lost progress") != std::string::npos && line.find(s.name) != std::string::npos)
                    ++lost;
            EXPECT_EQ(lost, 1);
            Remove(s.path());
            Remove(s.path() + ".bak");
        }
    }
    // A first start has nothing to lose.
    std::filesystem::remove_all(engine::Application::persistentDataPath());
    std::filesystem::create_directories(engine::Application::persistentDataPath());
    engine::LogCapture log;
    Restart();
    for (const Store& s : Stores()) s.load();
    EXPECT_FALSE(log.Contains("lost progress"));
}

TEST_F(CorruptionSweep, SaltAndIdentitySurviveFromTheirCopies) {
    auto level = [] { return LocalUserManager().load()->user.level; };
    LocalUserData d;
    d.user.level = 6;
    LocalUserManager().save(&d);
    const std::string id = UniqueGUID::getInstance().getUniqueIdetify();
    const std::string saltGood = Read(Persistent("salt.bin"));
    const std::string idGood = Read(Persistent("id.bin"));
    struct Case {
        const char* file;
        Damage damage;
        int reports;
    };
    // Raw salt bytes parse whatever they hold: only the digest beside them tells damage.
    const Case cases[] = {
        {"salt.bin", Damage::Truncate, 1},    {"salt.bin", Damage::AppendGarbage, 1},
        {"salt.bin", Damage::FlipBit, 1},     {"salt.bin", Damage::RandomBytes, 1},
        {"salt.bin", Damage::Empty, 1},       {"salt.bin", Damage::Missing, 1},
        {"id.bin", Damage::Truncate, 1},      {"id.bin", Damage::FlipBit, 1},
        {"id.bin", Damage::AppendGarbage, 1}, {"id.bin", Damage::Empty, 1},
        {"id.bin", Damage::Missing, 1},
    };
    Store raw{"", nullptr, nullptr, nullptr, 0, nullptr, nullptr};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + Name(c.damage));
        const std::string& good = std::string(c.file) == "salt.bin" ? saltGood : idGood;
        Write(Persistent(c.file), good);
        if (c.damage == Damage::Missing)
            std::filesystem::remove(Persistent(c.file));
        else
            Write(Persistent(c.file), Damaged(raw, c.damage, good)[0]);
        Restart();
        engine::LogCapture log;
        EXPECT_EQ(level(), 6);
        EXPECT_EQ(UniqueGUID::getInstance().getUniqueIdetify(), id);
        EXPECT_EQ(ReportsOf(log, c.file), c.reports);
        Write(Persistent(c.file), good);
    }
}
