// Every save file damaged in each way a device can damage it: the game goes on, the last good data comes back
// from the file's last good copy, and each failed load is reported once.
#include <gtest/gtest.h>

#include <functional>

#include "SaveFixture.h"
#include "data/IOHelper.h"
#include "data/LocalUserManager.h"
#include "engine/Debug.h"
#include "frame/compress/Base64.h"
#include "frame/crypto/Cipher.h"
#include "frame/crypto/CipherSettings.h"

using CorruptionSweep = savetest::SaveStores;
using morlen::SaveManager;

namespace {

enum class Damage { Truncate, FlipBit, AppendGarbage, Empty, Missing, WrongKey, BadPadding };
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
        case Damage::Missing:
            return "missing";
        case Damage::WrongKey:
            return "wrong key";
        case Damage::BadPadding:
            return "bad padding";
    }
    return "?";
}

struct Store {
    const char* name;
    std::function<std::string()> path;
    std::function<void(int)> save;  // writes the whole store holding `value`
    std::function<int()> load;      // reads it in a new run
    unsigned char flipMask;         // a bit of the first byte that the format notices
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
        {"player.bin", [] { return Persistent("player.bin"); },
         [](int v) { tarnix::Player::instance().SetDollars(v); },
         [] { return tarnix::Player::instance().dollars(); }, 0x04, nullptr, nullptr},
        {"MorlenData.bin", [] { return SaveManager::FilePath(); },
         [](int v) {
             SaveManager* m = SaveManager::Instance();
             m->playerConfig.coins = v;
             m->file->Store(SaveManager::GlobalKey, m->globalConfig);  // both records, in one write
             m->SavePlayerCfg();
         },
         [] { return static_cast<int>(SaveManager::Instance()->playerConfig.coins); }, 0x40, nullptr,
         nullptr},
        {"ComSave", [] { return SaveDataCom::FilePath(); },
         [](int v) { SaveDataCom::Instance().SetDiamondNum(v); },
         [] { return SaveDataCom::Instance().DiamondNum(); }, 0x40,
         [](const std::string& text) {
             std::string json = IOHelper::Unseal(text);
             return Zt::Util::Base64Encode(frame::crypto::AesEcbEncrypt(std::string(32, 'k'), json));
         },
         CutLastBlock},
        {"usr.bin", [] { return Persistent("usr.bin"); },
         [](int v) {
             LocalUserData d;
             d.user.level = v;
             LocalUserManager().save(&d);
         },
         [] { return LocalUserManager().load()->user.level; }, 0x40,
         [](const std::string& text) {
             LocalUserManager();  // the install salt
             std::string json = Crypto::DecryptStringAES(text, Zt::Data::SharedPrefs::SharedSecret());
             return Crypto::EncryptStringAES(json, "ANOTHERKEY");
         },
         CutLastBlock},
    };
}

std::string Damaged(const Store& s, Damage d, const std::string& good) {
    switch (d) {
        case Damage::Truncate:
            return good.substr(0, good.size() / 2);
        case Damage::FlipBit: {
            std::string out = good;
            out[0] = static_cast<char>(out[0] ^ s.flipMask);
            return out;
        }
        case Damage::AppendGarbage:
            return good + "garbage\x01\xff";
        case Damage::Empty:
            return "";
        case Damage::WrongKey:
            return s.wrongKey(good);
        case Damage::BadPadding:
            return s.badPadding(good);
        case Damage::Missing:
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

}  // namespace

TEST_F(CorruptionSweep, EachStoreFallsBackToItsLastGoodCopy) {
    const Damage all[] = {Damage::Truncate, Damage::FlipBit,  Damage::AppendGarbage, Damage::Empty,
                          Damage::Missing,  Damage::WrongKey, Damage::BadPadding};
    for (const Store& s : Stores()) {
        for (Damage d : all) {
            if ((d == Damage::WrongKey || d == Damage::BadPadding) && !s.wrongKey) continue;
            SCOPED_TRACE(std::string(s.name) + ": " + Name(d));
            std::filesystem::remove_all(engine::Application::persistentDataPath());
            std::filesystem::create_directories(engine::Application::persistentDataPath());
            Restart();
            s.save(1);
            s.save(2);  // the file holds 2, its last good copy 1
            Restart();
            std::string good = Read(s.path());
            if (d == Damage::Missing)
                std::filesystem::remove(s.path());
            else
                Write(s.path(), Damaged(s, d, good));

            for (int run = 0; run < 2; ++run) {  // loading alone never spends the copy
                engine::LogCapture log;
                Restart();
                EXPECT_EQ(s.load(), 1);
                EXPECT_EQ(ReportsOf(log, s.name), 1);
            }
            // A good save replaces the damaged file; the next run reads it without a word.
            s.load();
            s.save(3);
            Restart();
            engine::LogCapture log;
            EXPECT_EQ(s.load(), 3);
            EXPECT_EQ(ReportsOf(log, s.name), 0);
            Restart();
        }
    }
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
    // Raw salt bytes carry no check: a flipped bit in them can't be told from a salt.
    const Case cases[] = {
        {"salt.bin", Damage::Truncate, 1},    {"salt.bin", Damage::AppendGarbage, 0},
        {"salt.bin", Damage::Empty, 1},       {"salt.bin", Damage::Missing, 1},
        {"id.bin", Damage::Truncate, 1},      {"id.bin", Damage::FlipBit, 1},
        {"id.bin", Damage::AppendGarbage, 1}, {"id.bin", Damage::Empty, 1},
        {"id.bin", Damage::Missing, 1},
    };
    Store raw{"", nullptr, nullptr, nullptr, 0x40, nullptr, nullptr};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + Name(c.damage));
        const std::string& good = std::string(c.file) == "salt.bin" ? saltGood : idGood;
        Write(Persistent(c.file), good);
        if (c.damage == Damage::Missing)
            std::filesystem::remove(Persistent(c.file));
        else
            Write(Persistent(c.file), Damaged(raw, c.damage, good));
        Restart();
        engine::LogCapture log;
        EXPECT_EQ(level(), 6);
        EXPECT_EQ(UniqueGUID::getInstance().getUniqueIdetify(), id);
        EXPECT_EQ(ReportsOf(log, c.file), c.reports);
        Write(Persistent(c.file), good);
    }
}
